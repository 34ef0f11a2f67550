/*
 * Merges the game log, the answer log, the report Vysledky.dat and the class lists into one Pupil
 * per folded name, then groups pupils into classes. Load does this in a fixed order: logged games,
 * their answers, report records matched against the logged games, class lists, and then filtering,
 * sorting and statistics. Until the report is matched, games are referred to by their index in a
 * pupil's Games, so that vector may be appended to but not sorted or shortened before then.
 */
#include "Overview.h"

#include "ClassLists.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "GameLog.h"
#include "ItemDraw.h"
#include "OpenMistakes.h"
#include "Os.h"
#include "PupilName.h"
#include "ReportReader.h"
#include "Selection.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace overview {

namespace {

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Turns the log's kind letter into the number 1 to 4 used in Game::Kind. The 0 for other letters
// makes Load count the row as skipped.
int KindOfLetter(char letter) {
    switch (letter) {
    case 't':
        return 1;
    case 's':
        return 2;
    case 'r':
        return 3;
    case 'o':
        return 4;
    }
    return 0;
}

// "3-2" -> the topic over all eras; 0 when it is none.
int TopicOfLog(const std::string& tema) {
    size_t dash = tema.find('-');
    if (dash == std::string::npos) return 0;
    // atoi gives 0 for text that does not start with a number, so "x-2" asks TopicNumber about era
    // 0, topic 2.
    int era = std::atoi(tema.substr(0, dash).c_str()),
        topic = std::atoi(tema.substr(dash + 1).c_str());
    return TopicNumber(era, topic);
}

// The keys of the items a topic's section holds now for a kind, read from
// the data directory's banks; none when a bank cannot be read.
class BankKeys {
  public:
    explicit BankKeys(const std::string& dataDir) {
        // The files stand in the order of the kinds, so the bank of a kind is banks_[kind - 1]:
        // kind 2 reads spoj.dat.
        static const char* const kFiles[] = {"test.dat", "spoj.dat", "spr.dat", "obr.dat"};
        for (int k = 0; k < 4; ++k)
            banks_[k] = ReadDataFile(dataDir + kFiles[k]);
    }
    const std::unordered_set<std::string>& Of(int topicNo, int kind) {
        // An empty set is cached even for a bad kind or an unread bank, so there is something to
        // return by reference. Map nodes do not move, so references handed out earlier survive
        // later calls.
        auto [it, fresh] = cache_.try_emplace({topicNo, kind});
        if (!fresh || kind < 1 || kind > 4 || !banks_[kind - 1]) return it->second;
        // A topic number is turned back into era and topic by trying the pairs until TopicNumber
        // gives the same number.
        for (int era = 1; era <= kEraCount; ++era)
            for (int t = 1; t <= EraTopicCount[era]; ++t)
                if (TopicNumber(era, t) == topicNo)
                    if (auto section = FindSection(*banks_[kind - 1], era, t))
                        for (const BankItem& item : BankItems(*section, KindLetter(kind)[0]))
                            it->second.insert(item.Key);
        return it->second;
    }

  private:
    std::optional<LineList> banks_[4];
    std::map<std::pair<int, int>, std::unordered_set<std::string>> cache_;
};

// The pupil's open mistakes in every topic and kind; `games` oldest first.
std::vector<OpenMistake> OpenMistakesOf(const std::vector<Game>& games, BankKeys& banks) {
    // The vectors keep the order of `games`, oldest first. The pointers lead into `games`, which
    // must not change while they are used.
    std::map<std::pair<int, int>, std::vector<const Game*>> byKind;
    for (const Game& g : games)
        if (!g.FromReport) byKind[{g.TopicNo, g.Kind}].push_back(&g);
    // Report games were left out above: they carry no answers, so they say nothing about which
    // mistakes were put right.
    std::vector<OpenMistake> open;
    for (const auto& [tk, played] : byKind) {
        std::vector<std::vector<AnswerRow>> answers;
        for (const Game* g : played) {
            auto& rows = answers.emplace_back();
            for (const Answer& a : g->Answers)
                rows.push_back({"", a.Item, a.Text, a.Right, a.Given});
        }
        for (const std::string& key : OpenMistakeKeys(answers, banks.Of(tk.first, tk.second))) {
            // Shown as it was last answered wrong.
            bool found = false;
            // Walks back from the newest game and takes the first wrong row for the key; `found`
            // ends the outer loop after the break has left the inner one.
            for (auto g = played.rbegin(); g != played.rend() && !found; ++g)
                for (const Answer& a : (*g)->Answers)
                    if (a.Item == key && !a.Right) {
                        open.push_back({(*g)->At, tk.first, tk.second, a.Text, a.Given});
                        found = true;
                        break;
                    }
        }
    }
    // The arguments are swapped to sort the newest first. Mistakes with an equal time keep the
    // order of topic and kind they were collected in.
    std::stable_sort(open.begin(), open.end(),
                     [](const OpenMistake& a, const OpenMistake& b) { return b.At < a.At; });
    return open;
}

// Strips spaces alone, not tabs. A string of nothing but spaces gives an empty one, since
// find_first_not_of then returns npos.
std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// What a pupil is called and where: gathered before the pupils are made.
struct PupilDraft {
    // Load fills Key and Games first; Class, Name and the other spellings are settled once the
    // sources are read.
    Pupil P;
    std::map<std::string, int> Typed; // name as typed -> games
    std::string LoggedClass;          // the class of the latest logged game
    When LoggedClassAt;
};

// Key k, topic 3, kind 1, 8 right, 2 wrong and grade 2 give "k|3|1|8|2|2". The bars keep
// neighbouring numbers apart: without them 1 right, 12 wrong would read like 11 right, 2 wrong.
std::string MatchKey(const std::string& pupil, int topic, int kind, int right, int wrong,
                     int grade) {
    return pupil + '|' + std::to_string(topic) + '|' + std::to_string(kind) + '|' +
           std::to_string(right) + '|' + std::to_string(wrong) + '|' + std::to_string(grade);
}

// The first ten characters of SortKey are the date, so "2026-03-05 09:41" gives "2026-03-05" and
// two games of one day share the key whatever their hour.
std::string DayKey(const When& w) {
    return w.SortKey().substr(0, 10);
}

} // namespace

// Fields are padded to two digits so that comparing text compares time, provided years have four
// digits. A value with the date alone counts as 00:00 and so sorts at the start of its day.
std::string When::SortKey() const {
    if (!Known()) return "0000-00-00 00:00";
    return std::to_string(Year) + "-" + TwoDigits(Month) + "-" + TwoDigits(Day) + " " +
           (Minute < 0 ? "00:00" : TwoDigits(Hour) + ":" + TwoDigits(Minute));
}

// Day, month and hour are written without padding, minutes with it, as in "9:05".
std::string When::Text() const {
    if (!Known()) return "?";
    std::string s =
        std::to_string(Day) + ". " + std::to_string(Month) + ". " + std::to_string(Year);
    if (Minute >= 0) s += " " + std::to_string(Hour) + ":" + TwoDigits(Minute);
    return s;
}

// Pupils who came from a class list but have no games do not count, so a directory with lists
// alone is still empty.
bool Data::Empty() const {
    for (const Class& c : Classes)
        for (const Pupil& p : c.Pupils)
            if (!p.Games.empty()) return false;
    return true;
}

// The shape is checked first, so other forms that ParseReportDate may accept do not get through.
// Minute -1 makes the result sort as 00:00, which lets a Since filter include the whole day.
std::optional<When> ParseDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    ReportDate d = ParseReportDate(text);
    if (!d.Known()) return std::nullopt;
    return When{d.Year, d.Month, d.Day, 0, -1};
}

std::string TopicName(int topicNo) {
    return Cp1250ToUtf8(TopicTitle(topicNo));
}

std::string KindName(int kind) {
    static const char* kNames[] = {"", "Test", "Spájačky", "Správnosť", "Obrázky"};
    return kind >= 1 && kind <= 4 ? kNames[kind] : "";
}

std::string ClassTitle(const std::string& name) {
    return name.empty() ? "Bez triedy" : name;
}

// Gives up as a whole rather than return half the data: an unreadable directory, log or report, or
// a class filter that matches nobody, sets `why` and returns nothing. Bad single rows are skipped
// and counted in Notes instead.
std::optional<Data> Load(const std::string& dataDir, const Filter& filter, std::string& why) {
    Data data;
    data.DataDir = dataDir;
    {
        std::error_code ec;
        // Opening an iterator tests that the directory can be listed, which its mere existence
        // does not show.
        std::filesystem::directory_iterator probe(dataDir, ec);
        if (ec || !os::DirectoryExists(dataDir)) {
            why = "Dátový priečinok „" + dataDir + "“ sa nedá prečítať.";
            return std::nullopt;
        }
    }
    auto games = ReadGamesLog(dataDir + kGamesLogName);
    auto answers = ReadAnswersLog(dataDir + kAnswersLogName);
    std::optional<std::string> report;
    // A report that does not exist counts as an empty one; one that exists but cannot be read
    // leaves `report` unset and fails below.
    if (os::PathExists(dataDir + "Vysledky.dat"))
        report = os::ReadWholeFile(dataDir + "Vysledky.dat");
    else
        report = std::string();
    for (auto [ok, name] :
         {std::pair{bool(games), kGamesLogName}, std::pair{bool(answers), kAnswersLogName},
          std::pair{bool(report), "Vysledky.dat"}})
        if (!ok) {
            why = std::string("Súbor ") + name + " v dátovom priečinku „" + dataDir +
                  "“ sa nedá prečítať.";
            return std::nullopt;
        }
    data.Notes.SkippedLogLines = games->Skipped + answers->Skipped;

    ClassLists lists = ReadClassLists(dataDir);
    data.Notes.SkippedClassLists = lists.Skipped;

    std::map<std::string, PupilDraft> drafts;
    // Creates the draft on first use. std::map keeps its nodes in place, so a returned reference
    // stays valid while other pupils are added.
    auto draftOf = [&](const std::string& key) -> PupilDraft& {
        PupilDraft& d = drafts[key];
        d.P.Key = key;
        return d;
    };

    // The logged games, and their answers by game id.
    std::unordered_map<std::string, std::pair<std::string, size_t>> gameAt; // id -> pupil, index
    // One key can hold several games, as when a pupil plays the same topic twice in a day with the
    // same result.
    std::unordered_map<std::string, std::vector<size_t>>
        logMatch; // report match key -> logged games
    for (GameRow& row : games->Rows) {
        const int topic = TopicOfLog(row.Topic), kind = KindOfLetter(row.Kind);
        auto time = ParseLogTime(row.Time);
        // A row dropped here does not reach gameAt, so its answers are passed over further down
        // without being counted.
        if (!topic || !kind || !time) {
            ++data.Notes.SkippedLogLines;
            continue;
        }
        const std::string key = FoldName(row.Name);
        PupilDraft& d = draftOf(key);
        Game g;
        g.At = {time->Year, time->Month, time->Day, time->Hour, time->Minute};
        g.Typed = Trimmed(row.Name);
        g.Computer = std::move(row.Computer);
        g.TopicNo = topic, g.Kind = kind;
        g.Count = row.Count, g.Right = row.Right, g.Wrong = row.Wrong, g.Grade = row.Grade;
        g.Mistakes = row.Mistakes;
        // The negated comparison lets a later row win when times are equal. LoggedClassAt starts
        // unknown, which sorts first, so the first row naming a class is accepted.
        if (!row.Class.empty() && !(g.At < d.LoggedClassAt)) {
            d.LoggedClass = row.Class;
            d.LoggedClassAt = g.At;
        }
        // The size before push_back is the index this game is about to get. If a game id is
        // repeated, the later row receives the answers.
        gameAt[row.Game] = {key, d.P.Games.size()};
        logMatch[MatchKey(key, topic, kind, g.Right, g.Wrong, g.Grade) + '|' + DayKey(g.At)]
            .push_back(d.P.Games.size());
        d.P.Games.push_back(std::move(g));
    }
    for (AnswerRow& row : answers->Rows) {
        auto at = gameAt.find(row.Game);
        if (at == gameAt.end()) continue; // its game's row is not in hry.csv
        drafts[at->second.first].P.Games[at->second.second].Answers.push_back(
            {std::move(row.Item), std::move(row.Text), row.Right, std::move(row.Answer)});
    }

    // The report: every game is there, logged or not. A record whose game is
    // in the log (same pupil, topic, kind, counts, grade and day) is that
    // game; the others were played before the log existed.
    ReportContents rep = ReadReportText(*report);
    data.Notes.BrokenReportRecords = rep.Broken;
    data.Notes.UnreadReportDates = rep.UnreadDates;
    std::map<std::string, std::vector<bool>> used; // pupil -> which logged games a record took
    // Marks the first candidate not yet used and reports whether there was one. With two equal
    // logged games and three equal records, two records are absorbed and the third is added as a
    // report game.
    auto take = [&](const std::string& key, const std::vector<size_t>& candidates) {
        auto& u = used[key];
        // Sized on each call because addReportGame may have lengthened Games since; the entries
        // added are false and the old marks stay.
        u.resize(drafts.count(key) ? drafts[key].P.Games.size() : 0);
        for (size_t i : candidates)
            if (!u[i]) {
                u[i] = true;
                return true;
            }
        return false;
    };
    // Undated records wait until the dated ones have claimed their games. Matched earlier, on less
    // information, they could take a game that a dated record fits exactly.
    std::vector<const ReportRecordRead*> undated;
    auto addReportGame = [&](const ReportRecordRead& r, const std::string& key) {
        Game g;
        // A negative hour means the record has no time, which is stored as hour 0 and minute -1.
        g.At = {r.Date.Year, r.Date.Month, r.Date.Day, r.Hour < 0 ? 0 : r.Hour,
                r.Hour < 0 ? -1 : r.Minute};
        if (!r.Date.Known()) g.At = {};
        g.Typed = Cp1250ToUtf8(r.Name);
        g.TopicNo = r.TopicNo, g.Kind = r.Kind;
        g.Right = r.Right, g.Wrong = r.Wrong, g.Count = r.Right + r.Wrong, g.Grade = r.Grade;
        g.FromReport = true;
        draftOf(key).P.Games.push_back(std::move(g));
        ++data.Notes.ReportOnlyGames;
    };
    for (const ReportRecordRead& r : rep.Records) {
        if (!r.Whole) continue;
        // The report is in Windows-1250 and the log in UTF-8, so each has its own folding; both
        // must give the same key for a name or no record would match.
        const std::string key = FoldNameCp1250(r.Name);
        if (!r.Date.Known()) {
            undated.push_back(&r);
            continue;
        }
        const std::string mk = MatchKey(key, r.TopicNo, r.Kind, r.Right, r.Wrong, r.Grade);
        auto m = logMatch.find(mk + '|' + DayKey(When{r.Date.Year, r.Date.Month, r.Date.Day}));
        if (m != logMatch.end() && take(key, m->second)) continue;
        addReportGame(r, key);
    }
    for (const ReportRecordRead* r : undated) {
        // Without its day a record is matched on the rest.
        const std::string key = FoldNameCp1250(r->Name);
        std::vector<size_t> candidates;
        if (auto d = drafts.find(key); d != drafts.end())
            for (size_t i = 0; i < d->second.P.Games.size(); ++i) {
                const Game& g = d->second.P.Games[i];
                // Games added from the report sit in the same vector and are excluded, since one
                // record must not be taken for another.
                if (!g.FromReport && g.TopicNo == r->TopicNo && g.Kind == r->Kind &&
                    g.Right == r->Right && g.Wrong == r->Wrong && g.Grade == r->Grade)
                    candidates.push_back(i);
            }
        if (!take(key, candidates)) addReportGame(*r, key);
    }

    // Every pupil on a class list has a place, with games or without.
    for (const ClassList& list : lists.Classes)
        for (const std::string& name : list.Pupils) {
            PupilDraft& d = draftOf(FoldName(name));
            // The first list that names a pupil decides the class and the spelling; a second list
            // does not change them.
            if (d.P.Class.empty()) {
                d.P.Class = list.Name;
                d.P.Name = name;
            }
        }

    std::map<std::string, Class> classes;
    BankKeys banks(dataDir);
    const std::string wanted = filter.ClassName ? FoldText(*filter.ClassName) : "";
    for (auto& [key, d] : drafts) {
        if (key.empty()) continue; // a blank name names no pupil
        Pupil& p = d.P;
        for (const Game& g : p.Games)
            d.Typed[g.Typed]++;
        // The class from a list takes precedence over the one written in the log.
        if (p.Class.empty()) p.Class = d.LoggedClass;
        if (p.Name.empty()) {
            // The comparison is strict, so of equally frequent spellings the first in map order is
            // kept.
            int most = -1;
            for (const auto& [typed, n] : d.Typed)
                if (n > most) most = n, p.Name = typed;
        }
        for (const auto& [typed, n] : d.Typed)
            if (typed != p.Name) p.AlsoTyped.push_back(typed);
        // Comparing the title as well lets the filter "Bez triedy" select pupils who have no
        // class.
        if (filter.ClassName && FoldText(ClassTitle(p.Class)) != wanted &&
            FoldText(p.Class) != wanted)
            continue;
        std::stable_sort(p.Games.begin(), p.Games.end(),
                         [](const Game& a, const Game& b) { return a.At < b.At; });
        // Has to stand between the sort and the date filter: it needs the games oldest first, and
        // the whole history.
        p.Open = OpenMistakesOf(p.Games, banks);
        if (filter.Since)
            std::erase_if(p.Games,
                          [&](const Game& g) { return !g.At.Known() || g.At < *filter.Since; });
        Class& c = classes[p.Class];
        c.Name = p.Class;
        c.Pupils.push_back(std::move(p));
    }
    // With no class made, no pupil was moved out of the drafts, so their class names can still be
    // listed in the message.
    if (filter.ClassName && classes.empty()) {
        std::set<std::string> names;
        for (auto& [key, d] : drafts)
            if (!key.empty()) names.insert(ClassTitle(d.P.Class));
        why = "Trieda „" + *filter.ClassName + "“ sa nenašla.";
        if (!names.empty()) {
            why += " Triedy: ";
            bool first = true;
            for (const auto& n : names)
                why += (first ? "" : ", ") + n, first = false;
            why += ".";
        }
        return std::nullopt;
    }

    for (auto& [name, c] : classes) {
        std::sort(c.Pupils.begin(), c.Pupils.end(), [](const Pupil& a, const Pupil& b) {
            return FoldText(a.Name) < FoldText(b.Name);
        });
        // What the class answered to each item.
        std::map<std::tuple<int, int, std::string>, ItemStat> items;
        // Games have already been cut by the date filter, so the item statistics cover the chosen
        // period, unlike the open mistakes.
        for (const Pupil& p : c.Pupils)
            for (const Game& g : p.Games)
                for (const Answer& a : g.Answers) {
                    ItemStat& s = items[{g.TopicNo, g.Kind, a.Item}];
                    s.TopicNo = g.TopicNo, s.Kind = g.Kind, s.Text = a.Text;
                    ++s.Answered;
                    if (!a.Right) ++s.Wrong, ++s.WrongGiven[a.Given];
                }
        for (auto& [k, s] : items)
            if (s.Wrong > 0) c.Items.push_back(std::move(s));
        std::stable_sort(c.Items.begin(), c.Items.end(), [](const ItemStat& a, const ItemStat& b) {
            // The larger share wrong first; as many wrong answers as possible on a tie.
            long long l = 1LL * a.Wrong * b.Answered, r = 1LL * b.Wrong * a.Answered;
            // Shares are compared by cross-multiplying, without division: 3 wrong of 4 against 5
            // of 10 gives 30 against 20, so the first goes ahead. For 2 of 4 and 3 of 6 both
            // products are 12, and the item with 3 wrong goes first.
            return l != r ? l > r : a.Wrong > b.Wrong;
        });
    }
    // The empty name sorts first in the map, so named classes are moved out first and the nameless
    // one is appended after them.
    for (auto& [name, c] : classes)
        if (!name.empty()) data.Classes.push_back(std::move(c));
    if (auto none = classes.find(""); none != classes.end())
        data.Classes.push_back(std::move(none->second));
    return data;
}

} // namespace overview
