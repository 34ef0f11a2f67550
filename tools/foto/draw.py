"""Drawing and cutting the pictures of the picture tasks: photographs fitted
to the photo frame, icons on flat backgrounds, scripts set in Noto fonts and
maps. Shared by the import script and its topic modules.
"""
import collections
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile

import cairo
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import maps  # noqa: E402
from rcc import read_rcc  # noqa: E402

W, H = 494, 336
# Every picture is drawn at S times the photo frame: the program shows the
# large one on screens that draw at twice the frame or more, and the build
# derives the frame's own size from it. Drawing code works in frame units.
S = 2
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "obr", "foto-src")
GCOMPRIS = "/usr/share/gcompris-qt/rcc/explore_monuments.rcc"
CATEGORIZATION = "/usr/share/gcompris-qt/rcc/categorization.rcc"
NOTO = "/usr/share/fonts/truetype/noto/"

# The house palette of the program's pictures.
BASE = (33, 89, 140)
DEEP = (13, 36, 61)
CREAM = (248, 242, 226)
CREAM_ALT = (239, 230, 206)
CREAM_EDGE = (205, 186, 146)
GOLD = (246, 199, 84)
INK = (27, 38, 52)


# --- Drawing at S ------------------------------------------------------------

def canvas():
    """A cairo surface of S times the frame and its context, scaled so that
    the drawing code works in frame units."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W * S, H * S)
    ctx = cairo.Context(surface)
    ctx.scale(S, S)
    return surface, ctx


def image_canvas(img):
    """A cairo surface holding a picture of S times the frame, to draw on
    over it in frame units, and its context."""
    buf = io.BytesIO()
    img.save(buf, "PNG")
    buf.seek(0)
    surface = cairo.ImageSurface.create_from_png(buf)
    ctx = cairo.Context(surface)
    ctx.scale(S, S)
    return surface, ctx


def frame_image(background):
    """A plain picture of S times the frame, for a Pen."""
    return Image.new("RGB", (W * S, H * S), background)


def noto_font(file, size):
    """A Noto face at size frame units, for Pen.text."""
    return ImageFont.truetype(NOTO + file, size * S)


def paste(img, piece, xy, mask=None):
    """Pastes a piece drawn at S with its top left corner at xy in frame units."""
    img.paste(piece, (round(xy[0] * S), round(xy[1] * S)), mask)


class Pen:
    """ImageDraw on a picture of S times the frame, in frame units: a box
    (x0, y0, x1, y1) covers the frame pixels x0 to x1 inclusive as before,
    widths and radii grow by S, fonts come from noto_font."""

    def __init__(self, img):
        self.d = ImageDraw.Draw(img)

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return (x0 * S, y0 * S, x1 * S + S - 1, y1 * S + S - 1)

    @staticmethod
    def _points(xy):
        flat = []
        for p in xy:
            flat.extend(p if isinstance(p, (tuple, list)) else [p])
        return [(flat[i] * S + (S - 1) / 2, flat[i + 1] * S + (S - 1) / 2) for i in range(0, len(flat), 2)]

    @staticmethod
    def _width(kw):
        if "width" in kw:
            kw["width"] = round(kw["width"] * S)
        if "radius" in kw:
            kw["radius"] = kw["radius"] * S
        return kw

    def rectangle(self, box, **kw):
        self.d.rectangle(self._box(box), **self._width(kw))

    def rounded_rectangle(self, box, **kw):
        self.d.rounded_rectangle(self._box(box), **self._width(kw))

    def ellipse(self, box, **kw):
        self.d.ellipse(self._box(box), **self._width(kw))

    def line(self, xy, **kw):
        self.d.line(self._points(xy), **self._width(kw))

    def polygon(self, xy, **kw):
        self.d.polygon(self._points(xy), **self._width(kw))

    def text(self, xy, text, **kw):
        self.d.text((xy[0] * S, xy[1] * S), text, **kw)

    def textbbox(self, xy, text, **kw):
        return tuple(v / S for v in self.d.textbbox((xy[0] * S, xy[1] * S), text, **kw))

    def textlength(self, text, **kw):
        return self.d.textlength(text, **kw) / S


# --- Photographs ------------------------------------------------------------

def fit(img, focus_x=0.5, focus_y=0.5):
    """Cuts the largest 494:336 window around the focus point and scales it to
    S times the frame, or, where the original is smaller, to the window's own
    width: a photograph is never made larger than it was taken, except up to
    the frame itself."""
    img = img.convert("RGB")
    w, h = img.size
    if w / h > W / H:
        cw, ch = round(h * W / H), h
    else:
        cw, ch = w, round(w * H / W)
    x = min(max(round(focus_x * w - cw / 2), 0), w - cw)
    y = min(max(round(focus_y * h - ch / 2), 0), h - ch)
    return img.crop((x, y, x + cw, y + ch)).resize(photo_size(cw), Image.LANCZOS)


def photo_size(width):
    """The size of a photograph whose original is width pixels across: S times
    the frame at most, the frame at least, with the frame's aspect."""
    w = min(max(width, W), W * S)
    return w, round(w * H / W)


def photo(resources, name, focus=(0.5, 0.5)):
    blob = resources["gcompris/src/activities/explore_monuments/resource/" + name]
    return fit(Image.open(io.BytesIO(blob)), *focus)


def monument(resources, name, focus=(0.5, 0.5)):
    blob = resources["gcompris/src/activities/categorization/resource/images/monuments/" + name]
    return fit(Image.open(io.BytesIO(blob)), *focus)


# --- Icons on flat backgrounds ----------------------------------------------

def icon_png(icons, name, colour, size, png):
    """Renders a game-icons drawing in one colour into a PNG file of size x size."""
    data = icons["icons"][name]
    vw, vh = data.get("width", icons.get("width", 512)), data.get("height", icons.get("height", 512))
    hexcol = "#%02x%02x%02x" % colour
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{vw}" height="{vh}" '
           f'viewBox="0 0 {vw} {vh}" color="{hexcol}">{data["body"]}</svg>')
    src = png + ".svg"
    with open(src, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, src], check=True)


def icon_glyph(icons, name, colour, size):
    """A game-icons drawing as a transparent RGBA picture of size x size."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "i.png")
        icon_png(icons, name, colour, size, png)
        glyph = Image.open(png).convert("RGBA")
        glyph.load()
    return glyph


def icon(icons, name, colour, background, size=250, turn=0):
    glyph = icon_glyph(icons, name, colour, size * S)
    if turn:
        # Degrees clockwise, to stand a drawing drawn aslant upright.
        glyph = glyph.rotate(-turn, resample=Image.BICUBIC, expand=True)
    img = frame_image(background)
    d = Pen(img)
    # A soft disc behind the drawing, as on the kind tiles of the setup screen.
    r = 150
    lighter = tuple(min(255, c + 22) for c in background)
    d.ellipse((W // 2 - r, H // 2 - r, W // 2 + r, H // 2 + r), fill=lighter)
    img.paste(glyph, ((W * S - glyph.width) // 2, (H * S - glyph.height) // 2), glyph)
    return img


def disc_canvas(background):
    """A cairo surface of the photo frame's size in the background colour with
    the soft disc of the icons in the middle, and its context."""
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in background))
    ctx.paint()
    ctx.arc(W / 2, H / 2, 150, 0, 2 * math.pi)
    ctx.set_source_rgb(*(min(255, c + 22) / 255 for c in background))
    ctx.fill()
    return surface, ctx


def papyrus_plant():
    """Papyrus growing in shallow water: bare triangular stems, each crowned
    by a loose umbel of thin rays, as the plant is painted in Egyptian tombs."""
    surface, ctx = disc_canvas(CREAM)
    green = (46 / 255, 120 / 255, 60 / 255)
    ctx.set_source_rgb(120 / 255, 170 / 255, 214 / 255)
    ctx.arc(W / 2, H / 2, 150, math.radians(35), math.radians(145))
    ctx.close_path()
    ctx.fill()
    ctx.set_source_rgb(*green)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    # (foot x, top x, top y, umbel radius) of each stem
    stems = [(232, 170, 92, 44), (244, 238, 60, 50), (256, 318, 86, 46), (226, 120, 150, 36),
             (262, 370, 146, 38)]
    foot_y = H / 2 + 122
    for fx, tx, ty, r in stems:
        ctx.set_line_width(6)
        ctx.move_to(fx, foot_y)
        ctx.curve_to(fx, foot_y - 80, tx, ty + 90, tx, ty)
        ctx.stroke()
        # The umbel: thin rays spreading up and to the sides, the outer ones drooping.
        ctx.set_line_width(2)
        for k in range(23):
            a = math.radians(-170 + k * 160 / 22)
            ex, ey = tx + r * math.cos(a), ty + r * math.sin(a)
            droop = r * 0.35 * abs(math.cos(a))
            ctx.move_to(tx, ty)
            ctx.curve_to(tx + (ex - tx) * 0.5, ty + (ey - ty) * 0.5 - 6, ex, ey, ex, ey + droop)
            ctx.stroke()
        ctx.arc(tx, ty, 5, 0, 2 * math.pi)
        ctx.fill()
    return surface_image(surface)


# --- Scripts set in Noto fonts -----------------------------------------------

def script_sheet(rows, font_file, size, paper, ink, edge, rtl=False, cartouche=None):
    img = frame_image(paper)
    d = Pen(img)
    d.rounded_rectangle((10, 10, W - 11, H - 11), radius=18, outline=edge, width=4)
    font = noto_font(font_file, size)
    line_h = size * 1.45
    top = (H - line_h * len(rows)) / 2
    for i, row in enumerate(rows):
        y = top + i * line_h + (line_h - size) / 2
        if rtl:
            # One letter at a time from the right: what PIL does with a run
            # of right-to-left text depends on the layout engine it has.
            widths = [d.textlength(ch, font=font) for ch in row]
            x = (W + sum(widths)) / 2
            for ch, w in zip(row, widths):
                x -= w
                d.text((x, y), ch, font=font, fill=ink)
            continue
        text = row
        box = d.textbbox((0, 0), text, font=font)
        x = (W - (box[2] - box[0])) / 2 - box[0]
        d.text((x, y), text, font=font, fill=ink)
        if cartouche is not None and i == cartouche:
            d.rounded_rectangle((x + box[0] - 16, y + box[1] - 10, x + box[2] + 16, y + box[3] + 10),
                                radius=26, outline=ink, width=3)
    return img


# --- Maps ------------------------------------------------------------------

SEA = (169, 203, 230)
LAND = (239, 228, 196)
COAST = (150, 128, 88)
RIVER = (60, 127, 192)
AREA = (208, 53, 43)


def topo_rings(path, layer, keep=lambda geom: True, outer_only=False):
    """The rings of the geometries of one layer of a world-atlas TopoJSON file
    that keep(geometry) accepts, as (longitude, latitude) lists; with
    outer_only, only the outer ring of each polygon."""
    with open(path) as f:
        topo = json.load(f)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)

    def ring(indices):
        pts = []
        for i in indices:
            a = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
            pts.extend(a if not pts else a[1:])
        return pts

    rings = []
    for geom in topo["objects"][layer]["geometries"]:
        if not keep(geom):
            continue
        polys = geom["arcs"] if geom["type"] == "MultiPolygon" else [geom["arcs"]]
        for poly in polys:
            for r in poly[:1] if outer_only else poly:
                rings.append(ring(r))
    return rings


def land_rings(atlas_dir):
    return topo_rings(os.path.join(atlas_dir, "land-50m.json"), "land")


def country_rings(atlas_dir, keep, outer_only=False):
    """The rings of today's states that keep(geometry) accepts, from
    world-atlas's countries-50m."""
    return topo_rings(os.path.join(atlas_dir, "countries-50m.json"), "countries", keep, outer_only)


def surface_image(surface):
    """A cairo surface as an RGB picture."""
    buf = io.BytesIO()
    surface.write_to_png(buf)
    buf.seek(0)
    return Image.open(buf).convert("RGB")


def draw_map(plan, rings):
    west, east, mid_lat = plan["frame"]
    kx = math.cos(math.radians(mid_lat))
    scale = W / ((east - west) * kx)

    def xy(lon, lat):
        return (lon - west) * kx * scale, H / 2 - (lat - mid_lat) * scale

    def path(ctx, pts, close):
        # Land that runs over the 180th meridian is cut there in the data; the
        # step from one edge of the world to the other goes round by the pole,
        # not straight across the map.
        ctx.move_to(*xy(*pts[0]))
        prev = pts[0]
        for p in pts[1:]:
            if abs(p[0] - prev[0]) > 180:
                pole = 90 if p[1] > 0 else -90
                ctx.line_to(*xy(prev[0], pole))
                ctx.line_to(*xy(p[0], pole))
            ctx.line_to(*xy(*p))
            prev = p
        if close:
            ctx.close_path()

    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in SEA))
    ctx.paint()
    lat_span = H / scale
    for r in rings:
        lons = [p[0] for p in r]
        lats = [p[1] for p in r]
        if max(lons) < west - 1 or min(lons) > east + 1:
            continue
        if max(lats) < mid_lat - lat_span or min(lats) > mid_lat + lat_span:
            continue
        path(ctx, r, True)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source_rgb(*(c / 255 for c in LAND))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip_preserve()
    for area in plan.get("areas", []):
        ctx.save()
        ctx.new_path()
        path(ctx, area, True)
        ctx.set_source_rgba(*(c / 255 for c in AREA), 0.35)
        ctx.fill_preserve()
        ctx.set_source_rgba(*(c / 255 for c in AREA), 0.9)
        ctx.set_line_width(2)
        ctx.set_dash([6, 4])
        ctx.stroke()
        ctx.restore()
    ctx.restore()
    ctx.set_source_rgb(*(c / 255 for c in COAST))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for lake in plan.get("lakes", []):
        path(ctx, lake, True)
        ctx.set_source_rgb(*(c / 255 for c in SEA))
        ctx.fill_preserve()
        ctx.set_source_rgb(*(c / 255 for c in RIVER))
        ctx.set_line_width(1)
        ctx.stroke()
    for river in plan.get("rivers", []):
        path(ctx, river, False)
        ctx.set_source_rgb(*(c / 255 for c in RIVER))
        ctx.set_line_width(2)
        ctx.stroke()
    if "river" in plan:
        path(ctx, plan["river"], False)
        ctx.set_source_rgb(*(c / 255 for c in AREA))
        ctx.set_line_width(5)
        ctx.stroke()
    for place in plan.get("places", []):
        # A place is a name in maps.PLACES or a (longitude, latitude) pair.
        x, y = xy(*(maps.PLACES[place] if isinstance(place, str) else place))
        ctx.arc(x, y, 8, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        ctx.arc(x, y, 6, 0, 2 * math.pi)
        ctx.set_source_rgb(*(c / 255 for c in AREA))
        ctx.fill()
    ctx.rectangle(0.5, 0.5, W - 1, H - 1)
    ctx.set_source_rgb(*(c / 255 for c in DEEP))
    ctx.set_line_width(1)
    ctx.stroke()
    return surface_image(surface)


# --- The pictures -------------------------------------------------------------

GC = "gcompris-qt-data 3.1 (Debian), explore_monuments.rcc: "
GC_CAT = "gcompris-qt-data 3.1 (Debian), categorization.rcc: images/monuments/"
GAME_ICONS = "@iconify-json/game-icons (npm), icon "
GAME_ICONS_LICENCE = "CC BY 3.0"
ICON_AUTHORS = "game-icons.net authors (Lorc, Delapouite and others), as GameIcons"
# Who drew each game-icons drawing that the pictures use, by the name under
# which game-icons.net credits its authors (the set keeps every author's
# drawings in a folder of their own; the npm package carries no author).
ICON_AUTHOR = {
    "ankh": "Lorc", "anvil-impact": "Lorc", "candle-light": "Lorc", "drama-masks": "Lorc",
    "galleon": "Lorc", "gas-mask": "Lorc", "guillotine": "Lorc", "light-bulb": "Lorc",
    "lyre": "Lorc", "mushroom-cloud": "Lorc", "owl": "Lorc", "raven": "Lorc",
    "scarab-beetle": "Lorc", "spartan": "Lorc", "stone-axe": "Lorc", "stone-spear": "Lorc",
    "stone-tower": "Lorc", "tank": "Lorc", "wheat": "Lorc",
    "amber-mosquito": "Delapouite", "amphora": "Delapouite", "bison": "Delapouite",
    "caravel": "Delapouite", "caveman": "Delapouite", "centurion-helmet": "Delapouite",
    "corn": "Delapouite", "cotton-flower": "Delapouite", "deshret-red-crown": "Delapouite",
    "dolmen": "Delapouite", "drakkar": "Delapouite", "farm-tractor": "Delapouite",
    "fleur-de-lys": "Delapouite", "flint-spark": "Delapouite", "gold-mine": "Delapouite",
    "hammer-sickle": "Delapouite", "hedjet-white-crown": "Delapouite", "ionic-column": "Delapouite",
    "keyring": "Delapouite", "mammoth": "Delapouite", "melting-metal": "Delapouite",
    "monk-face": "Delapouite", "paddle-steamer": "Delapouite",
    "phrygian-cap": "Delapouite", "potato": "Delapouite", "roman-shield": "Delapouite",
    "roman-toga": "Delapouite", "sarcophagus": "Delapouite", "sheep": "Delapouite",
    "spartan-helmet": "Delapouite", "steam-locomotive": "Delapouite", "submarine": "Delapouite",
    "trireme": "Delapouite", "trojan-horse": "Delapouite", "venus-of-willendorf": "Delapouite",
    "vitruvian-man": "Delapouite", "watchtower": "Delapouite",
    "airplane": "Skoll", "brodie-helmet": "Skoll", "gladius": "Skoll", "mounted-knight": "Skoll",
    "musket": "Skoll", "zeppelin": "Skoll",
    "chariot": "Cathelineau", "great-war-tank": "Cathelineau",
    "heraldic-sun": "Caro Asercion",
    "biplane": "Quoting",
}


def icon_credit(origin, author):
    """The author field of SOURCES with ICON_AUTHORS replaced by the authors of
    the game-icons drawings named in origin ("… icon NAME")."""
    if ICON_AUTHORS not in author:
        return author
    names = re.findall(r"icon ([a-z0-9-]+)", origin)
    missing = [n for n in names if n not in ICON_AUTHOR]
    if not names or missing:
        raise SystemExit(f"game-icons drawing without its author in ICON_AUTHOR: {missing or origin}")
    who = ", ".join(sorted({ICON_AUTHOR[n] for n in names}))
    return author.replace(ICON_AUTHORS, who + " (game-icons.net)")
NE = ("world-atlas 2.0.2 (npm), land-50m: Natural Earth; rivers, lakes, areas and places "
      "authored in tools/foto/maps.py")
NE_AUTHOR = "Natural Earth; Mike Bostock (world-atlas)"
NE_LICENCE = "public domain (Natural Earth); ISC (world-atlas)"
NOTO_ORIGIN = "fonts-noto-core 20201225 (Debian), "
NOTO_LICENCE = "SIL OFL 1.1 (the font; the picture is text set in it)"
NOTO_AUTHOR = "Google, Noto project"


# What the topic modules draw from: the two gcompris resource archives, the
# game-icons set, the land of the world and the folder of world-atlas.
Sources = collections.namedtuple("Sources", "monuments categorization icons land atlas")




# --- Flags and coats of arms, drawn on a cream card ------------------------------

def heater_shield(ctx, w, h):
    """The path of a heater shield filling a w × h box from (0, 0)."""
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, h * 0.45)
    ctx.curve_to(w, h * 0.78, w * 0.72, h * 0.93, w / 2, h)
    ctx.curve_to(w * 0.28, h * 0.93, 0, h * 0.78, 0, h * 0.45)
    ctx.close_path()


def emblem_card(paint, w, h, shape="flag"):
    """A flag (a w × h rectangle) or a heater shield (shape "shield") in the
    middle of a cream card with the soft frame of the script sheets. paint(ctx)
    paints the field in the box (0, 0)–(w, h), clipped to the shape."""
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in CREAM))
    ctx.paint()
    x0, y0 = (W - w) / 2, (H - h) / 2

    def outline():
        ctx.new_path()
        if shape == "shield":
            heater_shield(ctx, w, h)
        else:
            ctx.rectangle(0, 0, w, h)

    # A soft shadow, then the field, then an ink rim.
    ctx.save()
    ctx.translate(x0 + 5, y0 + 6)
    outline()
    ctx.set_source_rgba(*(c / 255 for c in CREAM_EDGE), 0.8)
    ctx.fill()
    ctx.restore()
    ctx.save()
    ctx.translate(x0, y0)
    outline()
    ctx.clip()
    paint(ctx)
    ctx.restore()
    ctx.save()
    ctx.translate(x0, y0)
    outline()
    ctx.set_source_rgb(*(c / 255 for c in INK))
    ctx.set_line_width(2.5)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.restore()
    # The frame of the card, as round-cornered as that of the script sheets.
    ctx.new_path()
    r, x1, y1, x2, y2 = 18, 12, 12, W - 12, H - 12
    ctx.arc(x2 - r, y1 + r, r, -math.pi / 2, 0)
    ctx.arc(x2 - r, y2 - r, r, 0, math.pi / 2)
    ctx.arc(x1 + r, y2 - r, r, math.pi / 2, math.pi)
    ctx.arc(x1 + r, y1 + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()
    ctx.set_source_rgb(*(c / 255 for c in CREAM_EDGE))
    ctx.set_line_width(4)
    ctx.stroke()
    return surface_image(surface)


def glyph_surface(icons, name, colour, size):
    """A game-icons drawing of size x size frame units as a cairo surface with
    alpha (drawn at S), to set on a field with paint_glyph."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "i.png")
        icon_png(icons, name, colour, size * S, png)
        return cairo.ImageSurface.create_from_png(png)


def paint_glyph(ctx, glyph, x, y):
    """Paints a surface of glyph_surface with its top left corner at (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1 / S, 1 / S)
    ctx.set_source_surface(glyph, 0, 0)
    ctx.paint()
    ctx.restore()


# --- Flags of plain stripes ----------------------------------------------------

def stripe_flag(colours, vertical=False, ratio=2 / 3, background=CREAM_ALT):
    """A flag of equal stripes (top to bottom, or hoist to fly when vertical)
    on a flat background, with a thin dark edge and a soft shadow."""
    img = frame_image(background)
    d = Pen(img)
    fw = 360
    fh = round(fw * ratio)
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    shadow = tuple(max(0, c - 38) for c in background)
    d.rectangle((x0 + 7, y0 + 7, x0 + fw + 7, y0 + fh + 7), fill=shadow)
    n = len(colours)
    for i, c in enumerate(colours):
        if vertical:
            d.rectangle((x0 + round(i * fw / n), y0, x0 + round((i + 1) * fw / n), y0 + fh), fill=c)
        else:
            d.rectangle((x0, y0 + round(i * fh / n), x0 + fw, y0 + round((i + 1) * fh / n)), fill=c)
    d.rectangle((x0, y0, x0 + fw, y0 + fh), outline=INK, width=2)
    return img


# --- Flags: a flag drawn flat on a cream sheet ----------------------------------

def flag_picture(paint, ratio=2 / 3, width=330, background=CREAM):
    """A flag of width × width·ratio pixels centred on a plain sheet with a soft
    shadow. paint(ctx, w, h) draws the cloth in a box from (0, 0) to (w, h)."""
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in background))
    ctx.paint()
    fw, fh = width, round(width * ratio)
    x0, y0 = (W - fw) / 2, (H - fh) / 2
    ctx.rectangle(x0 + 6, y0 + 7, fw, fh)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rectangle(0, 0, fw, fh)
    ctx.clip()
    paint(ctx, fw, fh)
    ctx.restore()
    ctx.rectangle(x0 + 0.5, y0 + 0.5, fw - 1, fh - 1)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.set_line_width(1)
    ctx.stroke()
    return surface_image(surface)


def stripes(colours):
    """A painter for flag_picture: equal horizontal stripes, top first."""
    def paint(ctx, w, h):
        for i, c in enumerate(colours):
            ctx.rectangle(0, h * i / len(colours), w, h / len(colours) + 1)
            ctx.set_source_rgb(*(v / 255 for v in c))
            ctx.fill()
    return paint
# --- Land for maps over the 180th meridian ------------------------------------

def pacific_rings(rings):
    """The land rings with the western hemisphere moved a turn east (longitudes
    beyond 180), so that a map can run from Asia over the Pacific to America;
    places and areas on such a map give their longitudes the same way."""
    return [[(lon + 360, lat) for lon, lat in r] if max(p[0] for p in r) < 0 else r for r in rings]
