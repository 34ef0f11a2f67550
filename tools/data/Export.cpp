#include "Export.h"

#include "AssetFiles.h"
#include "Cp1250.h"
#include "ItemDraw.h"
#include "Os.h"
#include "PathLookup.h"
#include "PhotoName.h"
#include "Selection.h"
#include "Settings.h"

namespace {

std::string U(const std::string& cp1250) {
    return Cp1250ToUtf8(cp1250);
}

std::string Base64(std::string_view bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 |
                     (unsigned char)bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            out += digits[(v >> s) & 63];
    }
    if (i < bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= (unsigned char)bytes[i + 1] << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// One topic's items as the games take them (Windows-1250).
struct TopicItems {
    struct Mc {
        std::string Question, Right, Wrong1, Wrong2, Photo;
    };
    std::vector<Mc> Tests, Pictures;
    std::vector<PairItem> Pairs;
    std::vector<StatementItem> Statements;
};

TopicItems ItemsOf(const Banks& banks, const ExportChoice& choice, int era, int topic) {
    TopicItems items;
    auto section = [&](int bank) {
        return choice.Kinds[bank] ? FindSection(banks[bank], era, topic).value_or(LineList{})
                                  : LineList{};
    };
    LineList s = section(kTest);
    for (size_t i = 0; i + 3 < s.size(); i += 4)
        items.Tests.push_back({s[i], s[i + 1], s[i + 2], s[i + 3], {}});
    s = section(kSpoj);
    for (int line : DrawableItems(s, RowBank::Pairs, TLChSet(0)))
        items.Pairs.push_back(ParsePair(s[size_t(line)]));
    s = section(kSpr);
    for (int line : DrawableItems(s, RowBank::Statements, TLChSet(0)))
        items.Statements.push_back(ParseStatement(s[size_t(line)]));
    s = section(kObr);
    for (int line : DrawableItems(s, RowBank::Pictures, TLChSet(0))) {
        size_t b = size_t(line);
        items.Pictures.push_back({s[b], s[b + 1], s[b + 2], s[b + 3], s[b + 4]});
    }
    return items;
}

template <class F> void ForEachTopic(const ExportChoice& choice, F&& f) {
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            if (choice.Era == 0 || (choice.Era == era && choice.Topic == topic)) f(era, topic);
}

// A question's name in the platform's bank: "Grécko – test 3".
std::string QuestionName(int era, int topic, const char* kind, size_t number) {
    return U(TopicTitle(TopicNumber(era, topic))) + " – " + kind + " " + std::to_string(number);
}

constexpr const char* kMatchingStem = "Priraďte k pojmom ich dvojice.";
constexpr const char* kPicturesLeftOut =
    "Úlohy s obrázkami sa do formátu GIFT nedajú zapísať (GIFT nemá obrázky); sú vo "
    "formáte Moodle XML.";

} // namespace

std::vector<std::vector<int>> MatchingGroups(int pairs) {
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < pairs; ++i) {
        if (i % 5 == 0 && pairs - i > 2) groups.emplace_back();
        if (groups.empty()) groups.emplace_back();
        groups.back().push_back(i);
    }
    return groups;
}

std::string CategoryPath(int era, int topic) {
    // A "/" inside a name is written twice, so it is not read as a level.
    auto level = [](std::string name) {
        for (size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 2))
            name.insert(at, "/");
        return name;
    };
    return std::string(kAppTitle) + "/" + level(kEraNamesUtf8[era]) + "/" +
           level(U(TopicTitle(TopicNumber(era, topic))));
}

std::string GiftEscape(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string XmlEscape(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string ExportGift(const Banks& banks, const ExportChoice& choice, ExportCounts& counts) {
    std::string out = "// " + std::string(kAppTitle) + ": otázky vo formáte GIFT (UTF-8)\n\n";
    auto name = [](int era, int topic, const char* kind, size_t n) {
        return "::" + GiftEscape(QuestionName(era, topic, kind, n)) + "::";
    };
    ForEachTopic(choice, [&](int era, int topic) {
        TopicItems items = ItemsOf(banks, choice, era, topic);
        out += "$CATEGORY: " + CategoryPath(era, topic) + "\n\n";
        for (size_t i = 0; i < items.Tests.size(); ++i) {
            const auto& t = items.Tests[i];
            out += name(era, topic, "test", i + 1) + GiftEscape(U(t.Question)) +
                   " {\n=" + GiftEscape(U(t.Right)) + "\n~" + GiftEscape(U(t.Wrong1)) + "\n~" +
                   GiftEscape(U(t.Wrong2)) + "\n}\n\n";
            ++counts.Test;
        }
        auto groups = MatchingGroups(int(items.Pairs.size()));
        for (size_t g = 0; g < groups.size(); ++g) {
            out += name(era, topic, "spájanie", g + 1) + kMatchingStem + " {\n";
            for (int i : groups[g]) {
                const PairItem& p = items.Pairs[size_t(i)];
                out += "=" + GiftEscape(U(p.LeftText)) + " -> " + GiftEscape(U(p.RightText)) + "\n";
                ++counts.Pairs;
            }
            out += "}\n\n";
            ++counts.Matching;
        }
        for (size_t i = 0; i < items.Statements.size(); ++i) {
            const auto& s = items.Statements[i];
            out += name(era, topic, "pravda", i + 1) + GiftEscape(U(s.Statement)) +
                   (s.IsTrue ? " {T}\n\n" : " {F}\n\n");
            ++counts.TrueFalse;
        }
        counts.PicturesLeftOut += int(items.Pictures.size());
    });
    if (counts.PicturesLeftOut > 0) out += "// " + std::string(kPicturesLeftOut) + "\n";
    return out;
}

namespace {

std::string XmlText(const std::string& utf8) {
    return "<text>" + XmlEscape(utf8) + "</text>";
}

// Text of the html format: escaped once for the page and once for the XML.
std::string HtmlText(const std::string& utf8) {
    return XmlText("<p>" + XmlEscape(utf8) + "</p>");
}

std::string Answer(int fraction, const std::string& text, const char* format = "html") {
    return "    <answer fraction=\"" + std::to_string(fraction) + "\" format=\"" + format + "\">" +
           text + "<feedback format=\"html\"><text></text></feedback></answer>\n";
}

std::string Head(const char* type, const std::string& name, const std::string& text) {
    return "  <question type=\"" + std::string(type) + "\">\n    <name>" + XmlText(name) +
           "</name>\n    <questiontext format=\"html\">" + text +
           "</questiontext>\n    <generalfeedback format=\"html\"><text></text></generalfeedback>\n"
           "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n";
}

std::string Multichoice(const std::string& name, const std::string& text,
                        const TopicItems::Mc& item) {
    return Head("multichoice", name, text) +
           "    <single>true</single>\n    <shuffleanswers>1</shuffleanswers>\n"
           "    <answernumbering>abc</answernumbering>\n" +
           Answer(100, HtmlText(U(item.Right))) + Answer(0, HtmlText(U(item.Wrong1))) +
           Answer(0, HtmlText(U(item.Wrong2))) + "  </question>\n";
}

} // namespace

std::string ExportMoodleXml(const Banks& banks, const ExportChoice& choice,
                            const std::string& cdDir, ExportCounts& counts) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    ForEachTopic(choice, [&](int era, int topic) {
        TopicItems items = ItemsOf(banks, choice, era, topic);
        out += "  <question type=\"category\">\n    <category>" +
               XmlText("$course$/top/" + CategoryPath(era, topic)) + "</category>\n  </question>\n";
        for (size_t i = 0; i < items.Tests.size(); ++i) {
            const auto& t = items.Tests[i];
            out += Multichoice(QuestionName(era, topic, "test", i + 1), HtmlText(U(t.Question)), t);
            ++counts.Test;
        }
        auto groups = MatchingGroups(int(items.Pairs.size()));
        for (size_t g = 0; g < groups.size(); ++g) {
            out += Head("matching", QuestionName(era, topic, "spájanie", g + 1),
                        HtmlText(kMatchingStem)) +
                   "    <shuffleanswers>true</shuffleanswers>\n";
            for (int i : groups[g]) {
                const PairItem& p = items.Pairs[size_t(i)];
                out += "    <subquestion format=\"html\">" + HtmlText(U(p.LeftText)) + "<answer>" +
                       XmlText(U(p.RightText)) + "</answer></subquestion>\n";
                ++counts.Pairs;
            }
            out += "  </question>\n";
            ++counts.Matching;
        }
        for (size_t i = 0; i < items.Statements.size(); ++i) {
            const auto& s = items.Statements[i];
            out += Head("truefalse", QuestionName(era, topic, "pravda", i + 1),
                        HtmlText(U(s.Statement))) +
                   // The platform tells the two answers apart by these plain words.
                   Answer(s.IsTrue ? 100 : 0, XmlText("true"), "moodle_auto_format") +
                   Answer(s.IsTrue ? 0 : 100, XmlText("false"), "moodle_auto_format") +
                   "  </question>\n";
            ++counts.TrueFalse;
        }
        for (size_t i = 0; i < items.Pictures.size(); ++i) {
            const auto& p = items.Pictures[i];
            std::string photo;
            if (auto asset = PhotoAssetPath(p.Photo))
                photo = os::ReadWholeFile(ResolveCaseInsensitive(cdDir, *asset)).value_or("");
            if (photo.empty()) {
                counts.MissingPhotos += (counts.MissingPhotos.empty() ? "" : ", ") + U(p.Photo);
                continue;
            }
            // The file's name in the question is ours alone: the bank's name
            // may hold characters a web address cannot.
            const std::string file = "foto" + std::to_string(i + 1) + ".jpg";
            std::string html = "<p>" + XmlEscape(U(p.Question)) +
                               "</p><p><img src=\"@@PLUGINFILE@@/" + file +
                               "\" alt=\"\" width=\"494\" height=\"336\"></p>";
            std::string text = XmlText(html) + "<file name=\"" + file +
                               "\" path=\"/\" encoding=\"base64\">" + Base64(photo) + "</file>";
            out += Multichoice(QuestionName(era, topic, "obrázok", i + 1), text, p);
            ++counts.Pictures;
        }
    });
    out += "</quiz>\n";
    return out;
}
