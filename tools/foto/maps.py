"""The maps of the picture tasks: frames, rivers, lakes, historical areas and
places, authored by hand as (longitude, latitude) lists in degrees.

The coastlines come from Natural Earth (land at 1:50 million). Rivers are
traced through the towns on their banks, so they are right to a few
kilometres, which is plenty at this scale. No map carries a label: the
picture must not say the answer.
"""

# --- Rivers -------------------------------------------------------------

DANUBE = [
    (13.46, 48.57), (14.29, 48.31), (15.33, 48.23), (15.60, 48.41), (16.05, 48.33),
    (16.37, 48.21), (16.94, 48.15), (16.98, 48.175), (17.11, 48.14), (17.54, 47.89),
    (18.13, 47.76), (18.74, 47.79), (18.87, 47.82), (19.13, 47.78), (19.05, 47.50),
    (18.94, 46.96), (18.86, 46.62), (18.93, 46.18), (18.68, 45.99), (19.00, 45.35),
    (19.85, 45.25), (20.30, 45.20), (20.45, 44.82), (20.93, 44.66), (21.63, 44.65),
    (22.40, 44.72), (22.66, 44.63), (22.88, 43.99), (24.00, 43.70), (25.35, 43.62),
    (26.10, 43.90), (27.00, 44.10), (27.90, 44.20), (28.10, 45.00), (28.70, 45.35),
    (29.65, 45.25),
]
MORAVA = [
    (16.85, 50.20), (16.95, 49.90), (17.25, 49.59), (17.39, 49.30), (17.46, 49.07),
    (17.13, 48.85), (17.05, 48.80), (16.94, 48.62), (16.93, 48.40), (16.98, 48.175),
]
VAH = [
    (20.05, 49.00), (19.61, 49.08), (19.30, 49.08), (19.13, 49.15), (18.74, 49.22),
    (18.33, 49.12), (18.04, 48.89), (17.83, 48.59), (17.73, 48.29), (17.88, 48.15),
    (18.05, 47.95), (18.13, 47.76),
]
NITRA_RIVER = [
    (18.50, 48.90), (18.62, 48.77), (18.38, 48.63), (18.17, 48.56), (18.09, 48.31),
    (18.16, 47.99), (18.05, 47.95),
]
HRON = [
    (20.10, 48.85), (19.64, 48.80), (19.15, 48.74), (19.13, 48.58), (18.85, 48.59),
    (18.65, 48.20), (18.66, 48.05), (18.72, 47.80),
]
TISA = [
    (24.10, 47.95), (23.30, 48.25), (22.50, 48.10), (21.41, 48.12), (20.90, 47.70),
    (20.20, 47.18), (20.14, 46.71), (20.15, 46.25), (20.10, 45.70), (20.30, 45.20),
]
SAVA = [
    (14.50, 46.05), (15.98, 45.80), (16.37, 45.48), (17.20, 45.15), (18.00, 45.16),
    (19.60, 44.97), (20.45, 44.82),
]
DRAVA = [
    (13.80, 46.70), (15.65, 46.56), (16.34, 46.31), (17.30, 45.90), (18.69, 45.55),
    (18.93, 45.55),
]
NILE = [
    (32.89, 24.09), (32.93, 24.45), (32.88, 24.98), (32.55, 25.29), (32.64, 25.70),
    (32.72, 26.16), (32.24, 26.05), (31.69, 26.56), (31.18, 27.18), (30.75, 28.10),
    (31.10, 29.07), (31.23, 30.05), (31.15, 30.20),
]
NILE_ROSETTA = [(31.15, 30.20), (30.80, 30.60), (30.50, 31.00), (30.36, 31.45)]
NILE_DAMIETTA = [(31.15, 30.20), (31.30, 30.60), (31.50, 31.00), (31.82, 31.42)]
EUPHRATES = [
    (39.50, 39.70), (38.75, 38.80), (38.40, 38.50), (37.98, 37.03), (38.01, 36.82),
    (39.02, 35.95), (40.14, 35.34), (40.92, 34.45), (41.99, 34.37), (42.38, 34.13),
    (42.83, 33.64), (43.30, 33.43), (43.78, 33.35), (44.29, 32.78), (44.42, 32.54),
    (44.42, 32.48), (45.28, 31.31), (46.26, 31.05), (47.43, 31.00),
]
TIGRIS = [
    (39.50, 38.50), (40.24, 37.91), (41.41, 37.71), (42.19, 37.33), (43.13, 36.34),
    (43.68, 34.60), (43.87, 34.20), (44.37, 33.31), (45.83, 32.50), (47.14, 31.84),
    (47.43, 31.00),
]
SHATT_AL_ARAB = [(47.43, 31.00), (47.81, 30.51), (48.48, 29.98)]
JORDAN = [(35.60, 33.20), (35.60, 32.85), (35.57, 32.40), (35.55, 31.78)]

# --- Lakes --------------------------------------------------------------

BALATON = [
    (17.25, 46.77), (17.50, 46.80), (17.70, 46.87), (17.89, 46.91), (17.89, 46.96),
    (17.97, 46.98), (18.10, 47.03), (18.16, 46.97), (18.05, 46.90), (17.85, 46.84),
    (17.65, 46.78), (17.37, 46.70), (17.25, 46.72),
]
NEUSIEDL = [(16.70, 47.95), (16.85, 47.93), (16.87, 47.75), (16.80, 47.68), (16.70, 47.75)]
GALILEE = [(35.55, 32.88), (35.65, 32.88), (35.65, 32.72), (35.55, 32.72)]
DEAD_SEA = [(35.45, 31.78), (35.58, 31.78), (35.55, 31.10), (35.40, 31.10)]

# --- Historical areas -----------------------------------------------------

# The Carpathian Basin that the Avar khaganate held from 568 to about 800:
# the lowlands inside the arc of the mountains, from the Vienna basin to the
# Danube below Belgrade and the foot of the Alps.
AVAR_KHAGANATE = [
    (16.20, 48.30), (17.20, 48.00), (18.50, 47.95), (19.50, 48.00), (20.50, 48.30),
    (21.50, 48.50), (22.50, 48.20), (22.80, 47.30), (22.30, 46.30), (21.50, 45.30),
    (20.50, 44.80), (19.00, 44.90), (17.50, 45.50), (16.30, 46.20), (16.00, 47.20),
]

# Phoenicia: the coastal strip from Tyre to Arwad, between the sea and the
# Lebanon mountains.
PHOENICIA = [
    (34.95, 33.05), (35.20, 33.27), (35.37, 33.56), (35.50, 33.90), (35.65, 34.12),
    (35.86, 34.45), (35.90, 34.86), (36.30, 34.86), (36.10, 34.45), (35.95, 34.12),
    (35.80, 33.90), (35.65, 33.56), (35.50, 33.27), (35.35, 33.05),
]

# Mesopotamia: the land between the two rivers, from where they come out of
# the mountains to where they meet.
MESOPOTAMIA = EUPHRATES[3:] + list(reversed(TIGRIS[2:]))

# The Roman Empire at its greatest, under Trajan about 117: Britain to
# Hadrian's Wall, the Rhine and the Danube with Dacia, Asia Minor, Armenia and
# Mesopotamia, Syria, Egypt and the coast of North Africa. Drawn coarsely over
# the sea; only the land inside is painted.
ROMAN_EMPIRE_117 = [
    (-7.0, 49.5), (-5.7, 51.7), (-5.0, 53.4), (-3.6, 54.9), (-1.4, 55.05), (2.0, 55.0),
    (4.5, 52.3), (6.0, 51.8), (7.0, 50.5), (8.8, 50.3), (9.6, 49.5), (10.8, 49.0),
    (12.0, 48.8), (13.5, 48.6), (16.0, 48.3), (17.0, 48.2), (18.8, 47.8), (19.05, 47.5),
    (18.9, 46.0), (19.5, 45.3), (20.5, 44.9), (21.0, 45.8), (22.3, 47.3), (23.5, 47.8),
    (24.7, 47.5), (25.9, 46.2), (25.5, 45.0), (25.0, 44.3), (27.0, 44.1), (28.2, 45.2),
    (29.7, 45.2), (35.0, 44.0), (41.5, 41.6), (43.5, 41.3), (45.5, 40.0), (44.5, 37.2),
    (46.5, 33.0), (48.5, 29.8), (46.0, 29.5), (40.0, 31.0), (37.0, 28.5), (35.0, 26.5),
    (33.5, 24.0), (30.5, 24.0), (26.0, 29.0), (21.0, 30.0), (15.5, 30.5), (10.5, 31.0),
    (8.0, 33.7), (4.0, 35.0), (0.0, 34.8), (-5.0, 33.6), (-7.5, 33.8), (-10.0, 36.0),
    (-10.0, 44.0),
]

# The Fertile Crescent, where the first farmers sowed grain: from the south of
# Palestine up the Levant, along the foot of the Taurus and the Zagros and down
# the two rivers to the Persian Gulf.
FERTILE_CRESCENT = [
    (34.3, 31.3), (34.9, 32.5), (35.5, 34.5), (36.2, 36.2), (37.5, 37.2), (39.5, 37.4),
    (41.5, 37.4), (43.5, 37.0), (45.0, 35.5), (46.5, 33.5), (48.0, 31.0), (48.2, 30.0),
    (47.0, 30.3), (45.5, 31.5), (43.5, 32.5), (41.5, 34.0), (39.5, 35.5), (38.3, 35.3),
    (37.0, 34.0), (36.4, 33.0), (35.8, 31.5), (35.2, 30.8),
]

# Crete: a box around the island; only its land is painted.
CRETE = [(23.4, 35.8), (26.4, 35.8), (26.4, 34.8), (23.4, 34.8)]

# The empire of Alexander the Great at his death in 323 BC: Macedonia and
# Greece, Asia Minor, Syria and Palestine, Egypt, Mesopotamia, Persia and the
# lands east of it to the Syr Darya and the Indus. Drawn coarsely over the sea.
ALEXANDER_EMPIRE = [
    (19.5, 42.0), (23.0, 42.3), (26.5, 41.7), (29.0, 41.3), (33.0, 42.3), (41.5, 41.5),
    (45.0, 42.0), (48.5, 41.0), (53.0, 40.0), (60.0, 42.5), (66.0, 43.0), (70.5, 41.0),
    (72.0, 38.5), (71.5, 35.5), (75.0, 33.0), (74.5, 31.5), (71.0, 27.0), (68.5, 24.0),
    (66.0, 24.5), (61.0, 24.5), (57.0, 25.5), (52.0, 27.0), (48.5, 29.5), (47.0, 30.2),
    (42.0, 31.0), (38.0, 30.0), (35.0, 28.0), (34.5, 26.5), (33.0, 24.0), (30.0, 24.0),
    (29.0, 29.0), (25.0, 31.5), (22.0, 35.0), (19.5, 39.5),
]

# The empire of Charlemagne at his death in 814: Francia with Brittany and the
# Spanish March, the lands to the Elbe and the Saale, Bavaria and the eastern
# marches, and Italy down to Rome and Spoleto. Drawn coarsely over the sea.
FRANKISH_EMPIRE_814 = [
    (-4.8, 48.5), (-1.5, 49.8), (2.5, 51.2), (4.5, 53.0), (7.0, 53.8), (8.8, 54.9),
    (10.8, 54.2), (11.5, 53.3), (11.8, 52.0), (12.0, 50.5), (13.0, 49.3), (14.5, 48.7),
    (16.9, 48.1), (17.5, 47.5), (16.5, 45.5), (15.0, 45.0), (14.2, 44.6), (15.2, 42.2),
    (14.6, 41.6), (13.2, 41.3), (12.0, 41.2), (10.0, 43.8), (7.5, 43.7), (3.2, 43.3),
    (3.3, 41.8), (2.0, 41.3), (0.5, 42.0), (-1.8, 43.3), (-1.8, 46.0),
]

# The Eastern Roman (Byzantine) Empire at Justinian's death in 565: the
# Balkans south of the Danube, Asia Minor, Syria, Palestine and Egypt, the
# coast of North Africa, the islands, Italy and the south-east of Spain.
BYZANTINE_565 = [
    (13.5, 45.7), (15.5, 45.3), (19.0, 44.9), (20.5, 44.8), (22.5, 44.6), (24.0, 43.7),
    (26.0, 43.9), (28.0, 44.2), (29.7, 45.2), (33.0, 44.5), (41.5, 41.5), (43.5, 40.5),
    (41.5, 38.5), (40.0, 37.5), (38.8, 35.9), (38.0, 33.0), (36.0, 30.0), (35.0, 29.5),
    (34.0, 27.5), (33.0, 24.0), (30.0, 24.0), (29.0, 30.0), (25.0, 31.5), (20.0, 30.5),
    (15.5, 30.8), (10.5, 31.5), (8.0, 34.5), (5.0, 35.5), (0.0, 36.0), (-5.5, 35.8),
    (-6.3, 36.8), (-5.0, 37.3), (-2.5, 38.0), (-0.5, 38.5), (5.0, 40.0), (8.0, 43.5),
    (7.0, 44.0), (6.8, 45.8), (10.0, 46.6), (12.5, 46.6),
]

# Scandinavia, the home of the Vikings: Denmark, Norway and Sweden, without
# Finland east of the Torne and the Gulf of Bothnia.
SCANDINAVIA = [
    (4.0, 57.5), (8.0, 54.8), (11.0, 54.8), (13.5, 55.2), (16.0, 55.8), (19.5, 57.5),
    (21.0, 60.5), (23.5, 65.8), (24.0, 68.0), (21.0, 69.0), (23.0, 68.7), (25.7, 69.0),
    (28.8, 69.8), (31.2, 70.3), (31.5, 72.0), (4.0, 72.0),
]

# --- Places ---------------------------------------------------------------

PLACES = {
    "nitra": (18.09, 48.31),
    "devin": (16.98, 48.175),
    "mikulcice": (17.05, 48.80),
    "blatnohrad": (17.16, 46.67),
    "solun": (22.94, 40.64),
    "carihrad": (28.98, 41.01),
    "babylon": (44.42, 32.54),
    "giza": (31.13, 29.98),
    "rim": (12.48, 41.89),
    "kartago": (10.32, 36.85),
    "pompeje": (14.49, 40.75),
    "trencin": (18.04, 48.89),
    "altamira": (-4.12, 43.38),
    "stonehenge": (-1.83, 51.18),
    "ganovce": (20.32, 49.03),
    "moravany": (17.86, 48.60),
    "atheny": (23.73, 37.98),
    "sparta": (22.43, 37.07),
    "olympia": (21.63, 37.64),
    "troja": (26.24, 39.96),
    "cachy": (6.08, 50.78),
    "poitiers": (0.34, 46.58),
    "hastings": (0.57, 50.86),
    "mekka": (39.83, 21.42),
}

CENTRAL_RIVERS = [DANUBE, MORAVA, VAH, NITRA_RIVER, HRON, TISA]
CENTRAL_LAKES = [BALATON, NEUSIEDL]

# Each map: its frame (west, east longitude; the centre latitude), and what is
# drawn. "river" is a river drawn stronger than the others.
MAPS = {
    "mapa-nitra": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                       places=["nitra"]),
    "mapa-devin": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                       places=["devin"]),
    "mapa-mikulcice": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                           places=["mikulcice"]),
    "mapa-blatnohrad": dict(frame=(15.0, 22.6, 47.9), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                            places=["blatnohrad"]),
    "mapa-morava": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                        river=MORAVA),
    "mapa-avari": dict(frame=(12.5, 25.5, 46.6), rivers=[DANUBE, MORAVA, VAH, HRON, TISA, SAVA, DRAVA],
                       lakes=CENTRAL_LAKES, areas=[AVAR_KHAGANATE]),
    "mapa-solun": dict(frame=(5.0, 35.0, 43.0), rivers=[DANUBE], lakes=[], places=["solun"]),
    "mapa-carihrad": dict(frame=(5.0, 35.0, 43.0), rivers=[DANUBE], lakes=[], places=["carihrad"]),
    "mapa-mezopotamia": dict(frame=(28.0, 52.0, 33.0),
                             rivers=[EUPHRATES, TIGRIS, SHATT_AL_ARAB, NILE, NILE_ROSETTA,
                                     NILE_DAMIETTA, JORDAN],
                             lakes=[GALILEE, DEAD_SEA], areas=[MESOPOTAMIA], places=["babylon"]),
    "mapa-fenicia": dict(frame=(28.0, 52.0, 33.0),
                         rivers=[EUPHRATES, TIGRIS, SHATT_AL_ARAB, NILE, NILE_ROSETTA, NILE_DAMIETTA,
                                 JORDAN],
                         lakes=[GALILEE, DEAD_SEA], areas=[PHOENICIA]),
    "mapa-egypt": dict(frame=(26.5, 38.5, 28.4), rivers=[NILE, NILE_ROSETTA, NILE_DAMIETTA],
                       lakes=[], places=["giza"]),
    "mapa-rim": dict(frame=(1.0, 25.0, 39.5), rivers=[], lakes=[], places=["rim"]),
    "mapa-kartago": dict(frame=(1.0, 25.0, 39.5), rivers=[], lakes=[], places=["kartago"]),
    "mapa-pompeje": dict(frame=(7.0, 19.0, 41.2), rivers=[], lakes=[], places=["pompeje"]),
    "mapa-trencin": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                         places=["trencin"]),
    "mapa-limes": dict(frame=(12.5, 25.5, 46.6), rivers=[MORAVA, VAH, HRON, TISA, SAVA, DRAVA],
                       lakes=CENTRAL_LAKES, river=DANUBE),
    "mapa-hron": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES, river=HRON),
    "mapa-rimska-risa": dict(frame=(-12.0, 50.0, 41.0), rivers=[], lakes=[], areas=[ROMAN_EMPIRE_117]),
    "mapa-altamira": dict(frame=(-14.0, 16.0, 46.5), rivers=[], lakes=[], places=["altamira"]),
    "mapa-stonehenge": dict(frame=(-14.0, 16.0, 46.5), rivers=[], lakes=[], places=["stonehenge"]),
    "mapa-ganovce": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                         places=["ganovce"]),
    "mapa-moravany": dict(frame=(15.0, 22.6, 48.1), rivers=CENTRAL_RIVERS, lakes=CENTRAL_LAKES,
                          places=["moravany"]),
    "mapa-polmesiac": dict(frame=(24.0, 56.0, 32.0), rivers=[EUPHRATES, TIGRIS, SHATT_AL_ARAB, NILE,
                                                             NILE_ROSETTA, NILE_DAMIETTA, JORDAN],
                           lakes=[GALILEE, DEAD_SEA], areas=[FERTILE_CRESCENT]),
    "mapa-atheny": dict(frame=(18.5, 30.5, 38.6), rivers=[], lakes=[], places=["atheny"]),
    "mapa-sparta": dict(frame=(18.5, 30.5, 38.6), rivers=[], lakes=[], places=["sparta"]),
    "mapa-olympia": dict(frame=(18.5, 30.5, 38.6), rivers=[], lakes=[], places=["olympia"]),
    "mapa-troja": dict(frame=(18.5, 30.5, 38.6), rivers=[], lakes=[], places=["troja"]),
    "mapa-kreta": dict(frame=(18.5, 30.5, 37.6), rivers=[], lakes=[], areas=[CRETE]),
    "mapa-alexander": dict(frame=(12.0, 80.0, 33.5), rivers=[EUPHRATES, TIGRIS, SHATT_AL_ARAB, NILE,
                                                             NILE_ROSETTA, NILE_DAMIETTA],
                           lakes=[], areas=[ALEXANDER_EMPIRE]),
    "mapa-franska-risa": dict(frame=(-10.0, 24.0, 47.0), rivers=[], lakes=[], areas=[FRANKISH_EMPIRE_814]),
    "mapa-cachy": dict(frame=(-8.0, 20.0, 48.0), rivers=[], lakes=[], places=["cachy"]),
    "mapa-poitiers": dict(frame=(-8.0, 20.0, 48.0), rivers=[], lakes=[], places=["poitiers"]),
    "mapa-hastings": dict(frame=(-8.0, 20.0, 48.0), rivers=[], lakes=[], places=["hastings"]),
    "mapa-mekka": dict(frame=(26.0, 62.0, 25.0), rivers=[NILE, NILE_ROSETTA, NILE_DAMIETTA, EUPHRATES,
                                                         TIGRIS, SHATT_AL_ARAB],
                       lakes=[], places=["mekka"]),
    "mapa-byzancia": dict(frame=(-10.0, 46.0, 39.0), rivers=[], lakes=[], areas=[BYZANTINE_565]),
    "mapa-skandinavia": dict(frame=(-8.0, 42.0, 63.0), rivers=[], lakes=[], areas=[SCANDINAVIA]),
}
