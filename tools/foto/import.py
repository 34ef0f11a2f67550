#!/usr/bin/python3
"""Imports the pictures of the picture tasks, once, into content/obr/foto-src/.

Every picture is cut to the photo frame of the dialog (494 x 336) and drawn at
twice its size, 988 x 672, written as PNG (drawn pictures, made smaller by
optipng) or JPEG of quality 90 (photographs). A photograph whose original is
smaller keeps the original's own size with the frame's aspect (never below the
frame). The build derives the frame's JPEG files of the asset tree from them
and installs the large ones beside them; it needs none of the packages below.
The manifest content/obr/SOURCES is written from the table at the end of
this file and from the modules in topics/ (one per topic, each with a function
pictures(sources, add) and its own map plans), so it always says where each
file came from. The drawing functions are in draw.py.

Run it by hand when a picture is added or changed:

    apt-get install gcompris-qt-data fonts-noto-core python3-pil python3-cairo librsvg2-bin \
        optipng
    (cd /tmp/npm && npm install @iconify-json/game-icons world-atlas)
    tools/foto/import.py /tmp/npm/node_modules
    tools/foto/credits.py     (rewrites CREDITS from the new SOURCES)

A game-icons drawing needs its author in ICON_AUTHOR (draw.py): SOURCES and
CREDITS name the author of every drawing, as the set's licence asks.

Sources:
  photographs  gcompris-qt-data, explore_monuments.rcc and categorization.rcc
               (licences in their resource READMEs, copied into SOURCES)
  icons        @iconify-json/game-icons (CC BY 3.0), set on flat backgrounds
  maps         world-atlas land-50m (Natural Earth, public domain), rivers,
               lakes, areas and places authored in maps.py and topics/
  scripts      Noto fonts of fonts-noto-core
"""
import importlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw import *  # noqa: E402,F401,F403
from draw import OUT, ROOT, H, S, W, Sources, icon_credit, land_rings, photo_size, read_rcc  # noqa: E402

def pictures(node_modules):
    res = read_rcc(GCOMPRIS)
    cat = read_rcc(CATEGORIZATION)
    with open(os.path.join(node_modules, "@iconify-json/game-icons/icons.json")) as f:
        icons = json.load(f)
    rings = land_rings(os.path.join(node_modules, "world-atlas"))
    out = []

    def add(file, img, origin, author, licence):
        out.append((file, img, origin, author, licence))

    add("pyramida.jpg", photo(res, "egypt/greatPyramidOfGiza.webp"),
        GC + "egypt/greatPyramidOfGiza.webp (commons: Giza_Great_Pyramid_of_Khufu_(9793952173).jpg)",
        "Gary Todd", "CC0-1.0")
    add("mur.jpg", photo(res, "wonders/greatWallofChina.webp"),
        GC + "wonders/greatWallofChina.webp (commons: Great_Wall_of_China_July_2006.JPG)",
        "Nicolas Perrault III", "CC0-1.0")
    add("stupa.jpg", photo(res, "india/greatStupa.webp"),
        GC + "india/greatStupa.webp (commons: Sanchi_Stupa_1_(1999).JPG)", "ArnoldBetten", "public domain")
    add("koloseum.jpg", photo(res, "wonders/colosseum.webp"),
        GC + "wonders/colosseum.webp (commons: Colosseum_Roma_2009.jpg)", "Urse Ovidiu", "public domain")
    add("akvadukt.jpg", photo(res, "france/pontduGard.webp"),
        GC + "france/pontduGard.webp (commons: Pontdugard.jpg)", "Mimova", "public domain")
    add("amfiteater.jpg", photo(res, "france/arlesAmphitheater.webp"),
        GC + "france/arlesAmphitheater.webp (commons: Arenes_arles.JPG)", "(WT-fr) OT Arles", "public domain")
    add("partenon.jpg", monument(cat, "parthenon.webp"),
        GC_CAT + "parthenon.webp (commons: Parthenon_east_side_Acropolis_Athens,_Greece.jpg)", "Jebulon",
        "CC0-1.0")
    add("skalny-dom.jpg", monument(cat, "monument1.webp"),
        GC_CAT + "monument1.webp (commons: Jerusalem_Temple_Mount_Dome_of_the_Rock_(43195420361).jpg)",
        "Gary Todd", "CC0-1.0")

    add("koruna-biela.png", icon(icons, "hedjet-white-crown", (250, 250, 244), BASE),
        GAME_ICONS + "hedjet-white-crown", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("koruna-cervena.png", icon(icons, "deshret-red-crown", (196, 40, 36), CREAM_ALT),
        GAME_ICONS + "deshret-red-crown", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("ankh.png", icon(icons, "ankh", GOLD, DEEP, turn=50),
        GAME_ICONS + "ankh", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("skarabeus.png", icon(icons, "scarab-beetle", (22, 110, 120), CREAM),
        GAME_ICONS + "scarab-beetle", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("sarkofag.png", icon(icons, "sarcophagus", GOLD, BASE),
        GAME_ICONS + "sarcophagus", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("papyrus.png", papyrus_plant(), "drawn in tools/foto/draw.py", "Orvalda Kronela developers",
        "GPL-3.0-or-later")
    add("prilba-stotnik.png", icon(icons, "centurion-helmet", (196, 40, 36), CREAM),
        GAME_ICONS + "centurion-helmet", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("gladius.png", icon(icons, "gladius", (226, 226, 232), DEEP, turn=-45),
        GAME_ICONS + "gladius", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("scutum.png", icon(icons, "roman-shield", (178, 34, 34), CREAM_ALT),
        GAME_ICONS + "roman-shield", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("toga.png", icon(icons, "roman-toga", (250, 250, 244), BASE),
        GAME_ICONS + "roman-toga", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("voz.png", icon(icons, "chariot", (120, 70, 30), CREAM),
        GAME_ICONS + "chariot", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("mamut.png", icon(icons, "mammoth", (120, 78, 48), CREAM),
        GAME_ICONS + "mammoth", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("venusa.png", icon(icons, "venus-of-willendorf", (214, 170, 96), DEEP),
        GAME_ICONS + "venus-of-willendorf", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("sekera-kamenna.png", icon(icons, "stone-axe", (92, 88, 84), CREAM_ALT),
        GAME_ICONS + "stone-axe", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("ostep-kamenny.png", icon(icons, "stone-spear", (92, 88, 84), CREAM),
        GAME_ICONS + "stone-spear", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("kresanie.png", icon(icons, "flint-spark", GOLD, DEEP),
        GAME_ICONS + "flint-spark", ICON_AUTHORS, GAME_ICONS_LICENCE)
    # Drawn like the paintings on cave walls: red ochre on the rock.
    add("bizon.png", icon(icons, "bison", (132, 44, 24), (190, 152, 112)),
        GAME_ICONS + "bison", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("dolmen.png", icon(icons, "dolmen", (110, 110, 104), (206, 222, 190)),
        GAME_ICONS + "dolmen", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("obilie.png", icon(icons, "wheat", (214, 160, 40), BASE),
        GAME_ICONS + "wheat", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("ovca.png", icon(icons, "sheep", (250, 250, 244), (84, 130, 70)),
        GAME_ICONS + "sheep", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("lovec.png", icon(icons, "caveman", (120, 78, 48), CREAM_ALT),
        GAME_ICONS + "caveman", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("stlp.png", icon(icons, "ionic-column", (250, 250, 244), BASE),
        GAME_ICONS + "ionic-column", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("prilba-hoplit.png", icon(icons, "spartan-helmet", (196, 140, 50), DEEP),
        GAME_ICONS + "spartan-helmet", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("hoplit.png", icon(icons, "spartan", (196, 140, 50), CREAM),
        GAME_ICONS + "spartan", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("trojsky-kon.png", icon(icons, "trojan-horse", (120, 78, 48), CREAM_ALT),
        GAME_ICONS + "trojan-horse", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("triera.png", icon(icons, "trireme", (250, 250, 244), (40, 96, 150)),
        GAME_ICONS + "trireme", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("amfora.png", icon(icons, "amphora", (196, 100, 50), (30, 30, 34)),
        GAME_ICONS + "amphora", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("masky.png", icon(icons, "drama-masks", (250, 250, 244), (120, 30, 24)),
        GAME_ICONS + "drama-masks", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("lyra.png", icon(icons, "lyre", GOLD, DEEP),
        GAME_ICONS + "lyre", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("sova.png", icon(icons, "owl", (110, 110, 118), CREAM),
        GAME_ICONS + "owl", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("drakkar.png", icon(icons, "drakkar", (250, 250, 244), (40, 70, 100)),
        GAME_ICONS + "drakkar", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("mnich.png", icon(icons, "monk-face", (92, 60, 40), CREAM),
        GAME_ICONS + "monk-face", ICON_AUTHORS, GAME_ICONS_LICENCE)
    add("rytier.png", icon(icons, "mounted-knight", (60, 60, 70), CREAM_ALT),
        GAME_ICONS + "mounted-knight", ICON_AUTHORS, GAME_ICONS_LICENCE)

    noto, ofl = NOTO_ORIGIN, NOTO_LICENCE
    add("hieroglyfy.png", script_sheet(
        ["\U00013000\U00013050\U000131CB\U000130C0\U00013153\U0001309D",
         "\U0001340D\U00013171\U00013191\U00013171",
         "\U000131F3\U0001343A\U00013080\U000133CF\U00013216\U000130ED"],
        "NotoSansEgyptianHieroglyphs-Regular.ttf", 54, (236, 214, 160), (70, 52, 30), (180, 150, 90),
        cartouche=1), noto + "NotoSansEgyptianHieroglyphs-Regular.ttf", "Google, Noto project", ofl)
    add("klinopis.png", script_sheet(
        ["\U0001202D\U00012217\U000121A0 \U00012217\U000121A0",
         "\U00012217\U000122A9 \U0001202D\U00012217",
         "\U000121B7\U000122FB\U00012000 \U0001207A"],
        "NotoSansCuneiform-Regular.ttf", 50, (196, 150, 104), (92, 58, 30), (150, 104, 62)),
        noto + "NotoSansCuneiform-Regular.ttf", "Google, Noto project", ofl)
    add("fenicke.png", script_sheet(
        ["\U00010900\U00010901\U00010902\U00010903\U00010904\U00010905\U00010906\U00010907",
         "\U00010908\U00010909\U0001090A\U0001090B\U0001090C\U0001090D\U0001090E",
         "\U0001090F\U00010910\U00010911\U00010912\U00010913\U00010914\U00010915"],
        "NotoSansPhoenician-Regular.ttf", 52, (212, 210, 200), (60, 60, 64), (150, 148, 140), rtl=True),
        noto + "NotoSansPhoenician-Regular.ttf", "Google, Noto project", ofl)
    add("hlaholika.png", script_sheet(
        ["\u2C00\u2C01\u2C02\u2C03\u2C04\u2C05\u2C06",
         "\u2C07\u2C08\u2C09\u2C0A\u2C0B\u2C0C\u2C0D",
         "\u2C0E\u2C0F\u2C10\u2C11\u2C12\u2C13\u2C14"],
        "NotoSansGlagolitic-Regular.ttf", 50, CREAM, (120, 30, 24), CREAM_EDGE),
        noto + "NotoSansGlagolitic-Regular.ttf", "Google, Noto project", ofl)
    add("cyrilika.png", script_sheet(
        ["\u0410 \u0411 \u0412 \u0413 \u0414 \u0415 \u0416",
         "\u0417 \u0418 \u041A \u041B \u041C \u041D \u041E",
         "\u041F \u0420 \u0421 \u0422 \u0423 \u0462 \u046A"],
        "NotoSerif-Regular.ttf", 48, CREAM, (120, 30, 24), CREAM_EDGE),
        noto + "NotoSerif-Regular.ttf", "Google, Noto project", ofl)
    add("grecke-pismo.png", script_sheet(
        ["\u0391 \u0392 \u0393 \u0394 \u0395 \u0396 \u0397 \u0398",
         "\u0399 \u039A \u039B \u039C \u039D \u039E \u039F \u03A0",
         "\u03A1 \u03A3 \u03A4 \u03A5 \u03A6 \u03A7 \u03A8 \u03A9"],
        "NotoSerif-Regular.ttf", 48, (232, 236, 240), (24, 50, 96), (150, 164, 184)),
        noto + "NotoSerif-Regular.ttf", "Google, Noto project", ofl)
    add("runy.png", script_sheet(
        ["\u16A0 \u16A2 \u16A6 \u16AC \u16B1 \u16B4",
         "\u16BC \u16BE \u16C1 \u16C5 \u16CB",
         "\u16CF \u16D2 \u16D8 \u16DA \u16E6"],
        "NotoSansRunic-Regular.ttf", 56, (214, 206, 190), (96, 40, 30), (150, 140, 120)),
        noto + "NotoSansRunic-Regular.ttf", "Google, Noto project", ofl)
    # Letters of the Arabic alphabet each in its own standing form; the font's
    # shaping lays them out right to left.
    add("arabske-pismo.png", script_sheet(
        ["\u0627 \u0628 \u062A \u062B \u062C \u062D \u062E",
         "\u062F \u0630 \u0631 \u0632 \u0633 \u0634 \u0635",
         "\u0636 \u0637 \u0638 \u0639 \u063A \u0641 \u0642"],
        "NotoNaskhArabic-Regular.ttf", 50, CREAM, (20, 90, 60), CREAM_EDGE),
        noto + "NotoNaskhArabic-Regular.ttf", "Google, Noto project", ofl)
    add("rimske-cislice.png", script_sheet(
        ["I   V   X   L", "C   D   M", "XLIV"],
        "NotoSerif-Regular.ttf", 58, (226, 222, 210), (60, 56, 50), (160, 152, 136)),
        noto + "NotoSerif-Regular.ttf", "Google, Noto project", ofl)

    for name, plan in maps.MAPS.items():
        add(name + ".png", draw_map(plan, rings), NE, NE_AUTHOR, NE_LICENCE)

    # The pictures of the later topics, each topic in its own module.
    sources = Sources(res, cat, icons, rings, os.path.join(node_modules, "world-atlas"))
    for module in topic_modules():
        module.pictures(sources, add)
    return out


def topic_modules():
    folder = os.path.join(HERE, "topics")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py") and not name.startswith("_"):
            yield importlib.import_module("topics." + name[:-3])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/foto/import.py NODE_MODULES")
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        os.remove(os.path.join(OUT, f))
    lines = ["# The sources of content/obr/foto-src/: file | origin | author | licence",
             "# Written by tools/foto/import.py."]
    for file, img, origin, author, licence in pictures(sys.argv[1]):
        path = os.path.join(OUT, file)
        if file.endswith(".jpg"):
            assert img.size == photo_size(img.width), (file, img.size)
            img.save(path, "JPEG", quality=90)
        else:
            assert img.size == (W * S, H * S), (file, img.size)
            img.save(path, "PNG", optimize=True)
            # Losslessly smaller still: the drawings are kept in the repository.
            subprocess.run(["optipng", "-quiet", "-o2", path], check=True)
        lines.append(f"{file} | {origin} | {icon_credit(origin, author)} | {licence}")
    with open(os.path.join(ROOT, "content", "obr", "SOURCES"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
