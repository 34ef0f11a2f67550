#pragma once
// The report file Vysledky.dat in the data directory: four plain Windows-1250
// lines for every finished game, appended in the order the games ended.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

inline constexpr size_t kReportNameWidth = 35;

// The text blanks are added to so it is `width` long; a longer text stays whole.
std::string PadRight(std::string text, size_t width);
std::string PadLeft(std::string text, size_t width);

// The four lines of one record, each ended by CR LF.
std::string ReportRecord(const std::string& paddedName, const std::string& date, const std::string& time,
                         int topicNo, int gameKind, int right, int wrong, int grade);

// Appends the record of the game just finished (PlayerName, TopicNo,
// GameKind, RightCount, WrongCount and the grade given), dated now in the
// locale's short date and time formats. Pads PlayerName itself to 35
// characters. Creates Vysledky.dat when it is missing; returns the reason
// when it cannot be written.
std::optional<std::string> AppendReport(uint8_t grade, std::time_t now = std::time(nullptr));

// The same in two steps, for a caller that writes tab.dat under the same
// lock: QueueReport forms the record (and pads PlayerName);
// AppendQueuedReports, called with the data directory's lock held, appends
// every waiting record, each whole or not at all. A record that could not be
// appended waits for the next call.
void QueueReport(uint8_t grade, std::time_t now = std::time(nullptr));
std::optional<std::string> AppendQueuedReports();
bool HasQueuedReports();
void ForgetQueuedReports();
