"""Pictures of the topic Stavovský odboj a Habsburgovci: the places of the
estates' revolts in Bohemia and Hungary, the arms of Hungary and Austria and
the Holy Crown of Hungary."""
import math

from draw import *  # noqa: F401,F403
from draw import W, surface_image
import maps
from topics.t3_4 import SLOVAKIA, SOUTH, SOUTH_RIVERS, THREE, shield_path

HERE = "drawn in tools/foto/topics/t4_4.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
MAP_ORIGIN = NE.replace("tools/foto/maps.py", "tools/foto/topics/t4_4.py")

# --- Rivers of Bohemia, eastern Slovakia and the Szamos -----------------------------------

VLTAVA = [
    (13.85, 48.85), (14.05, 48.70), (14.32, 48.81), (14.47, 48.97), (14.44, 49.20),
    (14.42, 49.45), (14.38, 49.75), (14.42, 50.08), (14.40, 50.25), (14.47, 50.35),
]
LABE = [
    (15.54, 50.75), (15.90, 50.45), (15.83, 50.21), (15.78, 50.04), (15.20, 50.03),
    (15.04, 50.19), (14.70, 50.25), (14.47, 50.35), (14.30, 50.50), (14.04, 50.66),
    (14.21, 50.78), (14.00, 50.95), (13.74, 51.05),
]
HORNAD = [
    (20.30, 48.92), (20.56, 48.94), (20.80, 48.95), (21.00, 48.89), (21.20, 48.78),
    (21.26, 48.72), (21.30, 48.60), (21.23, 48.50), (21.15, 48.25), (21.15, 47.93),
]
SOMES = [(24.20, 47.15), (23.87, 47.14), (23.50, 47.35), (23.20, 47.55), (22.88, 47.79), (22.60, 47.98),
         (22.45, 48.10)]
TORYSA = [(20.80, 49.28), (20.96, 49.15), (21.10, 49.10), (21.24, 49.00), (21.30, 48.80), (21.29, 48.61)]

# --- Places ------------------------------------------------------------------

PRAHA = (14.42, 50.08)
PRESOV = (21.24, 49.00)
BANSKA_BYSTRICA = (19.15, 48.74)
SATMAR = (22.88, 47.79)
KARLOVCE = (19.93, 45.20)
MURAN = (20.05, 48.75)

# The Kingdom of Bohemia without its other lands: Bohemia proper, ringed by
# the Ore, Sudeten and Bohemian Forest mountains, its eastern edge the old
# border with Moravia through Jihlava.
BOHEMIA = [
    (12.10, 50.25), (12.50, 50.40), (13.50, 50.62), (14.30, 51.02), (14.80, 50.88),
    (15.20, 51.00), (16.00, 50.65), (16.40, 50.60), (16.85, 50.20), (16.45, 49.75),
    (15.95, 49.55), (15.59, 49.40), (15.35, 49.00), (15.00, 48.98), (14.70, 48.60),
    (14.00, 48.60), (13.80, 48.77), (13.40, 48.95), (12.90, 49.30), (12.50, 49.60),
    (12.40, 50.00),
]

CROWN_LANDS = (11.5, 23.0, 49.0)  # Bohemia, Austria and Upper Hungary
NORTH_RIVERS = [VLTAVA, LABE, maps.DANUBE, maps.MORAVA, maps.VAH, maps.HRON, maps.TISA]
EAST_RIVERS = maps.CENTRAL_RIVERS + [HORNAD, TORYSA]

MAPS = {
    "mapa-praha-44": dict(frame=CROWN_LANDS, rivers=NORTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[PRAHA]),
    "mapa-cechy-44": dict(frame=CROWN_LANDS, rivers=NORTH_RIVERS, lakes=maps.CENTRAL_LAKES, areas=[BOHEMIA]),
    "mapa-presov-44": dict(frame=SLOVAKIA, rivers=EAST_RIVERS, lakes=maps.CENTRAL_LAKES, places=[PRESOV]),
    "mapa-banska-bystrica-44": dict(frame=SLOVAKIA, rivers=EAST_RIVERS, lakes=maps.CENTRAL_LAKES,
                                    places=[BANSKA_BYSTRICA]),
    "mapa-muran-44": dict(frame=SLOVAKIA, rivers=EAST_RIVERS, lakes=maps.CENTRAL_LAKES, places=[MURAN]),
    "mapa-satmar-44": dict(frame=THREE, rivers=SOUTH_RIVERS + [SOMES], lakes=maps.CENTRAL_LAKES, places=[SATMAR]),
    "mapa-karlovce-44": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[KARLOVCE]),
}

# --- Heraldic colours ------------------------------------------------------------

RED = (200, 30, 40)
SILVER = (250, 250, 246)
GREEN = (40, 130, 60)
ORR = (232, 184, 52)


def rgb(ctx, colour):
    ctx.set_source_rgb(*(c / 255 for c in colour))


def gold_edge(ctx, x, y, w, h):
    shield_path(ctx, x, y, w, h)
    rgb(ctx, GOLD)
    ctx.set_line_width(6)
    ctx.stroke()


def small_crown(ctx, cx, base, w):
    """The open crown on the middle hill of the Hungarian arms."""
    h = w * 0.55
    rgb(ctx, ORR)
    ctx.rectangle(cx - w / 2, base - h * 0.38, w, h * 0.38)
    ctx.fill()
    ctx.move_to(cx - w / 2, base - h * 0.36)
    for i, px in enumerate((-0.5, -0.25, 0.0, 0.25, 0.5)):
        top = base - h if i % 2 == 0 else base - h * 0.7
        ctx.line_to(cx + px * w, top)
        if i < 4:
            ctx.line_to(cx + (px + 0.125) * w, base - h * 0.45)
    ctx.line_to(cx + w / 2, base - h * 0.36)
    ctx.close_path()
    ctx.fill()


def hungary_arms():
    """The arms of the Kingdom of Hungary: per pale, dexter barry of eight
    gules and argent; sinister gules, on a triple mount vert a crown or, out of
    it a patriarchal cross argent."""
    surface, ctx = disc_canvas(CREAM)
    x, y, w, h = W / 2 - 110, 34, 220, 268
    ctx.save()
    shield_path(ctx, x, y, w, h)
    ctx.clip()
    for i in range(8):
        rgb(ctx, RED if i % 2 == 0 else SILVER)
        ctx.rectangle(x, y + i * h / 8, w / 2, h / 8 + 1)
        ctx.fill()
    rgb(ctx, RED)
    ctx.rectangle(x + w / 2, y, w / 2, h)
    ctx.fill()
    # Three rounded hills on a common foot, the middle one higher; a darker
    # line keeps them apart.
    mx = x + w * 0.75
    ground = y + h
    foot = ground - 56
    rgb(ctx, GREEN)
    ctx.rectangle(x + w / 2, foot, w / 2, ground - foot)
    ctx.fill()
    for cx, rx, ry in ((mx - 29, 25, 28), (mx + 29, 25, 28), (mx, 28, 54)):
        ctx.save()
        ctx.translate(cx, foot)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
        ctx.restore()
        rgb(ctx, GREEN)
        ctx.fill_preserve()
        rgb(ctx, (20, 80, 36))
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.restore()
    crown_base = foot - 54 + 5
    small_crown(ctx, mx, crown_base, 40)
    # The double cross: a long upright, the upper beam shorter than the lower.
    rgb(ctx, SILVER)
    bar = 11
    top = y + 22
    ctx.rectangle(mx - bar / 2, top, bar, crown_base - 18 - top)
    ctx.rectangle(mx - 24, top + 22, 48, bar)
    ctx.rectangle(mx - 34, top + 62, 68, bar)
    ctx.fill()
    rgb(ctx, (60, 60, 60))
    ctx.set_line_width(1)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.stroke()
    gold_edge(ctx, x, y, w, h)
    return surface_image(surface)


def austria_arms():
    """The arms of the Archduchy of Austria: gules a fess argent."""
    surface, ctx = disc_canvas(CREAM_ALT)
    x, y, w, h = W / 2 - 110, 34, 220, 268
    ctx.save()
    shield_path(ctx, x, y, w, h)
    ctx.clip()
    rgb(ctx, RED)
    ctx.paint()
    rgb(ctx, SILVER)
    ctx.rectangle(x, y + h / 3, w, h / 3)
    ctx.fill()
    ctx.restore()
    gold_edge(ctx, x, y, w, h)
    return surface_image(surface)


def holy_crown():
    """The Holy Crown of Hungary seen from the front: the band with its
    enamel plaques and pearls, the gables along its top edge with the large
    plaque in the middle, the hanging chains at the sides, the crossed arches
    and the bent cross on top."""
    surface, ctx = disc_canvas(DEEP)
    cx = W / 2
    band_top, band_bottom = 208, 262
    left, right = cx - 118, cx + 118
    enamel = [(22, 110, 140), (180, 40, 40), (30, 120, 70)]
    # The arches: a dome over the band, and the front arch up its middle.
    rgb(ctx, ORR)
    ctx.set_line_width(30)
    ctx.move_to(left + 18, band_top + 4)
    ctx.curve_to(left + 30, 60, right - 30, 60, right - 18, band_top + 4)
    ctx.stroke()
    ctx.rectangle(cx - 16, 92, 32, band_top - 92)
    ctx.fill()
    # Plaques along the front arch.
    for i, yy in enumerate((108, 146)):
        rgb(ctx, enamel[i % 3])
        ctx.rectangle(cx - 10, yy, 20, 28)
        ctx.fill()
    # The plate on top and the cross, bent to the right.
    rgb(ctx, ORR)
    ctx.rectangle(cx - 20, 82, 40, 16)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, 84)
    ctx.rotate(math.radians(14))
    ctx.rectangle(-4, -58, 8, 58)
    ctx.rectangle(-18, -44, 36, 8)
    ctx.fill()
    ctx.arc(0, -62, 5, 0, 2 * math.pi)
    ctx.arc(-22, -40, 5, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(22, -40, 5, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    # Gables on the upper edge of the band, arched and pointed by turns, the
    # big arched one in the middle.
    n = 7
    step = (right - left) / n
    for i in range(n):
        gx = left + step * (i + 0.5)
        if i == n // 2:
            rgb(ctx, ORR)
            ctx.move_to(gx - 30, band_top + 2)
            ctx.line_to(gx - 30, band_top - 34)
            ctx.arc(gx, band_top - 34, 30, math.pi, 2 * math.pi)
            ctx.line_to(gx + 30, band_top + 2)
            ctx.fill()
            rgb(ctx, (22, 80, 150))
            ctx.move_to(gx - 20, band_top - 2)
            ctx.line_to(gx - 20, band_top - 34)
            ctx.arc(gx, band_top - 34, 20, math.pi, 2 * math.pi)
            ctx.line_to(gx + 20, band_top - 2)
            ctx.fill()
            continue
        rgb(ctx, ORR)
        if i % 2 == 0:
            ctx.move_to(gx - 13, band_top + 2)
            ctx.line_to(gx, band_top - 26)
            ctx.line_to(gx + 13, band_top + 2)
        else:
            ctx.move_to(gx - 12, band_top + 2)
            ctx.line_to(gx - 12, band_top - 12)
            ctx.arc(gx, band_top - 12, 12, math.pi, 2 * math.pi)
            ctx.line_to(gx + 12, band_top + 2)
        ctx.fill()
        rgb(ctx, enamel[i % 3])
        ctx.arc(gx, band_top - 8, 5, 0, 2 * math.pi)
        ctx.fill()
    # The band with its plaques and a row of pearls along both edges.
    rgb(ctx, ORR)
    ctx.rectangle(left, band_top, right - left, band_bottom - band_top)
    ctx.fill()
    for i in range(n):
        gx = left + step * (i + 0.5)
        rgb(ctx, enamel[(i + 1) % 3] if i != n // 2 else (22, 80, 150))
        if i % 2 == 0:
            ctx.rectangle(gx - 11, band_top + 12, 22, 30)
        else:
            ctx.arc(gx, band_top + 27, 10, 0, 2 * math.pi)
        ctx.fill()
    rgb(ctx, SILVER)
    for yy in (band_top + 5, band_bottom - 5):
        px = left + 6
        while px < right - 2:
            ctx.arc(px, yy, 3, 0, 2 * math.pi)
            ctx.fill()
            px += 11
    # The hanging chains with their trefoil ends, at both sides.
    rgb(ctx, ORR)
    ctx.set_line_width(3)
    for side in (-1, 1):
        for k in range(3):
            hx = cx + side * (92 - k * 20)
            length = 34 + k * 4
            ctx.move_to(hx, band_bottom)
            ctx.line_to(hx, band_bottom + length)
            ctx.stroke()
            for dx, dy in ((0, 6), (-5, 2), (5, 2)):
                ctx.arc(hx + dx, band_bottom + length + dy, 4, 0, 2 * math.pi)
                ctx.fill()
    return surface_image(surface)


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("erb-uhorsko-44.png", hungary_arms(), HERE, OURS, GPL)
    add("erb-rakusko-44.png", austria_arms(), HERE, OURS, GPL)
    add("koruna-44.png", holy_crown(), HERE, OURS, GPL)
