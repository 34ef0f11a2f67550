"""Pictures of the topic Európa v 16. a v 17. storočí: the states of western
Europe on maps, the places of the religious wars, the flags of England,
Scotland and the Dutch revolt, the arms of France, and things of the age."""
import cairo

from draw import *  # noqa: F401,F403
from draw import draw_map, emblem_card, glyph_surface

HERE = "drawn in tools/foto/topics/t4_3.py"
US = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
NE_HERE = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; areas and places "
           "authored in tools/foto/topics/t4_3.py")

# --- Areas --------------------------------------------------------------

# The Spanish kingdoms (Castile and Aragon) in Europe: the peninsula without
# Portugal, up to the crest of the Pyrenees. The line over the sea is coarse;
# only the land inside is painted.
SPAIN = [
    (-7.40, 37.18), (-7.45, 37.55), (-7.00, 38.00), (-7.30, 38.45), (-6.97, 38.88),
    (-7.30, 39.40), (-7.00, 39.65), (-6.85, 40.25), (-6.93, 41.03), (-6.20, 41.58),
    (-6.55, 41.95), (-7.00, 41.95), (-8.17, 42.13), (-8.87, 41.87), (-10.5, 41.87),
    (-10.5, 44.2), (-1.78, 44.2), (-1.78, 43.37), (-1.40, 43.05), (-0.50, 42.80),
    (0.70, 42.70), (1.70, 42.50), (2.50, 42.35), (3.17, 42.43), (5.0, 42.43),
    (5.0, 38.0), (-2.0, 36.55), (-5.2, 36.05), (-5.6, 35.97), (-6.4, 36.2),
    (-7.40, 36.9),
]

# The northern provinces of the Netherlands that broke away from Spain (the
# Republic of the United Provinces), roughly the Netherlands of today.
UNITED_PROVINCES = [
    (3.00, 51.30), (3.37, 51.37), (4.24, 51.37), (4.80, 51.45), (5.05, 51.48),
    (5.55, 51.27), (5.85, 51.15), (6.10, 51.55), (6.00, 51.85), (6.70, 51.90),
    (6.85, 52.10), (7.07, 52.40), (6.70, 52.60), (7.05, 52.65), (7.20, 53.25),
    (7.30, 53.80), (4.50, 53.80), (2.80, 52.00),
]

# England with Wales, up to the border with Scotland from the Solway Firth
# to the Tweed. Drawn coarsely over the sea, clear of Ireland and France.
ENGLAND = [
    (-3.05, 54.97), (-2.60, 55.15), (-2.20, 55.45), (-2.03, 55.81), (-1.20, 56.00),
    (0.50, 54.50), (2.30, 53.00), (2.00, 51.35), (1.45, 51.02), (1.00, 50.60), (-6.50, 49.70),
    (-5.70, 51.60), (-5.00, 53.00), (-4.80, 53.45), (-3.80, 54.10), (-3.70, 54.85),
]

# --- Places ---------------------------------------------------------------

PARIS = (2.35, 48.86)
PRAGUE = (14.42, 50.09)
MUENSTER = (7.63, 51.96)
MOSCOW = (37.62, 55.76)

WEST = (-11.0, 21.0, 48.5)

MAPS = {
    "mapa-spanielsko-43": dict(frame=(-13.0, 17.0, 43.2), areas=[SPAIN]),
    "mapa-nizozemsko-43": dict(frame=(-4.0, 16.0, 51.5), areas=[UNITED_PROVINCES]),
    "mapa-anglicko-43": dict(frame=(-12.0, 14.0, 52.5), areas=[ENGLAND]),
    "mapa-pariz-43": dict(frame=WEST, places=[PARIS]),
    "mapa-praha-43": dict(frame=WEST, places=[PRAGUE]),
    "mapa-munster-43": dict(frame=WEST, places=[MUENSTER]),
    "mapa-moskva-43": dict(frame=(-6.0, 58.0, 52.0), places=[MOSCOW]),
}

# --- Flags and arms -------------------------------------------------------

RED = (0.80, 0.07, 0.15)
WHITE = (1.0, 1.0, 1.0)
SALTIRE_BLUE = (0.0, 0.37, 0.72)
ORANGE = (0.98, 0.50, 0.06)
DUTCH_BLUE = (0.0, 0.20, 0.55)
FRANCE_BLUE = (0.05, 0.20, 0.62)


def st_george(ctx):
    """England: a red cross on white; the arms of the cross a fifth of the
    height wide. Flag 3 : 5."""
    w, h = 330, 198
    ctx.set_source_rgb(*WHITE)
    ctx.paint()
    bar = h / 5
    ctx.set_source_rgb(*RED)
    ctx.rectangle((w - bar) / 2, 0, bar, h)
    ctx.rectangle(0, (h - bar) / 2, w, bar)
    ctx.fill()


def st_andrew(ctx):
    """Scotland: a white saltire on blue, its arms a fifth of the height
    wide, running corner to corner. Flag 3 : 5."""
    w, h = 330, 198
    ctx.set_source_rgb(*SALTIRE_BLUE)
    ctx.paint()
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(h / 5)
    ctx.set_line_cap(cairo.LINE_CAP_SQUARE)
    ctx.move_to(0, 0)
    ctx.line_to(w, h)
    ctx.move_to(w, 0)
    ctx.line_to(0, h)
    ctx.stroke()


def princes_flag(ctx):
    """The flag of the Dutch revolt (the Prince's flag): orange, white and
    blue in three equal bands. Flag 2 : 3."""
    w, h = 300, 200
    for i, colour in enumerate((ORANGE, WHITE, DUTCH_BLUE)):
        ctx.set_source_rgb(*colour)
        ctx.rectangle(0, i * h / 3, w, h / 3 + 1)
        ctx.fill()


def france_arms(icons):
    """The arms of the kings of France since the 14th century: azure, three
    fleurs-de-lis or, two above one."""
    lily = glyph_surface(icons, "fleur-de-lys", GOLD, 76)

    def paint(ctx):
        ctx.set_source_rgb(*FRANCE_BLUE)
        ctx.paint()
        for cx, cy in ((62, 62), (148, 62), (105, 152)):
            paint_glyph(ctx, lily, cx - 38, cy - 38)

    return paint


def pictures(sources, add):
    rings = sources.land
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, rings), NE_HERE, NE_AUTHOR, NE_LICENCE)
    add("vlajka-anglicko-43.png", emblem_card(st_george, 330, 198), HERE, US, GPL)
    add("vlajka-skotsko-43.png", emblem_card(st_andrew, 330, 198), HERE, US, GPL)
    add("vlajka-nizozemsko-43.png", emblem_card(princes_flag, 300, 200), HERE, US, GPL)
    add("erb-francuzsko-43.png", emblem_card(france_arms(sources.icons), 210, 250, "shield"),
        HERE + "; lilies: " + GAME_ICONS + "fleur-de-lys", US + "; " + ICON_AUTHORS,
        GPL + "; lilies " + GAME_ICONS_LICENCE)
    for file, name, colour, background in (
        ("galeona-43.png", "galleon", CREAM, BASE),
        ("slnko-43.png", "heraldic-sun", GOLD, DEEP),
        ("musketa-43.png", "musket", CREAM, BASE),
    ):
        add(file, icon(sources.icons, name, colour, background), GAME_ICONS + name, ICON_AUTHORS,
            GAME_ICONS_LICENCE)
