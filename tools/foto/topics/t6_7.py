"""Pictures of the topic Československo po roku 1945: the flag, the symbols
and objects of the communist years and of the revolution of 1989, the
guarded border, and maps of the towns and of the two states of 1993."""
import json
import math
import os
import sys

from draw import *  # noqa: F401,F403
from draw import H, W
import maps
from topics.t6_5 import ELBE, HORNAD, IPEL, ODER, POPRAD, VISTULA, VLTAVA

ORIGIN = "drawn in tools/foto/topics/t6_7.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
COUNTRY_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m and countries-50m (the borders of the Czech "
                  "Republic and Slovakia): Natural Earth; rivers and places authored in tools/foto/topics/t6_7.py")


def country_rings(names):
    """The outer rings of today's countries of the given names, from
    world-atlas countries-50m (found beside the land that the import reads)."""
    roots = [a for a in sys.argv[1:] if os.path.isdir(os.path.join(a, "world-atlas"))]
    atlas = os.path.join(roots[0] if roots else "/tmp/npm/node_modules", "world-atlas")
    with open(os.path.join(atlas, "countries-50m.json")) as f:
        topo = json.load(f)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)
    out = []
    for geom in topo["objects"]["countries"]["geometries"]:
        if geom["properties"].get("name") not in names:
            continue
        polys = geom["arcs"] if geom["type"] == "MultiPolygon" else [geom["arcs"]]
        for poly in polys:
            pts = []
            for i in poly[0]:
                a = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
                pts.extend(a if not pts else a[1:])
            out.append(pts)
    return out


CENTRAL = (11.5, 23.5, 49.1)
RIVERS = maps.CENTRAL_RIVERS + [IPEL, HORNAD, POPRAD, VISTULA, ODER, VLTAVA, ELBE]


def plans():
    slovakia = country_rings({"Slovakia"})
    czechia = country_rings({"Czechia"})
    return {
        "mapa-csfr-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=slovakia + czechia),
        "mapa-slovensko-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=slovakia),
        "mapa-cesko-67": dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, areas=czechia),
    }


def with_borders(plan, rings, place=None):
    """A map with the borders of the Czech and the Slovak land drawn thin over
    it (they are the borders of Czechoslovakia from 1945 to 1992 and the
    line between its two parts), and a place, if any, on top of them."""
    img = draw_map(plan, rings)
    west, east, mid_lat = plan["frame"]
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)

    def xy(lon, lat):
        return (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale

    d = ImageDraw.Draw(img)
    for ring in country_rings({"Slovakia", "Czechia"}):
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


def flag_czechoslovakia():
    """White over red, 2:3, with the blue wedge from the hoist to the middle."""
    img = Image.new("RGB", (W, H), CREAM_ALT)
    d = ImageDraw.Draw(img)
    fw, fh = 342, 228
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    d.rectangle((x0 + 6, y0 + 6, x0 + fw + 6, y0 + fh + 6), fill=tuple(c - 28 for c in CREAM_ALT))
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh // 2 - 1), fill=(255, 255, 255))
    d.rectangle((x0, y0 + fh // 2, x0 + fw - 1, y0 + fh - 1), fill=(215, 20, 26))
    d.polygon([(x0, y0), (x0 + fw / 2, y0 + fh / 2), (x0, y0 + fh - 1)], fill=(17, 69, 126))
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), outline=(150, 150, 150), width=1)
    return img


def guarded_border(icons):
    """The fortified western border: barbed-wire fence on posts and a guard
    tower behind it, in the dusk."""
    img = icon(icons, "watchtower", (70, 74, 70), (190, 196, 176), size=230)
    d = ImageDraw.Draw(img)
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
    for name, plan in plans().items():
        add(name + ".png", with_borders(plan, sources.land), COUNTRY_ORIGIN, NE_AUTHOR, NE_LICENCE)
    for name, place in TOWNS.items():
        plan = dict(frame=CENTRAL, rivers=RIVERS, lakes=maps.CENTRAL_LAKES)
        add(name + ".png", with_borders(plan, sources.land, place), COUNTRY_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("vlajka-csr-67.png", flag_czechoslovakia(), ORIGIN, OURS, GPL)
    add("hranica-67.png", guarded_border(sources.icons),
        ORIGIN + ", with the icon " + GAME_ICONS + "watchtower", ICON_AUTHORS, GAME_ICONS_LICENCE)
    for file, name, colour, background in (
            ("kladivo-kosak-67.png", "hammer-sickle", GOLD, (196, 30, 36)),
            ("traktor-67.png", "farm-tractor", (196, 40, 36), CREAM),
            ("kluce-67.png", "keyring", (200, 170, 80), BASE),
            ("sviecka-67.png", "candle-light", (250, 226, 150), DEEP)):
        add(file, icon(sources.icons, name, colour, background), GAME_ICONS + name, ICON_AUTHORS,
            GAME_ICONS_LICENCE)
