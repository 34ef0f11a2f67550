"""Pictures of the topic Uhorsko a Turci: the places of the Turkish wars in
the Kingdom of Hungary, the kingdom split in three after 1541, and the coat of
arms of Matthias Corvinus."""

from PIL import Image

from draw import *  # noqa: F401,F403
from draw import W, icon_glyph, surface_image
import maps

HERE = "drawn in tools/foto/topics/t3_4.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
MAP_ORIGIN = NE.replace("tools/foto/maps.py", "tools/foto/topics/t3_4.py")

# --- Places ------------------------------------------------------------------

MOHAC = (18.68, 45.99)
BELEHRAD = (20.46, 44.82)
BUDIN = (19.05, 47.50)
VIDEN = (16.37, 48.21)
NOVE_ZAMKY = (18.16, 47.99)
FILAKOVO = (19.82, 48.27)
SIGET = (17.80, 46.05)
BRATISLAVA = (17.11, 48.14)

# --- The kingdom split in three, about 1570 ----------------------------------

# The part the sultan held after Buda fell in 1541 and the wars of the next
# twenty-five years: Buda and Esztergom, the plain on both sides of the Tisza
# with Szolnok and Gyula, the Banat of Temesvár, Slavonia north of the Sava and
# southern Transdanubia with Szigetvár, up to Fiľakovo in the north.
OTTOMAN_HUNGARY = [
    (18.55, 47.88), (19.05, 47.98), (19.50, 48.12), (19.85, 48.33), (20.10, 48.15),
    (20.30, 47.95), (20.65, 47.60), (21.00, 47.30), (21.45, 46.90), (21.75, 46.40),
    (22.15, 45.95), (22.45, 45.40), (22.45, 44.72), (21.63, 44.65), (20.93, 44.66),
    (20.45, 44.82), (19.60, 44.97), (18.00, 45.16), (17.20, 45.15), (16.90, 45.45),
    (17.10, 45.80), (17.35, 46.15), (17.55, 46.55), (18.05, 46.95), (18.35, 47.30),
    (18.40, 47.60),
]

# The lands of the Habsburg king: Croatia round Zagreb, western Transdanubia
# with Győr and Sopron, and Upper Hungary, today's Slovakia with the north-east
# round Eger and Tokaj.
ROYAL_HUNGARY = [
    (14.45, 45.30), (15.55, 45.45), (16.37, 45.48), (16.90, 45.45), (17.10, 45.80),
    (17.35, 46.15), (17.55, 46.55), (18.05, 46.95), (18.35, 47.30), (18.40, 47.60),
    (18.55, 47.88), (19.05, 47.98), (19.50, 48.12), (19.85, 48.33), (20.10, 48.15),
    (20.30, 47.95), (20.65, 47.60), (21.00, 47.30), (21.45, 47.55), (21.90, 48.10),
    (22.40, 48.30), (22.60, 48.90), (22.10, 49.20), (21.00, 49.40), (20.10, 49.40),
    (19.45, 49.60), (18.85, 49.50), (18.30, 49.30), (17.60, 48.85), (17.20, 48.85),
    (16.95, 48.60), (16.95, 48.15), (16.85, 47.95), (16.45, 47.85), (16.45, 47.40),
    (16.10, 46.90), (16.30, 46.50), (15.65, 46.25), (15.25, 45.75), (14.60, 45.55),
]

# The principality of Transylvania, under the sultan's overlordship, with the
# Partium round Várad west of the mountains.
TRANSYLVANIA = [
    (21.45, 46.90), (21.45, 47.55), (21.90, 48.10), (22.40, 48.00), (23.00, 47.90),
    (23.60, 47.95), (24.50, 47.90), (25.20, 47.60), (25.90, 47.05), (26.20, 46.30),
    (26.05, 45.75), (25.50, 45.45), (24.50, 45.55), (23.30, 45.35), (22.60, 45.45),
    (22.15, 45.95), (21.75, 46.40),
]

SOUTH = (12.5, 25.5, 46.6)  # the middle Danube from Vienna to below Belgrade
SLOVAKIA = (15.0, 22.6, 48.1)  # today's Slovakia and its neighbours
THREE = (13.0, 27.5, 46.8)  # the whole kingdom with Transylvania
SOUTH_RIVERS = [maps.DANUBE, maps.MORAVA, maps.VAH, maps.HRON, maps.TISA, maps.SAVA, maps.DRAVA]

MAPS = {
    "mapa-mohac-34": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[MOHAC]),
    "mapa-belehrad-34": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[BELEHRAD]),
    "mapa-budin-34": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[BUDIN]),
    "mapa-viden-34": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[VIDEN]),
    "mapa-siget-34": dict(frame=SOUTH, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES, places=[SIGET]),
    "mapa-nove-zamky-34": dict(frame=SLOVAKIA, rivers=maps.CENTRAL_RIVERS, lakes=maps.CENTRAL_LAKES,
                               places=[NOVE_ZAMKY]),
    "mapa-filakovo-34": dict(frame=SLOVAKIA, rivers=maps.CENTRAL_RIVERS, lakes=maps.CENTRAL_LAKES,
                             places=[FILAKOVO]),
    "mapa-bratislava-34": dict(frame=SLOVAKIA, rivers=maps.CENTRAL_RIVERS, lakes=maps.CENTRAL_LAKES,
                               places=[BRATISLAVA]),
    "mapa-osmani-34": dict(frame=THREE, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES,
                           areas=[OTTOMAN_HUNGARY]),
    "mapa-kralovske-uhorsko-34": dict(frame=THREE, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES,
                                      areas=[ROYAL_HUNGARY]),
    "mapa-sedmohradsko-34": dict(frame=THREE, rivers=SOUTH_RIVERS, lakes=maps.CENTRAL_LAKES,
                                 areas=[TRANSYLVANIA]),
}


# --- Coats of arms -------------------------------------------------------------

def shield_path(ctx, x, y, w, h):
    """A heater shield: straight top, straight sides down to half its height,
    then two arcs meeting in the point."""
    ctx.move_to(x, y)
    ctx.line_to(x + w, y)
    ctx.line_to(x + w, y + h * 0.45)
    ctx.curve_to(x + w, y + h * 0.78, x + w * 0.72, y + h * 0.92, x + w / 2, y + h)
    ctx.curve_to(x + w * 0.28, y + h * 0.92, x, y + h * 0.78, x, y + h * 0.45)
    ctx.close_path()


def svg_glyph(icons, name, colour, size, mirror=False):
    """A game-icons drawing as a transparent RGBA image of size x size."""
    glyph = icon_glyph(icons, name, colour, size)
    return glyph.transpose(Image.FLIP_LEFT_RIGHT) if mirror else glyph


RING = (172, 118, 12)  # centre and radius of the ring in the raven's beak


def corvinus_arms(icons):
    """The arms of the Hunyadis that Matthias Corvinus bore: on blue a black
    raven holding a golden ring in its beak."""
    surface, ctx = disc_canvas(CREAM_ALT)
    sx, sy, sw, sh = W / 2 - 105, 38, 210, 260
    shield_path(ctx, sx, sy, sw, sh)
    ctx.set_source_rgb(30 / 255, 84 / 255, 160 / 255)
    ctx.fill_preserve()
    ctx.set_source_rgb(*(c / 255 for c in GOLD))
    ctx.set_line_width(6)
    ctx.stroke()
    img = surface_image(surface)
    raven = svg_glyph(icons, "raven", (20, 20, 24), 190 * S, mirror=True)
    paste(img, raven, (int(W / 2 - 95), 70), raven)
    # The ring hangs from the tip of the beak, which the mirrored drawing has
    # at its upper left.
    x, y, r = RING
    Pen(img).ellipse((x - r - 3, y - r - 3, x + r + 3, y + r + 3), outline=GOLD, width=6)
    return img


def pictures(sources, add):
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("erb-korvin-34.png", corvinus_arms(sources.icons),
        HERE + ", raven from " + GAME_ICONS + "raven", OURS + "; raven: " + ICON_AUTHORS,
        GPL + "; raven: " + GAME_ICONS_LICENCE)
