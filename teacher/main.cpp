// orvalda-prehlad: the teacher's overview of the class's results, as a web
// page and a workbook; and forgetting a pupil.
#include "Documents.h"
#include "Forget.h"
#include "Overview.h"
#include "Page.h"
#include "PupilName.h"
#include "Settings.h"
#include "Spool.h"
#include "Workbook.h"

#include "Os.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Goes to standard output with exit code 0 when --help is given, and to standard error with code
// 2, after the reason, when the arguments are not understood.
constexpr const char* kUsage =
    "Použitie:\n"
    "  orvalda-prehlad [--data PRIEČINOK] [--html SÚBOR] [--xlsx SÚBOR] [--csv SÚBOR]\n"
    "                  [--since RRRR-MM-DD] [--class TRIEDA] [--no-open]\n"
    "  orvalda-prehlad [--data PRIEČINOK] --zabudni \"MENO\" [--ano]\n"
    "\n"
    "Bez mena súboru zapíše prehľad (stránku a zošit) do priečinka Orvalda v priečinku\n"
    "dokumentov a stránku otvorí. --zabudni vymaže všetky výsledky žiaka.\n";

// An empty string means the switch was not given. Forget alone has a flag beside it, so that
// --zabudni with an empty name still leads to forgetting and does not fall through to writing the
// overview.
struct Args {
    std::string Data, Html, Xlsx, Csv, Since, Class, Forget;
    bool NoOpen = false, Yes = false, ForgetGiven = false, Help = false;
};

// Nothing when the arguments are not understood; `why` then says why.
std::optional<Args> ParseArgs(int argc, char** argv, std::string& why) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the loop does not read the value again as a switch of its
        // own.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                why = "Pri " + arg + " chýba hodnota.";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--data" || arg == "--html" || arg == "--xlsx" || arg == "--csv" ||
            arg == "--since" || arg == "--class" || arg == "--zabudni") {
            // The last branch needs no test because the condition above admits just these seven
            // names. A switch added there but not here would write its value into Forget.
            std::string& into = arg == "--data"    ? a.Data
                                : arg == "--html"  ? a.Html
                                : arg == "--xlsx"  ? a.Xlsx
                                : arg == "--csv"   ? a.Csv
                                : arg == "--since" ? a.Since
                                : arg == "--class" ? a.Class
                                                   : a.Forget;
            if (!value(into)) return std::nullopt;
            if (arg == "--zabudni") a.ForgetGiven = true;
        } else if (arg == "--no-open") {
            a.NoOpen = true;
        } else if (arg == "--ano") {
            a.Yes = true;
        } else if (arg == "--help" || arg == "-h") {
            a.Help = true;
        } else {
            why = "Neznámy prepínač: " + arg;
            return std::nullopt;
        }
    }
    return a;
}

// Slovak counts take three forms: 1 hra, 2 to 4 hry, and hier for the rest, zero included. So 3
// gives "3 hry", while 0 and 22 give "0 hier" and "22 hier".
std::string Plural(size_t n, const char* one, const char* few, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : n >= 2 && n <= 4 ? few : many);
}

// The four main counts are listed even when zero; the two about damaged lines are added only when
// there is something to tell.
std::string CountsText(const ForgetCounts& c) {
    std::string s = Plural(c.Games, "hra", "hry", "hier") + " (hry.csv), " +
                    Plural(c.Answers, "odpoveď", "odpovede", "odpovedí") + " (odpovede.csv), " +
                    Plural(c.ReportRecords, "záznam", "záznamy", "záznamov") + " (Vysledky.dat), " +
                    Plural(c.TableRows, "riadok", "riadky", "riadkov") + " v tabuľkách (tab.dat)";
    if (c.DamagedLines)
        s += " a " +
             Plural(c.DamagedLines, "poškodený riadok", "poškodené riadky", "poškodených riadkov") +
             " záznamu hier";
    if (c.SetAsideLines)
        s += " a " + Plural(c.SetAsideLines, "riadok", "riadky", "riadkov") +
             " v odložených poškodených tabuľkách (tab.dat.poskodeny-*)";
    return s;
}

// Counts first, asks, and only then deletes, so a refusal leaves the data untouched. Returns 0
// when the pupil was forgotten or had no results, and 1 on an error or a refusal.
int Forget(const Args& a) {
    ForgetOutcome found = CountPupilData(a.Forget);
    if (found.Error) {
        std::cerr << *found.Error << "\n";
        return 1;
    }
    // Class lists are only reported, for the teacher to edit. This runs both after a deletion and
    // when no results were found, since a name can stand in a list without any results.
    auto classLists = [](const ForgetOutcome& o) {
        for (const std::string& list : o.ClassLists)
            std::cout << "Meno je aj v zozname triedy " << list
                      << " (triedy/); ten je váš a upravte ho sami, ak treba.\n";
    };
    if (!found.Counts.Any()) {
        std::cout << "Žiak „" << a.Forget << "“ nemá v dátovom priečinku " << HdDir
                  << " žiadne výsledky; nič nebolo vymazané.\n";
        classLists(found);
        return 0;
    }
    std::cout << "Žiak „" << a.Forget << "“ (meno v akomkoľvek zápise) má v dátovom priečinku "
              << HdDir << ":\n  " << CountsText(found.Counts) << ".\n";
    if (!a.Yes) {
        std::cout << "Naozaj to natrvalo vymazať? Napíšte „áno“ a stlačte Enter: " << std::flush;
        std::string answer;
        std::getline(std::cin, answer);
        // The prompt asks for „áno“, but what is compared is the folded answer, with "ano" or "a".
        // If the input ends without a line, answer stays empty.
        const std::string folded = FoldText(answer);
        if (folded != "ano" && folded != "a") {
            std::cout << "Nič nebolo vymazané.\n";
            return 1;
        }
    }
    ForgetOutcome done = ForgetPupil(a.Forget);
    if (done.Error) {
        std::cerr << *done.Error << "\n";
        // An error can come after part of the data is gone. The counts then tell what was deleted,
        // and running the command again takes up the rest.
        if (done.Counts.Any())
            std::cerr << "Vymazané už je: " << CountsText(done.Counts)
                      << ". Spustite príkaz znova, dokončí sa zvyšok.\n";
        return 1;
    }
    std::cout << "Vymazané: " << CountsText(done.Counts) << ".\n";
    classLists(done);
    return 0;
}

// Writes the bytes where asked; without a name, as a new file in the
// documents folder. The full path written, or nothing.
std::optional<std::string> Save(const std::string& asked, const std::string& base, const char* ext,
                                const std::string& bytes) {
    if (asked.empty()) {
        const std::string dir = worksheet::DocumentsDir() + "/Orvalda";
        if (auto path = worksheet::SaveNewFile(dir, base, bytes, ext)) return path;
        std::cerr << "Do priečinka " << dir << " sa nedá zapisovať.\n";
        return std::nullopt;
    }
    // The path is made absolute so that the messages, and the viewer started later, get the full
    // one. If that fails, the name is used as it was typed.
    std::error_code ec;
    std::string path = std::filesystem::absolute(asked, ec).string();
    if (ec) path = asked;
    if (auto err = os::WriteFileAtomic(path, bytes)) {
        std::cerr << "Súbor " << path << " sa nepodarilo zapísať (" << *err << ").\n";
        return std::nullopt;
    }
    return path;
}

} // namespace

// Exit codes: 0 when all went well, 1 when something could not be read, written or deleted or the
// teacher refused, 2 when the arguments or the date are malformed.
int main(int argc, char** argv) {
    // Shared by ParseArgs, Load and WorkbookBytes, each of which leaves its reason here when it
    // returns nothing.
    std::string why;
    std::optional<Args> parsed = ParseArgs(argc, argv, why);
    if (!parsed) {
        std::cerr << why << "\n\n" << kUsage;
        return 2;
    }
    const Args& a = *parsed;
    if (a.Help) {
        std::cout << kUsage;
        return 0;
    }
    // Naming any output turns the default pair off: --csv alone writes just the CSV, with neither
    // page nor workbook.
    const bool named = !a.Html.empty() || !a.Xlsx.empty() || !a.Csv.empty();
    // Taken once, so that the file names and the page carry the same time even if the work runs
    // over a second or past midnight.
    const std::time_t made = std::time(nullptr);
    // Started from the menu, the teacher sees no terminal: the reason goes
    // onto a page that opens in its place.
    auto fail = [&](const std::string& message) {
        std::cerr << message << "\n";
        // The problem page is written only for a plain run. Forgetting, named outputs and
        // --no-open get the message on standard error alone.
        if (!a.ForgetGiven && !named && !a.NoOpen)
            if (auto path = Save({}, worksheet::WorksheetBaseName("Výsledky triedy", made), ".html",
                                 overview::ProblemPageHtml(message, made)))
                worksheet::StartDetached(worksheet::OpenCommand(worksheet::ViewerProgram(), *path));
        return 1;
    };
    // A given folder wins and the settings are not read at all. The slash is added so that HdDir
    // ends in one whichever way it was typed.
    if (!a.Data.empty()) {
        HdDir = a.Data;
        if (HdDir.back() != '/') HdDir += '/';
    } else if (!LoadSettings()) {
        return fail(std::string("Dátový priečinok programu sa nenašiel (v súbore ") +
                    kSettingsFileName + "). Zadajte ho: --data PRIEČINOK");
    }
    // Must come after the folder is settled, because the messages in Forget, and the data it works
    // on, depend on HdDir.
    if (a.ForgetGiven) return Forget(a);

    overview::Filter filter;
    overview::PageOptions page;
    page.Made = made;
    // A malformed date ends the run with code 2 before any results are loaded, and without a
    // problem page, as with other mistakes in the arguments.
    if (!a.Since.empty()) {
        filter.Since = overview::ParseDay(a.Since);
        if (!filter.Since) {
            std::cerr << "Dátum pri --since treba zadať ako RRRR-MM-DD, napríklad 2026-09-01.\n";
            return 2;
        }
        page.SinceText = filter.Since->Text();
    }
    // The filter chooses the results and the page options name the class on the page, so both must
    // hold the same text.
    if (!a.Class.empty()) filter.ClassName = page.ClassFilter = a.Class;

    std::optional<overview::Data> data = overview::Load(HdDir, filter, why);
    if (!data) return fail(why);
    // Skipped lists are warnings: the overview is still written and the exit code stays as it is.
    for (const std::string& s : data->Notes.SkippedClassLists)
        std::cerr << s << "\n";

    const std::string base = worksheet::WorksheetBaseName(
        a.Class.empty() ? "Výsledky triedy" : "Výsledky triedy " + a.Class, page.Made);
    // A failed output sets this to 1 but does not stop the ones after it, so a workbook that
    // cannot be written does not cost the teacher the CSV.
    int status = 0;
    std::optional<std::string> htmlPath;
    if (!named || !a.Html.empty()) {
        htmlPath = Save(a.Html, base, ".html", overview::PageHtml(*data, page));
        if (htmlPath)
            std::cout << "Prehľad: " << *htmlPath << "\n";
        else
            status = 1;
    }
    if (!named || !a.Xlsx.empty()) {
        std::optional<std::string> bytes = overview::WorkbookBytes(*data, why);
        // Stays empty both when the workbook could not be built and when it could not be saved, so
        // the one test below covers both failures.
        std::optional<std::string> path;
        if (!bytes)
            std::cerr << why << "\n";
        else
            path = Save(a.Xlsx, base, ".xlsx", *bytes);
        if (path)
            std::cout << "Zošit: " << *path << "\n";
        else
            status = 1;
    }
    if (!a.Csv.empty()) {
        if (auto path = Save(a.Csv, base, ".csv", overview::GamesCsv(*data)))
            std::cout << "Hry (CSV): " << *path << "\n";
        else
            status = 1;
    }
    // Only a page written in this run is opened, a page named with --html included. If the viewer
    // does not start, the page is still there, so the exit code does not change.
    if (htmlPath && !a.NoOpen &&
        !worksheet::StartDetached(worksheet::OpenCommand(worksheet::ViewerProgram(), *htmlPath)))
        std::cerr << "Stránku sa nepodarilo otvoriť; otvorte ju v prehliadači: " << *htmlPath
                  << "\n";
    return status;
}
