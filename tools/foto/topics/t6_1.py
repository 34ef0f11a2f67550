"""Pictures of the picture tasks of the topic "Prvá svetová vojna": maps of the
fronts and places of the war and the weapons it brought. The photograph of the
palace that the Bolsheviks took in 1917 is drawn by t5_1.py."""
import maps
from draw import *  # noqa: F401,F403

# --- Rivers -------------------------------------------------------------

MARNE = [
    (5.33, 47.85), (5.14, 48.11), (4.95, 48.64), (4.58, 48.72), (4.36, 48.96),
    (3.95, 49.04), (3.40, 49.05), (2.88, 48.96), (2.41, 48.82),
]
SEINE = [
    (4.55, 47.85), (4.08, 48.30), (3.73, 48.52), (2.96, 48.38), (2.66, 48.54),
    (2.41, 48.82), (2.35, 48.86), (1.72, 48.99), (1.10, 49.44), (0.12, 49.46),
]
MEUSE = [
    (5.63, 48.08), (5.55, 48.65), (5.39, 49.16), (4.98, 49.70), (4.72, 49.77),
    (4.87, 50.47), (5.57, 50.63), (5.69, 50.85), (5.94, 51.45), (5.40, 51.75),
    (4.60, 51.75),
]
SOMME = [(3.35, 49.85), (2.80, 49.93), (2.30, 49.89), (1.83, 50.10), (1.60, 50.18)]
RHINE = [
    (7.59, 47.56), (7.60, 48.30), (8.20, 48.95), (8.47, 49.49), (8.27, 50.00),
    (7.60, 50.36), (7.10, 50.73), (6.78, 51.23), (6.25, 51.85), (5.40, 51.95),
    (4.20, 51.95),
]
WEST_RIVERS = [SEINE, MEUSE, SOMME, RHINE]
VISTULA = [
    (18.95, 49.60), (19.94, 50.06), (21.75, 50.68), (21.85, 51.56), (21.02, 52.23),
    (19.70, 52.55), (18.60, 53.00), (18.75, 53.48), (18.95, 54.35),
]
DNIESTER = [
    (23.00, 49.40), (24.70, 49.12), (25.73, 48.64), (26.50, 48.50), (27.80, 48.45),
    (28.30, 48.16), (29.20, 47.27), (29.47, 46.84), (30.20, 46.20),
]
DNIEPER = [
    (32.05, 54.78), (30.40, 54.50), (30.33, 53.90), (30.39, 52.36), (30.52, 50.45),
    (33.42, 49.07), (35.04, 48.46), (35.14, 47.84), (34.40, 47.57), (32.60, 46.63),
    (31.90, 46.60),
]
EAST_RIVERS = [maps.DANUBE, VISTULA, DNIESTER, DNIEPER]

# --- Areas -----------------------------------------------------------------

# Austria-Hungary in 1914: Bohemia, Moravia and Austrian Silesia, Galicia and
# Bukovina, the Hungarian kingdom with Transylvania and Croatia, Bosnia,
# Dalmatia, Istria and Trieste, Tyrol with Trentino. The coast is drawn over
# the sea; only the land inside is painted.
AUSTRIA_HUNGARY_1914 = [
    (9.55, 47.55), (10.45, 47.55), (12.20, 47.65), (13.00, 47.80), (12.90, 48.20),
    (13.46, 48.57), (13.80, 48.77), (12.50, 49.50), (12.10, 50.25), (12.90, 50.45),
    (14.30, 50.90), (14.80, 51.00), (15.10, 50.85), (16.30, 50.65), (16.45, 50.30),
    (16.90, 50.40), (17.70, 50.30), (18.05, 50.05), (18.60, 49.95), (19.10, 50.05),
    (19.45, 50.10), (20.50, 50.25), (21.75, 50.68), (22.50, 50.60), (23.50, 50.40),
    (24.10, 50.55), (25.20, 50.05), (26.00, 49.60), (26.20, 48.55), (26.60, 48.25),
    (25.90, 47.80), (25.30, 47.30), (25.90, 46.80), (26.40, 46.40), (26.10, 45.80),
    (25.40, 45.40), (24.50, 45.50), (23.50, 45.30), (22.50, 44.70), (21.40, 44.75),
    (20.45, 44.82), (19.60, 44.97), (19.30, 44.85), (19.55, 44.20), (19.30, 43.50),
    (18.90, 43.20), (18.50, 42.40), (17.00, 42.80), (15.00, 44.30), (13.50, 44.80),
    (13.40, 45.75), (13.45, 46.20), (12.70, 46.60), (11.80, 46.10), (10.80, 45.80),
    (10.50, 46.20), (10.45, 46.60), (10.20, 46.80), (9.55, 47.05),
]

# The German Empire in 1914, with Alsace-Lorraine, Posen, West and East
# Prussia and Upper Silesia; its border with Bohemia and Austria follows the
# one of Austria-Hungary above.
GERMANY_1914 = [
    (8.60, 55.45), (9.70, 55.50), (10.50, 55.00), (14.00, 55.00), (19.00, 55.20),
    (21.25, 55.95), (22.30, 55.05), (22.85, 54.35), (22.50, 53.50), (21.50, 53.25),
    (20.50, 53.20), (19.40, 53.25), (19.00, 52.95), (18.70, 52.60), (18.30, 52.30),
    (18.00, 51.80), (18.20, 51.20), (18.90, 50.75), (19.20, 50.40), (19.18, 50.23),
] + list(reversed(AUSTRIA_HUNGARY_1914[:20])) + [
    (8.60, 47.65), (7.60, 47.58), (7.00, 47.50), (7.05, 48.10), (7.10, 48.50),
    (6.90, 48.70), (6.30, 48.75), (6.05, 48.90), (5.95, 49.20), (5.95, 49.45),
    (6.40, 49.50), (6.50, 49.80), (6.10, 50.15), (6.20, 50.30), (6.00, 50.75),
    (6.05, 51.00), (5.95, 51.80), (6.80, 51.95), (7.05, 52.40), (7.20, 53.30),
    (7.00, 53.80), (8.30, 55.00),
]

# Bulgaria after the Balkan wars of 1913: with the coast of western Thrace,
# without the southern Dobruja.
BULGARIA_1914 = [
    (22.68, 44.20), (22.88, 43.99), (24.00, 43.70), (25.35, 43.62), (26.65, 44.05),
    (27.30, 43.75), (28.05, 43.40), (28.40, 43.00), (28.00, 42.00), (27.00, 42.05),
    (26.35, 41.70), (26.50, 41.30), (26.05, 40.75), (25.60, 40.50), (24.80, 40.70),
    (24.00, 41.40), (23.30, 41.30), (22.70, 41.40), (22.40, 42.30), (22.90, 43.00),
    (22.40, 43.80),
]

# The Ottoman Empire in 1914: eastern Thrace with Adrianople, Anatolia, Syria
# and Palestine, Mesopotamia; drawn down to the southern edge of the map only.
OTTOMAN_1914 = [
    (26.05, 40.75), (26.50, 41.30), (26.35, 41.70), (27.00, 42.05), (28.00, 42.00),
    (28.40, 42.30), (35.00, 42.50), (41.50, 41.60), (42.80, 41.00), (43.30, 40.40),
    (43.60, 39.80), (44.30, 39.40), (44.80, 37.50), (45.80, 35.80), (45.50, 34.00),
    (47.50, 32.50), (48.50, 30.00), (47.70, 29.50), (46.50, 29.00), (44.00, 29.00),
    (40.00, 29.00), (37.50, 29.00), (35.00, 29.50), (34.25, 31.30), (33.50, 31.80),
    (34.50, 34.50), (35.60, 36.30), (34.00, 36.20), (32.00, 36.05), (29.50, 36.10),
    (28.30, 36.70), (27.30, 36.95), (27.25, 37.60), (26.40, 38.20), (26.70, 38.60),
    (26.80, 39.30), (26.15, 39.60), (26.10, 40.00), (25.80, 40.30),
]
CENTRAL_POWERS = [GERMANY_1914, AUSTRIA_HUNGARY_1914, BULGARIA_1914, OTTOMAN_1914]

# --- Places ------------------------------------------------------------------

SARAJEVO = (18.41, 43.86)
VERDUN = (5.39, 49.16)
ZBOROV = (25.15, 49.66)
VLADIVOSTOK = (131.89, 43.12)

EUROPE = (5.0, 35.0, 46.0)
WEST_FRONT = (-3.0, 11.0, 49.3)

MAPS = {
    "mapa-sarajevo-61": dict(frame=EUROPE, rivers=[maps.DANUBE, maps.SAVA], places=[SARAJEVO]),
    "mapa-verdun-61": dict(frame=WEST_FRONT, rivers=WEST_RIVERS + [MARNE], places=[VERDUN]),
    "mapa-marna-61": dict(frame=WEST_FRONT, rivers=WEST_RIVERS, river=MARNE),
    "mapa-zborov-61": dict(frame=(10.0, 40.0, 50.0), rivers=EAST_RIVERS, places=[ZBOROV]),
    "mapa-vladivostok-61": dict(frame=(20.0, 150.0, 54.0), places=[VLADIVOSTOK]),
    "mapa-rakusko-uhorsko-61": dict(frame=EUROPE, rivers=[maps.DANUBE], areas=[AUSTRIA_HUNGARY_1914]),
    "mapa-ustredne-mocnosti-61": dict(frame=(-2.0, 50.0, 43.0), areas=CENTRAL_POWERS),
}

# Weapons and equipment of the war, each as a game-icons drawing on a flat
# background.
ICONS = [
    ("tank-61.png", "great-war-tank", (86, 92, 60), CREAM_ALT),
    ("plynova-maska-61.png", "gas-mask", (70, 80, 62), CREAM),
    ("vzducholod-61.png", "zeppelin", (196, 196, 200), BASE),
    ("ponorka-61.png", "submarine", (70, 76, 84), (176, 206, 226)),
    ("prilba-61.png", "brodie-helmet", (92, 100, 60), CREAM_ALT),
    ("dvojplosnik-61.png", "biplane", (120, 70, 30), (190, 214, 232)),
]


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), NE.replace("maps.py", "topics/t6_1.py"),
            NE_AUTHOR, NE_LICENCE)
    for file, name, colour, background in ICONS:
        add(file, icon(sources.icons, name, colour, background),
            GAME_ICONS + name, ICON_AUTHORS, GAME_ICONS_LICENCE)
