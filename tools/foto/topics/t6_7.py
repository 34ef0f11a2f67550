"""Pictures of the topic Československo po roku 1945: the objects of the
communist years and of the revolution of 1989, the guarded border, and maps
of the towns and of the two states of 1993."""
import math

from draw import *  # noqa: F401,F403
from draw import H, W
import maps
from topics.t6_5 import ELBE, HORNAD, IPEL, ODER, POPRAD, VISTULA, VLTAVA

ORIGIN = "drawn in tools/foto/topics/t6_7.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
COUNTRY_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m and countries-50m (the borders of the Czech "
                  "Republic and Slovakia): Natural Earth; rivers and places authored in tools/foto/topics/t6_7.py")


def state_rings(atlas, names):
    """The outer rings of today's states of the given names."""
    return country_rings(atlas, lambda geom: geom["properties"].get("name") in names, outer_only=True)


CENTRAL = (11.5, 23.5, 49.1)
RIVERS = maps.CENTRAL_RIVERS + [IPEL, HORNAD, POPRAD, VISTULA, ODER, VLTAVA, ELBE]


def plans(atlas):
    slovakia = state_rings(atlas, {"Slovakia"})
    czechia = state_rings(atlas, {"Czechia"})
    return {
        "mapa-csfr-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=slovakia + czechia),
        "mapa-slovensko-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=slovakia),
        "mapa-cesko-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=czechia),
    }


def with_borders(plan, sources, place=None):
    """A map with the borders of the Czech and the Slovak land drawn thin over
    it (they are the borders of Czechoslovakia from 1945 to 1992 and the
    line between its two parts), and a place, if any, on top of them."""
    img = draw_map(plan, sources.land)
    west, east, mid_lat = plan["frame"]
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)

    def xy(lon, lat):
        return (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale

    d = Pen(img)
    for ring in state_rings(sources.atlas, {"Slovakia", "Czechia"}):
        d.line([xy(*p) for p in ring] + [xy(*ring[0])], fill=(120, 96, 70), width=2, joint="curve")
    if place is not None:
        x, y = xy(*place)
        d.ellipse((x - 8, y - 8, x + 8, y + 8), fill=(255, 255, 255))
        d.ellipse((x - 6, y - 6, x + 6, y + 6), fill=AREA)
    return img


TOWNS = {
    "mapa-praha-67": (14.42, 50.08),
    "mapa-kosice-67": (21.26, 48.72),
    "mapa-bratislava-67": (17.11, 48.14),
}


def guarded_border(icons):
    """The fortified western border: barbed-wire fence on posts and a guard
    tower behind it, in the dusk."""
    img = icon(icons, "watchtower", (70, 74, 70), (190, 196, 176), size=230)
    d = Pen(img)
    ground = 262
    d.rectangle((0, ground, W, H), fill=(120, 132, 96))
    post = (92, 70, 48)
    wire = (40, 40, 40)
    posts = list(range(20, W, 78))
    for x in posts:
        d.rectangle((x - 5, 118, x + 5, ground + 10), fill=post)
    for y in (132, 160, 188, 216, 244):
        d.line((0, y, W, y), fill=wire, width=2)
        for x in range(8, W, 24):
            d.line((x - 5, y - 5, x + 5, y + 5), fill=wire, width=2)
            d.line((x - 5, y + 5, x + 5, y - 5), fill=wire, width=2)
    return img


def pictures(sources, add):
    for name, plan in plans(sources.atlas).items():
        add(name + ".png", with_borders(plan, sources), COUNTRY_ORIGIN, NE_AUTHOR, NE_LICENCE)
    for name, place in TOWNS.items():
        plan = dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES)
        add(name + ".png", with_borders(plan, sources, place), COUNTRY_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("hranica-67.png", guarded_border(sources.icons),
        ORIGIN + ", with the icon " + GAME_ICONS + "watchtower", ICON_AUTHORS, GAME_ICONS_LICENCE)
    for file, name, colour, background in (
            ("traktor-67.png", "farm-tractor", (196, 40, 36), CREAM),
            ("kluce-67.png", "keyring", (200, 170, 80), BASE),
            ("sviecka-67.png", "candle-light", (250, 226, 150), DEEP)):
        add(file, icon(sources.icons, name, colour, background), GAME_ICONS + name, ICON_AUTHORS,
            GAME_ICONS_LICENCE)
