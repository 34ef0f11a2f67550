#include "Import.h"

#include "Cp1250.h"
#include "ItemDraw.h"
#include "Layouts.h"

#include <algorithm>

namespace {

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

// "1 pole", "3 polia", "5 polí".
std::string FieldCount(size_t n) {
    return std::to_string(n) + (n == 1 ? " pole" : n >= 2 && n <= 4 ? " polia" : " polí");
}

std::string AtLine(size_t line) {
    return "riadok " + std::to_string(line) + ": ";
}

// ---- GIFT ----

bool IsGiftSpecial(char c) {
    return c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\';
}

// The first position of `c` at or after `from` that no backslash escapes.
size_t FindUnescaped(std::string_view s, char c, size_t from = 0) {
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == c) return i;
    }
    return std::string_view::npos;
}

std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char next = s[i + 1];
            if (IsGiftSpecial(next)) {
                out += next;
                ++i;
                continue;
            }
            if (next == 'n') {
                out += '\n';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Drops a leading "[html]" or other format mark.
std::string_view DropFormat(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string_view::npos) return {};
    s.remove_prefix(b);
    if (!s.empty() && s[0] == '[') {
        size_t e = s.find(']');
        if (e != std::string_view::npos) s.remove_prefix(e + 1);
    }
    return s;
}

struct GiftAnswer {
    bool Right = false;
    bool Weighted = false;
    std::string Text; // still escaped
};

// Splits "=a ~b #feedback ~c" at the unescaped "=" and "~" that begin answers;
// feedback after "#" is dropped.
std::vector<GiftAnswer> SplitAnswers(std::string_view body) {
    std::vector<GiftAnswer> answers;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '\\') {
            if (!answers.empty()) answers.back().Text += body.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '=' || c == '~') {
            answers.push_back({c == '=', false, {}});
            continue;
        }
        if (!answers.empty()) answers.back().Text += c;
    }
    for (auto& a : answers) {
        size_t hash = FindUnescaped(a.Text, '#');
        if (hash != std::string::npos) a.Text.erase(hash);
        std::string t = Trim(a.Text);
        if (t.size() > 1 && t[0] == '%') {
            size_t end = t.find('%', 1);
            if (end != std::string::npos) {
                a.Weighted = true;
                if (t.substr(1, end - 1) == "100") a.Right = true;
                t = Trim(t.substr(end + 1));
            }
        }
        a.Text = t;
    }
    return answers;
}

void ParseGiftQuestion(std::string_view block, size_t line, ParsedFile& out) {
    auto skip = [&](const std::string& kind) {
        out.Skipped.push_back(AtLine(line) + kind + " – takú úlohu program nemá, preskočená");
    };
    std::string_view rest = block;
    // The title between "::" and "::".
    size_t lead = rest.find_first_not_of(" \t\n");
    if (lead != std::string_view::npos && rest.substr(lead, 2) == "::") {
        size_t end = lead + 2;
        for (;; ++end) {
            end = FindUnescaped(rest, ':', end);
            if (end == std::string_view::npos || (end + 1 < rest.size() && rest[end + 1] == ':'))
                break;
        }
        if (end == std::string_view::npos) {
            out.Refused.push_back(AtLine(line) + "názov otázky nie je ukončený znakmi \"::\"");
            return;
        }
        rest.remove_prefix(end + 2);
    }
    size_t open = FindUnescaped(rest, '{');
    if (open == std::string_view::npos) {
        skip("opis bez odpovedí");
        return;
    }
    size_t close = FindUnescaped(rest, '}', open + 1);
    if (close == std::string_view::npos) {
        out.Refused.push_back(AtLine(line) + "odpovede otázky nie sú ukončené znakom \"}\"");
        return;
    }
    std::string stem = Unescape(Trim(DropFormat(rest.substr(0, open))));
    std::string after = Trim(rest.substr(close + 1));
    std::string body = Trim(rest.substr(open + 1, close - open - 1));
    if (!after.empty()) {
        skip("doplňovačka (odpovede uprostred textu)");
        return;
    }
    if (body.empty()) {
        skip("esej");
        return;
    }
    if (body[0] == '#') {
        skip("číselná otázka");
        return;
    }
    // True or false, perhaps with feedback after "#".
    std::string head = body.substr(0, std::min(body.size(), FindUnescaped(body, '#')));
    head = Trim(head);
    for (auto& c : head)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (head == "T" || head == "TRUE" || head == "F" || head == "FALSE") {
        bool isTrue = head[0] == 'T';
        out.Items.push_back({OwnKind::Spr, line, {stem, isTrue ? "1" : "0"}});
        return;
    }
    auto answers = SplitAnswers(body);
    size_t rights = size_t(
        std::count_if(answers.begin(), answers.end(), [](const GiftAnswer& a) { return a.Right; }));
    bool weighted =
        std::any_of(answers.begin(), answers.end(), [](const GiftAnswer& a) { return a.Weighted; });
    bool arrows = !answers.empty() && std::all_of(answers.begin(), answers.end(), [](auto& a) {
        return a.Right && a.Text.find("->") != std::string::npos;
    });
    if (answers.empty()) {
        skip("otázka neznámeho druhu");
    } else if (arrows) {
        for (size_t k = 0; k < answers.size(); ++k) {
            const std::string& t = answers[k].Text;
            size_t arrow = t.find("->");
            out.Items.push_back(
                {OwnKind::Spoj,
                 line,
                 {Unescape(Trim(t.substr(0, arrow))), Unescape(Trim(t.substr(arrow + 2)))}});
        }
    } else if (rights == answers.size()) {
        skip("krátka odpoveď");
    } else if (weighted) {
        skip("výber viacerých odpovedí s percentami");
    } else if (rights != 1 || answers.size() != 3) {
        out.Refused.push_back(AtLine(line) +
                              "test má jednu správnu a dve nesprávne odpovede; táto "
                              "otázka má správnych " +
                              std::to_string(rights) + " a nesprávnych " +
                              std::to_string(answers.size() - rights));
    } else {
        OwnItem item{OwnKind::Test, line, {stem}};
        for (const auto& a : answers)
            if (a.Right) item.Fields.push_back(Unescape(a.Text));
        for (const auto& a : answers)
            if (!a.Right) item.Fields.push_back(Unescape(a.Text));
        out.Items.push_back(std::move(item));
    }
}

// ---- CSV ----

// Lower case without the Slovak diacritics, for the header's names.
std::string Folded(const std::string& utf8) {
    static const std::pair<char32_t, char> letters[] = {
        {U'á', 'a'}, {U'ä', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'í', 'i'},
        {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ň', 'n'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'ŕ', 'r'},
        {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ý', 'y'}, {U'ž', 'z'}};
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        size_t start = pos;
        auto cp = DecodeUtf8(utf8, pos);
        if (!cp) continue;
        char32_t c = *cp;
        if (c < 128) {
            out += char(std::tolower(int(c)));
            continue;
        }
        // Capitals of the letters above sit one below in Unicode, or at the
        // Latin-1 distance of 32.
        bool found = false;
        for (auto [letter, plain] : letters)
            if (c == letter || c + 1 == letter || c + 32 == letter) {
                out += plain;
                found = true;
                break;
            }
        if (!found) out += utf8.substr(start, pos - start);
    }
    return out;
}

// The fields of one CSV line; quotes may hold the separator and doubled quotes.
std::optional<std::vector<std::string>> CsvFields(std::string_view line, char sep) {
    std::vector<std::string> fields(1);
    bool quoted = false, wasQuoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && Trim(fields.back()).empty() && !wasQuoted) {
            quoted = wasQuoted = true;
            fields.back().clear();
        } else if (c == sep) {
            fields.emplace_back();
            wasQuoted = false;
        } else {
            fields.back() += c;
        }
    }
    if (quoted) return std::nullopt;
    for (auto& f : fields)
        f = Trim(f);
    return fields;
}

} // namespace

std::optional<std::string> NotQuestionText(std::string_view bytes) {
    if (bytes.size() > kMaxImportBytes)
        return "súbor je priveľký (" + std::to_string(bytes.size() / (1024 * 1024)) +
               " MB); súbor s otázkami má najviac " +
               std::to_string(kMaxImportBytes / (1024 * 1024)) + " MB";
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return "súbor nie je text (na bajte " + std::to_string(i) +
                   " je riadiaci znak); otázky treba uložiť ako text v UTF-8 alebo Windows-1250";
    }
    return std::nullopt;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return IsValidUtf8(bytes) ? std::string(bytes) : Cp1250ToUtf8(bytes);
}

ParsedFile ParseGift(std::string_view utf8) {
    ParsedFile out;
    LineList lines = SplitLines(utf8);
    std::string block;
    size_t blockLine = 0;
    auto flush = [&] {
        std::string text = Trim(block);
        if (!text.empty() && text.rfind("$CATEGORY:", 0) != 0)
            ParseGiftQuestion(text, blockLine, out);
        block.clear();
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string t = Trim(lines[i]);
        if (t.rfind("//", 0) == 0) continue;
        if (t.empty()) {
            flush();
            continue;
        }
        if (block.empty()) blockLine = i + 1;
        block += lines[i] + "\n";
    }
    flush();
    return out;
}

ParsedFile ParseCsv(std::string_view utf8) {
    ParsedFile out;
    LineList lines = SplitLines(utf8);
    size_t h = 0;
    while (h < lines.size() && Trim(lines[h]).empty())
        ++h;
    if (h == lines.size()) {
        out.Fatal = "súbor je prázdny";
        return out;
    }
    const std::string& header = lines[h];
    char sep = header.find(';') != std::string::npos ? ';' : ',';
    auto names = CsvFields(header, sep).value_or(std::vector<std::string>{});
    std::string joined;
    for (const auto& n : names)
        joined += (joined.empty() ? "" : ";") + Folded(n);
    OwnKind kind;
    if (joined == "otazka;spravne;zle1;zle2")
        kind = OwnKind::Test;
    else if (joined == "pojem;dvojica")
        kind = OwnKind::Spoj;
    else if (joined == "tvrdenie;pravda")
        kind = OwnKind::Spr;
    else {
        out.Fatal = AtLine(h + 1) + "neznáma hlavička \"" + header +
                    "\"; prvý riadok musí byť otazka;spravne;zle1;zle2 (test), "
                    "pojem;dvojica (spájanie) alebo tvrdenie;pravda (pravda alebo nepravda)";
        return out;
    }
    for (size_t i = h + 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        auto fields = CsvFields(lines[i], sep);
        if (!fields) {
            out.Refused.push_back(AtLine(i + 1) + "úvodzovky nie sú uzavreté");
            continue;
        }
        if (fields->size() != names.size()) {
            out.Refused.push_back(AtLine(i + 1) + "má " + FieldCount(fields->size()) +
                                  ", hlavička žiada " + FieldCount(names.size()));
            continue;
        }
        if (kind == OwnKind::Spr) {
            std::string answer = Folded((*fields)[1]);
            if (answer == "ano" || answer == "1")
                (*fields)[1] = "1";
            else if (answer == "nie" || answer == "0")
                (*fields)[1] = "0";
            else {
                out.Refused.push_back(AtLine(i + 1) +
                                      "pravda musí byť \"áno\" alebo \"nie\", nie \"" +
                                      (*fields)[1] + "\"");
                continue;
            }
        }
        out.Items.push_back({kind, i + 1, std::move(*fields)});
    }
    return out;
}

std::vector<std::string> KnownKeys(OwnKind kind, const LineList& section) {
    std::vector<std::string> keys;
    if (kind == OwnKind::Test) {
        for (size_t i = 0; i + 3 < section.size(); i += 4)
            keys.push_back(section[i]);
    } else if (kind == OwnKind::Spoj) {
        for (const auto& line : section)
            keys.push_back(ParsePair(line).LeftText);
    } else {
        for (const auto& line : section)
            keys.push_back(ParseStatement(line).Statement);
    }
    return keys;
}

namespace {

struct FieldRule {
    const char* Name;
    int MaxWidth;        // 0: no limit
    bool IsTerm = false; // the left side of a pair
};

// What each field is called and how wide its place on the screen is.
const std::vector<FieldRule>& Rules(OwnKind kind) {
    static const std::vector<FieldRule> test = {
        {"otázka", 0},
        {"správna odpoveď", Layout::Test::Answer(1).Width},
        {"prvá nesprávna odpoveď", Layout::Test::Answer(2).Width},
        {"druhá nesprávna odpoveď", Layout::Test::Answer(3).Width}};
    static const std::vector<FieldRule> spoj = {{"pojem", Layout::Spoj::Label(1).Width, true},
                                                {"dvojica", Layout::Spoj::OvalTextWidth}};
    static const std::vector<FieldRule> spr = {{"tvrdenie", Layout::Spravne::Label(1).Width},
                                               {"pravda", 0}};
    return kind == OwnKind::Test ? test : kind == OwnKind::Spoj ? spoj : spr;
}

std::string Shown(const std::string& utf8) {
    return "\"" + (utf8.size() > 60 ? utf8.substr(0, 60) + "..." : utf8) + "\"";
}

// Why one field cannot go into the bank, or empty; fills `out` (Windows-1250).
std::string FieldFault(const std::string& field, const FieldRule& rule, OwnKind kind,
                       const MeasureText& measure, std::string& out) {
    const std::string name = rule.Name;
    if (field.empty()) return "chýba " + name;
    size_t bad = 0;
    auto converted = Utf8ToCp1250(field, &bad);
    if (!converted) {
        size_t pos = bad;
        DecodeUtf8(field, pos);
        return name + ": znak \"" + field.substr(bad, pos - bad) +
               "\" sa nedá zapísať v kódovaní Windows-1250";
    }
    out = *converted;
    for (unsigned char c : out)
        if (c < 0x20) return name + ": obsahuje zalomenie riadka alebo riadiaci znak";
    if (out.find('[') != std::string::npos)
        return name + ": znak \"[\" v otázkach byť nesmie (začína ním sekcia témy)";
    if (out[0] == '#') return name + ": nesmie začínať znakom \"#\" (program taký riadok vynechá)";
    if (kind == OwnKind::Spoj && out.find('|') != std::string::npos)
        return name + ": znak \"|\" v dvojici byť nesmie (oddeľuje pojem od dvojice)";
    // Learning platforms split a pair at the first "->", which nothing escapes.
    if (rule.IsTerm && out.find("->") != std::string::npos)
        return name + ": \"->\" v pojme byť nesmie (vo formáte GIFT oddeľuje pojem od dvojice)";
    if (rule.MaxWidth > 0) {
        int width = measure(out);
        if (width > rule.MaxWidth)
            return name + " " + Shown(field) + ": text má šírku " + std::to_string(width) +
                   " bodov, na obrazovke je miesto na " + std::to_string(rule.MaxWidth);
    }
    return {};
}

} // namespace

CheckedItems CheckOwnItems(const std::vector<OwnItem>& items, std::vector<std::string> (&known)[3],
                           const MeasureText& measure) {
    CheckedItems result;
    for (const OwnItem& item : items) {
        const auto& rules = Rules(item.Kind);
        std::vector<std::string> fields(rules.size());
        std::string fault;
        for (size_t f = 0; f < rules.size() && fault.empty(); ++f)
            fault = FieldFault(f < item.Fields.size() ? item.Fields[f] : std::string(), rules[f],
                               item.Kind, measure, fields[f]);
        auto& keys = known[int(item.Kind)];
        if (fault.empty() && std::find(keys.begin(), keys.end(), fields[0]) != keys.end())
            fault = rules[0].Name + std::string(" ") + Shown(item.Fields[0]) + " už v téme je";
        if (!fault.empty()) {
            result.Refused.push_back(AtLine(item.Line) + fault);
            continue;
        }
        keys.push_back(fields[0]);
        LineList lines;
        if (item.Kind == OwnKind::Test)
            lines = fields;
        else if (item.Kind == OwnKind::Spoj)
            lines = {fields[0] + "|" + fields[1]};
        else
            lines = {fields[1] + " " + fields[0]};
        result.Accepted.emplace_back(item.Kind, std::move(lines));
    }
    return result;
}
