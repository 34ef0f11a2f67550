#include "ResultsStore.h"

#include "DataFiles.h"
#include "Grades.h"
#include "Report.h"
#include "Selection.h"

#include <algorithm>
#include <charconv>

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

void TResultsStore::TakeSection() {
    NewResult.Name.clear();
    NewResult.Right = 0;
    NewResult.Wrong = 0;
    for (size_t i = 1; i <= 10; ++i) TableRows[i] = ResultRow{};
    resultEntered_ = false;

    const std::string header = ResultsHeader(EraNo, TopicInEra, GameKind);
    auto h = std::find(TabData.begin(), TabData.end(), header);
    if (h == TabData.end()) return; // a new table
    auto e = std::find_if(h + 1, TabData.end(),
                          [](const std::string& line) { return line.find('[') != std::string::npos; });
    // Only the first ten row lines make the table; a hand-edited section with
    // more has its extra lines dropped with it.
    size_t row = 1;
    for (auto it = h + 1; it != e && row <= 10; ++it, ++row) TableRows[row] = ParseRowLine(*it);
    TabData.erase(h, e);
}

void TResultsStore::PutSection() {
    TabData.push_back(ResultsHeader(EraNo, TopicInEra, GameKind));
    for (size_t i = 1; i <= 10; ++i) TabData.push_back(RowLine(TableRows[i]));
}

void TResultsStore::RankLastRow() {
    for (size_t n = 10; n >= 1; --n)
        if (RanksAbove(TableRows[n + 1], TableRows[n])) std::swap(TableRows[n], TableRows[n + 1]);
}

void TResultsStore::AddResult() {
    NewResult.Name = TableName(PlayerName);
    if (NewResult.Name.empty()) NewResult.Name = " ";
    NewResult.Right = RightCount;
    NewResult.Wrong = WrongCount;
    NewResult.Grade = GradeFor(RightCount, WrongCount).Grade;
    TableRows[11] = NewResult;
    RankLastRow();
    resultEntered_ = true;
    ReportError = AppendReport(NewResult.Grade);
}

std::optional<std::string> TResultsStore::CloseTable() {
    PutSection();
    if (!resultEntered_) return std::nullopt;
    resultEntered_ = false;
    return SaveTabData();
}
