"""Pictures of the picture tasks of the topic "Druhá svetová vojna": maps of the
states, battles and places of the war, the flag of Japan and weapons of the
war. The photograph of the Brandenburg Gate is drawn by t5_1.py."""

import maps
from draw import *  # noqa: F401,F403
from draw import H, W, pacific_rings

HERE = "drawn in tools/foto/topics/t6_4.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"

# --- Rivers -------------------------------------------------------------

VOLGA = [
    (32.50, 57.25), (35.90, 56.86), (38.80, 58.05), (39.87, 57.63), (40.93, 57.77),
    (44.00, 56.33), (47.25, 56.13), (49.10, 55.75), (48.40, 54.30), (50.10, 53.20),
    (48.50, 53.15), (46.00, 51.53), (45.40, 50.08), (44.50, 48.70), (45.90, 47.70),
    (48.03, 46.35), (48.60, 45.90),
]
DON = [
    (38.30, 53.90), (39.20, 51.70), (40.00, 50.30), (41.00, 49.60), (43.53, 48.69),
    (42.10, 47.65), (39.70, 47.23), (39.20, 47.10),
]
DNIEPER = [
    (32.05, 54.78), (30.40, 54.50), (30.33, 53.90), (30.39, 52.36), (30.52, 50.45),
    (33.42, 49.07), (35.04, 48.46), (35.14, 47.84), (34.40, 47.57), (32.60, 46.63),
    (31.90, 46.60),
]
VISTULA = [
    (18.95, 49.60), (19.94, 50.06), (21.75, 50.68), (21.85, 51.56), (21.02, 52.23),
    (19.70, 52.55), (18.60, 53.00), (18.75, 53.48), (18.95, 54.35),
]
ODER = [
    (17.60, 49.70), (18.20, 50.10), (17.92, 50.67), (17.03, 51.11), (15.50, 51.95),
    (14.55, 52.35), (14.30, 53.00), (14.55, 53.42), (14.30, 53.80),
]
EAST_RIVERS = [VOLGA, DON, DNIEPER, VISTULA, maps.DANUBE]

# --- Areas -----------------------------------------------------------------

# Poland between the wars, as Germany and the Soviet Union attacked it in
# September 1939: the corridor to the sea beside Danzig, Polish Upper Silesia,
# Vilnius in the north-east and Lviv in the south-east.
POLAND_1939 = [
    (17.65, 54.85), (18.55, 54.62), (18.60, 54.20), (18.80, 53.70), (19.40, 53.35),
    (20.00, 53.15), (21.00, 53.20), (22.00, 53.35), (22.80, 54.35), (23.50, 54.00),
    (24.50, 54.20), (25.30, 54.90), (26.00, 55.30), (26.60, 55.70), (27.70, 55.40),
    (27.50, 54.40), (27.00, 53.80), (27.20, 52.90), (27.70, 52.00), (27.60, 51.50),
    (27.00, 50.80), (26.60, 50.20), (26.10, 49.50), (26.10, 48.50), (25.20, 48.00),
    (24.50, 47.90), (23.50, 48.90), (22.60, 49.10), (21.50, 49.40), (20.30, 49.40),
    (19.50, 49.50), (18.85, 49.50), (18.60, 49.75), (18.30, 49.95), (18.60, 50.15),
    (18.70, 50.40), (18.70, 50.70), (18.30, 51.05), (17.80, 51.15), (17.30, 51.40),
    (16.60, 51.70), (16.10, 52.00), (15.90, 52.50), (16.40, 52.80), (16.90, 53.20),
    (17.30, 54.00), (17.20, 54.50),
]

# Normandy: the Cotentin peninsula and the coast of Calvados and of the Seine
# mouth, where the Allies landed in June 1944.
NORMANDY = [
    (-2.00, 49.80), (-1.10, 49.75), (-0.20, 49.40), (0.30, 49.55), (1.70, 50.05),
    (1.80, 49.20), (0.90, 48.50), (-0.20, 48.45), (-1.50, 48.50), (-1.70, 48.80),
]

# --- Places ------------------------------------------------------------------

STALINGRAD = (44.52, 48.71)
LENINGRAD = (30.32, 59.94)
YALTA = (34.16, 44.50)
PEARL_HARBOR = (-157.95, 21.36)
HIROSHIMA = (132.46, 34.39)
AUSCHWITZ = (19.20, 50.03)

EAST = (15.0, 60.0, 52.5)

MAPS = {
    "mapa-polsko-64": dict(frame=(5.0, 35.0, 52.0), rivers=[VISTULA, ODER, maps.DANUBE], areas=[POLAND_1939]),
    "mapa-stalingrad-64": dict(frame=EAST, rivers=EAST_RIVERS, places=[STALINGRAD]),
    "mapa-leningrad-64": dict(frame=EAST, rivers=EAST_RIVERS, places=[LENINGRAD]),
    "mapa-jalta-64": dict(frame=EAST, rivers=EAST_RIVERS, places=[YALTA]),
    "mapa-normandia-64": dict(frame=(-9.0, 11.0, 49.5), areas=[NORMANDY]),
    "mapa-pearl-harbor-64": dict(frame=(118.0, 248.0, 30.0), pacific=True,
                                 places=[(PEARL_HARBOR[0] + 360, PEARL_HARBOR[1])]),
    "mapa-hirosima-64": dict(frame=(125.0, 147.0, 36.5), places=[HIROSHIMA]),
    "mapa-osvienctim-64": dict(frame=(5.0, 30.0, 50.5), rivers=[VISTULA, ODER, maps.DANUBE],
                               places=[AUSCHWITZ]),
}

ICONS = [
    ("atomovy-hrib-64.png", "mushroom-cloud", (96, 70, 56), (236, 196, 140)),
    ("stihacka-64.png", "airplane", (70, 86, 70), (190, 214, 232)),
    ("tank-64.png", "tank", (70, 86, 56), CREAM_ALT),
]


def flag_japan():
    """The flag of Japan as flown until 1999: 7 : 10, a crimson disc three
    fifths of the height across, set a hundredth of the length towards the
    staff."""
    img = frame_image(BASE)
    d = Pen(img)
    fw = 400
    fh = round(fw * 7 / 10)
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    d.rectangle((x0 + 6, y0 + 6, x0 + fw + 6, y0 + fh + 6), fill=DEEP)
    d.rectangle((x0, y0, x0 + fw, y0 + fh), fill=(255, 255, 255))
    r = fh * 3 / 10
    cx, cy = x0 + fw / 2 - fw / 100, y0 + fh / 2
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(188, 0, 45))
    return img


def pictures(sources, add):
    origin = NE.replace("maps.py", "topics/t6_4.py")
    pacific = pacific_rings(sources.land)
    for name, plan in MAPS.items():
        plan = dict(plan)
        rings = pacific if plan.pop("pacific", False) else sources.land
        add(name + ".png", draw_map(plan, rings), origin, NE_AUTHOR, NE_LICENCE)
    add("vlajka-japonsko-64.png", flag_japan(), HERE, OURS, GPL)
    for file, name, colour, background in ICONS:
        add(file, icon(sources.icons, name, colour, background),
            GAME_ICONS + name, ICON_AUTHORS, GAME_ICONS_LICENCE)
