#include "ResultsStore.h"

#include "DataFiles.h"
#include "GameLog.h"
#include "Grades.h"
#include "ItemDraw.h"
#include "Report.h"
#include "Selection.h"
#include "Settings.h"

#include "Os.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <vector>

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool ParseByte(std::string_view s, uint8_t& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value > 255) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

bool IsBlankName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), IsBlankOrControl);
}

// Rule by rule: does `lower` rank above `upper`?
bool RanksAbove(const ResultRow& lower, const ResultRow& upper) {
    if (lower.Grade < upper.Grade) return true;
    if (upper.Grade == 0) return true;
    if (lower.Grade == upper.Grade && lower.Right > upper.Right) return true;
    return lower.Grade == upper.Grade && lower.Right == upper.Right && lower.Wrong < upper.Wrong;
}

} // namespace

ResultRow ParseRowLine(const std::string& line) {
    ResultRow row;
    size_t a = line.find('|');
    if (a == std::string::npos) return row;
    size_t b = line.find('|', a + 1);
    if (b == std::string::npos) return row;
    size_t c = line.find('|', b + 1);
    if (c == std::string::npos) return row;
    ResultRow parsed;
    parsed.Name = line.substr(0, std::min(a, kMaxNameInTable));
    std::string_view view(line);
    if (!ParseByte(view.substr(a + 1, b - a - 1), parsed.Right) ||
        !ParseByte(view.substr(b + 1, c - b - 1), parsed.Wrong) || !ParseByte(view.substr(c + 1), parsed.Grade))
        return row;
    if (IsBlankName(parsed.Name)) return row;
    // A named row without a real grade would rank above every result.
    if (parsed.Grade < 1 || parsed.Grade > 5) return row;
    return parsed;
}

std::string RowLine(const ResultRow& row) {
    return row.Name + "|" + std::to_string(row.Right) + "|" + std::to_string(row.Wrong) + "|" +
           std::to_string(row.Grade);
}

std::string TableName(const std::string& playerName) {
    auto first = std::find_if_not(playerName.begin(), playerName.end(), IsBlankOrControl);
    auto last = std::find_if_not(playerName.rbegin(), playerName.rend(), IsBlankOrControl).base();
    std::string name = first < last ? std::string(first, last) : std::string();
    if (name.size() > kMaxNameInTable) name.resize(kMaxNameInTable);
    for (char& ch : name) {
        if (ch == '[') ch = '(';
        else if (ch == '|') ch = '/';
        else if (IsBlankOrControl(ch)) ch = ' ';
    }
    return name;
}

namespace {

using Rows = std::array<ResultRow, 12>;

// This copy's table uses since its last good write of tab.dat.
std::vector<TableUse>& Uses() {
    static std::vector<TableUse> uses;
    return uses;
}

bool IsSectionEnd(const std::string& line) { return line.find('[') != std::string::npos; }

// Takes the first section headed `header` out of `lines` into rows 1..10
// (ten blank rows when there is none).
void TakeSectionFrom(LineList& lines, const std::string& header, Rows& rows) {
    for (size_t i = 1; i <= 10; ++i) rows[i] = ResultRow{};
    auto h = std::find(lines.begin(), lines.end(), header);
    if (h == lines.end()) return; // a new table
    auto e = std::find_if(h + 1, lines.end(), IsSectionEnd);
    // Only the first ten row lines make the table; a hand-edited section with
    // more has its extra lines dropped with it.
    size_t row = 1;
    for (auto it = h + 1; it != e && row <= 10; ++it, ++row) rows[row] = ParseRowLine(*it);
    lines.erase(h, e);
}

// Appends rows 1..10 as the section `header`. A section of that header that
// is still in the lines (put there by a write while the table was open) goes
// first, so a table is never in the lines twice.
void PutSectionInto(LineList& lines, const std::string& header, const Rows& rows) {
    for (auto h = std::find(lines.begin(), lines.end(), header); h != lines.end();
         h = std::find(lines.begin(), lines.end(), header))
        lines.erase(h, std::find_if(h + 1, lines.end(), IsSectionEnd));
    lines.push_back(header);
    for (size_t i = 1; i <= 10; ++i) lines.push_back(RowLine(rows[i]));
}

void RankLastRowOf(Rows& rows) {
    for (size_t n = 10; n >= 1; --n)
        if (RanksAbove(rows[n + 1], rows[n])) std::swap(rows[n], rows[n + 1]);
}

// The headers the program writes: every topic of every era, four kinds.
const std::vector<std::string>& KnownHeaders() {
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> h;
        for (int era = 1; era <= kEraCount; ++era)
            for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
                for (int kind = 1; kind <= 4; ++kind) h.push_back(ResultsHeader(era, topic, kind));
        return h;
    }();
    return headers;
}

bool IsKnownHeader(const std::string& line) {
    const auto& h = KnownHeaders();
    return std::find(h.begin(), h.end(), line) != h.end();
}

// tab.dat's lines as this copy should see them: the file afresh, with this
// copy's table uses entered. Nothing when the file is there but cannot be
// read; `clean` tells whether it read cleanly.
std::optional<LineList> FreshTabLines(TabFile& file, bool& clean) {
    clean = true;
    if (file.State == TabFile::Unreadable) return std::nullopt;
    LineList lines;
    if (file.State == TabFile::Read) {
        clean = TabTextIsClean(file.Bytes);
        lines = clean ? SplitLines(file.Bytes) : RecoverTabLines(file.Bytes);
    }
    for (const TableUse& use : Uses()) ApplyTableUse(lines, use);
    return lines;
}

// Keeps the damaged tab.dat's bytes beside it; the name used, or nothing.
std::optional<std::string> KeepDamaged(std::string bytes) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char date[32], clock[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    std::strftime(clock, sizeof clock, "%H%M%S", &tm);
    std::string name = std::string("tab.dat.poskodeny-") + date;
    if (os::PathExists(HdDir + name)) name += std::string("-") + clock;
    for (int n = 2; os::PathExists(HdDir + name) && n < 100; ++n)
        name = std::string("tab.dat.poskodeny-") + date + "-" + clock + "-" + std::to_string(n);
    ScrambleStream(bytes); // back to the bytes as they were on disk
    if (os::WriteFileAtomic(HdDir + name, bytes)) return std::nullopt;
    return name;
}

} // namespace

bool TabTextIsClean(std::string_view text) {
    if (text.empty()) return true;
    if (text.find('\0') != std::string_view::npos) return false;
    if (text.back() != '\n' && text.back() != '\r') return false; // cut off inside a line
    int rowsLeft = -1; // outside any section
    std::vector<std::string> headers;
    for (const std::string& line : SplitLines(text)) {
        if (IsKnownHeader(line)) {
            if (rowsLeft > 0) return false;
            if (std::find(headers.begin(), headers.end(), line) != headers.end()) return false; // twice
            headers.push_back(line);
            rowsLeft = 10;
            continue;
        }
        if (rowsLeft <= 0) return false;
        if (RowLine(ParseRowLine(line)) != line) return false;
        --rowsLeft;
    }
    return rowsLeft <= 0;
}

LineList RecoverTabLines(std::string_view text) {
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    LineList in = SplitLines(text), out;
    for (auto it = in.begin(); it != in.end();) {
        if (!IsKnownHeader(*it) || std::find(out.begin(), out.end(), *it) != out.end()) {
            ++it;
            continue;
        }
        Rows rows;
        auto e = std::find_if(it + 1, in.end(), IsSectionEnd);
        size_t row = 1;
        for (auto r = it + 1; r != e && row <= 10; ++r, ++row) rows[row] = ParseRowLine(*r);
        PutSectionInto(out, *it, rows);
        it = e;
    }
    return out;
}

void ApplyTableUse(LineList& lines, const TableUse& use) {
    Rows rows;
    TakeSectionFrom(lines, use.Header, rows);
    if (use.Result) {
        rows[11] = *use.Result;
        RankLastRowOf(rows);
    }
    PutSectionInto(lines, use.Header, rows);
}

SaveOutcome SaveResults() {
    SaveOutcome out;
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) {
        out.TabError = lock.Error();
        if (HasQueuedReports()) out.ReportError = lock.Error();
        if (HasQueuedGameLogs()) out.LogError = lock.Error();
        return out;
    }
    TabFile file = ReadTabFile();
    bool clean = true;
    std::optional<LineList> lines = FreshTabLines(file, clean);
    if (!lines) {
        // Writing over a table that cannot be read would lose the others' results.
        out.TabError = "cannot read " + HdDir + "tab.dat";
    } else {
        if (!clean) {
            if (auto kept = KeepDamaged(file.Bytes)) out.KeptDamaged = *kept;
            else out.TabError = "cannot keep the damaged " + HdDir + "tab.dat";
        }
        if (!out.TabError) out.TabError = WriteDataFile(HdDir + "tab.dat", *lines);
        if (!out.TabError) Uses().clear();
        TabData = std::move(*lines);
    }
    out.ReportError = AppendQueuedReports();
    out.LogError = AppendQueuedGameLogs();
    return out;
}

bool HasUnsavedResults() {
    return std::any_of(Uses().begin(), Uses().end(), [](const TableUse& u) { return u.Result.has_value(); });
}

void ForgetUnsavedResults() {
    Uses().clear();
    ForgetQueuedReports();
    ForgetQueuedGameLogs();
}

void TResultsStore::TakeSection() {
    NewResult.Name.clear();
    NewResult.Right = 0;
    NewResult.Wrong = 0;
    const std::string header = ResultsHeader(EraNo, TopicInEra, GameKind);

    // The table as it stands on disk now, with the results of other copies;
    // when it cannot be read, the table as this copy last knew it.
    {
        os::FileLock lock = LockDataDirectory();
        if (lock.Held()) {
            TabFile file = ReadTabFile();
            bool clean = true;
            if (auto lines = FreshTabLines(file, clean)) TabData = std::move(*lines);
        }
    }
    TakeSectionFrom(TabData, header, TableRows);
    Uses().push_back({header, std::nullopt});
}

void TResultsStore::PutSection() {
    PutSectionInto(TabData, ResultsHeader(EraNo, TopicInEra, GameKind), TableRows);
}

void TResultsStore::RankLastRow() { RankLastRowOf(TableRows); }

void TResultsStore::AddResult() {
    NewResult.Name = TableName(PlayerName);
    if (NewResult.Name.empty()) NewResult.Name = " ";
    NewResult.Right = RightCount;
    NewResult.Wrong = WrongCount;
    NewResult.Grade = GradeFor(RightCount, WrongCount).Grade;
    TableRows[11] = NewResult;
    RankLastRow();

    const std::string header = ResultsHeader(EraNo, TopicInEra, GameKind);
    if (Uses().empty() || Uses().back().Header != header || Uses().back().Result)
        Uses().push_back({header, std::nullopt});
    Uses().back().Result = NewResult;
    QueueFinishedGame(NewResult.Grade, !DrawFirst.empty());
    QueueReport(NewResult.Grade);
    // The result goes to tab.dat before the table shows it: a machine switched
    // off while the pupil looks at the table loses nothing.
    SaveOutcome saved = SaveResults();
    SaveError = saved.TabError;
    ReportError = saved.ReportError;
    LogError = saved.LogError;
    KeptDamaged = saved.KeptDamaged;
}

std::optional<std::string> TResultsStore::CloseTable() {
    PutSection();
    KeptDamaged.clear();
    // A result whose write failed is tried again now.
    if (!HasUnsavedResults() && !HasQueuedReports() && !HasQueuedGameLogs()) return std::nullopt;
    SaveOutcome saved = SaveResults();
    KeptDamaged = saved.KeptDamaged;
    LogError = saved.LogError;
    if (saved.TabError) return saved.TabError;
    return saved.ReportError;
}
