"""The pictures of the Bronze and Iron Age: the Amber Road, the sites that
name the two periods of the Iron Age, Gaul, the fortified settlements and
hillforts of Slovakia, and the crafts and finds of the time."""
import math

import cairo

from draw import *  # noqa: F401,F403
from draw import H, W, draw_map, icon
import maps

ORIGIN = "drawn in tools/foto/topics/t1_2.py"
AUTHOR = "Orvalda Kronela developers"
LICENCE = "GPL-3.0-or-later"
MAP_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, lakes, areas, routes "
              "and places authored in tools/foto/topics/t1_2.py and tools/foto/maps.py")

# --- Rivers and lakes beyond those of maps.py ---------------------------------

RHINE = [
    (9.53, 46.85), (9.55, 47.25), (9.65, 47.47), (9.20, 47.66), (8.60, 47.67), (8.22, 47.60),
    (7.59, 47.56), (7.58, 48.00), (7.80, 48.58), (8.35, 49.00), (8.46, 49.49), (8.27, 50.00),
    (7.60, 50.36), (7.10, 50.73), (6.96, 50.94), (6.77, 51.23), (6.74, 51.43), (6.25, 51.83),
    (5.86, 51.85), (4.30, 51.90), (4.10, 51.98),
]
VISTULA = [
    (18.85, 49.60), (19.40, 49.95), (19.94, 50.06), (21.00, 50.25), (21.75, 50.68), (21.85, 51.40),
    (21.01, 52.23), (20.30, 52.40), (19.70, 52.55), (18.60, 53.01), (18.75, 53.48), (18.95, 54.35),
]
ODER = [
    (17.60, 49.62), (18.20, 49.90), (17.92, 50.67), (17.03, 51.11), (16.08, 51.66), (15.10, 52.10),
    (14.55, 52.35), (14.40, 52.95), (14.55, 53.43), (14.30, 53.75),
]
HORNAD = [
    (20.15, 48.89), (20.30, 48.97), (20.56, 48.94), (20.98, 48.89), (21.26, 48.72), (21.23, 48.50),
    (21.10, 48.25), (20.96, 48.02),
]
NEUCHATEL = [
    (6.63, 46.79), (6.70, 46.82), (6.85, 46.93), (6.95, 46.99), (7.03, 47.02), (7.05, 46.97),
    (6.95, 46.90), (6.80, 46.82), (6.66, 46.76),
]
GENEVA = [
    (6.14, 46.20), (6.30, 46.35), (6.55, 46.51), (6.80, 46.48), (6.93, 46.40), (6.75, 46.38),
    (6.50, 46.38), (6.25, 46.27),
]
# The Danube above Passau, where maps.py begins it.
UPPER_DANUBE = [
    (8.50, 47.95), (9.22, 48.09), (9.99, 48.40), (10.78, 48.72), (11.42, 48.76), (12.10, 49.02),
    (12.57, 48.88), (12.96, 48.83), (13.46, 48.57),
]
CONSTANCE = [(9.05, 47.80), (9.55, 47.55), (9.70, 47.52), (9.50, 47.50), (9.00, 47.70)]

# The Amber Road from the Baltic coast by the Vistula and the Oder, through
# the Moravian Gate and down the Morava to the Danube at Carnuntum, and on
# past Lake Neusiedl and the foot of the Alps to Aquileia on the Adriatic.
AMBER_ROAD = [
    (19.10, 54.40), (18.60, 53.60), (18.09, 51.76), (17.03, 51.11), (17.60, 50.20), (17.60, 49.60),
    (17.25, 49.20), (17.05, 48.80), (16.86, 48.11), (16.59, 47.68), (16.62, 47.23), (16.30, 46.80),
    (15.87, 46.42), (14.50, 46.05), (13.37, 45.77),
]

# Gaul as Caesar found it: between the Pyrenees, the Alps, the Rhine and the
# ocean, without the Roman province south of the Alps. Drawn over the sea
# and through the Channel, so that Britain stays out; only the land inside is
# painted.
GAUL = [
    (-6.0, 48.5), (-1.8, 43.35), (0.0, 42.8), (3.2, 42.4), (4.5, 42.0), (7.5, 43.5), (7.6, 43.8),
    (7.0, 44.6), (6.8, 45.5), (7.2, 46.0), (8.4, 46.5), (9.6, 47.0), (9.55, 47.47), (9.20, 47.66),
    (8.60, 47.67), (7.59, 47.56), (7.58, 48.00), (7.80, 48.58), (8.35, 49.00), (8.46, 49.49),
    (8.27, 50.00), (7.60, 50.36), (7.10, 50.73), (6.96, 50.94), (6.77, 51.23), (6.74, 51.43),
    (6.25, 51.83), (5.86, 51.85), (4.30, 51.90), (3.00, 51.50), (1.55, 51.02), (0.00, 50.20),
    (-2.00, 49.90), (-4.00, 49.20),
]

PLACES = {
    "hallstatt": (13.65, 47.56),
    "la-tene": (7.02, 47.01),
    "spissky-stvrtok": (20.46, 49.01),
    "nitriansky-hradok": (18.21, 48.06),
    "havranok": (19.52, 49.11),
    "molpir": (17.43, 48.51),
    "bratislava": (17.11, 48.14),
}

SLOVAK_RIVERS = maps.CENTRAL_RIVERS + [HORNAD]
SLOVAKIA = (15.0, 22.6, 48.1)
ALPS = (2.0, 20.0, 47.8)

MAPS = {
    "mapa-jantarova-cesta-12": dict(frame=(4.0, 28.0, 49.4),
                                    rivers=[UPPER_DANUBE, maps.DANUBE, maps.MORAVA, VISTULA, ODER, RHINE],
                                    lakes=maps.CENTRAL_LAKES, river=AMBER_ROAD),
    "mapa-hallstatt-12": dict(frame=ALPS, rivers=[UPPER_DANUBE, maps.DANUBE, RHINE],
                              lakes=[NEUCHATEL, GENEVA, CONSTANCE],
                              places=[PLACES["hallstatt"]]),
    "mapa-la-tene-12": dict(frame=ALPS, rivers=[UPPER_DANUBE, maps.DANUBE, RHINE],
                              lakes=[NEUCHATEL, GENEVA, CONSTANCE],
                            places=[PLACES["la-tene"]]),
    # The Rhine drawn along the eastern edge of Gaul shows where it ended.
    "mapa-galia-12": dict(frame=(-12.0, 22.0, 47.0), rivers=[RHINE], lakes=[GENEVA, CONSTANCE],
                          areas=[GAUL]),
    "mapa-spissky-stvrtok-12": dict(frame=SLOVAKIA, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES,
                                    places=[PLACES["spissky-stvrtok"]]),
    "mapa-nitriansky-hradok-12": dict(frame=SLOVAKIA, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES,
                                      places=[PLACES["nitriansky-hradok"]]),
    "mapa-havranok-12": dict(frame=SLOVAKIA, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES,
                             places=[PLACES["havranok"]]),
    "mapa-molpir-12": dict(frame=SLOVAKIA, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES,
                           places=[PLACES["molpir"]]),
    "mapa-oppidum-12": dict(frame=SLOVAKIA, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES,
                            places=[PLACES["bratislava"]]),
}


# --- Drawn finds ---------------------------------------------------------------

def _canvas(background):
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in background))
    ctx.paint()
    # The soft disc behind the object, as on the icon pictures.
    lighter = tuple(min(255, c + 22) / 255 for c in background)
    ctx.arc(W / 2, H / 2, 150, 0, 2 * math.pi)
    ctx.set_source_rgb(*lighter)
    ctx.fill()
    return surface, ctx


def _image(surface):
    return surface_image(surface)


def bronze_sword():
    """A sword of the Bronze Age: a leaf-shaped blade cast in one piece with a
    flanged hilt ending in a disc, laid aslant, in the golden brown of bronze."""
    surface, ctx = _canvas(DEEP)
    ctx.translate(W / 2, H / 2)
    ctx.rotate(math.radians(-35))
    bronze = (0.72, 0.50, 0.22)
    dark = (0.45, 0.29, 0.12)
    # Blade: narrow at the shoulders, widest two thirds down, then the point.
    ctx.move_to(-150, -9)
    ctx.curve_to(-60, -12, 40, -19, 110, -13)
    ctx.curve_to(140, -9, 160, -3, 178, 0)
    ctx.curve_to(160, 3, 140, 9, 110, 13)
    ctx.curve_to(40, 19, -60, 12, -150, 9)
    ctx.close_path()
    ctx.set_source_rgb(*bronze)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(2)
    ctx.stroke()
    # The midrib.
    ctx.move_to(-148, 0)
    ctx.line_to(165, 0)
    ctx.set_source_rgb(0.85, 0.64, 0.32)
    ctx.set_line_width(3)
    ctx.stroke()
    # Shoulders, grip and the disc of the pommel.
    ctx.move_to(-150, -22)
    ctx.curve_to(-160, -14, -160, 14, -150, 22)
    ctx.line_to(-168, 10)
    ctx.line_to(-222, 9)
    ctx.line_to(-230, 14)
    ctx.line_to(-230, -14)
    ctx.line_to(-222, -9)
    ctx.line_to(-168, -10)
    ctx.close_path()
    ctx.set_source_rgb(*bronze)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.stroke()
    for x in (-185, -200):
        ctx.arc(x, 0, 3, 0, 2 * math.pi)
        ctx.set_source_rgb(*dark)
        ctx.fill()
    ctx.save()
    ctx.translate(-236, 0)
    ctx.scale(0.45, 1)
    ctx.arc(0, 0, 22, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*bronze)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.stroke()
    return _image(surface)


def urn():
    """A burial urn of the urnfields: a biconical pot of fired clay with a
    band of incised chevrons on the shoulder and a bowl turned over it as a
    lid."""
    surface, ctx = _canvas(CREAM_ALT)
    clay = (0.55, 0.36, 0.22)
    dark = (0.33, 0.20, 0.12)
    cx = W / 2
    # The body: a narrow foot, the sharp belly, the shoulder and a short neck.
    body = [(-38, 130), (-120, 40), (-128, 20), (-80, -40), (-58, -62), (58, -62), (80, -40),
            (128, 20), (120, 40), (38, 130)]
    ctx.move_to(cx + body[0][0], H / 2 + body[0][1])
    for x, y in body[1:]:
        ctx.line_to(cx + x, H / 2 + y)
    ctx.close_path()
    ctx.set_source_rgb(*clay)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(3)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    # Incised chevrons between two lines on the shoulder.
    ctx.set_line_width(2.5)
    for y in (-30, 8):
        ctx.move_to(cx - 100 + (0 if y > 0 else 25), H / 2 + y)
        ctx.line_to(cx + 100 - (0 if y > 0 else 25), H / 2 + y)
    ctx.stroke()
    for i in range(-4, 5):
        x = cx + i * 20
        ctx.move_to(x - 10, H / 2 + 3)
        ctx.line_to(x, H / 2 - 24)
        ctx.line_to(x + 10, H / 2 + 3)
    ctx.stroke()
    # The turned-over bowl on the mouth.
    ctx.move_to(cx - 82, H / 2 - 62)
    ctx.curve_to(cx - 80, H / 2 - 110, cx + 80, H / 2 - 110, cx + 82, H / 2 - 62)
    ctx.close_path()
    ctx.set_source_rgb(0.62, 0.42, 0.27)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(3)
    ctx.stroke()
    return _image(surface)


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mec-bronzovy-12.png", bronze_sword(), ORIGIN, AUTHOR, LICENCE)
    add("urna-12.png", urn(), ORIGIN, AUTHOR, LICENCE)
    add("jantar-12.png", icon(sources.icons, "amber-mosquito", (214, 128, 30), CREAM),
        GAME_ICONS + "amber-mosquito", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("odlievanie-12.png", icon(sources.icons, "melting-metal", (196, 120, 40), DEEP),
        GAME_ICONS + "melting-metal", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("kovac-12.png", icon(sources.icons, "anvil-impact", (60, 60, 66), CREAM_ALT),
        GAME_ICONS + "anvil-impact", ICON_AUTHORS, GAME_ICONS_LICENCE)
