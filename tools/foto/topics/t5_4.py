"""Pictures of the topic Slovakia in the Kingdom of Hungary in the 19th
century: maps of the towns of the national movement, of the kingdom and of the
land the emigrants left for, the Hungarian tricolour and the Slovak coat of
arms of 1848, and the paddle steamer of the Danube."""
import math

import cairo
import maps
from draw import (BASE, CREAM, GAME_ICONS, GAME_ICONS_LICENCE, H, ICON_AUTHORS, W,
                  NE_AUTHOR, NE_LICENCE, canvas, draw_map, flag_picture, icon, image_canvas, stripes,
                  surface_image)

ORIGIN = "drawn in tools/foto/topics/t5_4.py"
AUTHOR = "Orvalda Kronela developers"
LICENCE = "GPL-3.0-or-later"
MAP_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, areas, borders and places "
              "authored in tools/foto/maps.py and tools/foto/topics/t5_4.py")

# --- Rivers of Slovakia beyond those of maps.py ------------------------------

IPEL = [
    (19.90, 48.58), (19.75, 48.40), (19.60, 48.24), (19.30, 48.08), (18.95, 48.06),
    (18.85, 47.82),
]
HORNAD = [
    (20.10, 48.98), (20.56, 48.94), (21.00, 48.90), (21.25, 48.72), (21.23, 48.50),
    (21.05, 48.10), (20.95, 47.95),
]

SLOVAK_FRAME = (16.3, 23.0, 48.65)
SLOVAK_RIVERS = maps.CENTRAL_RIVERS + [IPEL, HORNAD]

# Towns and villages of the national movement.
TOWNS = {
    "bratislava": (17.11, 48.14),
    "mikulas": (19.61, 49.08),
    "martin": (18.92, 49.07),
    "revuca": (20.12, 48.68),
    "uhrovec": (18.34, 48.74),
    "hlboke": (17.39, 48.62),
}

# The lands of the Hungarian crown after 1867, Croatia and Slavonia included:
# the arc of the Carpathians in the north and east, the Danube and the Sava in
# the south, the Adriatic at Rijeka, Styria and Lower Austria in the west.
# Coarse; only the land inside is painted.
HUNGARY_1867 = [
    (16.98, 48.17), (16.94, 48.62), (17.20, 48.86), (17.60, 49.05), (18.10, 49.30),
    (18.60, 49.50), (19.00, 49.40), (19.40, 49.60), (19.80, 49.20), (20.10, 49.30),
    (20.60, 49.40), (21.60, 49.45), (22.60, 49.05), (23.50, 48.90), (24.60, 48.00),
    (25.10, 47.75), (25.50, 47.35), (26.00, 46.90), (26.30, 46.30), (26.10, 45.80),
    (25.50, 45.50), (24.50, 45.40), (23.50, 45.35), (22.70, 45.20), (22.40, 44.72),
    (21.60, 44.65), (20.90, 44.70), (20.45, 44.82), (19.60, 44.97), (18.00, 45.16),
    (17.20, 45.15), (16.30, 45.30), (15.80, 44.75), (15.60, 44.30), (15.07, 44.52),
    (14.44, 45.33), (14.60, 45.55), (15.30, 45.80), (15.70, 46.05), (16.10, 46.40),
    (16.40, 46.65), (16.10, 46.85), (16.40, 47.40), (16.50, 47.70), (16.90, 47.90),
    (17.05, 48.00),
]

# The United States without Alaska, where most emigrants from Upper Hungary
# went: the 49th parallel and the Great Lakes in the north, the Rio Grande and
# the desert line to the Pacific in the south. Drawn over the sea; only the
# land inside is painted.
USA = [
    (-126.0, 49.0), (-95.15, 49.0), (-89.5, 48.0), (-84.5, 46.5), (-82.5, 45.3),
    (-82.5, 42.6), (-79.0, 42.9), (-79.0, 43.3), (-76.5, 44.2), (-74.7, 45.0),
    (-71.5, 45.0), (-70.0, 46.7), (-67.8, 47.1), (-67.0, 45.0), (-60.0, 40.0),
    (-75.0, 30.0), (-80.0, 24.0), (-82.0, 24.0), (-84.0, 29.5), (-89.0, 29.0),
    (-97.2, 25.9), (-99.5, 27.5), (-101.4, 29.8), (-104.0, 29.5), (-106.5, 31.8),
    (-108.2, 31.3), (-111.0, 31.3), (-114.8, 32.5), (-117.1, 32.5), (-122.0, 32.0),
    (-126.0, 40.0),
]


BORDER = (110, 62, 40)


def with_border(img, frame, pts):
    """Draws a state border over a map that draw_map drew in the same frame."""
    west, east, mid_lat = frame
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)
    surface, ctx = image_canvas(img)
    for i, (lon, lat) in enumerate(pts):
        x, y = (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale
        (ctx.move_to if i == 0 else ctx.line_to)(x, y)
    ctx.close_path()
    ctx.set_source_rgb(*(c / 255 for c in BORDER))
    ctx.set_line_width(1.6)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    return surface_image(surface)


def slovak_map(place, rings):
    """A town of Upper Hungary inside the border of the kingdom."""
    plan = dict(frame=SLOVAK_FRAME, rivers=SLOVAK_RIVERS, lakes=maps.CENTRAL_LAKES, places=[TOWNS[place]])
    return with_border(draw_map(plan, rings), SLOVAK_FRAME, HUNGARY_1867)


# --- The Slovak coat of arms of 1848 ----------------------------------------------

RED = (215, 30, 38)
BLUE = (11, 78, 162)
WHITE = (255, 255, 255)


def coat_of_arms():
    """The silver double cross on the blue triple mount in a red shield."""
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in CREAM))
    ctx.paint()
    # The shield: a flat top, straight sides and a rounded point below.
    cx, top, half, side, bottom = 247, 28, 118, 150, 306

    def shield(c):
        c.move_to(cx - half, top)
        c.line_to(cx + half, top)
        c.line_to(cx + half, top + side)
        c.curve_to(cx + half, top + side + 80, cx + 40, bottom - 18, cx, bottom)
        c.curve_to(cx - 40, bottom - 18, cx - half, top + side + 80, cx - half, top + side)
        c.close_path()

    ctx.save()
    ctx.translate(5, 6)
    shield(ctx)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    ctx.restore()
    shield(ctx)
    ctx.set_source_rgb(*(c / 255 for c in RED))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # The double cross, its arms widening at the ends as in the arms.
    ctx.set_source_rgb(*(c / 255 for c in WHITE))

    def bar(x0, y0, x1, y1, flare, horizontal):
        if horizontal:
            ctx.move_to(x0, y0 - flare)
            ctx.curve_to(x0 + 14, y0 + 2, x1 - 14, y0 + 2, x1, y0 - flare)
            ctx.line_to(x1, y1 + flare)
            ctx.curve_to(x1 - 14, y1 - 2, x0 + 14, y1 - 2, x0, y1 + flare)
        else:
            ctx.move_to(x0 - flare, y0)
            ctx.curve_to(x0 + 2, y0 + 14, x1 + 2, y0 + 14, x1 + flare, y0)
            ctx.line_to(x1, y1)
            ctx.line_to(x0, y1)
        ctx.close_path()
        ctx.fill()

    bar(cx - 13, 54, cx + 13, 230, 5, False)
    bar(cx - 56, 86, cx + 56, 110, 5, True)
    bar(cx - 80, 140, cx + 80, 166, 6, True)
    # The triple mount over the foot of the cross: the middle hill higher than
    # the two beside it, each hill a round top of its own.
    ctx.save()
    shield(ctx)
    ctx.clip()
    ctx.set_source_rgb(*(c / 255 for c in BLUE))
    for mx, my in ((cx - 92, 262), (cx + 92, 262), (cx, 246)):
        ctx.arc(mx, my, 54, 0, 2 * math.pi)
        ctx.fill()
    ctx.rectangle(cx - half, 262, 2 * half, bottom - 262 + 4)
    ctx.fill()
    ctx.restore()
    shield(ctx)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.set_line_width(2)
    ctx.stroke()
    return surface_image(surface)


def pictures(sources, add):
    rings = sources.land
    for place in ("bratislava", "mikulas", "martin", "revuca", "uhrovec", "hlboke"):
        add(f"mapa-{place}-54.png", slovak_map(place, rings), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-uhorsko-54.png",
        draw_map(dict(frame=(9.5, 30.0, 46.6), rivers=[maps.DANUBE, maps.TISA, maps.SAVA, maps.DRAVA],
                      lakes=maps.CENTRAL_LAKES, areas=[HUNGARY_1867]), rings),
        MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-amerika-54.png",
        draw_map(dict(frame=(-128.0, 28.0, 42.0), areas=[USA]), rings),
        MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    # The tricolour of the Hungarian revolution of 1848.
    add("vlajka-madarska-54.png", flag_picture(stripes([(206, 41, 57), WHITE, (71, 112, 80)])),
        ORIGIN, AUTHOR, LICENCE)
    add("znak-54.png", coat_of_arms(), ORIGIN, AUTHOR, LICENCE)
    icons = sources.icons
    # The steam engine of the century is the picture of the industrial
    # revolution (lokomotiva-53), not drawn twice.
    add("parnik-54.png", icon(icons, "paddle-steamer", (250, 250, 244), BASE),
        GAME_ICONS + "paddle-steamer", ICON_AUTHORS, GAME_ICONS_LICENCE)
