#include "Report.h"

#include "Cp1250.h"
#include "DataFiles.h"
#include "Os.h"
#include "Selection.h"
#include "Settings.h"

#include <vector>

std::string PadRight(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeft(std::string text, size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

namespace {

// The record's captions, written in UTF-8 here and kept in Windows-1250.
std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8).value_or(""); }

} // namespace

std::string ReportRecord(const std::string& paddedName, const std::string& date, const std::string& time,
                         int topicNo, int gameKind, int right, int wrong, int grade) {
    static const std::string kName = Cp("Meno: "), kDate = Cp("   Dátum: "), kTime = Cp("   Čas: "),
                             kGame = Cp("Hra: "), kTotal = Cp("Počet príkladov:  "),
                             kRight = Cp("   Správne:  "), kWrong = Cp("   Chybne:  "),
                             kGrade = Cp("   Známka:  ");
    const std::string eol = "\r\n";
    std::string record;
    record += kName + paddedName + kDate + date + kTime + time + eol;
    record += kGame + TopicTitle(topicNo) + KindSuffixOf(gameKind) + eol;
    record += kTotal + PadRight(std::to_string(right + wrong), 6) + kRight + PadRight(std::to_string(right), 6) +
              kWrong + PadRight(std::to_string(wrong), 8) + kGrade + std::to_string(grade) + eol;
    record += std::string(75, '=') + eol;
    return record;
}

namespace {

std::vector<std::string>& Queue() {
    static std::vector<std::string> records;
    return records;
}

} // namespace

void QueueReport(uint8_t grade, std::time_t now) {
    PlayerName = PadRight(PlayerName, kReportNameWidth);
    // The locale's formats come in UTF-8; the report is Windows-1250.
    auto local = [](const std::string& utf8) { return Utf8ToCp1250(utf8).value_or(utf8); };
    std::string date = PadLeft(local(os::ShortDateText(now)), 10);
    std::string time = PadLeft(local(os::ShortTimeText(now)), 5);
    Queue().push_back(ReportRecord(PlayerName, date, time, TopicNo, GameKind, RightCount, WrongCount, grade));
}

std::optional<std::string> AppendQueuedReports() {
    auto& queue = Queue();
    size_t done = 0;
    std::optional<std::string> err;
    for (; done < queue.size(); ++done)
        if ((err = os::AppendWhole(HdDir + "Vysledky.dat", queue[done]))) break;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(done));
    return err;
}

bool HasQueuedReports() { return !Queue().empty(); }

void ForgetQueuedReports() { Queue().clear(); }

std::optional<std::string> AppendReport(uint8_t grade, std::time_t now) {
    QueueReport(grade, now);
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) return lock.Error();
    return AppendQueuedReports();
}
