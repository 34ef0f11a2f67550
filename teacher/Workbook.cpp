/*
 * Turns the collected results into two exports: a three-sheet Excel workbook built with
 * libxlsxwriter, and a CSV string of single games. The workbook code walks the classes once and
 * fills the sheets side by side, each through a small cursor that remembers its next free row. The
 * library can only write to disk, so the file is closed, read back into memory and deleted with
 * its folder, in that order. The CSV is built straight in memory from the same data and shares no
 * state with the workbook.
 */
#include "Workbook.h"

#include "GameLog.h"
#include "Os.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace overview {

namespace {

// Excel holds at most 32767 characters in a cell; cut between two UTF-8
// characters, and control characters (which XML cannot carry) made blanks.
std::string CellText(std::string_view s) {
    // The limit counts bytes, and a UTF-8 character takes at least one, so 32000 bytes stay below
    // Excel's character limit.
    std::string out(s.substr(0, 32000));
    // Only a cut text loses its trailing continuation bytes here; the lead byte they leave behind
    // goes in the next step. A multi-byte character that ends exactly at the cut is dropped too.
    if (out.size() < s.size())
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
            out.pop_back();
    if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) {
        // Drop a lead byte left without its continuation.
        size_t lead = out.size() - 1;
        while (lead > 0 && (static_cast<unsigned char>(out[lead]) & 0xC0) == 0x80)
            --lead;
        unsigned char c = out[lead];
        // The lead byte tells how many bytes the character needs. A text cut after the first byte
        // of "č" (C4 8D) ends in C4: 2 needed, 1 present, so it goes. An uncut text ending in C4
        // 8D has both and stays whole.
        size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (out.size() - lead < need) out.resize(lead);
    }
    // Going byte by byte is enough, as the bytes of a multi-byte character are 0x80 or above and
    // never match.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

// A write cursor over one worksheet, which belongs to the workbook. The cell methods write into
// the current row and never move on, so the caller raises `row` once a row is complete; `row` is
// then also the number of rows used, header included.
struct Sheet {
    lxw_worksheet* ws;
    lxw_row_t row = 0;
    lxw_format* bold;

    // Columns are numbered in the order listed, and the code that fills the sheet uses those
    // numbers directly, so a column added or moved here must be changed there and in the
    // autofilter range too.
    void Header(std::initializer_list<std::pair<const char*, double>> columns) {
        lxw_col_t col = 0;
        for (const auto& [title, width] : columns) {
            worksheet_write_string(ws, 0, col, title, bold);
            worksheet_set_column(ws, col, col, width, nullptr);
            ++col;
        }
        worksheet_freeze_panes(ws, 1, 0);
        row = 1;
    }
    // Always a string cell: a name such as "=1+1" stays text.
    void Text(lxw_col_t col, std::string_view s) {
        // An empty text leaves the cell unwritten.
        if (!s.empty()) worksheet_write_string(ws, row, col, CellText(s).c_str(), nullptr);
    }
    void Number(lxw_col_t col, double v, lxw_format* f = nullptr) {
        worksheet_write_number(ws, row, col, v, f);
    }
    // An unknown date leaves the cell blank. A negative minute means that the time of day is
    // missing: the value is then set to midnight and shown with the day-only format, so that no
    // false 0:00 appears.
    void Date(lxw_col_t col, const When& w, lxw_format* withTime, lxw_format* dayOnly) {
        if (!w.Known()) return;
        lxw_datetime dt = {
            w.Year, w.Month, w.Day, w.Minute < 0 ? 0 : w.Hour, w.Minute < 0 ? 0 : w.Minute, 0};
        worksheet_write_datetime(ws, row, col, &dt, w.Minute < 0 ? dayOnly : withTime);
    }
};

std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

// The wrong answers to one question in a single cell, the most frequent first. Counts are negated
// so that a plain ascending sort puts the largest in front and orders ties by answer: "7" once and
// "8" three times give "8 (3×); 7".
std::string GivenText(const ItemStat& s) {
    std::vector<std::pair<int, std::string>> given;
    for (const auto& [answer, n] : s.WrongGiven)
        given.push_back({-n, answer});
    std::sort(given.begin(), given.end());
    std::string out;
    for (const auto& [n, answer] : given) {
        if (!out.empty()) out += "; ";
        out += answer.empty() ? "bez odpovede" : answer;
        if (-n > 1) out += " (" + std::to_string(-n) + "×)";
    }
    return out;
}

} // namespace

std::optional<std::string> WorkbookBytes(const Data& data, std::string& why) {
    // The library writes to a file: one in a private temporary folder, read
    // back and removed.
    std::string dir = os::Env("TMPDIR", "/tmp") + "/orvalda-prehlad-XXXXXX";
    // mkdtemp replaces the X's inside `dir` itself, so the file path can only be built after this
    // call.
    if (!::mkdtemp(dir.data())) {
        why = "Nedá sa vytvoriť dočasný priečinok.";
        return std::nullopt;
    }
    const std::string tmp = dir + "/zosit.xlsx";
    // With an error code remove_all does not throw, and a failed clean-up does not change the
    // result.
    std::error_code ec;
    lxw_workbook* wb = workbook_new(tmp.c_str());
    if (!wb) {
        std::filesystem::remove_all(dir, ec);
        why = "Zošit sa nedá vytvoriť.";
        return std::nullopt;
    }
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    format_set_bg_color(bold, 0xE3EBF3);
    // Excel stores a date as a plain number; only the cell format makes it show as a date.
    lxw_format* dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "d. m. yyyy h:mm");
    lxw_format* day = workbook_add_format(wb);
    format_set_num_format(day, "d. m. yyyy");
    lxw_format* percent = workbook_add_format(wb);
    format_set_num_format(percent, "0 %");
    lxw_format* decimal = workbook_add_format(wb);
    format_set_num_format(decimal, "0.0");

    Sheet pupils{workbook_add_worksheet(wb, "Žiaci"), 0, bold};
    pupils.Header({{"Trieda", 10},
                   {"Žiak", 24},
                   {"Zapísané aj ako", 24},
                   {"Téma", 30},
                   {"Druh", 11},
                   {"Hier", 7},
                   {"Najlepšia známka", 9},
                   {"Priemerná známka", 9},
                   {"Naposledy", 16}});
    Sheet games{workbook_add_worksheet(wb, "Hry"), 0, bold};
    games.Header({{"Trieda", 10},
                  {"Žiak", 24},
                  {"Meno, ako bolo napísané", 24},
                  {"Dátum", 16},
                  {"Téma", 30},
                  {"Druh", 11},
                  {"Počet", 7},
                  {"Správne", 8},
                  {"Chybne", 8},
                  {"Známka", 8},
                  {"Precvičovanie chýb", 10},
                  {"Počítač", 14},
                  {"Zdroj", 14}});
    Sheet items{workbook_add_worksheet(wb, "Otázky"), 0, bold};
    items.Header({{"Trieda", 10},
                  {"Téma", 30},
                  {"Druh", 11},
                  {"Otázka", 60},
                  {"Odpovedí", 9},
                  {"Chybne", 8},
                  {"Podiel chybných", 9},
                  {"Chybné odpovede", 50}});

    for (const Class& c : data.Classes) {
        const std::string cls = ClassTitle(c.Name);
        for (const Pupil& p : c.Pupils) {
            // One row for each topic and kind a pupil played, ordered by topic number, then kind.
            // The pointers refer into p.Games, and a list exists only once a game is in it, so it
            // is never empty below.
            std::map<std::pair<int, int>, std::vector<const Game*>> byTopic;
            for (const Game& g : p.Games)
                byTopic[{g.TopicNo, g.Kind}].push_back(&g);
            // A pupil without games still gets one row, with a count of 0 and no grades.
            if (byTopic.empty()) {
                pupils.Text(0, cls), pupils.Text(1, p.Name), pupils.Text(2, Joined(p.AlsoTyped));
                pupils.Number(5, 0);
                ++pupils.row;
            }
            for (const auto& [tk, list] : byTopic) {
                // The lowest number is the best grade, so the search starts from 5. Grades 2, 1
                // and 3 give best 1 and average 2.0.
                int best = 5;
                double sum = 0;
                for (const Game* g : list)
                    best = std::min(best, g->Grade), sum += g->Grade;
                pupils.Text(0, cls), pupils.Text(1, p.Name), pupils.Text(2, Joined(p.AlsoTyped));
                pupils.Text(3, TopicName(tk.first)), pupils.Text(4, KindName(tk.second));
                pupils.Number(5, double(list.size())), pupils.Number(6, best);
                pupils.Number(7, sum / list.size(), decimal);
                // Takes the last game in the order of p.Games without comparing dates, so that
                // order has to be oldest first.
                pupils.Date(8, list.back()->At, dateTime, day);
                ++pupils.row;
            }
            for (const Game& g : p.Games) {
                games.Text(0, cls), games.Text(1, p.Name), games.Text(2, g.Typed);
                games.Date(3, g.At, dateTime, day);
                games.Text(4, TopicName(g.TopicNo)), games.Text(5, KindName(g.Kind));
                games.Number(6, g.Count), games.Number(7, g.Right), games.Number(8, g.Wrong);
                games.Number(9, g.Grade);
                games.Text(10, g.Mistakes ? "áno" : "");
                games.Text(11, g.Computer);
                games.Text(12, g.FromReport ? "Vysledky.dat" : "hry.csv");
                ++games.row;
            }
        }
        for (const ItemStat& s : c.Items) {
            items.Text(0, cls), items.Text(1, TopicName(s.TopicNo)),
                items.Text(2, KindName(s.Kind));
            items.Text(3, s.Text);
            items.Number(4, s.Answered), items.Number(5, s.Wrong);
            // Stored as a fraction: 3 wrong out of 4 is 0.75, shown as 75 %.
            items.Number(6, double(s.Wrong) / s.Answered, percent);
            items.Text(7, GivenText(s));
            ++items.row;
        }
    }
    // `row` is the next free row, so the filter ends at row - 1; a sheet with only its header gets
    // none. The last columns count from zero: 8, 12 and 7 for 9, 13 and 8 columns.
    for (Sheet* s : {&pupils, &games, &items})
        if (s->row > 1)
            worksheet_autofilter(s->ws, 0, 0, s->row - 1, s == &pupils ? 8 : s == &games ? 12 : 7);

    // Closing writes the file and frees the workbook with its sheets and formats, so none of them
    // may be used after this.
    lxw_error err = workbook_close(wb);
    std::optional<std::string> bytes;
    if (err == LXW_NO_ERROR) bytes = os::ReadWholeFile(tmp);
    std::filesystem::remove_all(dir, ec);
    if (!bytes) why = std::string("Zošit sa nepodarilo zapísať (") + lxw_strerror(err) + ").";
    return bytes;
}

// The first character is checked before CsvField adds any quoting: "=1+1" becomes "'=1+1".
std::string CsvText(std::string_view text) {
    std::string s(text);
    if (!s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos)
        s.insert(0, "'");
    return CsvField(s);
}

std::string GamesCsv(const Data& data) {
    std::string out = "\xEF\xBB\xBF";
    // The column names must keep the order of the fields joined in the loop below.
    out += "trieda,ziak,meno,datum,tema,druh,pocet,spravne,chybne,znamka,chyby,pocitac,zdroj\r\n";
    for (const Class& c : data.Classes)
        for (const Pupil& p : c.Pupils)
            for (const Game& g : p.Games) {
                std::string date = g.At.Known() ? g.At.SortKey() : "";
                // Without a time of day only the first ten characters of the key are kept. The key
                // must be at least that long, as resize would pad a shorter one with zero bytes.
                if (g.At.Known() && g.At.Minute < 0) date.resize(10);
                out += CsvText(ClassTitle(c.Name)) + "," + CsvText(p.Name) + "," +
                       CsvText(g.Typed) + "," + date + "," + CsvText(TopicName(g.TopicNo)) + "," +
                       CsvText(KindName(g.Kind)) + "," + std::to_string(g.Count) + "," +
                       std::to_string(g.Right) + "," + std::to_string(g.Wrong) + "," +
                       std::to_string(g.Grade) + "," + (g.Mistakes ? "1" : "0") + "," +
                       CsvText(g.Computer) + "," + (g.FromReport ? "Vysledky.dat" : "hry.csv") +
                       "\r\n";
            }
    return out;
}

} // namespace overview
