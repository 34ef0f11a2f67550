"""Pictures of the topic Svet po druhej svetovej vojne: New York, maps of the
divided countries and of Cuba, the flags of states born after the war, and
the first satellite."""
import math

from draw import *  # noqa: F401,F403
from draw import H, W
import maps
from topics.t6_5 import ELBE, ODER, RHINE, VISTULA, VLTAVA

ORIGIN = "drawn in tools/foto/topics/t6_6.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
MAP_ORIGIN = NE.replace("tools/foto/maps.py", "tools/foto/topics/t6_6.py")

# The German Democratic Republic (1949 – 1990): the Soviet zone of
# occupation, from the Baltic coast down the inner German border to the
# Czechoslovak border and back up the Oder and the Neisse.
GDR = [
    (10.90, 53.95), (10.80, 53.60), (10.60, 53.37), (10.95, 53.10), (11.10, 52.90),
    (10.80, 52.60), (11.00, 52.22), (10.55, 52.00), (10.60, 51.90), (10.20, 51.60),
    (10.05, 51.30), (9.95, 50.85), (10.10, 50.55), (10.60, 50.30), (11.10, 50.40),
    (11.90, 50.40), (12.10, 50.30), (12.30, 50.20), (12.90, 50.40), (13.50, 50.60),
    (14.30, 50.90), (14.80, 50.85), (15.00, 51.00), (14.75, 51.50), (14.70, 52.10),
    (14.60, 52.60), (14.30, 53.30), (14.20, 54.00), (14.40, 54.80), (10.90, 54.60),
]

# The Korean peninsula south of the Yalu and the Tumen, Jeju with it,
# Tsushima left out.
KOREA = [
    (124.20, 39.90), (125.50, 40.90), (126.90, 41.80), (128.20, 41.98), (129.70, 42.45),
    (130.70, 42.30), (131.00, 42.00), (130.80, 41.50), (129.90, 40.50), (129.80, 36.00),
    (129.60, 35.10), (128.90, 34.60), (127.00, 33.80), (126.50, 32.90), (125.00, 34.00),
    (124.00, 38.00),
]

# Vietnam: the borders with China, Laos and Cambodia on land, Hainan and the
# Gulf of Thailand left out.
VIETNAM = [
    (102.10, 22.40), (103.50, 22.60), (104.50, 22.80), (105.50, 23.20), (106.70, 22.80),
    (107.90, 21.55), (108.10, 21.50), (107.60, 17.50), (109.80, 15.50), (109.80, 11.50),
    (107.00, 8.50), (104.50, 8.20), (104.00, 10.00), (104.50, 10.40), (105.00, 10.90),
    (105.80, 11.00), (106.40, 11.70), (107.50, 12.30), (107.50, 13.00), (107.50, 14.50),
    (107.60, 15.30), (107.40, 16.10), (106.80, 16.60), (106.60, 17.40), (105.90, 18.00),
    (105.20, 18.70), (104.60, 19.60), (104.10, 20.00), (103.20, 20.80), (102.90, 21.70),
]

# Cuba with the Isle of Youth; the Bahamas, the Caymans and Florida left out.
CUBA = [
    (-85.10, 21.70), (-84.90, 22.30), (-83.00, 23.20), (-81.50, 23.40), (-80.00, 23.30),
    (-78.60, 22.70), (-77.20, 22.10), (-75.70, 21.45), (-74.10, 20.40), (-74.10, 19.85),
    (-77.00, 19.75), (-77.80, 19.60), (-80.50, 21.50), (-82.00, 21.20), (-83.30, 21.30),
    (-84.50, 21.50),
]

GERMANY = (2.0, 24.0, 51.5)
GERMAN_RIVERS = [maps.DANUBE, RHINE, ELBE, VLTAVA, ODER, VISTULA]

MAPS = {
    "mapa-ndr-66": dict(frame=GERMANY, rivers=GERMAN_RIVERS, lakes=[], areas=[GDR]),
    "mapa-berlin-66": dict(frame=GERMANY, rivers=GERMAN_RIVERS, lakes=[], places=[(13.40, 52.52)]),
    "mapa-korea-66": dict(frame=(112.0, 142.0, 37.5), rivers=[], lakes=[], areas=[KOREA]),
    "mapa-vietnam-66": dict(frame=(94.0, 122.0, 16.0), rivers=[], lakes=[], areas=[VIETNAM]),
    "mapa-kuba-66": dict(frame=(-98.0, -62.0, 22.0), rivers=[], lakes=[], areas=[CUBA]),
}


def _flag_canvas(fw, fh, background=CREAM_ALT):
    img = frame_image(background)
    d = Pen(img)
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    d.rectangle((x0 + 6, y0 + 6, x0 + fw + 6, y0 + fh + 6), fill=tuple(c - 28 for c in background))
    return img, d, x0, y0


def _star(cx, cy, r, turn=0.0):
    """The points of a five-pointed star; turn in degrees, 0 = a point upward."""
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.382
        a = math.radians(turn + k * 36)
        pts.append((cx + rr * math.sin(a), cy - rr * math.cos(a)))
    return pts


def flag_china():
    """Red, 2:3; the large star and the four small ones in the upper hoist,
    each small star with a point towards the centre of the large one."""
    fw, fh = 342, 228
    img, d, x0, y0 = _flag_canvas(fw, fh)
    u = fw / 30
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), fill=(238, 28, 37))
    yellow = (255, 255, 0)
    d.polygon(_star(x0 + 5 * u, y0 + 5 * u, 3 * u), fill=yellow)
    for sx, sy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        turn = math.degrees(math.atan2(5 - sx, -(5 - sy)))
        d.polygon(_star(x0 + sx * u, y0 + sy * u, u, turn), fill=yellow)
    return img


def flag_india():
    """Saffron, white and green, 2:3, the navy wheel of 24 spokes in the middle."""
    fw, fh = 342, 228
    img, d, x0, y0 = _flag_canvas(fw, fh)
    for i, colour in enumerate([(255, 153, 51), (255, 255, 255), (19, 136, 8)]):
        d.rectangle((x0, y0 + i * fh // 3, x0 + fw - 1, y0 + (i + 1) * fh // 3 - 1), fill=colour)
    navy = (0, 0, 128)
    cx, cy, r = x0 + fw / 2, y0 + fh / 2, fh / 3 * 0.75 / 2
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=navy, width=4)
    d.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=navy)
    for k in range(24):
        a = math.radians(k * 15)
        d.line((cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)), fill=navy, width=2)
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), outline=(150, 150, 150), width=1)
    return img


def flag_israel():
    """White, 160 : 220; two blue stripes 25 high, 15 from the edges, and the
    Star of David of two interlaced triangles between them."""
    u = 1.5
    fw, fh = round(220 * u), round(160 * u)
    img, d, x0, y0 = _flag_canvas(fw, fh)
    blue = (0, 56, 184)
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), fill=(255, 255, 255))
    for top in (15, 120):
        d.rectangle((x0, y0 + top * u, x0 + fw - 1, y0 + (top + 25) * u), fill=blue)
    cx, cy, r = x0 + fw / 2, y0 + fh / 2, 33 * u
    for turn in (0, 180):
        pts = [(cx + r * math.sin(math.radians(turn + k * 120)), cy - r * math.cos(math.radians(turn + k * 120)))
               for k in range(3)]
        d.polygon(pts, outline=blue, width=round(5.5 * u))
    d.rectangle((x0, y0, x0 + fw - 1, y0 + fh - 1), outline=(150, 150, 150), width=1)
    return img


def sputnik():
    """The first satellite: a polished ball with four long whip aerials,
    flying over the dark sky."""
    surface, ctx = canvas()
    ctx.set_source_rgb(*(c / 255 for c in DEEP))
    ctx.paint()
    ctx.set_source_rgb(0.85, 0.88, 0.95)
    for sx, sy, sr in ((40, 40, 1.5), (120, 290, 1.2), (450, 60, 1.8), (400, 300, 1.3), (300, 30, 1.0),
                       (60, 200, 1.1), (470, 200, 1.2), (210, 310, 1.5), (360, 120, 0.9), (30, 300, 1.4)):
        ctx.arc(sx, sy, sr, 0, 2 * math.pi)
        ctx.fill()
    cx, cy, r = 290, 130, 52
    # Aerials trail back and down from the front of the ball.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for ex, ey, spread in ((40, 250, -14), (70, 300, -4), (120, 320, 6), (30, 190, -20)):
        bx, by = cx - r * 0.55 + spread * 0.3, cy + r * 0.1 + spread * 0.2
        ctx.move_to(bx, by)
        ctx.line_to(ex, ey)
        ctx.set_source_rgb(0.78, 0.80, 0.84)
        ctx.set_line_width(3)
        ctx.stroke()
    grad = cairo.RadialGradient(cx - 18, cy - 20, 6, cx, cy, r)
    grad.add_color_stop_rgb(0, 1, 1, 1)
    grad.add_color_stop_rgb(0.5, 0.78, 0.80, 0.84)
    grad.add_color_stop_rgb(1, 0.45, 0.47, 0.52)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(grad)
    ctx.fill()
    # The seam between the two half-shells.
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(-30))
    ctx.scale(0.28, 1)
    ctx.arc(0, 0, r, -math.pi / 2, math.pi / 2)
    ctx.restore()
    ctx.set_source_rgb(0.40, 0.42, 0.46)
    ctx.set_line_width(1.5)
    ctx.stroke()
    return surface_image(surface)


def pictures(sources, add):
    res = sources.monuments
    add("socha-slobody-66.jpg", photo(res, "usa/statueofLiberty.webp", (0.5, 0.35)),
        GC + "usa/statueofLiberty.webp (commons: Liberty_enlightening_the_world.JPG)", "cameralends", "CC0-1.0")
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
    add("vlajka-cina-66.png", flag_china(), ORIGIN, OURS, GPL)
    add("vlajka-india-66.png", flag_india(), ORIGIN, OURS, GPL)
    add("vlajka-izrael-66.png", flag_israel(), ORIGIN, OURS, GPL)
    add("druzica-66.png", sputnik(), ORIGIN, OURS, GPL)
