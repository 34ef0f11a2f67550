"""orvalda-prehlad on a small data directory: the page read by an HTML
parser, the workbook read back by openpyxl, the CSV by Python's csv, hostile
names through all three, and forgetting a pupil.

    python3 overview_test.py PATH-TO-orvalda-prehlad
"""
import csv
import datetime
import hashlib
import base64
import html.parser
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import fixture

PREHLAD = None


def run(*args, env=None, stdin=None):
    e = dict(os.environ)
    e.update(env or {})
    return subprocess.run([PREHLAD, *args], capture_output=True, text=True, env=e, input=stdin, timeout=120)


class Page(html.parser.HTMLParser):
    """The parts of the page the tests look at: every element with its
    attributes, the text of every cell by table, and the text of every
    element by id."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.elements = []  # (tag, attrs)
        self.tables = []  # [[cell text, ...], ...] per table, with the section id it is in
        self.texts = []  # every piece of text
        self.scripts = []
        self.styles = []
        self.sections = []  # open <section> ids
        self.section_text = {}
        self._cell = None
        self._row = None
        self._in = None
        self.feed(text)
        self.close()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.elements.append((tag, attrs))
        if tag == "section":
            self.sections.append(a.get("id", ""))
        elif tag == "table":
            self.tables.append({"section": list(self.sections), "rows": []})
        elif tag == "tr":
            self._row = []
            self.tables[-1]["rows"].append(self._row)
        elif tag in ("td", "th") and self._row is not None:
            self._cell = {"text": "", "attrs": a}
            self._row.append(self._cell)
        elif tag in ("script", "style"):
            self._in = tag

    def handle_endtag(self, tag):
        if tag == "section":
            self.sections.pop()
        elif tag in ("td", "th"):
            self._cell = None
        elif tag in ("script", "style"):
            self._in = None

    def handle_data(self, data):
        if self._in == "script":
            self.scripts.append(data)
            return
        if self._in == "style":
            self.styles.append(data)
            return
        self.texts.append(data)
        if self._cell is not None:
            self._cell["text"] += data
        for s in self.sections:
            self.section_text[s] = self.section_text.get(s, "") + data

    def text(self):
        return "".join(self.texts)

    def row_of(self, first_cell, section_prefix="t-", header=None):
        """The rows (cell texts) whose first cell is `first_cell`, in tables
        whose header row holds `header`."""
        out = []
        for t in self.tables:
            heads = [c["text"] for r in t["rows"][:2] for c in r]
            if header is not None and header not in heads:
                continue
            for r in t["rows"]:
                if r and r[0]["text"].strip() == first_cell:
                    out.append(r)
        return out


class Overview(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="orvalda-prehlad-test-")
        cls.data = os.path.join(cls.tmp, "data")
        os.makedirs(cls.data)
        fixture.make(cls.data)
        cls.before = cls.snapshot(cls.data)
        cls.html = os.path.join(cls.tmp, "out.html")
        cls.xlsx = os.path.join(cls.tmp, "out.xlsx")
        cls.csv = os.path.join(cls.tmp, "out.csv")
        r = run("--data", cls.data, "--html", cls.html, "--xlsx", cls.xlsx, "--csv", cls.csv, "--no-open")
        cls.result = r
        with open(cls.html, encoding="utf-8") as f:
            cls.page_text = f.read()
        cls.page = Page(cls.page_text)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @staticmethod
    def snapshot(root):
        files = {}
        for d, _, names in os.walk(root):
            for n in names:
                p = os.path.join(d, n)
                with open(p, "rb") as f:
                    files[os.path.relpath(p, root)] = f.read()
        return files

    def test_run_and_nothing_written_into_the_data_directory(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertIn("zly.txt", self.result.stderr)  # the class list that is not one
        self.assertEqual(self.snapshot(self.data), self.before)

    def test_page_is_self_contained_under_its_policy(self):
        p = self.page
        policy = [dict(a)["content"] for t, a in p.elements
                  if t == "meta" and dict(a).get("http-equiv") == "Content-Security-Policy"]
        self.assertEqual(len(policy), 1)
        self.assertIn("default-src 'none'", policy[0])
        self.assertEqual(len(p.scripts), 1)
        self.assertEqual(len(p.styles), 1)
        # The policy names the page's own script and style by their hashes.
        for kind, body in (("script-src", p.scripts[0]), ("style-src", p.styles[0])):
            digest = base64.b64encode(hashlib.sha256(body.encode()).digest()).decode()
            self.assertIn(f"{kind} 'sha256-{digest}'", policy[0])
        for tag, attrs in p.elements:
            for name, value in attrs:
                self.assertFalse(name.startswith("on"), (tag, name))
                if name in ("src", "href", "action", "srcset"):
                    self.assertTrue(value.startswith("#") or value.startswith("data:"), (tag, name, value))
        self.assertNotIn("<img", self.page_text.replace("&lt;img", ""))
        self.assertIn('<html lang="sk">', self.page_text)

    def test_notes_at_the_top(self):
        notes = self.page_text[: self.page_text.index("<section")]
        self.assertIn("4 riadky záznamu hier", notes)
        self.assertIn("1 záznam v súbore Vysledky.dat sa nedalo prečítať", notes)
        self.assertIn("1 dátum v súbore Vysledky.dat sa nedalo prečítať", notes)
        self.assertIn("3 hry sú prevzaté zo súboru Vysledky.dat", notes)
        self.assertIn("zly.txt", notes)

    def test_class_grid_best_grade_and_games(self):
        rows = self.page.row_of("Jana Nováková", header="Žiak")
        grid = [r for r in rows if any(c["attrs"].get("class", "").startswith("g") for c in r[1:])]
        # Starovek: Grécko (Spájačky, Test), Rím (Test): the report's games count.
        heads = None
        for t in self.page.tables:
            if any(r and r[0]["text"] == "Jana Nováková" for r in t["rows"]) and len(t["rows"][0]) > 1 \
                    and t["rows"][0][1]["text"] == "Grécko":
                heads = t
        self.assertIsNotNone(heads)
        kinds = [c["text"] for c in heads["rows"][1]]
        self.assertEqual(kinds, ["Test", "Spájačky", "Test", "Obrázky"])
        jana = next(r for r in heads["rows"] if r and r[0]["text"] == "Jana Nováková")
        cells = [c["text"] for c in jana[1:]]
        self.assertEqual(cells, ["4 1×", "1 2×", "1 2×", ""])
        self.assertIn("g4", jana[1]["attrs"]["class"].split())
        self.assertIn("g1", jana[2]["attrs"]["class"].split())
        peter = next(r for r in heads["rows"] if r and r[0]["text"] == "Peter Horváth")
        self.assertEqual([c["text"] for c in peter[1:]], ["1 1×", "3 1×", "", "2 1×"])
        eva = next(r for r in heads["rows"] if r and r[0]["text"] == "Eva Malá")
        self.assertEqual([c["text"] for c in eva[1:]], ["", "", "", ""])
        self.assertTrue(grid)

    def test_pupil_games_aliases_and_last_wrong(self):
        sec = next(s for s, t in self.page.section_text.items() if s.startswith("z-") and t.startswith("Jana Nováková"))
        text = self.page.section_text[sec]
        self.assertIn("zapísané aj ako:", text)
        for typed in ("„jana novakova“", "„Nováková  Jana“", "„JANA NOVÁKOVÁ“"):
            self.assertIn(typed, text)
        tables = [t for t in self.page.tables if sec in t["section"]]
        games, wrong = tables[0]["rows"][1:], tables[1]["rows"][1:]
        self.assertEqual([[c["text"] for c in r[:7]] for r in games], [
            ["7. 3. 2026 11:15", "Grécko", "Test", "5", "2", "3", "4"],
            ["6. 3. 2026 10:02", "Grécko", "Spájačky", "10", "10", "0", "1"],
            ["5. 3. 2026 9:41", "Grécko", "Spájačky", "10", "8", "2", "2"],
            ["2. 10. 2025 13:30", "Rím", "Test", "10", "5", "5", "3"],
            ["1. 10. 2025 9:05", "Rím", "Test", "10", "9", "1", "1"],
        ])
        self.assertEqual(games[4][7]["text"], "zo súboru Vysledky.dat")
        # Leonidas was answered right once since: still open. The Iliad is no
        # longer in the bank: dropped.
        self.assertEqual([(r[0]["text"], r[2]["text"], r[3]["text"]) for r in wrong], [
            ("7. 3. 2026 11:15", "Kedy bola bitka pri Maratóne?", "480 pred Kr."),
            ("5. 3. 2026 9:41", "Leonidas", "Xerxes"),
        ])
        self.assertIn("Chyby na precvičenie", text)
        peter = next(s for s, t in self.page.section_text.items() if s.startswith("z-") and t.startswith("Peter Horváth"))
        peter_games = [t for t in self.page.tables if peter in t["section"]][0]["rows"][1:]
        self.assertEqual(peter_games[-1][0]["text"], "?")  # its report date could not be read

    def test_items_the_class_missed_most(self):
        rows = {r[0]["text"]: [c["text"] for c in r] for t in self.page.tables
                if t["rows"] and [c["text"] for c in t["rows"][0]][:2] == ["Otázka", "Odpovedí"]
                for r in t["rows"][1:]}
        self.assertEqual(rows["Leonidas"], ["Leonidas", "3", "2", "67 %", "Xerxes (2×)"])
        self.assertEqual(rows["Perikles"], ["Perikles", "2", "1", "50 %", "bez odpovede"])
        self.assertEqual(rows["Kto napísal Iliadu?"][1:4], ["1", "1", "100 %"])
        self.assertNotIn("aténsky štátnik", rows)

    def test_hostile_names_stay_text(self):
        book = self.workbook()
        games = book["Hry"]
        names_in_book = {}
        for row in games.iter_rows(min_row=2):
            names_in_book[row[1].value] = row[1]
        with open(self.csv, encoding="utf-8-sig", newline="") as f:
            csv_names = [r["ziak"] for r in csv.DictReader(f)]
        page_text = self.page.text()
        for name in fixture.HOSTILE:
            with self.subTest(name=name):
                self.assertIn(name, page_text)  # shown as the text it is
                cell = names_in_book[name]
                self.assertEqual(cell.data_type, "s")
                self.assertEqual(cell.value, name)
                expected = "'" + name if name[0] in "=+-@" else name
                self.assertIn(expected, csv_names)
        self.assertNotIn("<script>alert", self.page_text)
        self.assertNotIn("<img src=x", self.page_text)

    def workbook(self):
        import openpyxl
        return openpyxl.load_workbook(self.xlsx)

    def test_workbook_cells_and_types(self):
        book = self.workbook()
        self.assertEqual(book.sheetnames, ["Žiaci", "Hry", "Otázky"])
        games = book["Hry"]
        header = [c.value for c in games[1]]
        self.assertEqual(header[:10], ["Trieda", "Žiak", "Meno, ako bolo napísané", "Dátum", "Téma", "Druh",
                                       "Počet", "Správne", "Chybne", "Známka"])
        rows = [[c.value for c in r] for r in games.iter_rows(min_row=2)]
        jana = [r for r in rows if r[1] == "Jana Nováková"]
        self.assertEqual(len(jana), 5)
        first = next(r for r in jana if r[2] == "jana novakova")
        self.assertEqual(first[0], "7.A")
        self.assertEqual(first[3], datetime.datetime(2026, 3, 5, 9, 41))
        self.assertEqual(first[4:10], ["Grécko", "Spájačky", 10, 8, 2, 2])
        for r in rows:
            self.assertIsInstance(r[9], (int, float))
        undated = [r for r in rows if r[1] == "Peter Horváth" and r[12] == "Vysledky.dat"]
        self.assertEqual(len(undated), 1)
        self.assertIsNone(undated[0][3])

        pupils = [[c.value for c in r] for r in book["Žiaci"].iter_rows(min_row=2)]
        rim = next(r for r in pupils if r[1] == "Jana Nováková" and r[3] == "Rím")
        self.assertEqual(rim[4:8], ["Test", 2, 1, 2])
        self.assertEqual(rim[8], datetime.datetime(2025, 10, 2, 13, 30))
        self.assertTrue(any(r[1] == "Eva Malá" and r[5] == 0 for r in pupils))

        items = [[c.value for c in r] for r in book["Otázky"].iter_rows(min_row=2)]
        leonidas = next(r for r in items if r[3] == "Leonidas")
        self.assertEqual(leonidas[4:6], [3, 2])
        self.assertAlmostEqual(leonidas[6], 2 / 3)
        self.assertEqual(book["Otázky"].cell(row=2, column=7).number_format, "0 %")

    def test_csv_games(self):
        with open(self.csv, "rb") as f:
            self.assertTrue(f.read().startswith(b"\xef\xbb\xbf"))
        with open(self.csv, encoding="utf-8-sig", newline="") as f:
            rows = list(csv.DictReader(f))
        jana = [r for r in rows if r["ziak"] == "Jana Nováková"]
        self.assertEqual(sorted(r["datum"] for r in jana),
                         ["2025-10-01 09:05", "2025-10-02 13:30", "2026-03-05 09:41", "2026-03-06 10:02",
                          "2026-03-07 11:15"])
        self.assertEqual(len(rows), 5 + 3 + len(fixture.HOSTILE))

    def test_since_and_class(self):
        out = os.path.join(self.tmp, "since.csv")
        r = run("--data", self.data, "--csv", out, "--since", "2026-03-06", "--class", "7.a", "--no-open")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out, encoding="utf-8-sig", newline="") as f:
            rows = list(csv.DictReader(f))
        self.assertEqual(sorted((r["ziak"], r["datum"]) for r in rows), [
            ("Jana Nováková", "2026-03-06 10:02"), ("Jana Nováková", "2026-03-07 11:15"),
            ("Peter Horváth", "2026-03-09 08:00")])
        for bad, message in ((("--class", "9.C"), "Trieda „9.C“ sa nenašla"),
                             (("--since", "2026-02-30"), "RRRR-MM-DD")):
            with self.subTest(bad=bad):
                r = run("--data", self.data, "--csv", out, *bad, "--no-open")
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message, r.stderr)


class OpenMistakes(unittest.TestCase):
    """The pupil's open mistakes by the program's rule, and the games of
    their mistakes marked, on the page and in the workbook."""

    def test_histories(self):
        import openpyxl
        with tempfile.TemporaryDirectory(prefix="orvalda-prehlad-test-") as tmp:
            data = os.path.join(tmp, "data")
            os.makedirs(data)
            fixture.make_histories(data)
            html, xlsx = os.path.join(tmp, "out.html"), os.path.join(tmp, "out.xlsx")
            r = run("--data", data, "--html", html, "--xlsx", xlsx, "--no-open")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(html, encoding="utf-8") as f:
                page = Page(f.read())
            book = openpyxl.load_workbook(xlsx)
        sec = next(s for s, t in page.section_text.items() if s.startswith("z-") and t.startswith("Ján Kováč"))
        games, wrong = [t["rows"][1:] for t in page.tables if sec in t["section"]]
        listed = sorted(r[2]["text"] for r in wrong)
        expected = sorted("Otázka %d?" % (i + 1) for i, (_, open_) in enumerate(fixture.HISTORIES) if open_)
        self.assertEqual(listed, expected)
        for r in wrong:  # as last answered wrong
            self.assertEqual(r[3]["text"], "nie")
        # Only the newest game is one of the pupil's mistakes.
        self.assertEqual([g[7]["text"] for g in games], ["precvičovanie chýb"] + [""] * (len(games) - 1))
        rows = [[c.value for c in r] for r in book["Hry"].iter_rows(min_row=2)]
        self.assertEqual(sorted(r[10] or "" for r in rows), [""] * (len(rows) - 1) + ["áno"])
        newest = max((r for r in rows), key=lambda r: r[3])
        self.assertEqual(newest[10], "áno")


class Directories(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="orvalda-prehlad-test-")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_empty_directory(self):
        os.makedirs(os.path.join(self.tmp, "data"))
        out = os.path.join(self.tmp, "p.html")
        r = run("--data", os.path.join(self.tmp, "data"), "--html", out, "--no-open")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out, encoding="utf-8") as f:
            self.assertIn("Zatiaľ nie sú žiadne výsledky.", Page(f.read()).text())

    def test_unreadable_directory(self):
        missing = os.path.join(self.tmp, "nie-je")
        plain = os.path.join(self.tmp, "subor")
        open(plain, "w").close()
        for data in (missing, plain):
            with self.subTest(data=data):
                r = run("--data", data, "--html", os.path.join(self.tmp, "p.html"), "--no-open")
                self.assertEqual(r.returncode, 1)
                self.assertIn("sa nedá prečítať", r.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.tmp, "p.html")))

    def test_random_bytes_as_a_log(self):
        data = os.path.join(self.tmp, "data")
        os.makedirs(data)
        with open(os.path.join(data, "hry.csv"), "wb") as f:
            f.write(os.urandom(50 << 20))
        out = os.path.join(self.tmp, "p.html")
        r = run("--data", data, "--html", out, "--no-open")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out, encoding="utf-8") as f:
            page = Page(f.read()).text()
        self.assertRegex(page, r"\d+ riadk\w* záznamu hier \(hry.csv, odpovede.csv\) sa nedalo prečítať")
        self.assertIn("Zatiaľ nie sú žiadne výsledky.", page)

    def test_default_places_never_overwrite_and_open_the_page(self):
        data = os.path.join(self.tmp, "data")
        os.makedirs(data)
        fixture.make(data)
        config = os.path.join(self.tmp, "config")
        os.makedirs(config)
        with open(os.path.join(config, "ORVALDA.INI"), "w") as f:
            f.write(f"[KRO]\nCD={self.tmp}/cd\nHD={data}\n")
        opened = os.path.join(self.tmp, "opened.txt")
        viewer = os.path.join(self.tmp, "viewer.sh")
        with open(viewer, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{opened}"\n')
        os.chmod(viewer, 0o755)
        env = {"HOME": self.tmp, "XDG_CONFIG_HOME": config, "XDG_CONFIG_DIRS": "/nonexistent",
               "ORVALDA_PRINT_VIEWER": viewer}
        for _ in range(2):
            r = run(env=env)
            self.assertEqual(r.returncode, 0, r.stderr)
        made = sorted(os.listdir(os.path.join(self.tmp, "Documents", "Orvalda")))
        self.assertEqual(len(made), 4, made)
        self.assertEqual(sum(n.endswith(".html") for n in made), 2)
        self.assertEqual(sum(n.endswith(".xlsx") for n in made), 2)
        for _ in range(100):  # the viewer runs detached
            if os.path.exists(opened):
                with open(opened) as f:
                    if len(f.read().splitlines()) == 2:
                        break
            time.sleep(0.1)
        with open(opened) as f:
            shown = f.read().splitlines()
        self.assertEqual(sorted(os.path.basename(p) for p in shown), [n for n in made if n.endswith(".html")])


    def test_started_from_the_menu_without_a_data_directory(self):
        # No terminal to read an error in: the reason opens as a page.
        opened = os.path.join(self.tmp, "opened.txt")
        viewer = os.path.join(self.tmp, "viewer.sh")
        with open(viewer, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{opened}"\n')
        os.chmod(viewer, 0o755)
        env = {"HOME": self.tmp, "XDG_CONFIG_HOME": os.path.join(self.tmp, "nic"),
               "XDG_CONFIG_DIRS": "/nonexistent", "ORVALDA_PRINT_VIEWER": viewer}
        r = run(env=env)
        self.assertEqual(r.returncode, 1)
        self.assertIn("ORVALDA.INI", r.stderr)
        for _ in range(100):
            if os.path.exists(opened):
                break
            time.sleep(0.1)
        with open(opened) as f:
            page = f.read().strip()
        with open(page, encoding="utf-8") as f:
            text = Page(f.read()).text()
        self.assertIn("Prehľad sa nepodarilo vytvoriť.", text)
        self.assertIn("ORVALDA.INI", text)


class Forgetting(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="orvalda-prehlad-test-")
        self.data = os.path.join(self.tmp, "data")
        os.makedirs(self.data)
        fixture.make(self.data)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def read(self, name):
        with open(os.path.join(self.data, name), "rb") as f:
            return f.read()

    def test_confirmation_refused_changes_nothing(self):
        before = {n: self.read(n) for n in ("hry.csv", "odpovede.csv", "Vysledky.dat", "tab.dat")}
        r = run("--data", self.data, "--zabudni", "jana NOVÁKOVÁ", stdin="nie\n")
        self.assertEqual(r.returncode, 1)
        self.assertIn("Nič nebolo vymazané.", r.stdout)
        self.assertEqual({n: self.read(n) for n in before}, before)

    def test_forgets_every_row_of_the_pupil(self):
        hry_before = self.read("hry.csv").decode().splitlines(keepends=True)
        r = run("--data", self.data, "--zabudni", "jana NOVÁKOVÁ", stdin="áno\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("Vymazané: 3 hry (hry.csv), 5 odpovedí (odpovede.csv), 3 záznamy (Vysledky.dat), "
                      "3 riadky v tabuľkách (tab.dat) a 1 poškodený riadok záznamu hier.", r.stdout)
        self.assertIn("7.A.txt", r.stdout)  # the class list is the teacher's to change
        hry = self.read("hry.csv").decode()
        self.assertNotRegex(hry.lower(), "nov[aá]kov[aá]")
        # Every other line stays as it was, byte for byte.
        kept = [l for l in hry_before if not any(fixture.game_id(n) in l for n in (1, 2, 3))
                and "Nováková" not in l]
        self.assertEqual(hry, "".join(kept))
        odp = self.read("odpovede.csv").decode()
        for n in (1, 2, 3):
            self.assertNotIn(fixture.game_id(n), odp)
        self.assertIn(fixture.game_id(4), odp)
        rep = self.read("Vysledky.dat").decode("cp1250")
        self.assertNotRegex(rep.lower(), "nov[aá]kov[aá]")
        self.assertIn("Peter Horváth", rep)
        self.assertIn("Eva Malá", rep)  # a cut record of another pupil stays
        tab = fixture.read_tab(self.data)
        self.assertEqual(tab, fixture.tab_section("[2-2-s]", ["Peter Horváth|5|5|3"]) +
                         fixture.tab_section("[2-3-t]", []))
        # The overview then knows nothing of her but her place on the class list.
        out = os.path.join(self.tmp, "p.csv")
        self.assertEqual(run("--data", self.data, "--csv", out, "--no-open").returncode, 0)
        with open(out, encoding="utf-8-sig") as f:
            self.assertNotIn("Nováková", f.read())

    def test_nothing_to_forget(self):
        r = run("--data", self.data, "--zabudni", "Nikto Taký", "--ano")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("nič nebolo vymazané", r.stdout)
        r = run("--data", self.data, "--zabudni", "   ", "--ano")
        self.assertEqual(r.returncode, 1)
        self.assertIn("Zadajte meno žiaka.", r.stderr)


if __name__ == "__main__":
    PREHLAD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
