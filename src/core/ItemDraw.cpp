#include "ItemDraw.h"

#include "Selection.h"

#include <algorithm>
#include <cctype>

std::optional<LineList> FindSection(const LineList& bank, int era, int topicInEra) {
    const std::string text = JoinLines(bank);
    const std::string header = BankHeader(era, topicInEra);
    size_t at = text.find(header);
    if (at == std::string::npos) return std::nullopt;
    size_t start = std::min(text.size(), at + header.size() + 2); // past the header's CR LF
    size_t end = text.size();
    if (size_t bracket = text.find('[', start); bracket != std::string::npos) {
        size_t lineBreak = text.rfind("\r\n", bracket);
        end = (lineBreak == std::string::npos || lineBreak < start) ? start : lineBreak;
    }
    return SplitLines(std::string_view(text).substr(start, end - start));
}

std::vector<TestQuestion> BuildTestQuestions(const LineList& section, TRandom& rng) {
    std::vector<TestQuestion> questions(section.size() / 4);
    for (size_t i = 0; i < questions.size(); ++i) {
        TestQuestion& q = questions[i];
        q.Question = section[4 * i];
        q.Record = JoinLines({section.begin() + 4 * i, section.begin() + 4 * i + 4});
        int right = rng.Below(3);
        q.RightAnswer = static_cast<uint8_t>(right + 1);
        q.Answers[right] = section[4 * i + 1];
        // The two other positions, lower first.
        int lower = right == 0 ? 1 : 0;
        int higher = right == 2 ? 1 : 2;
        bool firstWrongLower = rng.Real() > 0.5;
        q.Answers[firstWrongLower ? lower : higher] = section[4 * i + 2];
        q.Answers[firstWrongLower ? higher : lower] = section[4 * i + 3];
    }
    return questions;
}

std::vector<int> DrawFirst;

std::optional<int> PickUnaskedQuestion(const std::vector<TestQuestion>& questions, TRandom& rng,
                                       const std::vector<int>& first) {
    std::vector<int> open;
    for (int i : first)
        if (i >= 0 && static_cast<size_t>(i) < questions.size() &&
            questions[static_cast<size_t>(i)].Asked == 0 &&
            std::find(open.begin(), open.end(), i) == open.end())
            open.push_back(i);
    if (open.empty())
        for (size_t i = 0; i < questions.size(); ++i)
            if (questions[i].Asked == 0) open.push_back(static_cast<int>(i));
    if (open.empty()) return std::nullopt;
    return open[static_cast<size_t>(rng.Below(static_cast<int>(open.size())))];
}

namespace {

bool Marked(const std::string& line) { return !line.empty() && line.front() == '#'; }

bool Drawable(const LineList& working, RowBank bank, size_t n) {
    const std::string& line = working[n];
    if (line.empty() || Marked(line)) return false;
    switch (bank) {
    case RowBank::Pairs:
        return true;
    case RowBank::Statements:
        return line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0]));
    case RowBank::Pictures:
        return n + 4 < working.size();
    }
    return false;
}

} // namespace

std::vector<int> DrawableItems(const LineList& working, RowBank bank, const TLChSet& history) {
    std::vector<int> items;
    const size_t step = bank == RowBank::Pictures ? 5 : 1;
    for (size_t n = 0; n < working.size(); n += step)
        if (Drawable(working, bank, n) && !history.Contains(static_cast<int32_t>(n)))
            items.push_back(static_cast<int>(n));
    return items;
}

std::optional<std::vector<int>> DrawRowItems(LineList& working, RowBank bank, int rows,
                                             const TLChSet& history, TLChSet& round, TRandom& rng,
                                             const std::vector<int>& first) {
    // Choosing uniformly among what is left is what drawing again until an
    // unused item turns up would do, but it always ends.
    std::vector<int> left = DrawableItems(working, bank, history);
    if (rows < 0 || static_cast<int>(left.size()) < rows) return std::nullopt;
    // The items of `first` still drawable move to the front of what is left.
    size_t firstLeft = 0;
    for (int item : first)
        if (auto at = std::find(left.begin() + static_cast<long>(firstLeft), left.end(), item);
            at != left.end())
            std::iter_swap(left.begin() + static_cast<long>(firstLeft++), at);
    round.Clear();
    std::vector<int> taken;
    for (int i = 0; i < rows; ++i) {
        const size_t span = firstLeft > 0 ? firstLeft : left.size();
        size_t pick = static_cast<size_t>(rng.Below(static_cast<int>(span)));
        int item = left[pick];
        left.erase(left.begin() + static_cast<long>(pick));
        if (firstLeft > 0) --firstLeft;
        round.Add(item);
        working[static_cast<size_t>(item)].insert(0, "#");
        taken.push_back(item);
    }
    return taken;
}

PairItem ParsePair(const std::string& line) {
    size_t bar = line.find('|');
    if (bar == std::string::npos) return {"", line};
    return {line.substr(0, bar), line.substr(bar + 1)};
}

StatementItem ParseStatement(const std::string& line) {
    StatementItem item;
    item.IsTrue = !line.empty() && line[0] == '1';
    item.Statement = line.size() > 2 ? line.substr(2) : std::string();
    return item;
}

PictureItem BuildPictureItem(const LineList& section, int firstLine, TRandom& rng) {
    auto line = [&](int k) {
        size_t n = static_cast<size_t>(firstLine + k);
        return n < section.size() ? section[n] : std::string();
    };
    PictureItem item;
    item.Question = line(0);
    for (int k = 0; k < 5; ++k)
        item.Record += line(k) + "\r\n";
    item.PhotoFile = line(4);
    int k = rng.Below(3);
    bool t = rng.Real() > 0.5;
    item.Correct = static_cast<uint8_t>(k);
    item.Options[k] = line(1);
    // Where the two wrong answers go, by the right answer's place and a coin.
    static constexpr int kWrongPlaces[3][2][2] = {
        {{2, 1}, {1, 2}}, // k = 0: coin false, coin true
        {{2, 0}, {0, 2}}, // k = 1
        {{0, 1}, {1, 0}}, // k = 2
    };
    const int* places = kWrongPlaces[k][t ? 1 : 0];
    item.Options[places[0]] = line(2);
    item.Options[places[1]] = line(3);
    return item;
}

std::vector<int> RandomOrder(int n, TRandom& rng) {
    std::vector<int> order;
    for (int i = 0; i < n; ++i) order.push_back(i);
    for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(rng.Below(i + 1))]);
    return order;
}
