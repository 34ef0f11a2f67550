#include "Print.h"

#include "DataFiles.h"
#include "Documents.h"
#include "GameKinds.h"
#include "ItemDraw.h"
#include "OpenMistakes.h"
#include "Os.h"
#include "PupilName.h"
#include "Selection.h"
#include "Settings.h"
#include "Spool.h"

#include <cstdlib>
#include <unordered_set>

namespace worksheet {

namespace {

struct Section {
    std::optional<LineList> Lines;
    Source Why = Source::Loaded;
};

Section ReadSection(const Request& request) {
    if (!LoadSettings()) return {std::nullopt, Source::NoSettings};
    std::optional<LineList> bank = ReadDataFile(HdDir + BankFile(request.kind));
    if (!bank) return {std::nullopt, Source::BankUnreadable};
    std::optional<LineList> lines = FindSection(*bank, request.Era, request.Topic);
    if (!lines) return {std::nullopt, Source::SectionMissing};
    return {std::move(lines), Source::Loaded};
}

// The pupil's open mistakes in the request's topic and kind, among the items
// the section holds; none when the log cannot be had.
std::vector<std::string> OpenMistakesOf(const Request& request, const LineList& section) {
    const std::string letter = KindLetter(static_cast<int>(request.kind));
    if (letter.size() != 1) return {};
    std::unordered_set<std::string> keys;
    for (const BankItem& item : BankItems(section, letter[0]))
        keys.insert(item.Key);
    return FindOpenMistakes(FoldNameCp1250(request.Name),
                            std::to_string(request.Era) + "-" + std::to_string(request.Topic),
                            letter[0], keys);
}

// When the documents folder cannot take the file, a private folder among the
// temporary files, so the worksheet can still be printed or viewed.
std::optional<std::string> SaveElsewhere(const std::string& base, const std::string& bytes) {
    std::string dir = os::Env("XDG_RUNTIME_DIR", os::Env("TMPDIR", "/tmp")) + "/orvalda-XXXXXX";
    if (!::mkdtemp(dir.data())) return std::nullopt;
    return SaveNewFile(dir, base, bytes);
}

} // namespace

Services RealServices() {
    Services s;
    s.DefaultPrinter = DefaultPrinter;
    s.Start = StartDetached;
    s.Now = [] { return std::time(nullptr); };
    return s;
}

Outcome PrintWorksheet(const Request& request, const Services& services) {
    Outcome out;
    Section section = ReadSection(request);
    TRandom rng;
    if (services.Seed)
        rng.Seed(*services.Seed);
    else
        rng.Randomize();
    const std::time_t now = services.Now();
    Request drawn = request;
    if (request.MistakesFirst && section.Lines)
        drawn.First = OpenMistakesOf(request, *section.Lines);
    out.sheet = BuildSheet(drawn, section.Lines, section.Why, now, rng);
    out.pdf = RenderPdf(out.sheet);
    if (out.pdf.Bytes.empty()) return out;

    const std::string base = WorksheetBaseName(out.sheet.Title, now);
    std::optional<std::string> file = SaveNewFile(DocumentsDir() + "/Orvalda", base, out.pdf.Bytes);
    if (!file) file = SaveElsewhere(base, out.pdf.Bytes);
    if (!file) return out;
    out.File = *file;

    // A sheet without items is not worth the paper; the viewer shows why.
    if (!out.sheet.Items.empty())
        if (std::optional<std::string> printer = services.DefaultPrinter()) {
            out.Command =
                PrintCommand(LpProgram(), *printer, out.pdf.SheetPages, out.sheet.Title, out.File);
            if (services.Start(out.Command)) {
                out.How = Delivery::Printed;
                return out;
            }
        }
    out.Command = OpenCommand(ViewerProgram(), out.File);
    out.How = services.Start(out.Command) ? Delivery::Opened : Delivery::Nothing;
    return out;
}

} // namespace worksheet
