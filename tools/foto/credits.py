#!/usr/bin/python3
"""Writes CREDITS at the root from content/obr/SOURCES, or checks that it is current.

    tools/foto/credits.py           rewrite CREDITS
    tools/foto/credits.py --check   exit 1 if CREDITS is not what SOURCES gives

SOURCES is written by import.py; run this after it whenever a picture is
added, dropped or changes its source. Only the standard library is needed.
"""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = os.path.join(ROOT, "content", "obr", "SOURCES")
CREDITS = os.path.join(ROOT, "CREDITS")

LICENCES = [
    ("CC0 1.0", "Creative Commons CC0 1.0 Universal",
     "https://creativecommons.org/publicdomain/zero/1.0/"),
    ("CC BY 3.0", "Creative Commons Attribution 3.0 Unported",
     "https://creativecommons.org/licenses/by/3.0/"),
    ("CC BY-SA 4.0", "Creative Commons Attribution-ShareAlike 4.0 International",
     "https://creativecommons.org/licenses/by-sa/4.0/"),
    ("OFL 1.1", "SIL Open Font License 1.1",
     "https://openfontlicense.org/open-font-license-official-text/"),
    ("ISC", "ISC licence (world-atlas, quoted in full below)",
     "https://opensource.org/license/isc-license-txt"),
    ("GPL-3.0-or-later", "GNU General Public License, version 3 or later",
     "https://www.gnu.org/licenses/gpl-3.0.html"),
]

# The notice that the ISC licence of world-atlas asks to keep with every copy.
WORLD_ATLAS_ISC = """\
Copyright 2013-2019 Michael Bostock

Permission to use, copy, modify, and/or distribute this software for any purpose
with or without fee is hereby granted, provided that the above copyright notice
and this permission notice appear in all copies.

THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH
REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND
FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY SPECIAL, DIRECT,
INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS
OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER
TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF
THIS SOFTWARE."""

HEAD = """\
Orvalda Kronela: sources of third-party material
================================================

Everything in this program is our own work under the GNU GPL, version 3 or
later, except the material below, which the pictures of the picture tasks
(asset folder bmp/foto/) are made from. Each picture file, its origin, author
and licence is listed in content/obr/SOURCES; the import script is
tools/foto/import.py with its topic modules in tools/foto/topics/, and this
file is written from SOURCES by tools/foto/credits.py. Flags, coats of arms,
the crown, the planets and other drawn objects are our own drawings.

Licences named below
"""


def licence_name(text):
    text = text.strip()
    return {"CC0-1.0": "CC0 1.0", "CC BY 3.0": "CC BY 3.0"}.get(text, text)


def read_sources(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            parts = [p.strip() for p in line.rstrip("\n").split(" | ")]
            if len(parts) != 4:
                raise SystemExit(f"{path}:{n}: expected file | origin | author | licence")
            rows.append(parts)
    return rows


def credits_text(rows):
    photos, paintings, fonts = [], [], collections.defaultdict(set)
    icons = collections.defaultdict(set)
    maps = 0
    for file, origin, author, licence in rows:
        commons = re.search(r"\(commons: (.*)\)$", origin)
        names = re.findall(r"icon ([a-z0-9-]+)", origin)
        if names:
            who = re.findall(r"([^;,]+?) \(game-icons\.net\)", author)
            who = [w.split(": ")[-1].strip() for w in who]
            if len(names) != 1 or len(who) != 1:
                raise SystemExit(f"SOURCES: {file}: one game-icons drawing and its author expected")
            icons[who[0]].add(names[0])
        elif commons:
            photos.append((file, author, licence_name(licence), commons.group(1)))
        elif "paintings.rcc" in origin:
            paintings.append((file, author, licence_name(licence)))
        elif origin.startswith("fonts-noto-core"):
            fonts[origin.split(", ")[-1]].add(file)
        elif origin.startswith("world-atlas"):
            maps += 1
        elif not origin.startswith("drawn in"):
            raise SystemExit(f"SOURCES: {file}: origin of an unknown kind: {origin}")

    out = [HEAD]
    for short, long, url in LICENCES:
        out.append(f"  {short:<17}{long}\n  {'':<17}{url}\n")
    out.append("\nPhotographs (from Debian's gcompris-qt-data 3.1, which names each one's\n"
               "author, licence and Wikimedia Commons file in its resource README; cut\n"
               "and scaled to the picture frame by us)\n")
    for file, author, licence, page in photos:
        out.append(f"  {file:<26}{author}, {licence}\n"
                   f"  {'':<26}https://commons.wikimedia.org/wiki/File:{page}\n")
    if any(licence == "CC BY-SA 4.0" for _, _, licence, _ in photos):
        out.append("  Pictures made from a CC BY-SA 4.0 photograph are under CC BY-SA 4.0 too.\n")
    if paintings:
        out.append("\nPaintings and sculpture (put together from the puzzle pieces of\n"
                   "gcompris-qt-data 3.1's paintings.rcc; its README: the images are from the\n"
                   "WebMuseum (https://www.ibiblio.org/wm/), copyright 1994-2006 Nicolas Pioch\n"
                   "and 2008 Bruno Coudoin, released under the GNU GPL version 3 or later)\n")
        for file, author, licence in paintings:
            out.append(f"  {file:<26}{author.split(';')[0]}, {licence}\n")
    out.append("\nIcons (game-icons.net, https://game-icons.net, through the npm package\n"
               "@iconify-json/game-icons; CC BY 3.0; recoloured and set on backgrounds of\n"
               "our own, the raven and the lilies in coats of arms of our own drawing)\n")
    for who in sorted(icons, key=lambda w: (-len(icons[w]), w)):
        out.append(f"  Icons made by {who}:\n")
        line = "   "
        for name in sorted(icons[who]):
            if len(line) + len(name) + 2 > 78:
                out.append(line.rstrip(",") + ",\n")
                line = "   "
            line += " " + name + ","
        out.append(line.rstrip(",") + "\n")
    if maps:
        out.append("\nMap data\n"
                   "  Natural Earth, https://www.naturalearthdata.com, land at 1:50 million and,\n"
                   "  for today's Brazil, the Czech Republic and Slovakia, admin-0 countries at\n"
                   "  1:50 million: public domain\n"
                   "  (https://www.naturalearthdata.com/about/terms-of-use/). Through the npm\n"
                   "  package world-atlas 2.0.2 by Mike Bostock, under the ISC licence:\n\n")
        isc = WORLD_ATLAS_ISC.splitlines(True)
        out.append("".join("    " + line if line.strip() else line for line in isc))
        out.append("\n\n  Rivers, lakes, historical areas, borders and places are our own.\n")
    if fonts:
        out.append("\nFonts used to draw historic scripts (from Debian's fonts-noto-core; Google\n"
                   "and the Noto project; SIL Open Font License 1.1. The fonts themselves are\n"
                   "not part of this program; only pictures of text set in them are)\n")
        for font in sorted(fonts):
            out.append(f"  {font:<40}{', '.join(sorted(fonts[font]))}\n")
    return "".join(out)


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit("usage: tools/foto/credits.py [--check]")
    text = credits_text(read_sources(SOURCES))
    if check:
        with open(CREDITS, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("CREDITS is not what content/obr/SOURCES gives: run tools/foto/credits.py")
        return
    with open(CREDITS, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
