/*
 * Renders the gathered Data as one HTML page that carries its own style and script. PageHtml
 * numbers the pupils, then writes the head, the links to classes, the notes and a section per
 * class; ClassSection calls the other Writer methods for the summary, the grids, the missed items
 * and the pupils, and they append to the shared string `out`. Names, questions and answers go
 * through Esc on the way. The page's policy admits the style and script by their hashes, so both
 * must be written byte for byte as they were hashed.
 */
#include "Page.h"

#include "Selection.h"
#include "Sha256.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace overview {

namespace {

// The page's whole style. The policy names its hash, so it must be written
// exactly as it stands here.
constexpr std::string_view kStyle = R"(
:root{--blue:#21598c;--ink:#1d2733;--line:#c9d3de;--soft:#eef3f8}
*{box-sizing:border-box}
body{margin:0;font:14px/1.4 "DejaVu Sans","Liberation Sans",Arial,sans-serif;color:var(--ink);background:#fff}
header.top{background:var(--blue);color:#fff;padding:14px 28px 12px}
header.top h1{margin:0;font-size:24px;font-weight:600}
header.top p{margin:4px 0 0;opacity:.9}
nav{padding:8px 28px;background:var(--soft);border-bottom:1px solid var(--line);position:sticky;top:0;z-index:2}
nav a{margin-right:14px;color:var(--blue);font-weight:600;text-decoration:none}
nav a:hover{text-decoration:underline}
main{padding:4px 28px 40px;max-width:1500px}
.notes{margin:14px 0;padding:10px 14px;border-left:4px solid #e0a100;background:#fff8e1}
.notes p{margin:2px 0}
.empty{margin:40px 0;font-size:20px;color:#55606d}
section.class{margin-top:26px}
h2{font-size:21px;color:var(--blue);border-bottom:2px solid var(--blue);padding-bottom:4px;margin:22px 0 10px}
h2 small,h3 small{font-weight:400;color:#55606d;font-size:14px}
h3{font-size:17px;margin:20px 0 8px}
h4{font-size:15px;margin:16px 0 6px}
table{border-collapse:collapse;margin:6px 0 12px;font-size:13px}
th,td{border:1px solid var(--line);padding:3px 7px;text-align:left;vertical-align:top}
thead th{background:var(--soft);font-weight:600}
th[data-col]{cursor:pointer;user-select:none;white-space:nowrap}
th[data-col]::after{content:" \2195";color:#8a97a6;font-weight:400}
th[aria-sort=ascending]::after{content:" \25B2";color:var(--blue)}
th[aria-sort=descending]::after{content:" \25BC";color:var(--blue)}
td.num,th.num{text-align:right;font-variant-numeric:tabular-nums}
.grid td{text-align:center;min-width:46px;white-space:nowrap}
.grid td,.grid tbody th{vertical-align:middle}
.grid th.topic{text-align:center;font-size:12px;max-width:180px;white-space:normal}
.grid td .n{font-size:11px;color:#3b4654}
.grid td b{font-size:14px}
.g1{background:#b9e4c0}.g2{background:#dcefb4}.g3{background:#fbeaa0}.g4{background:#f9cf9b}.g5{background:#f3a5a0}
.legend .sw{display:inline-block;padding:1px 8px;margin-right:4px;border:1px solid var(--line)}
.grid .first{border-left:2px solid #8ea2b8}
.pupil{border-top:1px solid var(--line);margin-top:18px;padding-top:4px}
.aka{margin:0 0 6px;color:#55606d}
.sum{margin:2px 0 8px}
svg.chart{width:100%;max-width:660px;height:auto;display:block;margin:4px 0 8px}
svg.bar{vertical-align:middle;margin-right:6px}
.muted{color:#6b7684}
a{color:var(--blue)}
@page{size:A4 landscape;margin:10mm}
@media print{
body{font-size:9pt;-webkit-print-color-adjust:exact;print-color-adjust:exact}
header.top{background:none;color:var(--ink);padding:0 0 6px;border-bottom:2px solid var(--blue)}
header.top h1{color:var(--blue);font-size:16pt}
nav{display:none}
main{padding:0;max-width:none}
table{font-size:8pt}
th,td{padding:1px 4px}
thead{display:table-header-group}
tr,svg.chart,.pupil>.head{break-inside:avoid}
h2,h3,h4{break-after:avoid}
section.class+section.class{break-before:page}
th[data-col]::after{content:none}
.grid td{min-width:0;padding:1px 2px}
.grid td b{font-size:8pt}
.grid td .n{font-size:6.5pt}
.grid th.kind{font-size:0;padding:1px 2px;text-align:center}
.grid th.kind::before{content:attr(data-short);font-size:7.5pt}
.grid th.topic{font-size:7pt}
.screen{display:none}
a{color:inherit;text-decoration:none}
}
@media screen{.print{display:none}}
)";

// Sorting by a click (or Enter) on a column's header: numbers by number, the
// rest by Slovak order, empty cells last either way.
constexpr std::string_view kScript = R"(
(function(){
function key(c,type){var v=c.hasAttribute('data-v')?c.getAttribute('data-v'):c.textContent.trim();
if(v==='')return null;return type==='num'?parseFloat(v):v;}
function sortBy(t,th){
var col=+th.getAttribute('data-col'),type=th.getAttribute('data-type');
var dir=th.getAttribute('aria-sort')==='ascending'?-1:1;
t.querySelectorAll('th[aria-sort]').forEach(function(h){h.removeAttribute('aria-sort');});
th.setAttribute('aria-sort',dir>0?'ascending':'descending');
var body=t.tBodies[0],rows=Array.prototype.slice.call(body.rows);
rows.sort(function(a,b){var x=key(a.cells[col],type),y=key(b.cells[col],type);
if(x===null)return y===null?0:1;if(y===null)return -1;
if(type==='num')return (x-y)*dir;if(type==='date')return (x<y?-1:x>y?1:0)*dir;
return x.localeCompare(y,'sk')*dir;});
rows.forEach(function(r){body.appendChild(r);});}
document.querySelectorAll('table.sortable').forEach(function(t){
t.querySelectorAll('th[data-col]').forEach(function(th){th.tabIndex=0;
th.addEventListener('click',function(){sortBy(t,th);});
th.addEventListener('keydown',function(e){if(e.key==='Enter'||e.key===' '){e.preventDefault();sortBy(t,th);}});});});
})();
)";

// Builds a source expression for the policy; the single quotes belong to its syntax. The browser
// hashes the exact bytes between the tags, so the newline that opens kStyle and kScript counts
// too.
std::string HashSource(std::string_view text) {
    auto digest = Sha256(text);
    return "'sha256-" + Base64(digest.data(), digest.size()) + "'";
}

std::string Esc(std::string_view s) {
    return HtmlEscape(s);
}

// A number with a point, for attributes and SVG.
std::string Dot(double v, int places) {
    char buf[32];
    // snprintf takes the decimal sign from the current C locale, so the output suits attributes as
    // long as that locale uses a point.
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}

// A number with the decimal comma, for reading.
std::string Decimal(double v, int places) {
    // Dot does the rounding and the point is then replaced, so 1.5 with one place reads "1,5".
    std::string s = Dot(v, places);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Slovak has three forms after a number: 1 hra, 2 to 4 hry, and hier for 0 and from 5 up. 22 takes
// the last form too.
std::string Plural(long n, const char* one, const char* few, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : n >= 2 && n <= 4 ? few : many);
}

std::string TopicKind(int topic, int kind) {
    return TopicName(topic) + " – " + KindName(kind);
}

// Kinds 1 to 4 give T, S, R and O, the letters that the printed legend in ClassSection explains;
// the two must agree.
std::string KindShort(int kind) {
    return kind >= 1 && kind <= 4 ? std::string(1, "TSRO"[kind - 1]) : "";
}

// Indexed by the grade itself, so 1 is green and 5 is red, and entry 0 fills the place before
// them. Grades must stay within 0 to 5.
constexpr const char* kDotColour[] = {"#888",    "#2e7d32", "#7cb342",
                                      "#e0a100", "#ef6c00", "#c62828"};

// Searches from the last era down and takes the first whose base lies below the topic. With a base
// of 7, topic 7 still belongs to an earlier era and topic 8 to this one. The result is 0 when no
// base is below it.
int EraOf(int topicNo) {
    for (int era = kEraCount; era >= 1; --era)
        if (topicNo > EraTopicBase[era]) return era;
    return 0;
}

// The cast comes before the division, so grades 1, 2 and 2 give 1.67 and not 1. An empty list
// gives 0 instead of dividing by zero.
double Average(const std::vector<Game>& games) {
    long sum = 0;
    for (const Game& g : games)
        sum += g.Grade;
    return games.empty() ? 0 : double(sum) / games.size();
}

// Holds the page while it grows. PageHtml must fill pupilId before a section is written, because
// looking up an unknown pupil would insert the number 0 and break the links.
struct Writer {
    std::string out;
    int nextPupil = 0;
    // Keyed by address, so two pupils with the same name get different anchors. The Data must
    // therefore not be copied or moved while the page is being written.
    std::map<const Pupil*, int> pupilId;

    // Appends the text as it is; a caller with text from the data has to pass it through Esc
    // first.
    Writer& operator<<(std::string_view s) {
        out += s;
        return *this;
    }

    void Notes(const Data& d) {
        // The lines are gathered before anything is written, so that a page without remarks gets
        // no empty box.
        std::vector<std::string> lines;
        const DataNotes& n = d.Notes;
        if (n.SkippedLogLines)
            lines.push_back(
                Plural(long(n.SkippedLogLines), "riadok", "riadky", "riadkov") +
                " záznamu hier (hry.csv, odpovede.csv) sa nedalo prečítať; sú vynechané.");
        if (n.BrokenReportRecords)
            lines.push_back(Plural(long(n.BrokenReportRecords), "záznam", "záznamy", "záznamov") +
                            " v súbore Vysledky.dat sa nedalo prečítať; sú vynechané.");
        if (n.UnreadReportDates)
            lines.push_back(
                Plural(long(n.UnreadReportDates), "dátum", "dátumy", "dátumov") +
                " v súbore Vysledky.dat sa nedalo prečítať; tieto hry sú uvedené bez dátumu.");
        if (n.ReportOnlyGames)
            lines.push_back(Plural(long(n.ReportOnlyGames), "hra je prevzatá", "hry sú prevzaté",
                                   "hier je prevzatých") +
                            " zo súboru Vysledky.dat (hrané pred zavedením záznamu hier); ich "
                            "odpovede nie sú známe.");
        // These are finished sentences with their reason and need no wording here, but they
        // contain file names and are escaped with the rest.
        for (const std::string& s : n.SkippedClassLists)
            lines.push_back(s);
        if (lines.empty()) return;
        *this << "<div class=\"notes\">";
        for (const std::string& l : lines)
            *this << "<p>" << Esc(l) << "</p>";
        *this << "</div>\n";
    }

    // Writes one grid cell; `first` marks the first column of a topic, which gets a thicker left
    // border.
    void GradeCell(const std::vector<const Game*>& games, bool first) {
        // The empty data-v is what the script reads as "no value", which it puts last in both
        // directions.
        if (games.empty()) {
            *this << (first ? "<td class=\"first\" data-v=\"\"></td>" : "<td data-v=\"\"></td>");
            return;
        }
        // Starts at the worst grade and is lowered by better ones.
        int best = 5;
        for (const Game* g : games)
            best = std::min(best, g->Grade);
        // The sort value puts the grade first and the number of games second: grade 2 gives 19997
        // for 3 games and 19995 for 5, so more games come ahead. Capping the count at 9999 keeps
        // grades apart, as the lowest value for grade 2 is 10001 and the highest for grade 1 is
        // 9999.
        const long n = long(games.size());
        *this << "<td class=\"g" << std::to_string(best) << (first ? " first" : "")
              << "\" data-v=\"" << std::to_string(best * 10000 - std::min(n, 9999L))
              << "\" title=\"najlepšia známka " << std::to_string(best) << ", "
              << Plural(n, "hra", "hry", "hier") << "\"><b>" << std::to_string(best)
              << "</b> <span class=\"n\">" << std::to_string(n) << "×</span></td>";
    }

    // The script uses data-col as the index of a cell in its row, so the headers and the cells
    // below must keep the same order and number.
    void ClassSummary(const Class& c) {
        *this << "<table class=\"sortable\"><thead><tr>"
                 "<th data-col=\"0\">Žiak</th>"
                 "<th data-col=\"1\" data-type=\"num\" class=\"num\">Hier</th>"
                 "<th data-col=\"2\" data-type=\"num\" class=\"num\">Priemerná známka</th>"
                 "<th data-col=\"3\" data-type=\"num\" class=\"num\">Najlepšia</th>"
                 "<th data-col=\"4\" data-type=\"date\">Naposledy</th>"
                 "</tr></thead><tbody>\n";
        for (const Pupil& p : c.Pupils) {
            *this << "<tr><th scope=\"row\"><a href=\"#z-" << std::to_string(pupilId[&p]) << "\">"
                  << Esc(p.Name) << "</a></th>";
            *this << "<td class=\"num\">" << std::to_string(p.Games.size()) << "</td>";
            // Three blank cells fill the row up to its five columns; without them the script would
            // find no cell to compare.
            if (p.Games.empty()) {
                *this << "<td data-v=\"\"></td><td data-v=\"\"></td><td data-v=\"\"></td></tr>\n";
                continue;
            }
            // Sorting uses two decimals while the cell shows one, so averages of 1.67 and 1.71,
            // both shown as 1,7, still sort apart.
            double avg = Average(p.Games);
            int best = 5;
            for (const Game& g : p.Games)
                best = std::min(best, g.Grade);
            // Load leaves Games oldest first, so the back is the latest. Undated games sort first,
            // so one stands here just when the pupil has no dated game.
            const When& last = p.Games.back().At;
            *this << "<td class=\"num\" data-v=\"" << Dot(avg, 2) << "\">" << Decimal(avg, 1)
                  << "</td>";
            *this << "<td class=\"num g" << std::to_string(best) << "\">" << std::to_string(best)
                  << "</td>";
            *this << "<td data-v=\"" << last.SortKey() << "\">" << Esc(last.Text())
                  << "</td></tr>\n";
        }
        *this << "</tbody></table>\n";
    }

    // Pupils × topics of one era: for each kind played, the best grade and
    // the number of games.
    void EraGrid(const Class& c, int era) {
        // The set is ordered by topic and then kind, so the kinds of a topic lie side by side, as
        // the merged topic headers need. A column exists once somebody in the class has played
        // that topic and kind.
        std::set<std::pair<int, int>> columns; // topic, kind
        for (const Pupil& p : c.Pupils)
            for (const Game& g : p.Games)
                if (EraOf(g.TopicNo) == era) columns.insert({g.TopicNo, g.Kind});
        // An era nobody has played gets neither a heading nor a table.
        if (columns.empty()) return;
        *this << "<h4>" << Esc(kEraNamesUtf8[era]) << "</h4>\n";
        *this << "<table class=\"grid sortable\"><thead><tr><th rowspan=\"2\" "
                 "data-col=\"0\">Žiak</th>";
        for (auto it = columns.begin(); it != columns.end();) {
            // Counts the kinds of this topic and then jumps over them: a topic played as kinds 1,
            // 2 and 4 gets one header spanning 3 columns.
            int topic = it->first, span = 0;
            for (auto j = it; j != columns.end() && j->first == topic; ++j)
                ++span;
            *this << "<th class=\"topic first\" colspan=\"" << std::to_string(span) << "\">"
                  << Esc(TopicName(topic)) << "</th>";
            std::advance(it, span);
        }
        *this << "</tr><tr>";
        // Column 0 is the pupil's name, whose header spans both header rows, so the kinds start at
        // 1. Topic numbers also start at 1, so lastTopic 0 differs from the first topic and gives
        // it the border.
        int col = 1, lastTopic = 0;
        for (const auto& [topic, kind] : columns) {
            // Printed, a kind is its letter, so that seven topics fit across A4.
            *this << "<th data-col=\"" << std::to_string(col++)
                  << "\" data-type=\"num\" class=\"kind" << (topic != lastTopic ? " first" : "")
                  << "\" data-short=\"" << Esc(KindShort(kind)) << "\" title=\""
                  << Esc(TopicKind(topic, kind)) << "\">" << Esc(KindName(kind)) << "</th>";
            lastTopic = topic;
        }
        *this << "</tr></thead><tbody>\n";
        for (const Pupil& p : c.Pupils) {
            *this << "<tr><th scope=\"row\"><a href=\"#z-" << std::to_string(pupilId[&p]) << "\">"
                  << Esc(p.Name) << "</a></th>";
            // Groups the pupil's games once, so that the cells can be filled by lookup instead of
            // searching the games again for each column.
            std::map<std::pair<int, int>, std::vector<const Game*>> games;
            for (const Game& g : p.Games)
                games[{g.TopicNo, g.Kind}].push_back(&g);
            int lastTopic = 0;
            for (const auto& tk : columns) {
                // For a pair the pupil has not played, the lookup makes an empty list and
                // GradeCell writes a blank cell, so rows keep the full number of columns.
                GradeCell(games[tk], tk.first != lastTopic);
                lastTopic = tk.first;
            }
            *this << "</tr>\n";
        }
        *this << "</tbody></table>\n";
    }

    // Takes a share from 0 to 1 and adds 0.5 to round to a whole pixel: 0.33 of 60 is 19.8 and
    // becomes 20. Sizes and colours are SVG attributes because the page's policy would block a
    // style attribute. The bar is hidden from screen readers, as the caller prints the percentage
    // beside it.
    void Bar(double share) {
        const int w = 60, filled = int(share * w + 0.5);
        *this << "<svg class=\"bar\" width=\"" << std::to_string(w)
              << "\" height=\"9\" aria-hidden=\"true\">"
              << "<rect width=\"" << std::to_string(w) << "\" height=\"9\" fill=\"#e3e8ee\"/>"
              << "<rect width=\"" << std::to_string(filled)
              << "\" height=\"9\" fill=\"#c62828\"/></svg>";
    }

    // What the class missed most, by topic and kind.
    void Missed(const Class& c) {
        // The map puts the groups in order of topic and kind.
        std::map<std::pair<int, int>, std::vector<const ItemStat*>> groups;
        for (const ItemStat& s : c.Items) {
            auto& g = groups[{s.TopicNo, s.Kind}];
            // Load has sorted Items with the most missed first, so the first ten to arrive in a
            // group are its ten worst.
            if (g.size() < 10) g.push_back(&s);
        }
        if (groups.empty()) return;
        *this << "<h3>Čo treba vysvetliť znova</h3>\n"
                 "<p class=\"muted\">Otázky, na ktoré trieda odpovedala najčastejšie chybne "
                 "(najviac desať "
                 "pri každej téme a druhu hry).</p>\n";
        for (const auto& [tk, items] : groups) {
            *this << "<h4>" << Esc(TopicKind(tk.first, tk.second)) << "</h4>\n";
            *this << "<table class=\"sortable\"><thead><tr>"
                     "<th data-col=\"0\">Otázka</th>"
                     "<th data-col=\"1\" data-type=\"num\" class=\"num\">Odpovedí</th>"
                     "<th data-col=\"2\" data-type=\"num\" class=\"num\">Chybne</th>"
                     "<th data-col=\"3\" data-type=\"num\">Podiel chybných</th>"
                     "<th>Chybné odpovede</th></tr></thead><tbody>\n";
            for (const ItemStat* s : items) {
                // Answered is at least 1, because Load creates an item when it counts an answer to
                // it. The cell is sorted by this share to four places and shows a rounded
                // percentage.
                const double share = double(s->Wrong) / s->Answered;
                *this << "<tr><td>" << Esc(s->Text) << "</td><td class=\"num\">"
                      << std::to_string(s->Answered) << "</td><td class=\"num\">"
                      << std::to_string(s->Wrong) << "</td><td data-v=\"" << Dot(share, 4) << "\">";
                Bar(share);
                *this << std::to_string(int(share * 100 + 0.5)) << " %</td><td>";
                // Counts are stored negative so that a plain sort of pairs puts the most frequent
                // answer first and equal counts in text order. Three times "A" and once "B" become
                // -3 and -1, and the sign is turned back for printing.
                std::vector<std::pair<int, std::string>> given;
                for (const auto& [answer, n] : s->WrongGiven)
                    given.push_back({-n, answer});
                std::sort(given.begin(), given.end());
                bool first = true;
                for (const auto& [n, answer] : given) {
                    if (!first) *this << "; ";
                    first = false;
                    // An empty answer is shown in words, since a blank between two semicolons
                    // would look like an error.
                    if (answer.empty())
                        *this << "<span class=\"muted\">bez odpovede</span>";
                    else
                        *this << Esc(answer);
                    // The number is left out for an answer given once.
                    if (-n > 1)
                        *this << " <span class=\"muted\">(" << std::to_string(-n) << "×)</span>";
                }
                *this << "</td></tr>\n";
            }
            *this << "</tbody></table>\n";
        }
    }

    // Grades over time, 1 at the top.
    void Chart(const Pupil& p) {
        // Games without a date have no place on a time line and are left out; they still appear in
        // the table below the chart.
        std::vector<const Game*> games;
        for (const Game& g : p.Games)
            if (g.At.Known()) games.push_back(&g);
        if (games.empty()) return;
        const double left = 34, right = 650, top = 12, bottom = 132;
        const size_t n = games.size();
        // Games are spaced evenly by their order, not by the days between them: three games stand
        // at 34, 342 and 650. A single game goes to the middle, 342, which also avoids dividing by
        // n - 1 = 0.
        auto x = [&](size_t i) {
            return n == 1 ? (left + right) / 2 : left + (right - left) * i / (n - 1);
        };
        // SVG counts y downwards, so the best grade has the smallest value: grade 1 lies at 12,
        // grade 3 at 72 and grade 5 at 132.
        auto y = [&](int grade) { return top + (bottom - top) * (grade - 1) / 4; };
        auto num = [](double v) { return Dot(v, 1); };
        *this << "<svg class=\"chart\" viewBox=\"0 0 660 162\" role=\"img\" aria-label=\"Známky v "
                 "čase\">";
        for (int grade = 1; grade <= 5; ++grade)
            *this << "<line x1=\"" << num(left) << "\" x2=\"" << num(right) << "\" y1=\""
                  << num(y(grade)) << "\" y2=\"" << num(y(grade))
                  << "\" stroke=\"#dde3ea\"/><text x=\"" << num(left - 10) << "\" y=\""
                  << num(y(grade) + 4)
                  << "\" font-size=\"11\" text-anchor=\"end\" fill=\"#55606d\">"
                  << std::to_string(grade) << "</text>";
        // A line needs two points; a single game is shown by its dot alone.
        if (n > 1) {
            *this << "<polyline fill=\"none\" stroke=\"#8a97a6\" stroke-width=\"1.2\" points=\"";
            for (size_t i = 0; i < n; ++i)
                *this << num(x(i)) << "," << num(y(games[i]->Grade)) << " ";
            *this << "\"/>";
        }
        // Drawn after the line so that the dots lie on top of it. The title element inside a dot
        // is shown by browsers as a tooltip.
        for (size_t i = 0; i < n; ++i)
            *this << "<circle cx=\"" << num(x(i)) << "\" cy=\"" << num(y(games[i]->Grade))
                  << "\" r=\"3.2\" fill=\"" << kDotColour[games[i]->Grade] << "\"><title>"
                  << Esc(games[i]->At.Text()) << ": "
                  << Esc(TopicKind(games[i]->TopicNo, games[i]->Kind)) << ", známka "
                  << std::to_string(games[i]->Grade) << "</title></circle>";
        *this << "<text x=\"" << num(left) << "\" y=\"154\" font-size=\"11\" fill=\"#55606d\">"
              << Esc(games.front()->At.Text()) << "</text>";
        // With one game the left label already carries its date, so a second one would repeat it.
        if (n > 1)
            *this << "<text x=\"" << num(right)
                  << "\" y=\"154\" font-size=\"11\" text-anchor=\"end\" fill=\"#55606d\">"
                  << Esc(games.back()->At.Text()) << "</text>";
        *this << "</svg>\n";
    }

    // The id z-N is the target of the pupil links in ClassSummary and EraGrid, which take N from
    // the same map. The div opened here has to be closed on both paths below, after the message
    // for no games or after the chart.
    void PupilSection(const Pupil& p) {
        // The head (name, other spellings, summary, chart) stays on one printed page.
        *this << "<section class=\"pupil\" id=\"z-" << std::to_string(pupilId[&p])
              << "\"><div class=\"head\"><h3>" << Esc(p.Name) << " <small>"
              << Esc(ClassTitle(p.Class)) << "</small></h3>\n";
        if (!p.AlsoTyped.empty()) {
            *this << "<p class=\"aka\">zapísané aj ako: ";
            for (size_t i = 0; i < p.AlsoTyped.size(); ++i)
                *this << (i ? ", " : "") << "„" << Esc(p.AlsoTyped[i]) << "“";
            *this << "</p>\n";
        }
        if (p.Games.empty()) {
            *this << "<p class=\"muted\">Zatiaľ bez odohranej hry.</p></div></section>\n";
            // Both the div and the section have been closed by now. Nothing further follows for
            // this pupil, as open mistakes come from logged games.
            return;
        }
        *this << "<p class=\"sum\">" << Plural(long(p.Games.size()), "hra", "hry", "hier")
              << ", priemerná známka " << Decimal(Average(p.Games), 1) << "</p>\n";
        Chart(p);
        *this << "</div>\n<table class=\"sortable\"><thead><tr>"
                 "<th data-col=\"0\" data-type=\"date\">Dátum</th>"
                 "<th data-col=\"1\">Téma</th>"
                 "<th data-col=\"2\">Druh</th>"
                 "<th data-col=\"3\" data-type=\"num\" class=\"num\">Počet</th>"
                 "<th data-col=\"4\" data-type=\"num\" class=\"num\">Správne</th>"
                 "<th data-col=\"5\" data-type=\"num\" class=\"num\">Chybne</th>"
                 "<th data-col=\"6\" data-type=\"num\" class=\"num\">Známka</th>"
                 "<th>Poznámka</th></tr></thead><tbody>\n";
        // Walks the games backwards, so the table opens with the newest while the chart runs from
        // the oldest.
        for (auto it = p.Games.rbegin(); it != p.Games.rend(); ++it) {
            // The last column names one thing at most, and a game of practising mistakes is named
            // before a game taken from the report.
            const Game& g = *it;
            *this << "<tr><td data-v=\"" << g.At.SortKey() << "\">" << Esc(g.At.Text())
                  << "</td><td>" << Esc(TopicName(g.TopicNo)) << "</td><td>"
                  << Esc(KindName(g.Kind)) << "</td><td class=\"num\">" << std::to_string(g.Count)
                  << "</td><td class=\"num\">" << std::to_string(g.Right)
                  << "</td><td class=\"num\">" << std::to_string(g.Wrong)
                  << "</td><td class=\"num g" << std::to_string(g.Grade) << "\">"
                  << std::to_string(g.Grade) << "</td><td class=\"muted\">"
                  << (g.Mistakes     ? "precvičovanie chýb"
                      : g.FromReport ? "zo súboru Vysledky.dat"
                                     : "")
                  << "</td></tr>\n";
        }
        *this << "</tbody></table>\n";

        // The open mistakes, the latest wrong first.
        if (p.Open.empty()) {
            *this << "</section>\n";
            // The section's end tag is already written here; the path with mistakes writes it
            // after its table.
            return;
        }
        *this << "<h4>Chyby na precvičenie</h4>\n<p class=\"muted\">Otázky zodpovedané chybne, "
                 "ktoré žiak odvtedy nezodpovedal správne v dvoch ďalších hrách.</p>\n"
                 "<table class=\"sortable\"><thead><tr>"
                 "<th data-col=\"0\" data-type=\"date\">Dátum</th>"
                 "<th data-col=\"1\">Téma a druh</th>"
                 "<th data-col=\"2\">Otázka</th>"
                 "<th data-col=\"3\">Odpoveď žiaka</th></tr></thead><tbody>\n";
        for (const OpenMistake& m : p.Open)
            *this << "<tr><td data-v=\"" << m.At.SortKey() << "\">" << Esc(m.At.Text())
                  << "</td><td>" << Esc(TopicKind(m.TopicNo, m.Kind)) << "</td><td>" << Esc(m.Text)
                  << "</td><td>"
                  << (m.Given.empty() ? std::string("<span class=\"muted\">bez odpovede</span>")
                                      : Esc(m.Given))
                  << "</td></tr>\n";
        *this << "</tbody></table>\n</section>\n";
    }

    // Writes a whole class. The index must be the one used in the navigation, whose links point to
    // t-N.
    void ClassSection(const Class& c, int index) {
        // Counts the games left after the date filter, while the heading's number of pupils
        // includes those without a game.
        long games = 0;
        for (const Pupil& p : c.Pupils)
            games += long(p.Games.size());
        *this << "<section class=\"class\" id=\"t-" << std::to_string(index) << "\"><h2>"
              << (c.Name.empty() ? std::string("Bez triedy") : "Trieda " + Esc(c.Name))
              << " <small>" << Plural(long(c.Pupils.size()), "žiak", "žiaci", "žiakov") << ", "
              << Plural(games, "hra", "hry", "hier") << "</small></h2>\n";
        ClassSummary(c);
        *this << "<h3>Najlepšia známka a počet hier podľa tém</h3>\n"
                 "<p class=\"legend\">Známka: <span class=\"sw g1\">1</span><span class=\"sw "
                 "g2\">2</span>"
                 "<span class=\"sw g3\">3</span><span class=\"sw g4\">4</span><span class=\"sw "
                 "g5\">5</span>"
                 " <span class=\"muted screen\">(v bunke najlepšia známka a počet hier; stĺpce sa "
                 "triedia kliknutím na hlavičku)</span><span class=\"muted print\">(v bunke "
                 "najlepšia známka a počet hier; T test, S spájačky, R správnosť, O "
                 "obrázky)</span></p>\n";
        // Runs through all eras; EraGrid leaves out those without games.
        for (int era = 1; era <= kEraCount; ++era)
            EraGrid(c, era);
        Missed(c);
        for (const Pupil& p : c.Pupils)
            PupilSection(p);
        *this << "</section>\n";
    }
};

std::string DateTimeText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    // tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 126 print as "3. 2026".
    // The minutes alone are padded, in the same form as When::Text.
    std::snprintf(buf, sizeof buf, "%d. %d. %d %d:%02d", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
    return buf;
}

} // namespace

// Makes text fit for both element content and quoted attributes, hence the two kinds of quotes.
// The input is read once, so the & of an entity just written is not escaped again; text that was
// already escaped, however, would be escaped twice.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            // Control bytes, including tabs and line breaks, become spaces. The cast matters where
            // char is signed: bytes of UTF-8 letters such as "č" would be negative there, count as
            // below 0x20 and be blanked.
            out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
        }
    }
    return out;
}

// Forbids loading by default and then admits the one style, the one script and data: images, which
// the empty icon in kHead needs. A second script or style block, or a style attribute, would be
// refused by the browser unless the policy changed too. The string is built on the first call and
// kept.
std::string PagePolicy() {
    static const std::string policy = "default-src 'none'; style-src " + HashSource(kStyle) +
                                      "; script-src " + HashSource(kScript) +
                                      "; img-src data:; base-uri 'none'; form-action 'none'";
    return policy;
}

namespace {

// kStyle goes between the tags with nothing added, since even a space would change its hash. The
// text ends inside an open body, which both page functions close themselves.
const std::string kHead =
    "<!DOCTYPE html>\n<html lang=\"sk\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
    PagePolicy() +
    "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Orvalda Kronela – výsledky triedy</title>\n<link rel=\"icon\" href=\"data:,\">\n"
    "<style>" +
    std::string(kStyle) + "</style>\n</head>\n<body>\n";

} // namespace

// Builds a complete page for the case when there is no overview to show. The message is taken as
// plain text and escaped here, so it must not be passed in as markup. There is no table and
// therefore no script.
std::string ProblemPageHtml(const std::string& message, std::time_t made) {
    return kHead + "<header class=\"top\"><h1>Orvalda Kronela – výsledky triedy</h1><p>Vytvorené " +
           Esc(DateTimeText(made)) + "</p></header>\n<main>\n<div class=\"notes\"><p>" +
           "Prehľad sa nepodarilo vytvoriť.</p><p>" + Esc(message) +
           "</p></div>\n</main>\n</body>\n</html>\n";
}

// Puts the page together from top to bottom. Data must be in the order Load gives it, because the
// sections rely on games being oldest first and items most missed first.
std::string PageHtml(const Data& data, const PageOptions& options) {
    Writer w;
    // Sets aside 1 MB at the start, so that the many small appends seldom have to move the text.
    w.out.reserve(1 << 20);
    // Numbers pupils across all classes before any output, since the summary links to sections
    // written later. Counting starts at 1, so 0 does not occur as a real number.
    for (const Class& c : data.Classes)
        for (const Pupil& p : c.Pupils)
            w.pupilId[&p] = ++w.nextPupil;

    w << kHead << "<header class=\"top\"><h1>Orvalda Kronela – výsledky triedy</h1><p>";
    // The line is put together as plain text and escaped once as a whole, including the class
    // filter and the directory.
    std::string scope = "Vytvorené " + DateTimeText(options.Made);
    if (!options.ClassFilter.empty()) scope += " · trieda " + options.ClassFilter;
    if (!options.SinceText.empty()) scope += " · hry od " + options.SinceText;
    scope += " · dátový priečinok " + data.DataDir;
    w << Esc(scope) << "</p></header>\n";
    // The links are written under the same condition as the sections they lead to, so a page
    // without games has no dead ones.
    if (!data.Empty() && data.Classes.size() > 0) {
        w << "<nav>";
        // Numbered in the same order as the loop over the sections below; changing one without the
        // other would make the links lead to the wrong class.
        int i = 0;
        for (const Class& c : data.Classes)
            w << "<a href=\"#t-" << std::to_string(++i) << "\">" << Esc(ClassTitle(c.Name))
              << "</a>";
        w << "</nav>\n";
    }
    w << "<main>\n";
    // Comes before the test for an empty page, so skipped rows or lists are reported there too,
    // where they may explain why nothing is shown.
    w.Notes(data);
    if (data.Empty()) {
        w << "<p class=\"empty\">Zatiaľ nie sú žiadne výsledky.</p>\n";
    } else {
        int i = 0;
        for (const Class& c : data.Classes)
            w.ClassSection(c, ++i);
    }
    // The script stands at the end of the body because it looks for the tables as soon as it runs.
    // Like the style, it is inserted without additions to keep its hash.
    w << "</main>\n<script>" << kScript << "</script>\n</body>\n</html>\n";
    // A member of a local object is not moved on return by itself, so without std::move the whole
    // page would be copied.
    return std::move(w.out);
}

} // namespace overview
