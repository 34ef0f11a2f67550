"""Pictures of the topic Slovensko v rokoch 1938 – 1945: maps of the places
and territories of the time, the flags of the Slovak State and of the
Protectorate, and the star the Jews were made to wear."""
from draw import *  # noqa: F401,F403
from draw import H, W
import maps

ORIGIN = "drawn in tools/foto/topics/t6_5.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"

# What the insurgents held in central Slovakia in September 1944: Turiec,
# the upper and middle Hron, Zvolen and the country round Banská Bystrica.
UPRISING_1944 = [
    (18.55, 48.95), (18.85, 49.15), (19.30, 49.10), (19.75, 49.00), (20.05, 48.85),
    (19.95, 48.60), (19.55, 48.45), (19.10, 48.40), (18.75, 48.45), (18.50, 48.65),
]

# More rivers, traced through the towns on their banks as in maps.py.
IPEL = [(19.84, 48.60), (19.70, 48.30), (19.55, 48.20), (19.30, 48.07), (18.95, 48.07),
        (18.85, 47.95), (18.80, 47.82)]
HORNAD = [(20.30, 48.98), (20.56, 48.94), (20.95, 48.95), (21.00, 48.88), (21.25, 48.72),
          (21.25, 48.45), (21.05, 47.97)]
POPRAD = [(20.20, 49.10), (20.30, 49.06), (20.43, 49.14), (20.70, 49.30), (20.75, 49.42),
          (20.70, 49.62)]
RHINE = [(9.50, 47.50), (8.63, 47.70), (7.59, 47.56), (7.75, 48.58), (8.47, 49.49), (8.27, 50.00),
         (7.60, 50.36), (6.96, 50.94), (6.77, 51.23), (6.76, 51.43), (6.25, 51.83), (5.86, 51.85),
         (4.48, 51.92), (4.12, 51.98)]
ELBE = [(15.54, 50.77), (15.83, 50.21), (15.78, 50.04), (15.20, 50.03), (14.47, 50.35), (14.04, 50.66),
        (13.74, 51.05), (13.47, 51.16), (13.00, 51.56), (12.65, 51.87), (11.63, 52.13), (11.50, 52.90),
        (9.99, 53.55), (8.70, 53.87)]
VLTAVA = [(13.80, 48.80), (14.32, 48.81), (14.47, 48.97), (14.40, 49.40), (14.42, 50.08), (14.47, 50.35)]
ODER = [(17.90, 49.75), (18.20, 49.95), (17.92, 50.67), (17.03, 51.11), (16.00, 51.60), (14.55, 52.35),
        (14.55, 53.43), (14.30, 53.80)]
VISTULA = [(18.90, 49.60), (19.94, 50.06), (21.75, 50.68), (21.80, 51.40), (21.02, 52.23), (19.70, 52.55),
           (18.60, 53.01), (18.75, 53.48), (18.90, 54.35)]

PLACES = {
    "zilina": (18.74, 49.22),
    "bratislava": (17.11, 48.14),
    "banska-bystrica": (19.15, 48.74),
    "dukla": (21.69, 49.40),
    "osviencim": (19.23, 50.04),
    "viden": (16.37, 48.21),
}

SLOVAKIA = (15.8, 23.4, 48.6)
RIVERS = maps.CENTRAL_RIVERS + [IPEL, HORNAD, POPRAD, VISTULA, ODER, VLTAVA, ELBE]
LAKES = maps.CENTRAL_LAKES
EUROPE = (2.0, 26.0, 50.0)
EUROPE_RIVERS = [maps.DANUBE, RHINE, ELBE, VLTAVA, ODER, VISTULA, maps.VAH, maps.TISA, maps.MORAVA]

MAPS = {
    "mapa-povstanie-65": dict(frame=SLOVAKIA, rivers=RIVERS, lakes=LAKES, areas=[UPRISING_1944]),
    "mapa-zilina-65": dict(frame=SLOVAKIA, rivers=RIVERS, lakes=LAKES, places=[PLACES["zilina"]]),
    "mapa-bratislava-65": dict(frame=SLOVAKIA, rivers=RIVERS, lakes=LAKES, places=[PLACES["bratislava"]]),
    "mapa-banska-bystrica-65": dict(frame=SLOVAKIA, rivers=RIVERS, lakes=LAKES,
                                    places=[PLACES["banska-bystrica"]]),
    "mapa-dukla-65": dict(frame=SLOVAKIA, rivers=RIVERS, lakes=LAKES, places=[PLACES["dukla"]]),
    "mapa-osviencim-65": dict(frame=(14.5, 24.5, 49.2), rivers=RIVERS, lakes=LAKES,
                              places=[PLACES["osviencim"]]),
    "mapa-viden-65": dict(frame=EUROPE, rivers=EUROPE_RIVERS, lakes=LAKES, places=[PLACES["viden"]]),
}


def flag(stripes, background=CREAM_ALT):
    """A flag of horizontal stripes of equal height, 2:3, on a plain ground."""
    img = frame_image(background)
    d = Pen(img)
    fw, fh = 342, 228
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    d.rectangle((x0 + 6, y0 + 6, x0 + fw + 6, y0 + fh + 6), fill=tuple(c - 28 for c in background))
    for i, colour in enumerate(stripes):
        d.rectangle((x0, y0 + i * fh // len(stripes), x0 + fw - 1, y0 + (i + 1) * fh // len(stripes) - 1),
                    fill=colour)
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), outline=(150, 150, 150), width=1)
    return img


def yellow_star():
    """The six-pointed yellow star sewn on a dark coat."""
    import math
    img = frame_image((58, 62, 74))
    d = Pen(img)
    # A little weave in the cloth.
    for y in range(0, H, 6):
        d.line((0, y, W, y), fill=(64, 68, 80))
    cx, cy, r = W / 2, H / 2 + 6, 118

    def triangle(turn):
        return [(cx + r * math.sin(math.radians(turn + k * 120)), cy - r * math.cos(math.radians(turn + k * 120)))
                for k in range(3)]

    for t in (0, 180):
        d.polygon(triangle(t), fill=(250, 204, 36))
    for t in (0, 180):
        d.polygon(triangle(t), outline=(30, 30, 30), width=5)
    return img


WHITE = (255, 255, 255)
SK_BLUE = (11, 78, 162)
SK_RED = (238, 28, 37)
CZ_RED = (215, 20, 26)
CZ_BLUE = (17, 69, 126)


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), NE.replace("tools/foto/maps.py", "tools/foto/topics/t6_5.py"),
            NE_AUTHOR, NE_LICENCE)
    add("vlajka-slovensky-stat-65.png", flag([WHITE, SK_BLUE, SK_RED]), ORIGIN, OURS, GPL)
    add("vlajka-protektorat-65.png", flag([WHITE, CZ_RED, CZ_BLUE]), ORIGIN, OURS, GPL)
    add("zlta-hviezda-65.png", yellow_star(), ORIGIN, OURS, GPL)
