"""The pictures of the Árpád and Angevin kings: the Lech, the Kingdom of
Hungary, the Slaná of the Tatar invasion, the towns, mines and battles of
Slovakia, the Spiš of the German settlers, the arms of the Árpáds and a stone
keep of the castles built after the invasion."""

import cairo

from draw import *  # noqa: F401,F403
from draw import H, W, draw_map, icon
import maps
from topics.t1_2 import HORNAD, RHINE, UPPER_DANUBE

ORIGIN = "drawn in tools/foto/topics/t3_3.py"
AUTHOR = "Orvalda Kronela developers"
LICENCE = "GPL-3.0-or-later"
MAP_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, areas and places authored in "
              "tools/foto/topics/t3_3.py, tools/foto/topics/t1_2.py and tools/foto/maps.py")

# --- Rivers ------------------------------------------------------------------------

LECH = [(10.70, 47.57), (10.90, 47.81), (10.87, 48.05), (10.92, 48.37), (10.93, 48.73)]
SLANA = [
    (20.15, 48.80), (20.42, 48.77), (20.51, 48.70), (20.53, 48.66), (20.42, 48.55), (20.33, 48.42),
    (20.30, 48.30), (20.43, 48.29), (20.63, 48.25), (20.80, 48.13), (20.96, 48.02), (21.07, 47.93),
]

# --- Areas ---------------------------------------------------------------------------

# The Kingdom of Hungary in the 13th century, coarsely: the Morava and the
# White Carpathians, the ridge of the Carpathians round to Transylvania and
# the Iron Gate, the Danube and the Sava up to Syrmia, the Drava and the
# western border by Lake Neusiedl. Croatia, a kingdom of its own in union with
# Hungary, is left out.
HUNGARY_1250 = [
    (16.95, 48.15), (16.93, 48.40), (16.94, 48.62), (17.05, 48.80), (17.40, 48.95), (17.75, 49.10),
    (18.10, 49.35), (18.55, 49.50), (19.00, 49.45), (19.45, 49.60), (19.80, 49.40), (20.10, 49.25),
    (20.40, 49.40), (20.70, 49.42), (21.20, 49.45), (21.80, 49.35), (22.50, 49.10), (22.90, 48.95),
    (23.60, 48.50), (24.60, 47.95), (25.20, 47.75), (25.40, 47.30), (25.90, 47.10), (26.00, 46.50),
    (26.40, 45.90), (25.80, 45.50), (25.00, 45.40), (24.30, 45.45), (23.50, 45.40), (22.70, 45.20),
    (22.40, 44.70), (21.50, 44.75), (20.45, 44.82), (19.60, 44.97), (19.10, 44.90), (18.70, 45.40),
    (18.69, 45.55), (17.30, 45.90), (16.34, 46.31), (15.90, 46.50), (16.10, 46.85), (16.20, 47.10),
    (16.45, 47.40), (16.50, 47.70), (16.90, 48.00),
]

# Spiš: from the Tatras and the Poprad to the Hornád and the Slovak Ore
# Mountains.
SPIS = [
    (19.95, 49.20), (20.10, 49.30), (20.40, 49.42), (20.75, 49.42), (21.00, 49.30), (21.05, 49.05),
    (20.95, 48.85), (20.60, 48.75), (20.25, 48.82), (19.95, 49.00),
]

# The Kingdom of Naples of the house of Anjou about 1300: the mainland south
# of the Papal State, from the Garigliano and the Tronto to Calabria, without
# Sicily, lost to Aragon in 1282. Drawn over the sea; the line through the
# Strait of Messina keeps Sicily out.
NAPLES = [
    (13.25, 41.25), (13.55, 41.65), (13.35, 41.90), (13.05, 42.10), (12.95, 42.45), (13.35, 42.70),
    (13.91, 42.90), (14.60, 43.10), (19.20, 40.30), (18.80, 39.50), (17.20, 38.60), (16.20, 37.70),
    (15.75, 37.85), (15.75, 38.35), (15.60, 38.70), (15.00, 39.50), (14.00, 40.40), (13.00, 41.00),
]

PLACES = {
    "augsburg": (10.90, 48.37),
    "trnava": (17.59, 48.38),
    "kremnica": (18.92, 48.70),
    "banska-stiavnica": (18.90, 48.46),
    "rozhanovce": (21.35, 48.75),
    "visegrad": (18.97, 47.79),
}

SLOVAKIA = (15.0, 22.6, 48.1)
SLOVAK_RIVERS = maps.CENTRAL_RIVERS + [HORNAD]
HUNGARY_RIVERS = [maps.DANUBE, maps.MORAVA, maps.VAH, maps.HRON, maps.TISA, maps.SAVA, maps.DRAVA]


MID_SLOVAKIA = (17.0, 21.0, 48.6)


def _slovakia(**kw):
    return dict({"frame": SLOVAKIA, "rivers": SLOVAK_RIVERS, "lakes": maps.CENTRAL_LAKES}, **kw)


MAPS = {
    "mapa-lech-33": dict(frame=(4.0, 24.0, 48.2),
                         rivers=[UPPER_DANUBE, maps.DANUBE, RHINE, LECH, maps.MORAVA],
                         lakes=maps.CENTRAL_LAKES, places=[PLACES["augsburg"]]),
    "mapa-uhorsko-33": dict(frame=(12.5, 29.5, 46.8), rivers=HUNGARY_RIVERS, lakes=maps.CENTRAL_LAKES,
                            areas=[HUNGARY_1250]),
    "mapa-slana-33": _slovakia(river=SLANA),
    "mapa-trnava-33": _slovakia(places=[PLACES["trnava"]]),
    # The two mining towns lie close together: on a map of central Slovakia
    # alone their places by the Hron are told apart at a glance.
    "mapa-kremnica-33": _slovakia(frame=MID_SLOVAKIA, places=[PLACES["kremnica"]]),
    "mapa-stiavnica-33": _slovakia(frame=MID_SLOVAKIA, places=[PLACES["banska-stiavnica"]]),
    "mapa-rozhanovce-33": _slovakia(places=[PLACES["rozhanovce"]]),
    "mapa-vysehrad-33": _slovakia(places=[PLACES["visegrad"]]),
    "mapa-spis-33": _slovakia(areas=[SPIS]),
    "mapa-neapol-33": dict(frame=(6.0, 26.0, 42.3), rivers=HUNGARY_RIVERS, lakes=maps.CENTRAL_LAKES,
                           areas=[NAPLES]),
}


# --- Arms -----------------------------------------------------------------------------

GULES = (0.80, 0.09, 0.15)
ARGENT = (0.96, 0.96, 0.94)


def _shield_path(ctx, x, y, w, h):
    """A heater shield: straight top and sides, curving to a point."""
    ctx.move_to(x, y)
    ctx.line_to(x + w, y)
    ctx.line_to(x + w, y + h * 0.45)
    ctx.curve_to(x + w, y + h * 0.78, x + w * 0.70, y + h * 0.92, x + w / 2, y + h)
    ctx.curve_to(x + w * 0.30, y + h * 0.92, x, y + h * 0.78, x, y + h * 0.45)
    ctx.close_path()


def arpad_arms():
    """The arms of the Árpád kings: barry of eight, gules and argent, red in
    chief."""
    surface, ctx = disc_canvas(BASE)
    sw, sh = 190, 250
    x, y = (W - sw) / 2, (H - sh) / 2
    _shield_path(ctx, x, y, sw, sh)
    ctx.save()
    ctx.clip_preserve()
    bar = sh / 8
    for i in range(8):
        ctx.rectangle(x - 2, y + i * bar, sw + 4, bar + 0.5)
        ctx.set_source_rgb(*(GULES if i % 2 == 0 else ARGENT))
        ctx.fill()
    ctx.restore()
    _shield_path(ctx, x, y, sw, sh)
    ctx.set_source_rgb(*(c / 255 for c in DEEP))
    ctx.set_line_width(4)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    return surface_image(surface)


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("erb-arpadovci-33.png", arpad_arms(), ORIGIN, AUTHOR, LICENCE)
    add("hrad-33.png", icon(sources.icons, "stone-tower", (110, 104, 96), CREAM),
        GAME_ICONS + "stone-tower", ICON_AUTHORS, GAME_ICONS_LICENCE)
