"""Pictures of the French Revolution and Napoleon: the tricolour and the
cockade, the guillotine and the cap of liberty, Napoleon's arch in Paris and
maps of his birthplace, battles and places of exile."""
import math

from draw import *  # noqa: F401,F403
from draw import H, W, Image
import maps

ORIGIN = "drawn in tools/foto/topics/t5_2.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
MAP_ORIGIN = NE.replace("tools/foto/maps.py", "tools/foto/topics/t5_2.py")

# The colours of the tricolour as they are usually printed.
FR_BLUE = (0, 35, 149)
FR_WHITE = (255, 255, 255)
FR_RED = (237, 41, 57)

CENTRAL = dict(frame=(15.0, 22.6, 48.1), rivers=maps.CENTRAL_RIVERS, lakes=maps.CENTRAL_LAKES)

# Corsica drawn as an area: the box stops short of Sardinia across the strait
# of Bonifacio; the area is cut to the land.
CORSICA = [(8.40, 41.33), (9.75, 41.33), (9.75, 43.10), (8.40, 43.10)]

# Elba and Saint Helena are too small to show at the scale that places them,
# so they are marked by a ring round the island rather than by a dot that
# would hide it; Saint Helena, a speck in the ocean, gets a close-up as well.
ELBA = [(10.05, 42.68), (10.48, 42.68), (10.48, 42.90), (10.05, 42.90)]
ST_HELENA = (-5.72, -15.95)
ST_HELENA_BOX = [(-5.85, -16.05), (-5.60, -16.05), (-5.60, -15.85), (-5.85, -15.85)]

# The Elbe and the Rhine, traced through the towns on their banks.
ELBE = [
    (15.55, 50.70), (15.20, 50.30), (14.47, 50.35), (14.20, 50.78), (13.74, 51.05),
    (13.47, 51.16), (13.00, 51.56), (12.65, 51.87), (12.25, 51.85), (11.64, 52.13),
    (11.97, 52.54), (11.75, 53.00), (10.90, 53.30), (10.00, 53.55), (9.20, 53.85),
    (8.70, 53.87),
]
RHINE = [
    (9.20, 47.65), (8.60, 47.60), (7.59, 47.56), (7.80, 48.58), (8.46, 49.49),
    (8.27, 50.00), (7.60, 50.36), (7.10, 50.73), (6.96, 50.94), (6.77, 51.23),
    (6.20, 51.83), (5.20, 51.85), (4.50, 51.90), (4.10, 51.98),
]

# The Danube from its source to Passau, where maps.DANUBE begins.
UPPER_DANUBE = [(8.50, 47.95), (9.99, 48.40), (11.42, 48.76), (12.10, 49.02), (13.46, 48.57)]

MAPS = {
    "mapa-korzika-52": dict(frame=(0.0, 22.0, 41.0), areas=[CORSICA]),
    "mapa-slavkov-52": dict(CENTRAL, places=[(16.76, 49.13)]),
    "mapa-trafalgar-52": dict(frame=(-14.0, 6.0, 39.0), places=[(-6.03, 36.18)]),
    "mapa-moskva-52": dict(frame=(0.0, 50.0, 53.0), places=[(37.62, 55.75)]),
    "mapa-lipsko-52": dict(frame=(2.0, 24.0, 50.5), rivers=[UPPER_DANUBE + maps.DANUBE[1:], ELBE, RHINE],
                           places=[(12.37, 51.34)]),
    "mapa-waterloo-52": dict(frame=(-6.0, 16.0, 49.5), places=[(4.41, 50.68)]),
}


def cockade():
    """The revolutionary cockade: a pleated rosette, blue at the centre, then
    white, then red."""
    img = frame_image(BASE)
    d = Pen(img)
    cx, cy = W // 2, H // 2
    d.ellipse((cx - 142, cy - 142, cx + 142, cy + 142), fill=tuple(min(255, c + 22) for c in BASE))
    d.ellipse((cx - 120 + 6, cy - 120 + 6, cx + 120 + 6, cy + 120 + 6), fill=DEEP)
    for r, colour in ((120, FR_RED), (84, FR_WHITE), (48, FR_BLUE)):
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
        # Pleats of the ribbon: short radial folds in a darker shade.
        fold = tuple(max(0, c - 40) for c in colour)
        inner = r - 30 if r > 48 else 12
        for k in range(36):
            a = 2 * math.pi * k / 36
            d.line((cx + inner * math.cos(a), cy + inner * math.sin(a),
                    cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a)), fill=fold, width=2)
    d.ellipse((cx - 120, cy - 120, cx + 120, cy + 120), outline=INK, width=2)
    return img


def map_xy(frame, lon, lat):
    """Where a place falls on a map of the given frame, as draw_map puts it."""
    west, east, mid_lat = frame
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)
    return (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale


def ring(img, xy, r):
    """A ring in the colour of the marked areas, round a place too small for a dot."""
    x, y = xy
    d = Pen(img)
    d.ellipse((x - r - 2, y - r - 2, x + r + 2, y + r + 2), outline=(255, 255, 255), width=7)
    d.ellipse((x - r, y - r, x + r, y + r), outline=AREA, width=3)


def elba(land):
    frame = (7.8, 12.8, 42.5)
    img = draw_map(dict(frame=frame, areas=[ELBA]), land)
    ring(img, map_xy(frame, 10.26, 42.78), 30)
    return img


def saint_helena(land):
    """The South Atlantic between Brazil and Africa with the island ringed,
    and a close-up of the island in the upper left corner."""
    frame = (-45.0, 25.0, -12.0)
    img = draw_map(dict(frame=frame), land)
    spot = map_xy(frame, *ST_HELENA)
    ring(img, spot, 12)
    close = draw_map(dict(frame=(-6.05, -5.39, -15.955), areas=[ST_HELENA_BOX]), land)
    cw, ch = 174, 118
    box = (10, 10, 10 + cw, 10 + ch)
    d = Pen(img)
    d.line((box[2], box[3], spot[0] - 10, spot[1] - 9), fill=AREA, width=3)
    paste(img, close.resize((cw * S, ch * S), Image.LANCZOS), box[:2])
    d.rectangle((box[0] - 1, box[1] - 1, box[2], box[3]), outline=AREA, width=3)
    return img


def pictures(sources, add):
    add("vlajka-francuzsko-52.png", stripe_flag([FR_BLUE, FR_WHITE, FR_RED], vertical=True),
        ORIGIN, OURS, GPL)
    add("kokarda-52.png", cockade(), ORIGIN, OURS, GPL)
    add("gilotina-52.png", icon(sources.icons, "guillotine", (60, 52, 48), CREAM_ALT),
        GAME_ICONS + "guillotine", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("frygicka-ciapka-52.png", icon(sources.icons, "phrygian-cap", (196, 36, 40), CREAM),
        GAME_ICONS + "phrygian-cap", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("obluk-carrousel-52.jpg", monument(sources.categorization, "arcDeTriomphe.webp"),
        GC_CAT + "arcDeTriomphe.webp (commons: Arc_de_Triomphe_du_Carrousel,_Paris_May_2009_001.jpg)",
        "Markus Mark", "public domain")
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN,
            NE_AUTHOR, NE_LICENCE)
    add("mapa-elba-52.png", elba(sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-svata-helena-52.png", saint_helena(sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
