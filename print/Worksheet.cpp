#include "Worksheet.h"

#include "Cp1250.h"
#include "GameKinds.h"
#include "GameLog.h"
#include "ItemDraw.h"
#include "Selection.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace worksheet {

namespace {

// "1 úlohu", "3 úlohy", "7 úloh": the accusative after "má" and "obsahuje".
std::string Tasks(int n) {
    const char* word = n == 1 ? "úlohu" : (n >= 2 && n <= 4) ? "úlohy" : "úloh";
    return std::to_string(n) + " " + word;
}

std::string ShortageNote(Source why, Kind kind, int found, int asked) {
    switch (why) {
    case Source::NoSettings:
        return "Nastavenia programu (súbor ORVALDA.INI) sa nepodarilo načítať, preto pracovný list "
               "neobsahuje žiadne úlohy. Nainštalujte aplikáciu znovu.";
    case Source::BankUnreadable:
        return "Súbor s úlohami " + BankFile(kind) +
               " sa nepodarilo prečítať, preto pracovný list neobsahuje žiadne úlohy. "
               "Nainštalujte aplikáciu znovu.";
    case Source::SectionMissing:
        return "Úlohy tejto témy sa v súbore " + BankFile(kind) +
               " nenašli, preto pracovný list neobsahuje žiadne úlohy. Nainštalujte aplikáciu "
               "znovu.";
    case Source::Loaded:
        break;
    }
    if (found >= asked) return {};
    if (found == 0) return "V tejto téme nie sú žiadne úlohy, preto je pracovný list prázdny.";
    // "je len 1 úloha", "sú len 3 úlohy", "je len 7 úloh"
    const bool few = found >= 2 && found <= 4;
    return std::string("V tejto téme ") + (few ? "sú" : "je") + " len " + std::to_string(found) +
           " " +
           (found == 1 ? "úloha"
            : few      ? "úlohy"
                       : "úloh") +
           ", preto pracovný list obsahuje " + Tasks(found) + " namiesto " + std::to_string(asked) +
           ".";
}

std::vector<Item> TestItems(const LineList& section, TRandom& rng, std::vector<std::string>& keys) {
    std::vector<Item> items;
    for (const TestQuestion& q : BuildTestQuestions(section, rng)) {
        keys.push_back(ItemKey(q.Record));
        Item item{Cp1250ToUtf8(q.Question), {}, q.RightAnswer - 1};
        for (const std::string& a : q.Answers)
            item.Options.push_back(Cp1250ToUtf8(a));
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<Item> PairItems(const LineList& section, std::vector<std::string>& keys) {
    std::vector<Item> items;
    for (const std::string& line : section) {
        if (line.find('|') == std::string::npos) continue; // not a pair
        keys.push_back(ItemKey(line + "\r\n"));
        PairItem pair = ParsePair(line);
        items.push_back({Cp1250ToUtf8(pair.LeftText), {Cp1250ToUtf8(pair.RightText)}, 0});
    }
    return items;
}

std::vector<Item> StatementItems(const LineList& section, std::vector<std::string>& keys) {
    std::vector<Item> items;
    for (const std::string& line : section) {
        // The same lines the true-or-false game takes: a digit, a blank, the text.
        if (line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        keys.push_back(ItemKey(line + "\r\n"));
        StatementItem s = ParseStatement(line);
        items.push_back({Cp1250ToUtf8(s.Statement), {}, s.IsTrue ? 1 : 0});
    }
    return items;
}

} // namespace

std::string BankFile(Kind kind) {
    switch (kind) {
    case Kind::Test:
        return "test.dat";
    case Kind::Pairs:
        return "spoj.dat";
    case Kind::Statements:
        return "spr.dat";
    }
    return {};
}

std::string PrintableName(const std::string& cp1250) {
    std::string name;
    for (unsigned char c : cp1250) {
        if (c < 0x20 || c == 0x7F)
            name += ' ';
        else if (CodepointFromCp1250(c) != 0)
            name += static_cast<char>(c);
        // The five bytes the code page leaves unassigned are dropped.
    }
    size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    return Cp1250ToUtf8(name);
}

std::string PartnerLabel(int index) {
    std::string label;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        label.insert(label.begin(), static_cast<char>('a' + (n - 1) % 26));
    return label;
}

std::string SlovakDate(std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    return std::to_string(tm.tm_mday) + ". " + std::to_string(tm.tm_mon + 1) + ". " +
           std::to_string(tm.tm_year + 1900);
}

std::string SheetTitle(Kind kind, int era, int topic) {
    std::string title = Cp1250ToUtf8(TopicTitle(TopicNumber(era, topic)));
    if (title.empty()) title = "Téma " + std::to_string(era) + "-" + std::to_string(topic);
    return title + Cp1250ToUtf8(KindSuffixOf(static_cast<int>(kind)));
}

Sheet BuildSheet(const Request& request, const std::optional<LineList>& section, Source why,
                 std::time_t now, TRandom& rng) {
    Sheet sheet;
    sheet.kind = request.kind;
    sheet.Title = SheetTitle(request.kind, request.Era, request.Topic);
    sheet.KindName = FindKind(static_cast<int>(request.kind))->NameUtf8;
    if (request.Era >= 1 && request.Era <= 6) sheet.Era = kEraNamesUtf8[request.Era];
    sheet.Name = PrintableName(request.Name);
    sheet.Date = SlovakDate(now);

    std::vector<Item> pool;
    std::vector<std::string> keys; // of each item of the pool
    if (section) {
        switch (request.kind) {
        case Kind::Test:
            pool = TestItems(*section, rng, keys);
            break;
        case Kind::Pairs:
            pool = PairItems(*section, keys);
            break;
        case Kind::Statements:
            pool = StatementItems(*section, keys);
            break;
        }
    }
    const int asked = std::max(0, request.Count);
    const int taken = std::min(asked, static_cast<int>(pool.size()));
    std::vector<int> order = RandomOrder(static_cast<int>(pool.size()), rng);
    if (!request.First.empty()) {
        const std::unordered_set<std::string> first(request.First.begin(), request.First.end());
        std::stable_partition(order.begin(), order.end(), [&](int i) {
            return first.count(keys[static_cast<size_t>(i)]) != 0;
        });
    }
    for (int i = 0; i < taken; ++i)
        sheet.Items.push_back(std::move(pool[static_cast<size_t>(order[i])]));
    sheet.Note = ShortageNote(section ? Source::Loaded : why, request.kind, taken, asked);

    if (request.kind == Kind::Pairs) {
        // The partners are dealt in a random order and lettered in that order.
        std::vector<int> deal = RandomOrder(taken, rng);
        sheet.Partners.resize(static_cast<size_t>(taken));
        for (int place = 0; place < taken; ++place) {
            Item& item = sheet.Items[static_cast<size_t>(deal[static_cast<size_t>(place)])];
            sheet.Partners[static_cast<size_t>(place)] = item.Options.front();
            item.Right = place;
        }
        for (Item& item : sheet.Items)
            item.Options.clear();
    }
    return sheet;
}

} // namespace worksheet
