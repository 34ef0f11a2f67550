"""A small data directory of a class, as the program leaves it: class lists,
the game log, the report (with games from before the log) and the tables."""
import os

HRY_HEADER = "hra,cas,pocitac,meno,ziak,trieda,tema,druh,pocet,spravne,chybne,znamka,chyby"
ODP_HEADER = "hra,polozka,text,spravne,odpoved"

# Names a pupil may type that must stay text everywhere.
HOSTILE = [
    "<script>alert(1)</script>",
    '"><img src=x onerror=alert(1)>',
    "=1+1",
    "@SUM(A1)",
    "-2",
    "+3",
]


def game_id(n):
    return "%032x" % (0xA000 + n)


# The items of topic 2-2 by number: their kind and lines as the bank holds
# them. Item 4 was in the bank when it was answered and has been removed since.
ITEMS = {
    1: ("s", ["Perikles|aténsky štátnik"]),
    2: ("s", ["Leonidas|sparťanský kráľ"]),
    3: ("t", ["Kedy bola bitka pri Maratóne?", "490 pred Kr.", "480 pred Kr.", "333 pred Kr."]),
    4: ("t", ["Kto napísal Iliadu?", "Homér", "Sokrates", "Platón"]),
}
REMOVED = {4}


def item_key(n):
    """The item's key as the program writes it into the log: FNV-1a of its
    lines as the bank holds them (CP1250, each ended by CR LF)."""
    h = 0xCBF29CE484222325
    for b in "".join(line + "\r\n" for line in ITEMS[n][1]).encode("cp1250"):
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def write_banks(root):
    """test.dat and spoj.dat holding topic 2-2's items but the removed ones;
    the pictures' and statements' banks empty."""
    for name, kind in (("test.dat", "t"), ("spoj.dat", "s"), ("spr.dat", "r"), ("obr.dat", "o")):
        lines = ["[2-1]", "Iné|iné" if kind == "s" else "1 Iné", "[2-2]"]
        for n, (k, record) in sorted(ITEMS.items()):
            if k == kind and n not in REMOVED:
                lines += record
        lines += ["[2-3]"]
        with open(os.path.join(root, name), "wb") as f:
            f.write(scramble("".join(line + "\r\n" for line in lines).encode("cp1250")))


def csv_field(text):
    if any(c in text for c in ',"') or text != text.strip():
        return '"' + text.replace('"', '""') + '"'
    return text


def fold(name):
    """The pupil's folded name, as the program writes it into the log."""
    table = str.maketrans("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "aacdeillnoorstuyzaacdeillnoorstuyz")
    return " ".join(sorted(name.translate(table).lower().split()))


def game_row(n, when, name, topic, kind, right, wrong, grade, cls="", mistakes=0, pc="ucebna-3"):
    fields = [game_id(n), when, pc, name, fold(name), cls, topic, kind, str(right + wrong), str(right),
              str(wrong), str(grade), str(mistakes)]
    return ",".join(csv_field(f) for f in fields) + "\r\n"


def answer_row(n, item, text, right, answer):
    return ",".join(csv_field(f) for f in [game_id(n), item_key(item), text, "1" if right else "0", answer]) + "\r\n"


def report_record(name, date, time, game, right, wrong, grade):
    lines = ["Meno: " + name.ljust(35) + "   Dátum: " + date.rjust(10) + "   Čas: " + time.rjust(5),
             "Hra: " + game,
             "Počet príkladov:  " + str(right + wrong).ljust(6) + "   Správne:  " + str(right).ljust(6) +
             "   Chybne:  " + str(wrong).ljust(8) + "   Známka:  " + str(grade),
             "=" * 75]
    return ("\r\n".join(lines) + "\r\n").encode("cp1250")


def scramble(data):
    return bytes(b ^ 0xA7 for b in data)


def tab_section(header, rows):
    rows = rows + [" |0|0|0"] * (10 - len(rows))
    return [header] + rows


# Games of the log: (number, time, name as typed, topic, kind, right, wrong, grade, class, mistakes)
GAMES = [
    (1, "2026-03-05T09:41:07+01:00", "jana novakova", "2-2", "s", 8, 2, 2, "7.A", 0),
    (2, "2026-03-06T10:02:00+01:00", "Nováková  Jana", "2-2", "s", 10, 0, 1, "7.A", 0),
    (3, "2026-03-07T11:15:30+01:00", "Jana Nováková", "2-2", "t", 2, 3, 4, "7.A", 0),
    (4, "2026-03-05T09:45:00+01:00", "Peter Horváth", "2-2", "s", 5, 5, 3, "7.A", 0),
    (5, "2026-03-09T08:00:00+01:00", "Peter Horváth", "2-2", "t", 5, 0, 1, "7.A", 1),
]

# Answers: (game, item, text, right, answer)
ANSWERS = [
    (1, 1, "Perikles", True, "aténsky štátnik"),
    (1, 2, "Leonidas", False, "Xerxes"),
    (2, 2, "Leonidas", True, "sparťanský kráľ"),
    (3, 3, "Kedy bola bitka pri Maratóne?", False, "480 pred Kr."),
    (3, 4, "Kto napísal Iliadu?", False, "<b>Sokrates</b>"),
    (4, 2, "Leonidas", False, "Xerxes"),
    (4, 1, "Perikles", False, ""),
    (5, 3, "Kedy bola bitka pri Maratóne?", True, "490 pred Kr."),
]


def make(root):
    """Writes the data directory into `root` (which exists)."""
    os.makedirs(os.path.join(root, "triedy"))
    with open(os.path.join(root, "triedy", "7.A.txt"), "w", encoding="utf-8") as f:
        f.write("# 7.A, školský rok 2025/2026\nJana Nováková\nPeter Horváth\n\nEva Malá\n")
    with open(os.path.join(root, "triedy", "zly.txt"), "wb") as f:
        f.write(b"\xff\xfe\x00binary")

    hry = HRY_HEADER + "\r\n"
    for g in GAMES:
        n, when, name, topic, kind, right, wrong, grade, cls, mistakes = g
        hry += game_row(n, when, name, topic, kind, right, wrong, grade, cls, mistakes)
    for i, name in enumerate(HOSTILE):
        hry += game_row(100 + i, "2026-03-10T12:00:%02d+01:00" % i, name, "1-1", "t", 3, 2, 3)
    # A line cut by a kill, one with a field too few, one with a bad date, and
    # one cut after the name.
    hry += game_row(50, "2026-03-11T08:00:00+01:00", "Jana Nováková", "2-2", "t", 5, 0, 1)[:40] + "\r\n"
    hry += ",".join([game_id(51), "2026-03-11T08:00:00+01:00", "pc", "Eva Malá"]) + "\r\n"
    hry += game_row(52, "2026-02-30T08:00:00+01:00", "Eva Malá", "2-2", "t", 5, 0, 1)
    hry += game_row(53, "2026-03-12T08:00:00+01:00", "Jana Nováková", "2-2", "t", 5, 0, 1)[:85] + "\r\n"
    with open(os.path.join(root, "hry.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(hry)

    odp = ODP_HEADER + "\r\n"
    for a in ANSWERS:
        odp += answer_row(*a)
    with open(os.path.join(root, "odpovede.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(odp)

    rep = b""
    # Game 1 is in the report too: the same game, once on the page.
    rep += report_record("jana novakova", "5.3.2026", "9:41", "Grécko - Spájačky", 8, 2, 2)
    # Before the log: two locales' dates, and one that cannot be read.
    rep += report_record("Jana Nováková", "1.10.2025", "9:05", "Rím - Test", 9, 1, 1)
    rep += report_record("JANA NOVÁKOVÁ", "10/02/2025", "1:30 PM", "Rím - Test", 5, 5, 3)
    rep += report_record("Peter Horváth", "2025-13-45", "10:00", "Rím - Obrázky", 4, 1, 2)
    # Cut by a power cut in an old version: two lines only.
    rep += report_record("Eva Malá", "3.10.2025", "9:00", "Rím - Test", 5, 0, 1)[:90]
    with open(os.path.join(root, "Vysledky.dat"), "wb") as f:
        f.write(rep)

    tab = []
    tab += tab_section("[2-2-s]", ["Nováková  Jana|10|0|1", "Peter Horváth|5|5|3", "jana novakova|8|2|2"])
    tab += tab_section("[2-3-t]", ["Jana Nováková|9|1|1"])
    text = "".join(line + "\r\n" for line in tab).encode("cp1250")
    with open(os.path.join(root, "tab.dat"), "wb") as f:
        f.write(scramble(text))
    write_banks(root)


# Histories of one item in a pupil's games of one topic and kind, oldest
# first (True: right), and whether it is an open mistake after them.
HISTORIES = [
    ([False], True),
    ([False, True], True),
    ([False, True, True], False),
    ([False, True, False, True], True),
    ([False, True, False, True, True], False),
    ([True, False], True),
]


def make_histories(root):
    """A data directory with one pupil's tests of topic 2-2: item 10 + i has
    the history HISTORIES[i]; item 4 (no longer in the bank) was answered
    wrong. The last game is a game of their mistakes."""
    for i, (history, _) in enumerate(HISTORIES):
        ITEMS.setdefault(10 + i, ("t", ["Otázka %d?" % (i + 1), "áno", "nie", "neviem"]))
    games = max(len(h) for h, _ in HISTORIES)
    hry = HRY_HEADER + "\r\n"
    odp = ODP_HEADER + "\r\n"
    for g in range(games):
        answers = [(10 + i, h[g]) for i, (h, _) in enumerate(HISTORIES) if g < len(h)]
        if g == 0:
            answers.append((4, False))
        right = sum(1 for _, r in answers if r)
        hry += game_row(200 + g, "2026-04-0%dT09:00:00+02:00" % (g + 1), "Ján Kováč", "2-2", "t", right,
                        len(answers) - right, 3, "7.B", 1 if g == games - 1 else 0)
        for n, r in answers:
            odp += answer_row(200 + g, n, ITEMS[n][1][0], r, ITEMS[n][1][1] if r else ITEMS[n][1][2])
    with open(os.path.join(root, "hry.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(hry)
    with open(os.path.join(root, "odpovede.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(odp)
    write_banks(root)


def read_tab(root):
    with open(os.path.join(root, "tab.dat"), "rb") as f:
        return scramble(f.read()).decode("cp1250").split("\r\n")[:-1]
