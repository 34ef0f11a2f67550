"""The overview page in a real browser (Debian's chromium, headless): it
loads with no console error and no policy violation, its script runs under
its own policy, and a click on a column's header sorts the table.

    python3 browser_test.py PATH-TO-orvalda-prehlad

Exits 77 (skipped) where chromium is not installed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import browser
import fixture

PREHLAD = None

# The names of the first column and the numbers of column `col` of the table
# whose header holds `title`, in the order shown.
COLUMN = """
(function(title, col) {
  const t = [...document.querySelectorAll('table.sortable')].find(t =>
      [...t.tHead.rows[0].cells].some(c => c.textContent.trim().startsWith(title)));
  return [...t.tBodies[0].rows].map(r => [r.cells[0].textContent, r.cells[col].textContent.trim()]);
})
"""

CLICK = """
(function(title, col) {
  const t = [...document.querySelectorAll('table.sortable')].find(t =>
      [...t.tHead.rows[0].cells].some(c => c.textContent.trim().startsWith(title)));
  t.querySelector('th[data-col="' + col + '"]').click();
  return t.querySelector('th[data-col="' + col + '"]').getAttribute('aria-sort');
})
"""


class InBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="orvalda-prehlad-browser-")
        data = os.path.join(cls.tmp, "data")
        os.makedirs(data)
        fixture.make(data)
        cls.page = os.path.join(cls.tmp, "prehlad.html")
        subprocess.run([PREHLAD, "--data", data, "--html", cls.page, "--no-open"], check=True,
                       capture_output=True, timeout=120)
        cls.browser = browser.Browser(browser.find_chromium())
        cls.session = cls.browser.open("file://" + cls.page)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def js(self, expression):
        return self.browser.evaluate(self.session, expression)

    def test_loads_without_errors_and_its_script_runs(self):
        # The script marks every sortable header focusable: it ran.
        self.assertGreater(self.js("document.querySelectorAll('th[data-col][tabindex]').length"), 0)
        # No hostile name became an element or ran: each shows as its text.
        self.assertEqual(self.js("document.querySelectorAll('main img, main script').length"), 0)
        for name in fixture.HOSTILE:
            self.assertTrue(self.js("document.body.textContent.includes(%s)" % json.dumps(name)), name)
        self.assertEqual(self.browser.errors(self.session), [])

    def test_column_sort(self):
        before = self.js(COLUMN + "('Žiak', 1)")
        self.assertEqual([r[0] for r in before[:3]], ["Eva Malá", "Jana Nováková", "Peter Horváth"])
        self.assertEqual(self.js(CLICK + "('Žiak', 1)"), "ascending")
        up = self.js(COLUMN + "('Žiak', 1)")
        games = [int(r[1]) for r in up if r[0] in ("Eva Malá", "Jana Nováková", "Peter Horváth")]
        self.assertEqual(games, [0, 3, 5])
        self.assertEqual(self.js(CLICK + "('Žiak', 1)"), "descending")
        down = self.js(COLUMN + "('Žiak', 1)")
        self.assertEqual([r[0] for r in down[:3]], ["Jana Nováková", "Peter Horváth", "Eva Malá"])
        # A date column sorts by the date, not by its text ("10. 3." after "5. 3.").
        self.assertEqual(self.js(CLICK + "('Žiak', 4)"), "ascending")
        dates = [r[1] for r in self.js(COLUMN + "('Žiak', 4)") if r[1]]
        self.assertEqual(dates[:2], ["7. 3. 2026 11:15", "9. 3. 2026 8:00"])
        self.assertEqual(self.browser.errors(self.session), [])


if __name__ == "__main__":
    PREHLAD = os.path.abspath(sys.argv.pop(1))
    if not browser.find_chromium():
        print("chromium is not installed: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
