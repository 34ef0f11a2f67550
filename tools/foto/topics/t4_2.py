"""The pictures of the Renaissance and the Reformation: works of the great
artists, a Renaissance château, the two pictures of the universe, Luther's
seal and the places of the Renaissance and of the Reformation."""
import io
import math
import re

from PIL import Image, ImageDraw

from draw import *  # noqa: F401,F403
from draw import H, W
from maps import CENTRAL_LAKES, CENTRAL_RIVERS, DANUBE

ORIGIN = "drawn in tools/foto/topics/t4_2.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"

PAINTINGS = "/usr/share/gcompris-qt/rcc/paintings.rcc"
PAINTINGS_DIR = "gcompris/src/activities/paintings/resource/"
MONUMENTS_DIR = "gcompris/src/activities/categorization/resource/images/monuments/"
WEBMUSEUM = "WebMuseum (Nicolas Pioch), as packed in gcompris-qt-data by Bruno Coudoin"


# --- Paintings --------------------------------------------------------------

def assembled(resources, board):
    """The whole picture of a gcompris puzzle board: its pieces pasted at
    their centres on the board of 702 x 515, cut to what they cover."""
    text = resources[PAINTINGS_DIR + "board/" + board].decode()
    pieces = re.findall(r'"pixmapfile" : "(image/[^"]+\.webp)",\s*"x" : "([\d.]+)",\s*"y" : "([\d.]+)"', text)
    board_img = Image.new("RGBA", (702, 515), (0, 0, 0, 0))
    for file, x, y in pieces:
        piece = Image.open(io.BytesIO(resources[PAINTINGS_DIR + file])).convert("RGBA")
        board_img.alpha_composite(piece, (round(float(x) * 702 - piece.width / 2),
                                          round(float(y) * 515 - piece.height / 2)))
    return board_img.crop(board_img.getbbox())


def hung(work, wall, frame=None, height=300):
    """A work shown whole on a flat wall, in a frame of the given colour, the
    work height frame units high; the picture is as large as the work allows,
    up to S times the frame."""
    work = work.convert("RGB")
    size = photo_size(round(W * work.height / height))
    k = size[0] / W
    h = round(height * k)
    w = round(work.width * h / work.height)
    work = work.resize((w, h), Image.LANCZOS)
    img = Image.new("RGB", size, wall)
    x, y = (size[0] - w) // 2, (size[1] - h) // 2
    if frame:
        f = round(8 * k)
        ImageDraw.Draw(img).rectangle((x - f, y - f, x + w + f - 1, y + h + f - 1), fill=frame)
    img.paste(work, (x, y))
    return img


# --- Drawings ---------------------------------------------------------------

def _surface():
    return canvas()


def _image(surface):
    return surface_image(surface)


def _rgb(ctx, colour):
    ctx.set_source_rgb(*(c / 255 for c in colour))


def _disc(ctx, x, y, r, colour):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    _rgb(ctx, colour)
    ctx.fill()


def _sun(ctx, x, y, r):
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(x + r * 1.15 * math.cos(a - 0.16), y + r * 1.15 * math.sin(a - 0.16))
        ctx.line_to(x + r * 1.75 * math.cos(a), y + r * 1.75 * math.sin(a))
        ctx.line_to(x + r * 1.15 * math.cos(a + 0.16), y + r * 1.15 * math.sin(a + 0.16))
        ctx.close_path()
    _rgb(ctx, GOLD)
    ctx.fill()
    _disc(ctx, x, y, r, GOLD)
    _disc(ctx, x, y, r * 0.78, (252, 214, 110))


def _earth(ctx, x, y, r):
    _disc(ctx, x, y, r, (52, 120, 200))
    ctx.save()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.clip()
    _rgb(ctx, (86, 160, 80))
    for dx, dy, rx, ry in ((-0.35, -0.25, 0.45, 0.35), (0.4, 0.3, 0.35, 0.45), (0.1, -0.6, 0.3, 0.2)):
        ctx.save()
        ctx.translate(x + dx * r, y + dy * r)
        ctx.scale(rx * r, ry * r)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
    ctx.restore()


def _orbit(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.set_line_width(1.5)
    ctx.stroke()


def _on(cx, cy, rx, ry, degrees):
    a = math.radians(degrees)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def _stars(ctx, seed_points):
    for x, y in seed_points:
        _disc(ctx, x, y, 1.3, (230, 230, 240))


STARS = [(23, 31), (61, 300), (90, 58), (140, 318), (205, 22), (288, 314), (330, 40), (402, 301),
         (452, 52), (470, 250), (30, 180), (478, 150), (120, 160), (380, 175)]


def universe(sun_in_centre):
    """The universe as Copernicus drew it, with the Sun in the middle and the
    Earth with its Moon on the third circle, or as Ptolemy taught it, with
    the Earth in the middle and the Moon, Mercury, Venus, the Sun, Mars,
    Jupiter and Saturn on seven circles round it."""
    surface, ctx = _surface()
    _rgb(ctx, DEEP)
    ctx.paint()
    _stars(ctx, STARS)
    cx, cy = W / 2, H / 2
    radii = [50, 87, 124, 161, 198, 235] if sun_in_centre else [46, 78, 110, 142, 174, 206, 236]
    ky = 0.62
    for r in radii:
        _orbit(ctx, cx, cy, r, r * ky)
    planet = [(176, 168, 160), (230, 200, 140), None, (200, 80, 60), (210, 170, 120), (220, 196, 130)]
    angles = [200, 320, 35, 250, 140, 290, 60]
    if sun_in_centre:
        _sun(ctx, cx, cy, 22)
        bodies = ["mercury", "venus", "earth", "mars", "jupiter", "saturn"]
    else:
        _earth(ctx, cx, cy, 20)
        bodies = ["moon", "mercury", "venus", "sun", "mars", "jupiter", "saturn"]
    colours = dict(zip(["mercury", "venus", "earth", "mars", "jupiter", "saturn"], planet))
    sizes = dict(moon=6, mercury=6, venus=8, earth=10, mars=7, jupiter=13, saturn=11)
    for body, r, a in zip(bodies, radii, angles):
        x, y = _on(cx, cy, r, r * ky, a)
        if body == "earth":
            _earth(ctx, x, y, sizes[body])
            # The Moon's own small circle round the Earth.
            ctx.arc(x, y, 20, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 1, 1, 0.45)
            ctx.set_line_width(1)
            ctx.stroke()
            _disc(ctx, x + 20 * math.cos(0.8), y + 20 * math.sin(0.8), 4, (214, 214, 214))
        elif body == "sun":
            _sun(ctx, x, y, 12)
        elif body == "moon":
            _disc(ctx, x, y, sizes[body], (214, 214, 214))
        else:
            _disc(ctx, x, y, sizes[body], colours[body])
            if body == "saturn":
                ctx.save()
                ctx.translate(x, y)
                ctx.rotate(-0.35)
                ctx.scale(2.0, 0.55)
                ctx.arc(0, 0, sizes[body], 0, 2 * math.pi)
                ctx.restore()
                _rgb(ctx, (240, 220, 170))
                ctx.set_line_width(2)
                ctx.stroke()
    ctx.rectangle(0.5, 0.5, W - 1, H - 1)
    _rgb(ctx, DEEP)
    ctx.set_line_width(1)
    ctx.stroke()
    return _image(surface)


def luther_seal():
    """Luther's seal as he described it: a black cross in a red heart, the
    heart in a white rose, the rose on a sky-blue field in a golden ring."""
    surface, ctx = _surface()
    _rgb(ctx, CREAM_ALT)
    ctx.paint()
    cx, cy = W / 2, H / 2
    _disc(ctx, cx, cy, 152, (255, 255, 255))
    _disc(ctx, cx, cy, 150, (196, 150, 40))
    _disc(ctx, cx, cy, 142, GOLD)
    _disc(ctx, cx, cy, 128, (118, 170, 222))
    green = (54, 120, 60)
    # Five green leaves between the petals.
    for i in range(5):
        a = math.radians(-90 + 36 + 72 * i)
        tip = (cx + 122 * math.cos(a), cy + 122 * math.sin(a))
        side = math.pi / 2
        ctx.move_to(cx + 60 * math.cos(a + 0.32), cy + 60 * math.sin(a + 0.32))
        ctx.curve_to(cx + 100 * math.cos(a + 0.22), cy + 100 * math.sin(a + 0.22),
                     tip[0] + 6 * math.cos(a + side), tip[1] + 6 * math.sin(a + side), *tip)
        ctx.curve_to(tip[0] + 6 * math.cos(a - side), tip[1] + 6 * math.sin(a - side),
                     cx + 100 * math.cos(a - 0.22), cy + 100 * math.sin(a - 0.22),
                     cx + 60 * math.cos(a - 0.32), cy + 60 * math.sin(a - 0.32))
        ctx.close_path()
        _rgb(ctx, green)
        ctx.fill()
    # The white rose: five petals round a middle.
    edge = (170, 170, 176)
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        ctx.arc(cx + 56 * math.cos(a), cy + 56 * math.sin(a), 50, 0, 2 * math.pi)
        _rgb(ctx, edge)
        ctx.set_line_width(2)
        ctx.stroke_preserve()
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    _disc(ctx, cx, cy, 74, (255, 255, 255))
    # The red heart.
    top, bottom, half = cy - 40, cy + 50, 46
    ctx.move_to(cx, bottom)
    ctx.curve_to(cx - half * 0.9, cy + 12, cx - half * 1.25, cy - 22, cx - half * 0.55, top - 2)
    ctx.curve_to(cx - half * 0.2, top - 10, cx, top + 2, cx, top + 10)
    ctx.curve_to(cx, top + 2, cx + half * 0.2, top - 10, cx + half * 0.55, top - 2)
    ctx.curve_to(cx + half * 1.25, cy - 22, cx + half * 0.9, cy + 12, cx, bottom)
    ctx.close_path()
    _rgb(ctx, (196, 30, 36))
    ctx.fill()
    # The black cross in the heart.
    _rgb(ctx, (20, 20, 20))
    ctx.rectangle(cx - 5, cy - 28, 10, 62)
    ctx.rectangle(cx - 22, cy - 14, 44, 10)
    ctx.fill()
    return _image(surface)


# --- Maps -------------------------------------------------------------------

PLACES = {
    "florencia": (11.26, 43.77),
    "wittenberg": (12.65, 51.87),
    "zeneva": (6.14, 46.20),
    "trident": (11.12, 46.07),
    "mohuc": (8.27, 50.00),
    "trnava": (17.59, 48.38),
    "kosice": (21.26, 48.72),
    "presov": (21.24, 49.00),
    "bardejov": (21.28, 49.29),
    "levoca": (20.59, 49.02),
    "sabinov": (21.10, 49.10),
}

# Italy as the Renaissance knew it: the peninsula from the crest of the Alps,
# with Sicily, Sardinia and Corsica. Coarse over the sea; only the land inside
# is painted.
ITALY = [
    (6.6, 45.1), (7.0, 45.9), (7.9, 45.95), (8.4, 46.45), (9.3, 46.5), (10.3, 46.6), (10.5, 46.9),
    (11.2, 47.0), (12.2, 47.1), (12.8, 46.65), (13.7, 46.5), (13.65, 45.75), (13.0, 44.5),
    (15.5, 42.5), (18.7, 40.3), (18.8, 39.6), (16.3, 37.8), (15.8, 36.5), (12.2, 36.45),
    (11.8, 37.7), (7.8, 38.8), (8.0, 41.5), (8.3, 43.2), (7.5, 43.76), (7.0, 44.2),
]

# Rivers of the German lands, traced through the towns on their banks, and
# the Lake of Geneva with the Rhone that leaves it.
RHINE = [
    (9.55, 47.50), (8.60, 47.66), (7.59, 47.56), (7.75, 48.58), (8.47, 49.49), (8.27, 50.00),
    (7.60, 50.36), (7.10, 50.73), (6.96, 50.94), (6.78, 51.23), (6.20, 51.85), (5.50, 51.92),
    (4.48, 51.92), (4.10, 51.98),
]
ELBE = [
    (15.54, 50.78), (15.83, 50.21), (15.20, 50.03), (14.45, 50.35), (14.04, 50.66), (13.74, 51.05),
    (12.65, 51.87), (11.63, 52.13), (11.90, 52.70), (11.00, 53.05), (10.00, 53.55), (8.80, 53.90),
]
RHONE = [(6.14, 46.20), (5.80, 46.00), (4.83, 45.76), (4.85, 44.93), (4.80, 43.95), (4.70, 43.55),
         (4.85, 43.35)]
LEMAN = [(6.14, 46.21), (6.25, 46.35), (6.55, 46.50), (6.92, 46.40), (6.85, 46.36), (6.55, 46.43),
         (6.30, 46.30), (6.16, 46.22)]

# The rivers of the five eastern towns, so that they stand where a pupil
# knows them: the Hornád by Spišská Nová Ves and Košice down to the Slaná
# (Sajó) below Miskolc, the Torysa by Sabinov and Prešov, and the Topľa by
# Bardejov; the Poprad runs north past Levoča's hills.
HORNAD = [(20.20, 48.98), (20.56, 48.94), (20.85, 48.88), (21.00, 48.89), (21.15, 48.80),
          (21.26, 48.72), (21.30, 48.55), (21.20, 48.30), (21.07, 48.00)]
SLANA = [(20.10, 48.73), (20.53, 48.66), (20.65, 48.40), (20.80, 48.20), (21.07, 48.00),
         (21.30, 47.95)]
TORYSA = [(20.70, 49.25), (20.96, 49.15), (21.10, 49.08), (21.22, 49.00), (21.28, 48.85),
          (21.33, 48.62)]
TOPLA = [(21.20, 49.40), (21.28, 49.29), (21.45, 49.10), (21.60, 48.85), (21.72, 48.62),
         (21.75, 48.50)]
POPRAD = [(20.10, 49.05), (20.30, 49.06), (20.45, 49.25), (20.65, 49.35), (20.75, 49.50)]
EAST_RIVERS = [HORNAD, SLANA, TORYSA, TOPLA, POPRAD]

WEST_CENTRAL = (-5.0, 25.0, 47.5)
GERMAN_RIVERS = [DANUBE, RHINE, ELBE, RHONE]

MAPS = {
    "mapa-florencia-42": dict(frame=(1.0, 25.0, 41.5), places=[PLACES["florencia"]]),
    "mapa-taliansko-42": dict(frame=(-4.0, 30.0, 43.0), areas=[ITALY]),
    "mapa-wittenberg-42": dict(frame=WEST_CENTRAL, rivers=GERMAN_RIVERS, lakes=[LEMAN],
                               places=[PLACES["wittenberg"]]),
    "mapa-zeneva-42": dict(frame=WEST_CENTRAL, rivers=GERMAN_RIVERS, lakes=[LEMAN],
                           places=[PLACES["zeneva"]]),
    "mapa-trident-42": dict(frame=WEST_CENTRAL, rivers=GERMAN_RIVERS, lakes=[LEMAN],
                            places=[PLACES["trident"]]),
    "mapa-mohuc-42": dict(frame=WEST_CENTRAL, rivers=GERMAN_RIVERS, lakes=[LEMAN],
                          places=[PLACES["mohuc"]]),
    "mapa-pentapolitana-42": dict(frame=(18.6, 22.6, 48.75), rivers=CENTRAL_RIVERS + EAST_RIVERS, lakes=CENTRAL_LAKES,
                                  places=[PLACES[p] for p in ("kosice", "presov", "bardejov", "levoca",
                                                              "sabinov")]),
}


def pictures(sources, add):
    res, cat, icons, rings = sources.monuments, sources.categorization, sources.icons, sources.land
    paintings = read_rcc(PAINTINGS)
    gc_paint = "gcompris-qt-data 3.1 (Debian), paintings.rcc: "

    add("mona-lisa-42.jpg", hung(assembled(paintings, "board14_0.qml"), DEEP, frame=(176, 136, 60)),
        gc_paint + "image/MonaLisa_*.webp put together by board/board14_0.qml",
        "Leonardo da Vinci (painting); " + WEBMUSEUM, "GPL-3.0-or-later")
    add("pieta-42.jpg", hung(assembled(paintings, "board13_0.qml"), DEEP, frame=CREAM_EDGE),
        gc_paint + "image/Michelangelo_Pieta_*.webp put together by board/board13_0.qml",
        "Michelangelo Buonarroti (sculpture); " + WEBMUSEUM, "GPL-3.0-or-later")
    add("chambord-42.jpg", photo(res, "france/chateaudeChambord.webp"),
        GC + "france/chateaudeChambord.webp (commons: Chambord_Frontansicht.JPG)", "BjörnT", "public domain")
    # The photograph stands upright; it is shown whole rather than cut across.
    pisa = Image.open(io.BytesIO(cat[MONUMENTS_DIR + "leaningTowerOfPisa.webp"]))
    add("pisa-42.jpg", hung(pisa, DEEP, frame=CREAM_EDGE),
        GC_CAT + "leaningTowerOfPisa.webp (commons: %D0%9F%D1%96%D0%B7%D0%B0%D0%BD%D1%81%D1%8C%D0%BA%D0%B0_"
        "%D0%B2%D0%B5%D0%B6%D0%B0._Pisa_tower.JPG)", "Andrux",
        "public domain")
    add("vitruvius-42.png", icon(icons, "vitruvian-man", (92, 60, 40), (236, 222, 190)),
        GAME_ICONS + "vitruvian-man", ICON_AUTHORS, GAME_ICONS_LICENCE)

    add("heliocentrizmus-42.png", universe(True), ORIGIN, OURS, GPL)
    add("geocentrizmus-42.png", universe(False), ORIGIN, OURS, GPL)
    add("luterova-ruza-42.png", luther_seal(), ORIGIN, OURS, GPL)

    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, rings), NE + "; places in tools/foto/topics/t4_2.py",
            NE_AUTHOR, NE_LICENCE)
