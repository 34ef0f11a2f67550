"""Pictures of the topic Czechoslovakia from 1918 to 1938: the flag of the
republic, maps of its lands and of what it lost in 1938, and the towns of its
history."""
import maps
from draw import NE_AUTHOR, NE_LICENCE, draw_map, flag_picture
from topics.t5_4 import HORNAD, IPEL, with_border

ORIGIN = "drawn in tools/foto/topics/t6_3.py"
AUTHOR = "Orvalda Kronela developers"
LICENCE = "GPL-3.0-or-later"
MAP_ORIGIN = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, areas, borders and places "
              "authored in tools/foto/maps.py, tools/foto/topics/t5_4.py and t6_3.py")

# --- Rivers of the Czech lands --------------------------------------------------

VLTAVA = [
    (13.85, 48.78), (14.32, 48.81), (14.47, 48.97), (14.40, 49.40), (14.42, 50.08),
    (14.47, 50.35),
]
LABE = [
    (15.55, 50.77), (15.83, 50.21), (15.78, 50.04), (15.20, 50.03), (15.04, 50.19),
    (14.47, 50.35), (14.04, 50.66), (14.20, 50.78), (13.74, 51.05), (12.90, 51.55),
    (11.60, 52.10),
]
ODRA = [
    (17.60, 49.60), (18.30, 49.85), (18.20, 50.10), (17.93, 50.67), (17.03, 51.11),
    (16.00, 51.60), (15.00, 52.30),
]

# The border of the Czechoslovak Republic from 1920 to 1938, from the western
# tip at Aš round the north, the east end in the Carpathians, down the Tisa and
# along the Hungarian border and the Danube, up the Morava and round the south
# of Bohemia. Coarse, to a few kilometres.
CSR = [
    (12.10, 50.25), (12.50, 50.40), (13.00, 50.50), (13.50, 50.65), (14.00, 50.85),
    (14.50, 51.05), (14.80, 50.87), (15.00, 51.02), (15.30, 50.85), (16.00, 50.65),
    (16.35, 50.65), (16.20, 50.42), (16.45, 50.30), (16.80, 50.20), (17.00, 50.40),
    (17.20, 50.35), (17.60, 50.25), (17.80, 50.05), (18.05, 50.05), (18.35, 49.95),
    (18.60, 49.90), (18.85, 49.50), (19.00, 49.40), (19.40, 49.60), (19.80, 49.20),
    (20.10, 49.30), (20.60, 49.40), (21.00, 49.40), (21.60, 49.45), (22.20, 49.20),
    (22.60, 49.05), (22.90, 49.00), (23.50, 48.90), (24.00, 48.55), (24.60, 48.00),
    (24.20, 47.90), (23.50, 48.00), (23.00, 47.95), (22.60, 48.10), (22.15, 48.40),
    (21.70, 48.35), (21.00, 48.50), (20.50, 48.50), (20.00, 48.20), (19.50, 48.10),
    (19.00, 48.05), (18.85, 47.82), (18.00, 47.75), (17.60, 47.85), (17.10, 48.00),
    (16.98, 48.17), (16.94, 48.62), (16.50, 48.80), (15.90, 48.80), (15.00, 49.00),
    (14.95, 48.77), (14.70, 48.58), (14.00, 48.60), (13.80, 48.78), (13.40, 49.00),
    (12.80, 49.35), (12.50, 49.70), (12.40, 50.00), (12.10, 50.25),
]

# Subcarpathian Ruthenia, the easternmost land of the republic.
RUTHENIA = [
    (22.15, 48.40), (22.56, 49.08), (22.90, 49.00), (23.50, 48.90), (24.00, 48.55),
    (24.60, 48.00), (24.20, 47.90), (23.50, 48.00), (23.00, 47.95), (22.60, 48.10),
]

# The border lands of Bohemia and Moravia taken by Germany in October 1938:
# the north and west from Opava to the Bohemian Forest, and the south from
# the Bohemian Forest to Břeclav.
SUDETEN_NORTH = [
    (12.80, 49.35), (12.50, 49.70), (12.40, 50.00), (12.10, 50.25), (12.50, 50.40),
    (13.00, 50.50), (13.50, 50.65), (14.00, 50.85), (14.50, 51.05), (14.80, 50.87),
    (15.00, 51.02), (15.30, 50.85), (16.00, 50.65), (16.35, 50.65), (16.20, 50.42),
    (16.45, 50.30), (16.80, 50.20), (17.00, 50.40), (17.20, 50.35), (17.60, 50.25),
    (17.80, 50.05), (18.05, 50.05), (18.20, 49.95), (17.90, 49.88), (17.55, 49.82),
    (17.20, 49.85), (16.90, 49.95), (16.50, 50.05), (16.20, 50.30), (15.90, 50.42),
    (15.40, 50.52), (15.00, 50.58), (14.60, 50.58), (14.20, 50.52), (13.90, 50.42),
    (13.55, 50.30), (13.20, 50.05), (13.10, 49.75), (12.95, 49.40),
]
SUDETEN_SOUTH = [
    (12.95, 49.40), (13.50, 49.08), (14.00, 48.95), (14.30, 48.90), (14.60, 48.82),
    (15.00, 48.98), (15.50, 48.96), (16.00, 48.92), (16.60, 48.90), (16.92, 48.78),
    (16.94, 48.62), (16.50, 48.80), (15.90, 48.80), (15.00, 49.00), (14.95, 48.77),
    (14.70, 48.58), (14.00, 48.60), (13.80, 48.78), (13.40, 49.00), (12.80, 49.35),
]

# The south of Slovakia and of Subcarpathian Ruthenia given to Hungary by the
# Vienna Award of November 1938: the land south of a line through Galanta,
# Nové Zámky, Levice, Lučenec, Rimavská Sobota, Rožňava, Košice, Uzhorod and
# Mukačevo, those towns included.
VIENNA_AWARD = [
    (17.30, 48.02), (17.80, 48.24), (18.20, 48.20), (18.70, 48.30), (19.20, 48.26),
    (19.70, 48.40), (20.10, 48.45), (20.60, 48.72), (21.30, 48.80), (21.80, 48.70),
    (22.30, 48.70), (22.80, 48.50), (23.10, 48.20), (23.00, 47.95), (22.60, 48.10),
    (22.15, 48.40), (21.70, 48.35), (21.00, 48.50), (20.50, 48.50), (20.00, 48.20),
    (19.50, 48.10), (19.00, 48.05), (18.85, 47.82), (18.00, 47.75), (17.60, 47.85),
]

FRAME = (11.6, 25.0, 49.2)
RIVERS = [maps.DANUBE, maps.MORAVA, maps.VAH, maps.HRON, maps.TISA, IPEL, HORNAD, VLTAVA, LABE, ODRA]

TOWNS = {
    "praha": (14.42, 50.08),
    "bratislava": (17.11, 48.14),
    "martin": (18.92, 49.07),
    "presov": (21.24, 49.00),
    "bradlo": (17.55, 48.68),
    "zlin": (17.67, 49.22),
}

def csr_map(rings, **plan):
    return with_border(draw_map(dict(frame=FRAME, rivers=RIVERS, lakes=maps.CENTRAL_LAKES, **plan), rings),
                       FRAME, CSR)


def csr_flag(ctx, w, h):
    """White over red, with the blue wedge from the hoist to the middle."""
    ctx.set_source_rgb(1, 1, 1)
    ctx.rectangle(0, 0, w, h / 2)
    ctx.fill()
    ctx.set_source_rgb(215 / 255, 20 / 255, 26 / 255)
    ctx.rectangle(0, h / 2, w, h / 2)
    ctx.fill()
    ctx.set_source_rgb(17 / 255, 69 / 255, 126 / 255)
    ctx.move_to(0, 0)
    ctx.line_to(w / 2, h / 2)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.fill()


def pictures(sources, add):
    rings = sources.land
    add("vlajka-csr-63.png", flag_picture(csr_flag), ORIGIN, AUTHOR, LICENCE)
    add("mapa-csr-63.png", draw_map(dict(frame=FRAME, rivers=RIVERS, lakes=maps.CENTRAL_LAKES,
                                         areas=[CSR]), rings), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-podkarpatska-rus-63.png", csr_map(rings, areas=[RUTHENIA]), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-sudety-63.png", csr_map(rings, areas=[SUDETEN_NORTH, SUDETEN_SOUTH]), MAP_ORIGIN, NE_AUTHOR,
        NE_LICENCE)
    add("mapa-arbitraz-63.png", csr_map(rings, areas=[VIENNA_AWARD]), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    for town, place in TOWNS.items():
        add(f"mapa-{town}-63.png", csr_map(rings, places=[place]), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("mapa-mnichov-63.png",
        with_border(draw_map(dict(frame=(-2.0, 30.0, 49.0), rivers=[maps.DANUBE],
                                  places=[(11.58, 48.14)]), rings), (-2.0, 30.0, 49.0), CSR),
        MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    # The biplane of the interwar tasks is the one of the war (dvojplosnik-61).
