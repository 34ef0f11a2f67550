"""Pictures of the world and Europe in the 19th century: the flag of the German
Empire, the emblem of the Red Cross, a telegraph tape, inventions of the age,
the Eiffel Tower and the Statue of Liberty, and maps of its congresses,
battles, wars and colonies."""
from draw import *  # noqa: F401,F403
from draw import H, W
from topics.t5_2 import ELBE, RHINE, UPPER_DANUBE
import maps

ORIGIN = "drawn in tools/foto/topics/t5_3.py"
OURS = "Orvalda Kronela developers"
GPL = "GPL-3.0-or-later"
MAP_ORIGIN = NE.replace("tools/foto/maps.py", "tools/foto/topics/t5_3.py")

DANUBE = UPPER_DANUBE + maps.DANUBE[1:]

# The Crimean peninsula; the area is cut to the land, so the box only has to
# keep off the mainland north of the isthmus of Perekop and the Taman
# peninsula across the strait of Kerch.
CRIMEA = [(32.3, 45.5), (33.6, 46.05), (34.3, 46.05), (35.0, 45.75), (35.6, 45.45),
          (36.62, 45.5), (36.62, 44.2), (32.3, 44.2)]

# British India about 1900, Burma with it; Ceylon, a colony of its own, and
# Nepal stay outside. Rough along the land borders, free over the sea.
BRITISH_INDIA = [
    (61.6, 24.5), (61.0, 29.5), (66.5, 29.9), (69.3, 31.9), (70.0, 34.0), (71.5, 35.5),
    (74.5, 37.0), (75.5, 36.9), (77.8, 35.5), (80.0, 32.5), (81.0, 30.2), (83.0, 27.4),
    (85.0, 26.8), (88.0, 26.4), (89.8, 26.7), (92.0, 26.9), (95.0, 29.0), (97.3, 28.2),
    (98.5, 25.5), (98.0, 24.0), (99.5, 22.0), (101.0, 21.5), (98.5, 19.0), (98.0, 16.0),
    (98.6, 10.0), (97.0, 9.0), (95.0, 7.0), (82.5, 7.0), (82.5, 10.0), (79.6, 9.9),
    (79.0, 9.05), (78.7, 8.3), (77.0, 5.0), (72.0, 5.0), (66.0, 20.0),
]

# Sedan and Hradec Králové on one frame, so that the pupil tells them apart by
# where they lie.
WAR_FRAME = dict(frame=(-2.0, 22.0, 49.0), rivers=[DANUBE, ELBE, RHINE])

MAPS = {
    "mapa-viden-53": dict(frame=(-6.0, 30.0, 48.0), rivers=[DANUBE], places=[(16.37, 48.21)]),
    "mapa-sedan-53": dict(WAR_FRAME, places=[(4.94, 49.70)]),
    "mapa-hradec-53": dict(WAR_FRAME, places=[(15.83, 50.21)]),
    "mapa-krym-53": dict(frame=(22.0, 44.0, 44.5), areas=[CRIMEA]),
    "mapa-india-53": dict(frame=(52.0, 112.0, 20.0), areas=[BRITISH_INDIA]),
}

# Imperial Germany, 1871-1918: black, white and red.
GERMAN_EMPIRE = [(0, 0, 0), (255, 255, 255), (221, 0, 0)]
RED = (218, 32, 38)

# The first message sent over Morse's line from Washington to Baltimore in
# 1844, "What hath God wrought", a word a tape.
MORSE = {"A": ".-", "D": "-..", "G": "--.", "H": "....", "O": "---", "R": ".-.", "T": "-",
         "U": "..-", "W": ".--"}
TAPES = ["WHAT", "HATH", "GOD", "WROUGHT"]


def red_cross():
    """The emblem of the Red Cross: a red cross of five equal squares on a
    white flag."""
    img = frame_image(BASE)
    d = Pen(img)
    fw, fh = 330, 220
    x0, y0 = (W - fw) // 2, (H - fh) // 2
    d.rectangle((x0 + 7, y0 + 7, x0 + fw + 7, y0 + fh + 7), fill=DEEP)
    d.rectangle((x0, y0, x0 + fw, y0 + fh), fill=(255, 255, 255), outline=INK, width=2)
    s = 52
    cx, cy = W // 2, H // 2
    d.rectangle((cx - s * 3 // 2, cy - s // 2, cx + s * 3 // 2, cy + s // 2), fill=RED)
    d.rectangle((cx - s // 2, cy - s * 3 // 2, cx + s // 2, cy + s * 3 // 2), fill=RED)
    return img


def telegraph_tape():
    """Strips of paper tape with the dots and dashes of a Morse receiver."""
    img = frame_image((92, 64, 44))
    d = Pen(img)
    d.rounded_rectangle((10, 10, W - 11, H - 11), radius=18, outline=(150, 112, 80), width=4)
    dot, dash, gap, letter_gap, word_gap = 7, 20, 6, 15, 28
    for row, text in enumerate(TAPES):
        y = 63 + row * 70
        marks = []
        x = 0
        for w, word in enumerate(text.split()):
            if w:
                x += word_gap - letter_gap
            for letter in word:
                for sign in MORSE[letter]:
                    length = dot if sign == "." else dash
                    marks.append((x, length))
                    x += length + gap
                x += letter_gap - gap
        width = x - letter_gap + gap
        left = (W - width) // 2
        d.rectangle((24, y - 24, W - 25, y + 24), fill=(244, 236, 214), outline=(205, 186, 146))
        for mx, length in marks:
            d.rounded_rectangle((left + mx, y - 4, left + mx + length, y + 4), radius=4, fill=(34, 40, 70))
    return img


def pictures(sources, add):
    add("vlajka-nemecko-53.png", stripe_flag(GERMAN_EMPIRE), ORIGIN, OURS, GPL)
    add("cerveny-kriz-53.png", red_cross(), ORIGIN, OURS, GPL)
    add("morseovka-53.png", telegraph_tape(), ORIGIN, OURS, GPL)
    add("ziarovka-53.png", icon(sources.icons, "light-bulb", GOLD, DEEP),
        GAME_ICONS + "light-bulb", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("lokomotiva-53.png", icon(sources.icons, "steam-locomotive", (40, 40, 46), CREAM),
        GAME_ICONS + "steam-locomotive", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("bavlna-53.png", icon(sources.icons, "cotton-flower", (250, 250, 244), (84, 120, 60)),
        GAME_ICONS + "cotton-flower", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("eiffelova-veza-53.jpg", photo(sources.monuments, "france/eiffelTower.webp"),
        GC + "france/eiffelTower.webp (commons: Eiffel_Tower_20051010.jpg)", "Tognopop", "public domain")
    add("socha-slobody-53.jpg", monument(sources.categorization, "statueOfLiberty.webp"),
        GC_CAT + "statueOfLiberty.webp (commons: Statue_of_Liberty_(22941884789).jpg)", "Alex Liivet",
        "CC0-1.0")
    for name, plan in MAPS.items():
        add(name + ".png", draw_map(plan, sources.land), MAP_ORIGIN, NE_AUTHOR, NE_LICENCE)
