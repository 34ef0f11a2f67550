"""Pictures of the topic Osvietenský absolutizmus: the lands and towns of
Maria Theresa and Joseph II on maps, Silesia and Poland-Lithuania, the Winter
Palace and the Brandenburg Gate. The arms of Hungary and Austria are those of
the topic of the Habsburg kingdoms (tools/foto/topics/t4_4.py)."""
import maps
from draw import *  # noqa: F401,F403
from draw import draw_map

NE_HERE = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, areas and places "
           "authored in tools/foto/maps.py and tools/foto/topics/t5_1.py")

# --- Rivers -------------------------------------------------------------

# The Oder from its springs in Moravia by Ostrava, Opole, Wrocław, Głogów,
# Frankfurt and Szczecin to the lagoon.
ODER = [
    (17.55, 49.62), (17.95, 49.75), (18.30, 49.88), (18.20, 50.09), (17.93, 50.67),
    (17.47, 50.86), (17.03, 51.11), (16.55, 51.30), (16.08, 51.66), (15.72, 51.80),
    (15.10, 52.05), (14.62, 52.30), (14.65, 52.58), (14.40, 53.00), (14.60, 53.43),
    (14.35, 53.75),
]
# The Vistula by Kraków, Sandomierz, Warsaw, Płock, Toruń to Gdańsk.
VISTULA = [
    (18.90, 49.62), (19.20, 50.00), (19.94, 50.06), (20.90, 50.30), (21.75, 50.68),
    (21.84, 51.56), (21.02, 52.23), (20.40, 52.40), (19.70, 52.55), (18.60, 53.01),
    (18.75, 53.48), (18.85, 54.05), (18.95, 54.35),
]
# The Daugava by Vitebsk, Polotsk and Daugavpils to Riga.
DAUGAVA = [
    (30.20, 55.19), (28.78, 55.49), (27.50, 55.80), (26.53, 55.88), (26.18, 56.35),
    (25.87, 56.50), (25.40, 56.65), (24.60, 56.85), (24.10, 57.03),
]
# The Dnieper by Smolensk, Mogilev, Kyiv and Kremenchuk.
DNIEPER = [
    (33.00, 55.00), (32.04, 54.78), (30.40, 54.50), (30.33, 53.90), (30.10, 52.90),
    (30.40, 52.10), (30.52, 50.45), (31.50, 49.60), (33.40, 49.07), (34.70, 48.50),
    (35.05, 48.45), (35.10, 47.80), (33.50, 46.80), (32.60, 46.50),
]

# --- Areas --------------------------------------------------------------

# Silesia as Prussia took it in 1742: Lower and Upper Silesia with the county
# of Glatz, without the duchies of Troppau and Teschen that Austria kept.
SILESIA = [
    (14.95, 51.05), (14.75, 51.60), (15.20, 51.95), (15.80, 51.95), (16.50, 51.75),
    (17.50, 51.40), (18.20, 51.20), (18.70, 50.90), (19.10, 50.40), (19.20, 50.10),
    (18.60, 50.00), (18.20, 50.05), (17.70, 50.30), (17.20, 50.35), (16.85, 50.20),
    (16.55, 50.10), (16.25, 50.40), (16.00, 50.65), (15.30, 50.80),
]

# Poland-Lithuania before the first partition of 1772: Royal Prussia with
# Gdańsk, Greater and Lesser Poland, Masovia, Lithuania with Courland and
# Polish Livonia, Belarus west of Smolensk and Ukraine west of the Dnieper,
# without Ducal Prussia. Coarse; only its land is painted.
POLAND_1772 = [
    (17.40, 54.85), (17.60, 54.30), (17.30, 53.70), (16.60, 53.20), (15.90, 52.60),
    (15.90, 52.10), (16.50, 51.75), (17.50, 51.40), (18.20, 51.20), (18.70, 50.90),
    (19.10, 50.40), (19.20, 50.10), (19.00, 49.80), (19.30, 49.50), (19.80, 49.20),
    (20.50, 49.40), (21.50, 49.40), (22.50, 49.10), (23.00, 48.95), (24.00, 48.60),
    (24.90, 48.10), (25.50, 48.30), (26.20, 48.35), (27.00, 48.40), (28.50, 48.30),
    (29.80, 47.80), (31.00, 48.30), (32.20, 49.20), (31.50, 49.70), (30.40, 50.30),
    (30.80, 51.40), (31.70, 52.10), (31.80, 52.60), (31.20, 53.60), (31.00, 54.50),
    (31.00, 55.40), (30.20, 55.90), (28.40, 56.10), (28.00, 56.60), (27.50, 57.20),
    (26.60, 56.90), (25.90, 56.50), (25.40, 56.65), (24.60, 56.85), (24.10, 57.00),
    (23.60, 57.40), (22.70, 58.10), (20.50, 57.60), (20.50, 56.00), (21.05, 55.90),
    (21.30, 55.25), (22.00, 55.10), (22.50, 55.00), (22.80, 54.40), (22.70, 54.30),
    (22.00, 53.50), (21.00, 53.20), (20.00, 53.30), (19.80, 53.95), (19.40, 54.30),
    (18.80, 55.00),
]

# --- Places ---------------------------------------------------------------

BANSKA_STIAVNICA = (18.90, 48.45)
VIENNA = (16.37, 48.21)
PETERSBURG = (30.32, 59.94)

CENTRAL = dict(frame=(15.0, 22.6, 48.1), rivers=maps.CENTRAL_RIVERS, lakes=maps.CENTRAL_LAKES)
NORTH_EAST = [maps.DANUBE, ODER, VISTULA, DAUGAVA, DNIEPER]

MAPS = {
    "mapa-banska-stiavnica-51": dict(CENTRAL, places=[BANSKA_STIAVNICA]),
    "mapa-vieden-51": dict(CENTRAL, places=[VIENNA]),
    "mapa-sliezsko-51": dict(frame=(8.0, 28.0, 51.3), rivers=[maps.DANUBE, maps.MORAVA, ODER, VISTULA],
                             areas=[SILESIA]),
    "mapa-polsko-51": dict(frame=(8.0, 40.0, 54.0), rivers=NORTH_EAST, areas=[POLAND_1772]),
    "mapa-petrohrad-51": dict(frame=(4.0, 50.0, 57.0), places=[PETERSBURG]),
}

def pictures(sources, add):
    rings = sources.land
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, rings), NE_HERE, NE_AUTHOR, NE_LICENCE)
    add("zimny-palac-51.jpg", monument(sources.categorization, "zimniPalace.webp"),
        GC_CAT + "zimniPalace.webp (commons: WinterPalactNight-center.jpg)", "AndreyA",
        "public domain")
    add("brana-51.jpg", photo(sources.monuments, "germany/brandenburgGate.webp"),
        GC + "germany/brandenburgGate.webp (commons: Brandenburg_Gate_(summer_2005).JPG)",
        "Evans1551", "public domain")
    add("bana-51.png", icon(sources.icons, "gold-mine", CREAM, BASE), GAME_ICONS + "gold-mine",
        ICON_AUTHORS, GAME_ICONS_LICENCE)
