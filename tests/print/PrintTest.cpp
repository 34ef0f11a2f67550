// The worksheet print library without a printer: the sheets it sets, read
// back from the PDF with pdftotext, where it keeps them, what it starts, and
// the library itself loaded the way the program loads it.
#include "Print.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "Documents.h"
#include "GameLog.h"
#include "ItemDraw.h"
#include "PupilName.h"
#include "Selection.h"
#include "Spool.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

// Prints worksheets through PrintWorksheet and compares the Outcome it returns with the finished
// PDF and with the data files the items came from. The Print fixture supplies a fixed clock, a
// fixed seed and a Start that only records its arguments, so one request leads to one predictable
// sheet, file name and command. The PDF checks go through Output, which runs pdftotext or pdfinfo
// as a child process; without those tools the results are empty and the checks fail. Data files
// and pupil names are in code page 1250, while sheets, PDF text and file names are UTF-8, so texts
// are converted before they are compared. The last tests leave the fixture: one starts a real
// detached script, and one loads the shared library with dlopen and steers it by environment
// variables alone.
extern char** environ;

// fontconfig keeps a little of its configuration until exit; the leak checker
// of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace fs = std::filesystem;
using namespace worksheet;

namespace {

// The times in the tests are Central European.
const bool kCentralEuropeanTime = [] {
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    // The value itself means nothing; it gives a namespace-scope constant whose initializer sets
    // the zone before main runs. In a POSIX TZ string the sign counts westward, so CET-1 is one
    // hour ahead of UTC, with no summer time.
    return true;
}();

// Runs a program (no shell) and returns what it wrote to stdout.
std::string Output(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // The child needs only the write end, which the line above has made its stdout.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // posix_spawnp wants an array of char* that ends with a null pointer. The pointers lead into
    // argv, which outlives the call.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up in PATH and returns an error number instead of setting errno. If it is
    // not zero there is no child, so reading and waiting are both skipped and the result is empty.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's own write end had to be closed first, or read would never report the end of the
    // data.
    std::string out;
    char buf[4096];
    for (ssize_t n; rc == 0 && (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    // Waits only after the pipe is drained: a child with more output than the pipe holds would
    // otherwise block for good. Reaping matters beyond this function, since the Spool test expects
    // the process to have no child at all. The exit status is not looked at.
    if (rc == 0) ::waitpid(pid, nullptr, 0);
    return out;
}

// The text of pages first..last, every run of white space made one blank.
std::string PdfText(const std::string& file, int first, int last) {
    // The final "-" sends the text to stdout instead of to a file beside the PDF.
    std::string raw = Output({"pdftotext", "-enc", "UTF-8", "-f", std::to_string(first), "-l",
                              std::to_string(last), file, "-"});
    std::string text;
    for (char c : raw) {
        // The form feed counts too, because pdftotext puts one after each page; a sentence is thus
        // found even if it runs over a line or page end. Blanks at the very start are dropped, but
        // one may remain at the end: "\fa \n b\n" becomes "a b ".
        bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (!blank)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    return text;
}

int PdfPages(const std::string& file) {
    std::smatch m;
    std::string info = Output({"pdfinfo", file});
    // Gives -1 when there is no page count to read, which cannot equal a real number of pages.
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

bool IsWordChar(unsigned char c) {
    // Every byte of a non-ASCII UTF-8 character is 0x80 or above, so accented letters count as
    // part of a word without being decoded.
    return std::isalnum(c) || c >= 0x80;
}

// How often `what` stands in `text` as a whole (not inside a longer word).
int Occurrences(const std::string& text, const std::string& what) {
    // `what` must not be empty, as its first and last bytes are read. An edge is checked only
    // where `what` itself begins or ends with a word character. Searching "1." in "11. a 1. b"
    // finds two places: the one inside "11." fails because a digit stands before it, the other
    // counts, so the result is 1.
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        bool startOk = at == 0 || !IsWordChar(static_cast<unsigned char>(text[at - 1])) ||
                       !IsWordChar(static_cast<unsigned char>(what.front()));
        size_t end = at + what.size();
        bool endOk = end >= text.size() || !IsWordChar(static_cast<unsigned char>(text[end])) ||
                     !IsWordChar(static_cast<unsigned char>(what.back()));
        n += startOk && endOk;
    }
    return n;
}

// Without blanks, line ends, no-break spaces and soft hyphens (which are
// never drawn), to compare texts that wrapped differently.
std::string Squeezed(std::string s) {
    // Both characters take two bytes in UTF-8, hence the erase of two.
    for (const char* gone : {"\u00A0", "\u00AD"})
        for (size_t at; (at = s.find(gone)) != std::string::npos;)
            s.erase(at, 2);
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    return s;
}

// A process environment variable for the length of one test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // An unset variable leaves old_ empty, which keeps it apart from one set to an empty
        // string; the destructor then removes the variable instead of setting it. Nested objects
        // for the same name restore correctly because they are destroyed in reverse order.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A fresh installation, a home of its own, and services that record what
// would be started instead of starting it.
struct Print : testing::Test {
    TTestInstallation install;
    // Must stay declared before homeEnv, which reads its path when constructed. On destruction
    // HOME is put back first and the directory goes afterwards.
    TTempDir home;
    ScopedEnv homeEnv{"HOME", home.Path()};
    // Empty means that there is no default printer, and the sheet is then opened in the viewer.
    std::optional<std::string> printer;
    std::vector<std::vector<std::string>> started;
    bool startWorks = true;

    void SetUp() override { install.Activate(); }

    // The functions hold the fixture's this pointer and read printer and startWorks when called,
    // so a test may change either after taking the services. They must not be used once the
    // fixture is gone.
    Services Fake() {
        Services s;
        s.DefaultPrinter = [this] { return printer; };
        s.Start = [this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return startWorks;
        };
        // This is 13:30 UTC, so 14:30 in the zone set above; the expected file names carry 14.30.
        s.Now = [] { return std::time_t{1741181400}; }; // 5 March 2025
        s.Seed = 7;
        return s;
    }

    Outcome Run(Kind kind, int count, const std::string& name = "\x8Eiak Eva", int era = 2,
                int topic = 2) {
        // The default name is given in code page 1250, where 0x8E is Ž. The defaults of era 2 and
        // topic 2 select the section [2-2] of the data files.
        return PrintWorksheet({kind, name, era, topic, count}, Fake());
    }

    LineList Section(Kind kind, int era = 2, int topic = 2) {
        auto bank = ReadDataFile(install.HdDir + BankFile(kind));
        // ASSERT cannot be used in a function that returns a value, so a failed read is recorded
        // here and the value_or calls below turn it into an empty list instead of reading an empty
        // optional.
        EXPECT_TRUE(bank);
        return FindSection(bank.value_or(LineList{}), era, topic).value_or(LineList{});
    }
};

// Every word of a page lies inside the sheet, with room to spare for the
// printer's own margin.
void ExpectNothingOffThePage(const std::string& file) {
    // With -bbox pdftotext writes the box of each word in points, measured from the top left
    // corner of the page.
    std::string boxes = Output({"pdftotext", "-bbox", file, "-"});
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote, which would end a plain one.
    std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    int words = 0;
    for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it, ++words) {
        EXPECT_GE(std::stod((*it)[1]), 30.0) << it->str();
        EXPECT_GE(std::stod((*it)[2]), 25.0) << it->str();
        // An A4 page measures 595.28 by 841.89 points. The sides keep 30 points free, top and
        // bottom 25.
        EXPECT_LE(std::stod((*it)[3]), 595.28 - 30.0) << it->str();
        EXPECT_LE(std::stod((*it)[4]), 841.89 - 25.0) << it->str();
    }
    // Without this a failed pdftotext would pass, as the loop would have no word to check.
    EXPECT_GT(words, 20);
}

} // namespace

TEST_F(Print, EachKindAtFiveAndTwentyItemsWithTheKeyOfTheBank) {
    for (Kind kind : {Kind::Test, Kind::Pairs, Kind::Statements})
        for (int count : {5, 20}) {
            SCOPED_TRACE("kind " + std::to_string(int(kind)) + ", count " + std::to_string(count));
            // The fixture lives through all six rounds, so starts from the round before must go or
            // the count of one below would be wrong.
            started.clear();
            Outcome out = Run(kind, count);
            ASSERT_FALSE(out.File.empty());
            EXPECT_EQ(fs::path(out.File).parent_path(),
                      fs::path(home.Path()) / "Documents/Orvalda");
            ASSERT_EQ(out.sheet.Items.size(), static_cast<size_t>(count));
            EXPECT_TRUE(out.sheet.Note.empty());
            EXPECT_EQ(PdfPages(out.File), out.pdf.TotalPages);
            // Twenty pairs or statements fit one page; twenty questions two.
            EXPECT_EQ(out.pdf.SheetPages, count == 5 || kind != Kind::Test ? 1 : 2);
            EXPECT_EQ(out.pdf.TotalPages, out.pdf.SheetPages + 1);
            ExpectNothingOffThePage(out.File);

            // Sheet and key are read apart, so that a text missing from the sheet is not found by
            // accident in the key, where the answers are repeated.
            const std::string sheet = PdfText(out.File, 1, out.pdf.SheetPages);
            const std::string key = PdfText(out.File, out.pdf.SheetPages + 1, out.pdf.TotalPages);
            // The title has to be that of era 2, topic 2, the defaults of Run.
            const std::string title = Cp1250ToUtf8(TopicTitle(4) + KindSuffixOf(int(kind)));
            EXPECT_NE(sheet.find("Orvalda Kronela"), std::string::npos);
            EXPECT_NE(sheet.find(title), std::string::npos) << title;
            EXPECT_NE(sheet.find("Obdobie: Starovek"), std::string::npos);
            EXPECT_NE(sheet.find("Dátum: 5. 3. 2025"), std::string::npos);
            EXPECT_NE(sheet.find("Meno: Žiak Eva"), std::string::npos);
            EXPECT_NE(sheet.find("Známka"), std::string::npos);
            EXPECT_NE(key.find("Kľúč správnych odpovedí"), std::string::npos);
            EXPECT_EQ(key.find("Meno:"), std::string::npos) << "the key is not on the sheet pages";

            // Every text printed as often as the sheet holds it: nothing lost,
            // nothing twice.
            std::vector<std::string> printed;
            for (const Item& item : out.sheet.Items) {
                printed.push_back(item.Text);
                printed.insert(printed.end(), item.Options.begin(), item.Options.end());
            }
            printed.insert(printed.end(), out.sheet.Partners.begin(), out.sheet.Partners.end());
            // One text may occur inside another, for instance an answer that is also a word of a
            // question. The expected count is therefore taken from all texts joined together and
            // not assumed to be one.
            std::string all;
            for (const auto& p : printed)
                all += p + " ";
            for (const auto& p : printed)
                EXPECT_EQ(Occurrences(sheet, p), Occurrences(all, p)) << p;
            // At least one and not exactly one: the date "5. 3. 2025" on the sheet also contains
            // "5." and "3.".
            for (int n = 1; n <= count; ++n)
                EXPECT_GE(Occurrences(sheet, std::to_string(n) + "."), 1) << n;

            // The key against the bank itself: the right answer of each item,
            // under its letter on the sheet.
            const LineList section = Section(kind);
            for (int n = 0; n < count; ++n) {
                const Item& item = out.sheet.Items[size_t(n)];
                const std::string no = std::to_string(n + 1) + ". ";
                // Rebuilt from the data file without using the key on the sheet object, and left
                // empty if no line matches, which the assertion after the loop reports.
                std::string entry;
                for (size_t l = 0; l < section.size(); ++l) {
                    const std::string line = Cp1250ToUtf8(section[l]);
                    if (kind == Kind::Test && l % 4 == 0 && line == item.Text) {
                        const std::string right = Cp1250ToUtf8(section[l + 1]);
                        auto at = std::find(item.Options.begin(), item.Options.end(), right);
                        ASSERT_NE(at, item.Options.end());
                        // The letter follows the place of the right answer among the options as
                        // printed: for the first item with the right answer in third place, the
                        // entry is "1. C " and the answer.
                        entry = no + char('A' + (at - item.Options.begin())) + " " + right;
                    }
                    // Searching backwards from position 0 is a test for a prefix. The bar belongs
                    // to it, so that "Zeus" matches "Zeus|boh" but not a line whose left side
                    // merely begins with Zeus.
                    if (kind == Kind::Pairs && line.rfind(item.Text + "|", 0) == 0) {
                        const std::string partner = line.substr(item.Text.size() + 1);
                        auto at = std::find(out.sheet.Partners.begin(), out.sheet.Partners.end(),
                                            partner);
                        ASSERT_NE(at, out.sheet.Partners.end());
                        entry = no + PartnerLabel(int(at - out.sheet.Partners.begin())) + " " +
                                item.Text + " – " + partner;
                    }
                    // A statement line begins with its truth digit, 1 for true, and its text
                    // starts at the third character.
                    if (kind == Kind::Statements && line.substr(2) == item.Text)
                        entry = no + (line[0] == '1' ? "áno " : "nie ") + item.Text;
                }
                ASSERT_FALSE(entry.empty()) << item.Text << " is not in the bank";
                EXPECT_NE(key.find(entry), std::string::npos) << entry;
            }
            // The fixture has no default printer here, so the viewer is the one program started.
            EXPECT_EQ(out.How, Delivery::Opened);
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0], (std::vector<std::string>{ViewerProgram(), out.File}));
        }
}

TEST_F(Print, ItemsAreDrawnWithoutRepeatsAndDifferBetweenPrints) {
    std::set<std::string> first;
    for (const Item& item : Run(Kind::Pairs, 20).sheet.Items)
        first.insert(item.Text);
    // A set drops duplicates, so 20 distinct texts prove that no item was drawn twice.
    EXPECT_EQ(first.size(), 20u);
    Services other = Fake();
    other.Seed = 8;
    auto again = PrintWorksheet({Kind::Pairs, "", 2, 2, 20}, other).sheet.Items;
    std::set<std::string> second;
    for (const Item& item : again)
        second.insert(item.Text);
    // Sets ignore order, so the second sheet must hold at least one different item; the same items
    // shuffled would not do.
    EXPECT_NE(first, second);
}

TEST_F(Print, AnyNameBytesPrintSafely) {
    std::string bytes;
    // Gives 255 bytes: an x in place of the zero, then each value from 1 to 254.
    for (int i = 0; i < 255; ++i)
        bytes += static_cast<char>(i == 0 ? 'x' : i);
    const std::string longName = "\x8Eiak [|] " + std::string(246, 'x'); // 255 bytes, no blank
    // Control characters turn into blanks and bytes without a character in code page 1250 vanish.
    // In the fifth case 0x01 and 0x7F become blanks, 0xE1 is á and 0x81 disappears. The last case
    // takes its expected text from PrintableName itself, so it shows only that the sheet agrees
    // with that function.
    struct Case {
        std::string name;
        std::string shown; // UTF-8; empty: a line to write on
    } cases[] = {
        {"", ""},
        {" ", ""},
        {"\t\r\n  \x01", ""},
        {longName, Cp1250ToUtf8(longName)},
        {"Eva\x01[Ko|v\x7F\xE1\x81]", "Eva [Ko|v á]"},
        {bytes, PrintableName(bytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Outcome out = Run(Kind::Statements, 5, c.name);
        ASSERT_FALSE(out.File.empty());
        EXPECT_EQ(out.sheet.Name, c.shown);
        const std::string sheet = PdfText(out.File, 1, out.pdf.SheetPages);
        const std::string key = PdfText(out.File, out.pdf.SheetPages + 1, out.pdf.TotalPages);
        if (c.shown.empty()) {
            EXPECT_EQ(key.find("Pracovný list pre:"), std::string::npos);
        } else {
            // A long name is broken across lines on the sheet, so both sides are compared without
            // blanks.
            EXPECT_NE(Squeezed(sheet).find(Squeezed(c.shown)), std::string::npos);
        }
        ExpectNothingOffThePage(out.File);
    }
}

// The pupil's open mistakes in the topic and kind come first on the sheet, by
// the program's rule, when the sheet is asked to print them first.
TEST_F(Print, APupilsOpenMistakesArePrintedFirst) {
    const LineList section = Section(Kind::Statements);
    std::vector<std::string> statements; // drawable lines, as the game takes them
    for (const std::string& line : section)
        if (line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])))
            statements.push_back(line);
    // Eight items are asked for, so the topic must hold enough others besides the three open
    // mistakes and the learnt one.
    ASSERT_GE(statements.size(), 12u);
    // The key is taken over the line with its line end, which Section has already removed; without
    // it the answers in the log would match no item.
    auto key = [](const std::string& line) { return ItemKey(line + "\r\n"); };
    // Three wrong in the first game and not answered since: open. One wrong,
    // then right in two later games: learnt. The first statement, wrong in
    // another pupil's game, is not Eva's mistake.
    const std::vector<std::string> open(statements.end() - 3, statements.end());
    const std::string learnt = statements[statements.size() - 4];
    std::vector<GameRow> games;
    std::vector<AnswerRow> answers;
    for (int g = 0; g < 3; ++g) {
        GameRow row;
        // Game identifiers have 32 characters: 31 zeros and one digit. Each answer row names its
        // game by this text.
        row.Game = std::string(31, '0') + char('1' + g);
        row.Time = "2025-03-0" + std::to_string(g + 1) + "T09:00:00+01:00";
        // Pupil holds the folded form of the name, the same folding for each of Eva's games, while
        // Name keeps the spelling.
        row.Name = "Žiak Eva", row.Pupil = FoldName("Žiak Eva"), row.Topic = "2-2", row.Kind = 'r';
        row.Count = 4, row.Right = g > 0 ? 1 : 0, row.Wrong = 4 - row.Right, row.Grade = 5;
        games.push_back(row);
        // The fourth value says whether the answer was right: wrong in game 0, right in games 1
        // and 2.
        answers.push_back({row.Game, key(learnt), "", g > 0, ""});
        if (g == 0)
            for (const std::string& line : open)
                answers.push_back({row.Game, key(line), "", false, ""});
    }
    GameRow other = games[0];
    other.Game = std::string(31, '0') + "9", other.Name = "Iný", other.Pupil = "iny";
    games.push_back(other);
    answers.push_back({other.Game, key(statements[0]), "", false, ""});
    // The stream is a temporary, closed at the end of the statement, so the log is complete on
    // disk before anything is printed.
    std::ofstream(install.HdDir + kGamesLogName, std::ios::binary) << GamesLogText(games);
    std::ofstream(install.HdDir + kAnswersLogName, std::ios::binary) << AnswersLogText(answers);

    auto text = [](const std::string& line) { return Cp1250ToUtf8(line.substr(2)); };
    std::set<std::string> expected;
    for (const std::string& line : open)
        expected.insert(text(line));
    // The second round is the control: without the request the same logs must leave the top three
    // different. This rests on the fixed seed, because a free draw could pick the same three by
    // chance.
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "mistakes first" : "drawn alike");
        Request request{Kind::Statements, "\x8Eiak Eva", 2, 2, 8};
        request.MistakesFirst = first;
        Outcome out = PrintWorksheet(request, Fake());
        ASSERT_FALSE(out.File.empty());
        ASSERT_EQ(out.sheet.Items.size(), 8u);
        std::set<std::string> top;
        for (size_t i = 0; i < 3; ++i)
            top.insert(out.sheet.Items[i].Text);
        if (!first) {
            EXPECT_NE(top, expected);
            continue;
        }
        // Compared as sets, as the order among the mistakes themselves is left open.
        EXPECT_EQ(top, expected);
        // On paper too: every open mistake above every other statement.
        const std::string sheet = PdfText(out.File, 1, out.pdf.SheetPages);
        // Twenty bytes are enough to find a statement. The cut may fall inside a UTF-8 character,
        // which does no harm because the search goes byte by byte.
        auto at = [&](const std::string& t) { return sheet.find(t.substr(0, 20)); };
        size_t lastOpen = 0;
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_NE(at(out.sheet.Items[i].Text), std::string::npos) << out.sheet.Items[i].Text;
            lastOpen = std::max(lastOpen, at(out.sheet.Items[i].Text));
        }
        for (size_t i = 3; i < out.sheet.Items.size(); ++i) {
            EXPECT_GT(at(out.sheet.Items[i].Text), lastOpen) << out.sheet.Items[i].Text;
        }
    }
}

TEST(PrintableName, ControlCharactersBlankUnassignedBytesGoneEndsTrimmed) {
    // Names with nothing printable in them come out empty, which the sheet treats as no name. The
    // two zero bytes need an explicit length, or the string would end before the first.
    EXPECT_EQ(PrintableName(""), "");
    EXPECT_EQ(PrintableName("   "), "");
    EXPECT_EQ(PrintableName(std::string("\0\0", 2)), "");
    // The literal is split because the a after \x9D would be read as another hex digit. The tab
    // becomes a blank, 0x98 has no character and goes, and the blanks at both ends are trimmed.
    EXPECT_EQ(PrintableName(" \x8A\x9D"
                            "astn\xFD\tde\x98\xF2 "),
              "Šťastný deň");
    EXPECT_EQ(PrintableName("[1-1]|x"), "[1-1]|x");
}

TEST_F(Print, FewerItemsThanAskedOrNoneAtAllAreSaidOnTheSheet) {
    struct Case {
        const char* what;
        // Changes the installation that the fixture's install member names at that moment; the
        // loop below points it at a new one for the call.
        std::function<void(Print&)> damage;
        int era, topic, count;
        size_t items;
        std::string note;
    } cases[] = {
        {"too few pairs",
         [](Print& p) {
             // The line without a bar is no pair, so the section yields two items from three
             // lines.
             WriteDataFile(p.install.HdDir + "spoj.dat", {"[2-2]", "Kréta|ostrov", "bez partnera",
                                                          "Zeus|boh", "[2-3]", "Rím|mesto"});
         },
         2, 2, 5, 2,
         "V tejto téme sú len 2 úlohy, preto pracovný list obsahuje 2 úlohy namiesto 5."},
        {"one pair",
         [](Print& p) {
             WriteDataFile(p.install.HdDir + "spoj.dat", {"[2-2]", "a|b"});
         },
         2, 2, 20, 1,
         "V tejto téme je len 1 úloha, preto pracovný list obsahuje 1 úlohu namiesto 20."},
        {"empty section",
         [](Print& p) {
             WriteDataFile(p.install.HdDir + "spoj.dat", {"[2-2]", "[2-3]"});
         },
         2, 2, 5, 0, "V tejto téme nie sú žiadne úlohy, preto je pracovný list prázdny."},
        {"missing section", [](Print&) {}, 6, 9, 5, 0,
         "Úlohy tejto témy sa v súbore spoj.dat nenašli, preto pracovný list neobsahuje žiadne "
         "úlohy."},
        {"scrambled with another key",
         [](Print& p) {
             // Written plainly and not through WriteDataFile, so decoding it does not bring back
             // the section heading and the topic is reported as not found.
             std::string bytes = "[2-2]\r\na|b\r\n";
             std::ofstream(p.install.HdDir + "spoj.dat", std::ios::binary) << bytes;
         },
         2, 2, 5, 0, "Úlohy tejto témy sa v súbore spoj.dat nenašli"},
        {"unreadable bank",
         [](Print& p) {
             // A directory under the file's name cannot be read by any user, whereas taking away
             // permissions would not stop root.
             fs::remove(p.install.HdDir + "spoj.dat");
             fs::create_directory(p.install.HdDir + "spoj.dat");
         },
         2, 2, 5, 0, "Súbor s úlohami spoj.dat sa nepodarilo prečítať"},
        {"no settings", [](Print& p) { fs::remove(p.install.ConfigDir + "/ORVALDA.INI"); }, 2, 2, 5,
         0, "Nastavenia programu (súbor ORVALDA.INI) sa nepodarilo načítať"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages an installation of its own, so no damage carries over to the next.
        TTestInstallation fresh;
        fresh.Activate();
        // The damage functions reach the paths through install, so the new installation's paths
        // are lent to it for one call. They are swapped back before printing, so that each object
        // again holds its own paths when it is destroyed.
        std::swap(install.HdDir, fresh.HdDir);
        std::swap(install.ConfigDir, fresh.ConfigDir);
        c.damage(*this);
        std::swap(install.HdDir, fresh.HdDir);
        std::swap(install.ConfigDir, fresh.ConfigDir);
        // With a printer set both outcomes are possible, so the check at the end shows a real
        // choice between lp and the viewer.
        printer = "Trieda";
        started.clear();
        Outcome out = PrintWorksheet({Kind::Pairs, "Eva", c.era, c.topic, c.count}, Fake());
        ASSERT_FALSE(out.File.empty());
        EXPECT_EQ(out.sheet.Items.size(), c.items);
        const std::string sheet = PdfText(out.File, 1, out.pdf.SheetPages);
        EXPECT_NE(sheet.find(c.note), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("Meno: Eva"), std::string::npos);
        // Something worth the paper goes to the printer; an empty sheet is
        // shown instead, with the reason on it.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0][0], c.items > 0 ? LpProgram() : ViewerProgram());
    }
}

TEST_F(Print, WithADefaultPrinterTheSheetPagesGoToLpAndTheKeyStaysInTheFile) {
    // The blank shows that the printer name reaches lp as a single argument.
    printer = "Trieda 3.B";
    Outcome out = Run(Kind::Test, 20);
    EXPECT_EQ(out.How, Delivery::Printed);
    ASSERT_EQ(out.pdf.SheetPages, 2);
    ASSERT_EQ(started.size(), 1u);
    // Twenty questions take two sheet pages, so lp gets 1-2 and page 3 with the answers is left
    // out. The "--" ends the options, so that lp takes what follows as a file name.
    EXPECT_EQ(started[0], (std::vector<std::string>{LpProgram(), "-d", "Trieda 3.B", "-P", "1-2",
                                                    "-t", "Grécko - Test", "--", out.File}));
    EXPECT_NE(PdfText(out.File, 3, 3).find("Kľúč správnych odpovedí"), std::string::npos);

    // lp that cannot be started: the viewer shows the sheet instead.
    started.clear();
    // Lets the first start fail and the second succeed. Failed attempts are recorded too, which is
    // why two entries are expected and the viewer is the second.
    int calls = 0;
    Services s = Fake();
    s.Start = [&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return ++calls > 1;
    };
    out = PrintWorksheet({Kind::Test, "", 2, 2, 5}, s);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1], (std::vector<std::string>{ViewerProgram(), out.File}));
    EXPECT_EQ(out.How, Delivery::Opened);

    // Neither can be started: the file is saved all the same.
    startWorks = false;
    out = Run(Kind::Statements, 5);
    EXPECT_EQ(out.How, Delivery::Nothing);
    EXPECT_TRUE(fs::exists(out.File));
}

TEST_F(Print, NeverOverwritesAndFindsAPlaceWhenTheDocumentsFolderIsUnwritable) {
    Outcome first = Run(Kind::Pairs, 5);
    // The clock stands still, so both prints ask for the same name and the second has to take a
    // number.
    Outcome second = Run(Kind::Pairs, 5);
    EXPECT_EQ(fs::path(first.File).filename(), "Grécko - Spájačky 2025-03-05 14.30.pdf");
    EXPECT_EQ(fs::path(second.File).filename(), "Grécko - Spájačky 2025-03-05 14.30 (2).pdf");
    std::ifstream in(first.File, std::ios::binary);
    std::string firstBytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(firstBytes, first.pdf.Bytes) << "the first file is untouched";

    // The documents folder lies under a plain file: it cannot be made.
    install.Root.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/plain/Docs\"\n");
    // A plain file where a parent directory is needed makes creation fail for root as well.
    std::ofstream(home.Path() + "/plain") << "x";
    TTempDir runtime;
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime.Path());
    Outcome elsewhere = Run(Kind::Pairs, 5);
    ASSERT_FALSE(elsewhere.File.empty());
    // The fallback goes to a directory whose name begins with orvalda- below XDG_RUNTIME_DIR; the
    // rest of the name is not fixed here.
    EXPECT_EQ(elsewhere.File.rfind(runtime.Path() + "/orvalda-", 0), 0u) << elsewhere.File;
    EXPECT_EQ(elsewhere.How, Delivery::Opened);
    EXPECT_EQ(PdfPages(elsewhere.File), elsewhere.pdf.TotalPages);
}

TEST(Documents, FolderFromUserDirs) {
    // The cases fix how the line is read: comment lines do not count, leading blanks do no harm, a
    // slash at the end is dropped, escaped quotes are resolved and the last assignment wins. A
    // relative path, a missing closing quote and a longer variable name such as $HOMEWORK give no
    // folder.
    struct Case {
        const char* text;
        std::optional<std::string> dir;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n", "/home/eva/Dokumenty"},
        {"# XDG_DOCUMENTS_DIR=\"$HOME/x\"\nXDG_DESKTOP_DIR=\"$HOME/Plocha\"\n", std::nullopt},
        {"  XDG_DOCUMENTS_DIR=\"/srv/skola/Dokumenty/\"", "/srv/skola/Dokumenty"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/eva"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Moje \\\"dok\\\"\"\n", "/home/eva/Moje \"dok\""},
        {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOME/unclosed\n", std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/eva/b"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentsDirFromUserDirs(c.text, "/home/eva"), c.dir) << c.text;
}

TEST(Documents, FileNamesKeepLettersAndLoseWhatAFileNameCannotHold) {
    const std::time_t t = 1741181400;
    EXPECT_EQ(WorksheetBaseName("Československo v rokoch 1918 – 1938 - Správnosť", t),
              "Československo v rokoch 1918 – 1938 - Správnosť 2025-03-05 14.30");
    // Each character that is not allowed becomes one hyphen, so the star and the line end leave
    // two.
    EXPECT_EQ(WorksheetBaseName("a/b\\c:d*\n", t), "a-b-c-d-- 2025-03-05 14.30");
    // A name that began with a dot would be a hidden file, so a word is put in front.
    EXPECT_EQ(WorksheetBaseName("../x", t), "Pracovný list ..-x 2025-03-05 14.30");
    std::string longTitle;
    // The letter takes two bytes, which makes a title of 300 bytes. The limit of 240 is in bytes
    // as well and stays below the 255 that Linux file systems usually allow, with room for a
    // number and the extension.
    for (int i = 0; i < 150; ++i)
        longTitle += "č";
    std::string name = WorksheetBaseName(longTitle, t);
    EXPECT_LE(name.size(), 240u);
    // Half a character at the cut would be invalid UTF-8 and could not be converted.
    EXPECT_TRUE(Utf8ToCp1250(name).has_value()) << "cut between characters";
}

TEST(Spool, StartsTheProgramWithItsArgumentsAsGivenAndLeavesNoChild) {
    TTempDir dir;
    const std::string log = dir.Path() + "/args";
    // The script writes one argument per line, then the numbers of its open descriptors, all into
    // a temporary file. The final mv makes the log appear at once and complete, so the wait below
    // never sees half of it.
    const std::string script = dir.Write("record", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + log +
                                                       ".tmp\nls /proc/$$/fd >> " + log +
                                                       ".tmp\nmv " + log + ".tmp " + log + "\n");
    ::chmod(script.c_str(), 0755);
    int leaked[2];
    ASSERT_EQ(::pipe(leaked), 0); // open without close-on-exec
    // Blanks, a semicolon, a dollar sign and an empty string would each be changed or lost if a
    // shell came in between.
    const std::vector<std::string> args = {script, "a b", "; rm -rf /", "$HOME", "--x", ""};
    ASSERT_TRUE(StartDetached(args));
    // The program runs on its own and cannot be waited for, so the log is polled for up to five
    // seconds, 500 times 10 ms.
    for (int i = 0; i < 500 && !fs::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(leaked[0]);
    ::close(leaked[1]);
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_GE(lines.size(), 5u);
    // The five arguments after the program name fill the first five lines, the empty one as an
    // empty line; what follows are descriptor numbers.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              std::vector<std::string>(args.begin() + 1, args.end()));
    std::set<std::string> fds(lines.begin() + 5, lines.end());
    EXPECT_FALSE(fds.count(std::to_string(leaked[0])) || fds.count(std::to_string(leaked[1])))
        << "our open files stay ours";
    // With no child of any kind waitpid returns -1 and sets ECHILD; a running or unreaped one
    // would give 0 or its process id.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child left to reap";
    EXPECT_EQ(errno, ECHILD);

    // A program that cannot be run has to be reported to the caller, as PrintWorksheet relies on
    // this result to fall back from lp to the viewer.
    EXPECT_FALSE(StartDetached({dir.Path() + "/no-such-program"}));
    EXPECT_FALSE(StartDetached({"orvalda-no-such-program"}));
    // An empty entry and a dot both stand for the current directory in PATH; they come first here
    // and the absolute entry must still be found.
    ScopedEnv path("PATH", ":.:" + dir.Path());
    EXPECT_EQ(FindProgram("record"), script);
    {
        ScopedEnv relative("PATH", ".");
        EXPECT_EQ(FindProgram("record"), std::nullopt) << "a relative PATH entry is not searched";
    }
}

// The library as the program loads it: by full path, one call, unloaded, and
// again. The viewer and lp are stand-ins; CUPS cannot be reached.
TEST(Library, LoadedCalledAndUnloadedTwiceSavesTwoSheets) {
    TTestInstallation install;
    install.Activate();
    TTempDir home;
    ScopedEnv homeEnv("HOME", home.Path());
    // The socket does not exist, so no default printer is found whatever the machine has set up.
    ScopedEnv cups("CUPS_SERVER", home.Path() + "/no-cups.sock");
    const std::string log = home.Path() + "/started";
    const std::string viewer =
        home.Write("viewer", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " + log + "\n");
    ::chmod(viewer.c_str(), 0755);
    ScopedEnv viewerEnv("ORVALDA_PRINT_VIEWER", viewer);
    // Viewer and lp are the same script, which logs its arguments as one line. Had lp been used,
    // its options would stand in that line and it would not equal a file name.
    ScopedEnv lpEnv("ORVALDA_PRINT_LP", viewer);

    // Names are passed as length-prefixed strings: the first byte is the length, so "\x05" stands
    // before Ž, i, a, k and a control character. The fourth name has the full 255 bytes. The last
    // two calls pass an era, topic or count outside the usual range and must still save a sheet.
    struct Call {
        const char* entry;
        std::string name;
        uint8_t era, topic, count;
    } calls[] = {
        {"Spoj", "\x05\x8Eiak\x01", 2, 2, 20},
        {"Spoj", "\x00", 2, 2, 20},
        {"Test", "\x03[|]", 6, 7, 5},
        {"Spr", std::string("\xFF") + std::string(255, '\x9A'), 1, 1, 15},
        {"Spr", "\x01 ", 0, 0, 0},
        {"Test", "\x01 ", 200, 9, 255},
    };
    for (const auto& c : calls) {
        void* lib = ::dlopen(KRESTA_DLL, RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(lib) << ::dlerror();
        using Entry = void (*)(const unsigned char*, uint8_t, uint8_t, uint8_t);
        auto entry = reinterpret_cast<Entry>(::dlsym(lib, c.entry));
        ASSERT_TRUE(entry) << c.entry;
        // One length byte and up to 255 characters fill the 256 bytes exactly. The rest is zero,
        // so the empty string of the second call reads as length 0.
        std::array<unsigned char, 256> name{};
        std::copy(c.name.begin(), c.name.end(), name.begin());
        entry(name.data(), c.era, c.topic, c.count);
        EXPECT_EQ(::dlclose(lib), 0);
    }
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(home.Path() + "/Documents/Orvalda"))
        files.push_back(e.path().string());
    // One file for each call, although several calls have the same topic and fall within the same
    // minute.
    ASSERT_EQ(files.size(), std::size(calls));
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(log);
        // The viewers run detached and may still be writing, so the loop waits until there are as
        // many lines as files, again for five seconds at most.
        if (std::count(std::istreambuf_iterator<char>(in), {}, '\n') == long(files.size())) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(log);
    std::set<std::string> opened;
    for (std::string l; std::getline(in, l);)
        opened.insert(l);
    // Compared as sets, because neither the order of the starts nor that of the directory listing
    // is fixed.
    EXPECT_EQ(opened, std::set<std::string>(files.begin(), files.end()));
    for (const auto& f : files)
        EXPECT_GE(PdfPages(f), 2) << f;
    // Only the entries are seen from outside: the three prints and the switch
    // of the pupil's mistakes first.
    void* lib = ::dlopen(KRESTA_DLL, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(::dlsym(lib, "Chyby"), nullptr);
    // Functions and variables used inside the library must stay hidden, so looking them up by name
    // has to fail.
    EXPECT_EQ(::dlsym(lib, "LoadSettings"), nullptr);
    EXPECT_EQ(::dlsym(lib, "HdDir"), nullptr);
    ::dlclose(lib);
}
