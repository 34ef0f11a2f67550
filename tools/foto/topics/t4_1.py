"""The pictures of the voyages of discovery: the routes of the great voyages,
the lands and empires the Europeans reached, two monuments of the peoples of
America and the crops that came from there."""
import math

import cairo

from draw import *  # noqa: F401,F403
from draw import H, SEA, W


# --- Routes -------------------------------------------------------------

# Columbus in 1492: from Palos to the Canaries, west along the trade wind to
# San Salvador, then along Cuba to Hispaniola.
COLUMBUS_1492 = [
    (-6.90, 37.10), (-9.5, 34.5), (-13.5, 30.5), (-17.10, 28.10), (-30.0, 28.0), (-45.0, 28.0),
    (-60.0, 26.5), (-70.0, 24.8), (-74.50, 24.05), (-75.6, 22.7), (-77.0, 21.7), (-75.2, 20.5),
    (-72.8, 19.95),
]

# Vasco da Gama in 1497-98: from Lisbon by the Cape Verde islands in a wide arc
# through the South Atlantic, round the Cape, up the coast of East Africa to
# Malindi and across the Indian Ocean to Calicut.
GAMA_1497 = [
    (-9.14, 38.70), (-13.0, 30.0), (-19.0, 22.0), (-23.5, 15.0), (-25.0, 5.0), (-27.0, -8.0),
    (-24.0, -22.0), (-12.0, -31.0), (5.0, -34.0), (16.0, -33.0), (18.0, -35.4), (22.0, -35.6),
    (26.5, -34.6), (31.0, -31.8), (33.5, -28.5), (36.0, -23.5), (40.8, -15.0), (41.0, -9.0), (40.1, -3.2),
    (50.0, 2.0), (62.0, 8.0), (72.0, 11.0), (75.78, 11.25),
]

# Magellan and Elcano in 1519-22, westward round the world. The route is cut
# where it passes the 180th meridian: the Pacific crossing leaves the map on
# the left and comes back on the right.
MAGELLAN_1519 = [
    [(-6.35, 36.78), (-12.0, 31.0), (-16.5, 28.3), (-22.0, 14.0), (-28.0, 0.0), (-36.0, -10.0),
     (-42.0, -23.0), (-50.0, -32.0), (-57.5, -36.0), (-65.0, -45.0), (-68.0, -50.5),
     (-69.0, -52.5), (-71.5, -53.8), (-75.0, -52.5), (-80.0, -45.0), (-85.0, -30.0),
     (-100.0, -20.0), (-125.0, -12.0), (-150.0, -2.0), (-170.0, 7.0), (-180.0, 10.0)],
    [(180.0, 10.0), (160.0, 12.5), (144.7, 13.4), (135.0, 11.5), (125.6, 10.1), (123.97, 10.30),
     (121.5, 8.5), (119.5, 5.5), (123.0, 2.5), (127.4, 0.7), (126.0, -4.0), (125.0, -9.5),
     (110.0, -17.0), (90.0, -25.0), (60.0, -33.0), (35.0, -38.0), (20.0, -36.5), (10.0, -25.0),
     (0.0, -10.0), (-15.0, 5.0), (-23.5, 15.0), (-20.0, 28.0), (-12.0, 34.5), (-6.35, 36.78)],
]

# The line of the treaty of Tordesillas (1494): 370 leagues west of the Cape
# Verde islands, at about 46° 37' west.
TORDESILLAS = [(-46.6, 75.0), (-46.6, -60.0)]

# --- Areas ----------------------------------------------------------------

# The Aztec empire about 1519: central Mexico from the Gulf coast to the
# Pacific, with the province of Soconusco in the south-east. Coarse over the
# sea; only the land inside is painted.
AZTEC_EMPIRE = [
    (-101.5, 19.6), (-100.3, 20.6), (-99.0, 21.2), (-97.5, 21.9), (-96.5, 20.5), (-95.5, 19.0),
    (-94.6, 18.3), (-94.0, 17.2), (-93.0, 16.2), (-92.2, 15.0), (-92.2, 14.3), (-94.0, 15.6),
    (-96.5, 15.4), (-98.6, 16.1), (-100.5, 16.9), (-102.0, 17.8),
]

# The Inca empire about 1530: the Andes and the coast from the south of
# today's Colombia to the Maule river in Chile.
INCA_EMPIRE = [
    (-79.5, 1.8), (-76.8, 1.2), (-76.3, -1.5), (-77.0, -5.0), (-75.8, -8.5), (-74.0, -11.5),
    (-71.5, -13.2), (-68.8, -15.2), (-67.0, -17.8), (-65.0, -21.0), (-64.6, -24.5),
    (-65.8, -28.0), (-67.8, -31.5), (-69.6, -35.0), (-73.5, -35.8), (-73.0, -30.0),
    (-72.0, -23.0), (-71.8, -18.0), (-77.0, -14.0), (-80.5, -8.0), (-82.5, -4.5), (-81.5, -0.5),
]

PLACES = {
    "mys-dobrej-nadeje": (18.47, -34.36),
    "mactan": (123.97, 10.30),
    "benatky": (12.33, 45.44),
}


def with_routes(img, frame, routes):
    """Draws voyages over a map of draw_map: each route a red line with a dot
    where it starts and an arrow head where it ends."""
    west, east, mid_lat = frame
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)

    def xy(lon, lat):
        return (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale

    surface, ctx = image_canvas(img)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    red = tuple(c / 255 for c in (208, 53, 43))
    for k, route in enumerate(routes):
        pts = [xy(*p) for p in route]
        for width, colour in ((6, (1, 1, 1)), (3.5, red)):
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            ctx.set_source_rgb(*colour)
            ctx.set_line_width(width)
            ctx.stroke()
        if k == 0:
            ctx.arc(*pts[0], 6, 0, 2 * math.pi)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
            ctx.arc(*pts[0], 4.5, 0, 2 * math.pi)
            ctx.set_source_rgb(*red)
            ctx.fill()
        if k == len(routes) - 1:
            (x0, y0), (x1, y1) = pts[-2], pts[-1]
            a = math.atan2(y1 - y0, x1 - x0)
            ctx.move_to(x1 + 4 * math.cos(a), y1 + 4 * math.sin(a))
            for turn in (2.6, -2.6):
                ctx.line_to(x1 + 14 * math.cos(a + turn), y1 + 14 * math.sin(a + turn))
            ctx.close_path()
            ctx.set_source_rgb(*red)
            ctx.fill_preserve()
            ctx.set_source_rgb(1, 1, 1)
            ctx.set_line_width(1.2)
            ctx.stroke()
    return surface_image(surface)


MAPS = {
    "mapa-kolumbus-41": (dict(frame=(-92.0, 2.0, 28.0)), [COLUMBUS_1492]),
    "mapa-gama-41": (dict(frame=(-32.0, 88.0, 3.0)), [GAMA_1497]),
    "mapa-magellan-41": (dict(frame=(-180.0, 180.0, 8.0)), MAGELLAN_1519),
    "mapa-mys-41": (dict(frame=(-30.0, 80.0, -3.0), places=[PLACES["mys-dobrej-nadeje"]]), []),
    "mapa-tordesillas-41": (dict(frame=(-105.0, 35.0, 12.0), river=TORDESILLAS), []),
    "mapa-azteci-41": (dict(frame=(-118.0, -72.0, 20.0), areas=[AZTEC_EMPIRE]), []),
    "mapa-inkovia-41": (dict(frame=(-100.0, -30.0, -16.0), areas=[INCA_EMPIRE]), []),
    "mapa-mactan-41": (dict(frame=(95.0, 150.0, 8.0), places=[PLACES["mactan"]]), []),
    "mapa-benatky-41": (dict(frame=(-4.0, 30.0, 43.0), places=[PLACES["benatky"]]), []),
}


def pictures(sources, add):
    res, icons, rings = sources.monuments, sources.icons, sources.land
    origin = NE + "; voyages drawn in tools/foto/topics/t4_1.py"

    add("karavela-41.png", icon(icons, "caravel", (250, 250, 244), (40, 96, 150)),
        GAME_ICONS + "caravel", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("kukurica-41.png", icon(icons, "corn", (222, 170, 40), (62, 110, 60)),
        GAME_ICONS + "corn", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("zemiak-41.png", icon(icons, "potato", (156, 110, 62), CREAM_ALT),
        GAME_ICONS + "potato", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("machu-picchu-41.jpg", photo(res, "wonders/machuPicchu.webp"),
        GC + "wonders/machuPicchu.webp (commons: Yet_another_pic_of_machu_picchu.jpg)",
        "Guillaume Pascal", "CC0-1.0")
    add("chichen-itza-41.jpg", photo(res, "wonders/chichenItza.webp"),
        GC + "wonders/chichenItza.webp (commons: Chichen_Itza_3.jpg)", "Daniel Schwen", "CC BY-SA 4.0")

    for name, (plan, routes) in MAPS.items():
        img = draw_map(plan, rings)
        if routes:
            img = with_routes(img, plan["frame"], routes)
        if name == "mapa-magellan-41":
            # On the map of the whole world the land that reaches the pole is
            # closed along the top; no land lies north of 84°, so the band above
            # is sea.
            Pen(img).rectangle((1, 1, W - 2, 60), fill=SEA)
        add(name + ".png", img, origin, NE_AUTHOR, NE_LICENCE)

    # Brazil is today's state, from the countries of world-atlas.
    brazil = country_rings(sources.atlas, lambda geom: geom.get("id") == "076")
    add("mapa-brazilia-41.png", draw_map(dict(frame=(-100.0, -20.0, -15.0), areas=brazil), rings),
        "world-atlas 2.0.2 (npm), land-50m and countries-50m (Brazil): Natural Earth",
        NE_AUTHOR, NE_LICENCE)
