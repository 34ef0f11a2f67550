#include "WorksheetPdf.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace worksheet {

namespace {

// A4 portrait in points, and the frame the text keeps to.
constexpr double kPageW = 595.28;
constexpr double kPageH = 841.89;
constexpr double kLeft = 56;
constexpr double kRight = kPageW - 56;
constexpr double kTop = 48;
constexpr double kBottom = kPageH - 58; // the footer sits below
constexpr double kWidth = kRight - kLeft;
constexpr double kNumberW = 26; // "20." and a little air
constexpr double kBox = 9;      // the boxes to tick

// DejaVu Sans and Liberation Sans hold every Slovak letter; fontconfig falls
// back to whatever else it has.
constexpr const char* kFamily = "DejaVu Sans, Liberation Sans, sans-serif";

struct Rgb {
    double r, g, b;
};
constexpr Rgb kInk{0.08, 0.08, 0.1};
constexpr Rgb kGrey{0.38, 0.38, 0.42};
constexpr Rgb kRule{0.62, 0.62, 0.66};
constexpr Rgb kNoteFill{1.0, 0.96, 0.82};

struct LayoutUnref {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::shared_ptr<PangoLayout>;

// One run of text, set once and then measured and drawn.
class Typesetter {
  public:
    Typesetter() {
        map_ = pango_cairo_font_map_new();
        // Sizes are in points and the page is in points.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map_), 72.0);
        context_ = pango_font_map_create_context(map_);
        cairo_font_options_t* options = cairo_font_options_create();
        // Metrics of the outlines themselves, so the layout is the same on
        // paper as when it was measured.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
    }
    ~Typesetter() {
        g_object_unref(context_);
        g_object_unref(map_);
    }
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // width <= 0: one line, as wide as the text.
    Layout Set(const std::string& text, double size, bool bold, double width,
               PangoAlignment align = PANGO_ALIGN_LEFT, bool italic = false) const {
        PangoLayout* l = pango_layout_new(context_);
        PangoFontDescription* font = pango_font_description_from_string(kFamily);
        pango_font_description_set_size(font, static_cast<gint>(size * PANGO_SCALE));
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        if (italic) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
        pango_layout_set_font_description(l, font);
        pango_font_description_free(font);
        PangoAttrList* attrs = pango_attr_list_new();
        // A word too long for its line is broken without a hyphen that was
        // never in it.
        pango_attr_list_insert(attrs, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
        if (width > 0) {
            pango_layout_set_width(l, static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_alignment(l, align);
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
        return Layout(l, LayoutUnref{});
    }

  private:
    PangoFontMap* map_;
    PangoContext* context_;
};

double HeightOf(const Layout& l) {
    int w = 0, h = 0;
    pango_layout_get_size(l.get(), &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
}

double WidthOf(const Layout& l) {
    int w = 0, h = 0;
    pango_layout_get_size(l.get(), &w, &h);
    return static_cast<double>(w) / PANGO_SCALE;
}

double FirstBaseline(const Layout& l) {
    return static_cast<double>(pango_layout_get_baseline(l.get())) / PANGO_SCALE;
}

void Ink(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void Show(cairo_t* cr, const Layout& l, double x, double y, Rgb color = kInk) {
    Ink(cr, color);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, l.get());
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    Ink(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A box to tick whose bottom sits on the baseline of the text beside it.
void TickBox(cairo_t* cr, double x, double baseline) {
    Ink(cr, kInk);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, x, baseline - kBox + 0.5, kBox, kBox);
    cairo_stroke(cr);
}

// A piece of a page that is never split: a head, an item, a line of the key.
struct Block {
    double Height = 0;
    double Gap = 0; // room above it, dropped at the top of a page
    std::function<void(cairo_t*, double top)> Draw;
};

struct Page {
    std::vector<std::pair<const Block*, double>> Placed;
    bool Key = false;
};

constexpr double kBody = 10.5;

class SheetSetter {
  public:
    explicit SheetSetter(const Sheet& sheet) : s_(sheet) {}

    Pdf Render() {
        std::vector<Block> sheetBlocks = SheetBlocks();
        std::vector<Block> keyBlocks = KeyBlocks();
        std::vector<Page> pages = Paginate(sheetBlocks, false);
        const int sheetPages = static_cast<int>(pages.size());
        std::vector<Page> key = Paginate(keyBlocks, true);
        pages.insert(pages.end(), key.begin(), key.end());

        Pdf pdf;
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
            [](void* closure, const unsigned char* data, unsigned int length) {
                static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data),
                                                           length);
                return CAIRO_STATUS_SUCCESS;
            },
            &pdf.Bytes, kPageW, kPageH);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, s_.Title.c_str());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Orvalda Kronela");
        cairo_t* cr = cairo_create(surface);
        int sheetNo = 0, keyNo = 0;
        for (const Page& page : pages) {
            for (const auto& [block, top] : page.Placed)
                block->Draw(cr, top);
            const int no = page.Key ? ++keyNo : ++sheetNo;
            const int of = page.Key ? static_cast<int>(pages.size()) - sheetPages : sheetPages;
            Footer(cr, page.Key, no, of);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        if (!ok) pdf.Bytes.clear();
        pdf.SheetPages = sheetPages;
        pdf.TotalPages = static_cast<int>(pages.size());
        return pdf;
    }

  private:
    const Sheet& s_;
    Typesetter t_;

    std::vector<Page> Paginate(const std::vector<Block>& blocks, bool key) const {
        std::vector<Page> pages(1);
        pages.back().Key = key;
        double y = kTop;
        for (const Block& b : blocks) {
            double at = pages.back().Placed.empty() ? y : y + b.Gap;
            if (at + b.Height > kBottom && !pages.back().Placed.empty()) {
                pages.emplace_back();
                pages.back().Key = key;
                // Later pages carry a short head so a loose page is known.
                pages.back().Placed.emplace_back(&ContinuationHead(key), kTop);
                at = kTop + ContinuationHead(key).Height;
            }
            pages.back().Placed.emplace_back(&b, at);
            y = at + b.Height;
        }
        return pages;
    }

    Block continuation_[2];
    const Block& ContinuationHead(bool key) const { return continuation_[key ? 1 : 0]; }

    void Footer(cairo_t* cr, bool key, int no, int of) {
        Layout left = t_.Set(std::string("Orvalda Kronela · ") + s_.Title + (key ? " · kľúč" : ""),
                             8, false, kWidth - 90, PANGO_ALIGN_LEFT);
        pango_layout_set_ellipsize(left.get(), PANGO_ELLIPSIZE_END);
        Layout right = t_.Set("strana " + std::to_string(no) + " z " + std::to_string(of), 8, false,
                              90, PANGO_ALIGN_RIGHT);
        const double y = kPageH - 40;
        Line(cr, kLeft, y - 5, kRight, y - 5, 0.5, kRule);
        Show(cr, left, kLeft, y, kGrey);
        Show(cr, right, kRight - 90, y, kGrey);
    }

    std::string Instruction() const {
        switch (s_.kind) {
        case Kind::Test:
            return "Pri každej otázke zaškrtni jednu správnu odpoveď.";
        case Kind::Pairs:
            return "Ku každému pojmu napíš na čiaru písmeno, ktoré patrí k nemu.";
        case Kind::Statements:
            return "Pri každom tvrdení zaškrtni „áno“, ak je pravdivé, alebo „nie“, ak nie je.";
        }
        return {};
    }

    Block Head() {
        constexpr double kGradeW = 64;
        const double textW = kWidth - kGradeW - 16;
        Layout app = t_.Set("Orvalda Kronela", 9, false, textW);
        // The title on one line where a smaller size allows it.
        Layout title = t_.Set(s_.Title, 18, true, textW);
        for (double size = 17; size >= 13 && pango_layout_get_line_count(title.get()) > 1; --size)
            title = t_.Set(s_.Title, size, true, textW);
        Layout era =
            t_.Set(s_.Era.empty() ? std::string() : "Obdobie: " + s_.Era, 10.5, false, textW);
        Layout date = t_.Set("Dátum: " + s_.Date, 10.5, false, textW);
        Layout grade = t_.Set("Známka", 8.5, false, kGradeW, PANGO_ALIGN_CENTER);
        Layout nameLabel = t_.Set("Meno:", 11, false, -1);
        const double nameX = WidthOf(nameLabel) + 8;
        Layout name = t_.Set(s_.Name, 12, true, kWidth - nameX);
        Layout task = t_.Set(Instruction(), 10.5, false, kWidth, PANGO_ALIGN_LEFT, true);
        Layout note = s_.Note.empty() ? nullptr : t_.Set(s_.Note, 10, false, kWidth - 16);

        const double appH = HeightOf(app), titleH = HeightOf(title), eraH = HeightOf(era);
        const double dateH = HeightOf(date);
        const double textH = appH + 4 + titleH + 6 + eraH + 2 + dateH;
        const double gradeH = 62;
        const double nameTop = std::max(textH, gradeH) + 16;
        const double nameH = std::max(HeightOf(nameLabel), s_.Name.empty() ? 0.0 : HeightOf(name));
        const double taskTop = nameTop + nameH + 18;
        const double noteTop = taskTop + HeightOf(task) + 10;
        const double noteH = note ? HeightOf(note) + 12 : 0;
        const double height = noteTop + noteH + (note ? 8 : 0) + 4;

        Block b;
        b.Height = height;
        b.Draw = [=, this](cairo_t* cr, double top) {
            double y = top;
            Show(cr, app, kLeft, y, kGrey);
            y += appH + 4;
            Show(cr, title, kLeft, y);
            y += titleH + 6;
            Show(cr, era, kLeft, y);
            y += eraH + 2;
            Show(cr, date, kLeft, y);

            // The box for the grade.
            const double gx = kRight - kGradeW;
            Ink(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_rectangle(cr, gx, top + 2, kGradeW, gradeH);
            cairo_stroke(cr);
            Show(cr, grade, gx, top + 5, kGrey);

            // The name, or a line to write it on.
            const double ny = top + nameTop;
            Show(cr, nameLabel, kLeft, ny);
            const double base = ny + FirstBaseline(nameLabel);
            if (s_.Name.empty()) {
                Line(cr, kLeft + nameX, base + 2, kRight, base + 2, 0.7, kInk);
            } else {
                Show(cr, name, kLeft + nameX, ny + FirstBaseline(nameLabel) - FirstBaseline(name));
                Line(cr, kLeft + nameX, ny + nameH + 3, kRight, ny + nameH + 3, 0.4, kRule);
            }

            Show(cr, task, kLeft, top + taskTop, kGrey);
            if (note) {
                Ink(cr, kNoteFill);
                cairo_rectangle(cr, kLeft, top + noteTop, kWidth, noteH);
                cairo_fill(cr);
                Ink(cr, {0.75, 0.55, 0.1});
                cairo_set_line_width(cr, 0.8);
                cairo_rectangle(cr, kLeft, top + noteTop, kWidth, noteH);
                cairo_stroke(cr);
                Show(cr, note, kLeft + 8, top + noteTop + 6);
            }
            Line(cr, kLeft, top + height - 2, kRight, top + height - 2, 0.8, kRule);
        };
        return b;
    }

    Block ContinuationBlock(bool key) {
        Layout l = t_.Set(s_.Title + (key ? " · kľúč správnych odpovedí" : "") +
                              (s_.Name.empty() || key ? "" : " · " + s_.Name),
                          9, false, kWidth);
        pango_layout_set_ellipsize(l.get(), PANGO_ELLIPSIZE_END);
        const double h = HeightOf(l);
        Block b;
        b.Height = h + 14;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, l, kLeft, top, kGrey);
            Line(cr, kLeft, top + h + 4, kRight, top + h + 4, 0.5, kRule);
        };
        return b;
    }

    Layout Number(int i, double size = kBody) const {
        return t_.Set(std::to_string(i + 1) + ".", size, true, kNumberW - 6, PANGO_ALIGN_RIGHT);
    }

    Block TestItem(int i) {
        const Item& item = s_.Items[static_cast<size_t>(i)];
        const double x = kLeft + kNumberW;
        const double w = kWidth - kNumberW;
        Layout number = Number(i);
        Layout question = t_.Set(item.Text, kBody, true, w);
        // The three answers side by side when each fits its third on one
        // line, else one under another.
        constexpr double kLead = kBox + 5 + 14; // box, gap, letter
        const double third = w / 3;
        std::vector<Layout> letters, answers;
        bool inRow = true;
        for (size_t k = 0; k < item.Options.size(); ++k) {
            letters.push_back(t_.Set(std::string(1, static_cast<char>('A' + k)), kBody, true, -1));
            answers.push_back(t_.Set(item.Options[k], kBody, false, -1));
            if (WidthOf(answers.back()) > third - kLead - 18) inRow = false;
        }
        if (!inRow)
            for (size_t k = 0; k < answers.size(); ++k)
                answers[k] = t_.Set(item.Options[k], kBody, false, w - kLead);
        const double qH = HeightOf(question);
        std::vector<double> tops;
        double h = qH + 5;
        for (const Layout& a : answers) {
            tops.push_back(h);
            if (!inRow) h += HeightOf(a) + 3;
        }
        if (inRow && !answers.empty()) h += HeightOf(answers.front());
        Block b;
        b.Height = h;
        b.Gap = 11;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, number, kLeft, top);
            Show(cr, question, x, top);
            for (size_t k = 0; k < answers.size(); ++k) {
                const double ax = inRow ? x + third * static_cast<double>(k) : x;
                const double ay = top + tops[k];
                const double base = ay + FirstBaseline(answers[k]);
                TickBox(cr, ax, base);
                Show(cr, letters[k], ax + kBox + 5, ay);
                Show(cr, answers[k], ax + kLead, ay);
            }
        };
        return b;
    }

    Block PairRow(int i) {
        const Item& item = s_.Items[static_cast<size_t>(i)];
        constexpr double kBlank = 30;
        const double leftW = kWidth * 0.42;
        const double termX = kLeft + kNumberW + kBlank + 6;
        const double termW = kLeft + leftW - termX;
        const double partnerX = kLeft + leftW + 18 + 22;
        const double partnerW = kRight - partnerX;
        Layout number = Number(i);
        Layout term = t_.Set(item.Text, kBody, true, termW);
        Layout label = t_.Set(PartnerLabel(i) + ")", kBody, true, 20, PANGO_ALIGN_RIGHT);
        Layout partner = t_.Set(s_.Partners[static_cast<size_t>(i)], kBody, false, partnerW);
        Block b;
        b.Height = std::max(HeightOf(term), HeightOf(partner));
        b.Gap = 10;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, number, kLeft, top);
            const double base = top + FirstBaseline(number);
            Line(cr, kLeft + kNumberW, base + 1.5, kLeft + kNumberW + kBlank, base + 1.5, 0.7,
                 kInk);
            Show(cr, term, termX, top);
            Show(cr, label, partnerX - 24, top);
            Show(cr, partner, partnerX, top);
        };
        return b;
    }

    Block StatementItem(int i) {
        const Item& item = s_.Items[static_cast<size_t>(i)];
        constexpr double kAnswersW = 104;
        const double x = kLeft + kNumberW;
        Layout number = Number(i);
        Layout text = t_.Set(item.Text, kBody, false, kWidth - kNumberW - kAnswersW - 8);
        Layout yes = t_.Set("áno", kBody, false, -1);
        Layout no = t_.Set("nie", kBody, false, -1);
        Block b;
        b.Height = HeightOf(text);
        b.Gap = 9;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, number, kLeft, top);
            Show(cr, text, x, top);
            const double base = top + FirstBaseline(text);
            const double ax = kRight - kAnswersW + 6;
            TickBox(cr, ax, base);
            Show(cr, yes, ax + kBox + 5, top);
            TickBox(cr, ax + 52, base);
            Show(cr, no, ax + 52 + kBox + 5, top);
        };
        return b;
    }

    std::vector<Block> SheetBlocks() {
        continuation_[0] = ContinuationBlock(false);
        continuation_[1] = ContinuationBlock(true);
        std::vector<Block> blocks;
        blocks.push_back(Head());
        for (int i = 0; i < static_cast<int>(s_.Items.size()); ++i) {
            switch (s_.kind) {
            case Kind::Test:
                blocks.push_back(TestItem(i));
                break;
            case Kind::Pairs:
                blocks.push_back(PairRow(i));
                break;
            case Kind::Statements:
                blocks.push_back(StatementItem(i));
                break;
            }
            if (i == 0) blocks.back().Gap += 6;
        }
        return blocks;
    }

    Block KeyHead() {
        Layout heading = t_.Set("Kľúč správnych odpovedí", 16, true, kWidth);
        Layout about = t_.Set(s_.Title + (s_.Era.empty() ? "" : " · " + s_.Era) + " · " + s_.Date,
                              10, false, kWidth);
        Layout name =
            t_.Set(s_.Name.empty() ? "" : "Pracovný list pre: " + s_.Name, 10, false, kWidth);
        const double hH = HeightOf(heading), aH = HeightOf(about);
        const double nH = s_.Name.empty() ? 0 : HeightOf(name) + 2;
        Block b;
        b.Height = hH + 6 + aH + 2 + nH + 12;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, heading, kLeft, top);
            Show(cr, about, kLeft, top + hH + 6, kGrey);
            if (nH > 0) Show(cr, name, kLeft, top + hH + 6 + aH + 2, kGrey);
            Line(cr, kLeft, top + hH + 6 + aH + 2 + nH + 6, kRight, top + hH + 6 + aH + 2 + nH + 6,
                 0.8, kRule);
        };
        return b;
    }

    Block KeyLine(int i) {
        const Item& item = s_.Items[static_cast<size_t>(i)];
        std::string answer, detail;
        switch (s_.kind) {
        case Kind::Test:
            answer = std::string(1, static_cast<char>('A' + item.Right));
            detail = item.Options[static_cast<size_t>(item.Right)];
            break;
        case Kind::Pairs:
            answer = PartnerLabel(item.Right);
            detail = item.Text + " – " + s_.Partners[static_cast<size_t>(item.Right)];
            break;
        case Kind::Statements:
            answer = item.Right ? "áno" : "nie";
            detail = item.Text;
            break;
        }
        constexpr double kAnswerW = 34;
        Layout number = Number(i, 10);
        Layout a = t_.Set(answer, 10, true, kAnswerW);
        Layout d = t_.Set(detail, 9, false, kWidth - kNumberW - kAnswerW);
        Block b;
        b.Height = std::max(HeightOf(a), HeightOf(d));
        b.Gap = 5;
        b.Draw = [=](cairo_t* cr, double top) {
            Show(cr, number, kLeft, top);
            Show(cr, a, kLeft + kNumberW, top);
            Show(cr, d, kLeft + kNumberW + kAnswerW, top + FirstBaseline(a) - FirstBaseline(d),
                 kGrey);
        };
        return b;
    }

    std::vector<Block> KeyBlocks() {
        std::vector<Block> blocks;
        blocks.push_back(KeyHead());
        for (int i = 0; i < static_cast<int>(s_.Items.size()); ++i)
            blocks.push_back(KeyLine(i));
        if (s_.Items.empty()) {
            Layout none = t_.Set("Pracovný list neobsahuje žiadne úlohy.", 10, false, kWidth);
            Block b;
            b.Height = HeightOf(none);
            b.Draw = [=](cairo_t* cr, double top) { Show(cr, none, kLeft, top); };
            blocks.push_back(b);
        }
        return blocks;
    }
};

} // namespace

Pdf RenderPdf(const Sheet& sheet) {
    return SheetSetter(sheet).Render();
}

} // namespace worksheet
