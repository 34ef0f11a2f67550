// Full-screen pages of the help window: the title shown at start, the
// credits and the help of the setup screen and of each kind of exercise.
#include "Pictures.h"

#include "AssetFiles.h"
#include "Content.h"
#include "Widgets.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kBackLine = "Kliknutím alebo stlačením klávesu sa vrátiš späť.";

// Paints the whole page, so it has to come before everything else on it. Beyond the radius the
// gradient keeps its last colour, which leaves the corners in plain Pal::Base.
void SoftGlow(cairo_t* cr, double cx, double cy, double radius) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    const Rgb in = Mix(Pal::Base, Pal::Pale, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p, 1, Pal::Base.r, Pal::Base.g, Pal::Base.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this one can be given up at once.
    cairo_pattern_destroy(p);
}

// The ornament is a 10-pixel square turned by 45 degrees about the middle of the 2-pixel line, so
// it reaches about 7 pixels above and below. Restoring the state undoes the shift and the turn for
// whatever is drawn next.
void GoldRule(cairo_t* cr, double x, double y, double w) {
    FillRect(cr, x, y, w, 2, Pal::Gold);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + 1);
    cairo_rotate(cr, M_PI / 4);
    FillRect(cr, -5, -5, 10, 10, Pal::Gold);
    cairo_restore(cr);
}

// Shared by the credits and the help pages, which have to keep the strip from y = 450 to 472 free.
// The title page has a line of its own, because a click there starts the program instead of going
// back.
void BackLine(cairo_t* cr) {
    TextStyle t{{15, true}, Pal::Gold};
    t.Shadow = true;
    DrawText(cr, kBackLine, 20, 450, 600, 22, t);
}

void TitlePage(PictureSink& out) {
    if (!out.Wants(Asset::Title)) return;
    Canvas c(640, 480, out.Scale());
    cairo_t* cr = c.Cr();
    SoftGlow(cr, 320, 170, 420);
    FillRect(cr, 0, 0, 640, 14, Pal::Header);
    FillRect(cr, 0, 14, 640, 2, Pal::Gold);
    FillRect(cr, 0, 464, 640, 2, Pal::Gold);
    FillRect(cr, 0, 466, 640, 14, Pal::Header);
    TextStyle title{{66, true, kSerif}, Pal::White};
    title.Shadow = true;
    DrawText(cr, "Orvalda Kronela", 20, 70, 600, 84, title);
    GoldRule(cr, 140, 164, 360);
    TextStyle sub{{22, false}, Pal::Pale};
    DrawText(cr, "Precvičovanie dejepisu pre žiakov", 20, 182, 600, 30, sub);
    // A time line through the six eras.
    FillRect(cr, 60, 296, 520, 4, Pal::Deep);
    // Lies 1 pixel higher than the dark bar and is 1 pixel thinner, so 2 pixels of the dark bar
    // show below it as a shadow.
    FillRect(cr, 60, 295, 520, 3, Pal::PanelEdge);
    for (int era = 1; era <= 6; ++era) {
        // The centres run from 70 to 570 in steps of 100. The first and the last medallion cover
        // the ends of the line at 60 and 580.
        const double cx = 70 + 100 * (era - 1);
        cairo_arc(cr, cx, 296, 29, 0, 2 * M_PI);
        SetColour(cr, Pal::Gold);
        cairo_fill(cr);
        // The smaller disc on top of the gold one leaves a gold ring 3 pixels wide.
        cairo_arc(cr, cx, 296, 26, 0, 2 * M_PI);
        SetColour(cr, Pal::Header);
        cairo_fill(cr);
        DrawEmblem(cr, era, cx, 296, 34, Pal::Gold, Pal::Header);
        TextStyle name{{14, true}, Pal::White};
        name.Shadow = true;
        name.MinPx = 11;
        // The name box is as wide as the distance between two medallions, so neighbouring names
        // cannot share space.
        DrawText(cr, kEras[era].Name, cx - 50, 332, 100, 36, name);
    }
    TextStyle start{{15, false}, Pal::Pale};
    DrawText(cr, "Kliknutím alebo stlačením klávesu začneš.", 20, 420, 600, 22, start);
    out.Bitmap(Asset::Title, c);
}

void CreditsPage(PictureSink& out) {
    if (!out.Wants(Asset::Credits)) return;
    Canvas c(640, 480, out.Scale());
    cairo_t* cr = c.Cr();
    SoftGlow(cr, 320, 120, 380);
    TextStyle title{{44, true, kSerif}, Pal::White};
    title.Shadow = true;
    DrawText(cr, "Orvalda Kronela", 20, 30, 600, 56, title);
    TextStyle sub{{17, false}, Pal::Pale};
    DrawText(cr, "program na precvičovanie dejepisu v slovenčine", 20, 88, 600, 24, sub);
    GoldRule(cr, 170, 124, 300);

    // The dark card 2 pixels lower has to be drawn first; the part that the cream card leaves
    // uncovered is its shadow.
    FillRound(cr, 90, 146, 460, 262, 14, Pal::Deep);
    FillRound(cr, 90, 144, 460, 262, 14, Pal::Cream);
    StrokeRound(cr, 90, 144, 460, 262, 14, Pal::CreamEdge, 1);
    TextStyle head{{22, true}, Pal::Base};
    DrawText(cr, "Tvorcovia", 90, 156, 460, 30, head);
    TextStyle team{{18, true}, Pal::Ink};
    DrawText(cr, "tím programu Orvalda Kronela", 90, 188, 460, 26, team);
    const char* roles[] = {"programovanie", "obrázky a zvuky", "otázky a úlohy",
                           "skúšanie so žiakmi"};
    // The bound is the length of roles, so a new role needs both changed. The rows start at 226,
    // 260, 294 and 328, and the last ends at 358, just above the lines about the sources at 362; a
    // fifth row would cover them.
    for (int i = 0; i < 4; ++i) {
        const double y = 226 + i * 34;
        FillRound(cr, 140, y, 360, 30, 8, Pal::CreamAlt);
        TextStyle role{{16, false}, Pal::Ink};
        role.A = Align::Left;
        DrawText(cr, roles[i], 156, y + 3, 170, 24, role);
        TextStyle who{{15, true}, Pal::Base};
        who.A = Align::Right;
        // This box starts at 300 while the role's box ends at 326. The texts stay apart because
        // one is set to the left and the other to the right, so a much longer text on either side
        // could meet the other.
        DrawText(cr, "tím Orvalda Kronela", 300, y + 3, 186, 24, who);
    }
    // The photographs, icons and maps of the picture tasks are partly
    // others' work; their authors and licences are in the CREDITS file,
    // installed with the program's documentation.
    TextStyle sources{{14, false}, Pal::Ink};
    sources.MinPx = 11;
    DrawText(cr, "Autorov a licencie fotografií, ikon a máp uvádza súbor", 100, 362, 440, 20,
             sources);
    TextStyle path{{14, true}, Pal::Ink};
    path.MinPx = 10;
    DrawText(cr, ORVALDA_CREDITS_FILE, 100, 382, 440, 20, path);
    BackLine(cr);
    out.Bitmap(Asset::Credits, c);
}

// The label and the note are joined into Pango markup, so a literal & or < in them has to be
// escaped.
struct ButtonNote {
    Icon icon;
    const char* label;
    const char* note;
};

// Describes one help picture as data for HelpPicture. The steps are Pango markup and are numbered
// by their order. The text pointers are not owned, so they have to outlive the page; string
// literals do.
struct HelpPage {
    const char* path;
    int kind; // 0: the setup screen
    const char* heading;
    std::vector<const char*> steps;
    std::vector<ButtonNote> buttons;
};

// Draws the heading, sizes the card by whether there are buttons, fits the steps onto it and adds
// the buttons below. The path serves both for asking the sink and for handing over the finished
// picture.
void HelpPicture(PictureSink& out, const HelpPage& page) {
    if (!out.Wants(page.path)) return;
    Canvas c(640, 480, out.Scale());
    cairo_t* cr = c.Cr();
    FillRect(cr, 0, 0, 640, 68, Pal::Header);
    FillRect(cr, 0, 68, 640, 2, Pal::Gold);
    cairo_arc(cr, 44, 34, 25, 0, 2 * M_PI);
    SetColour(cr, Pal::Base);
    cairo_fill(cr);
    if (page.kind > 0)
        DrawKindIcon(cr, page.kind, 44, 34, 30, Pal::White, Pal::Base);
    else {
        TextStyle q{{30, true}, Pal::White};
        DrawText(cr, "?", 19, 14, 50, 40, q);
    }
    TextStyle label{{14, true}, Pal::Gold};
    label.A = Align::Left;
    DrawText(cr, "POMOC", 82, 8, 300, 18, label);
    TextStyle heading{{28, true}, Pal::White};
    heading.A = Align::Left;
    heading.Shadow = true;
    DrawText(cr, page.heading, 82, 24, 540, 36, heading);

    const double cardTop = 84;
    // With buttons the card ends at 348, which leaves room for their caption at 354 and two rows
    // down to 442. Without them it reaches down to 436.
    const double cardBottom = page.buttons.empty() ? 436 : 348;
    FillRound(cr, 20, cardTop + 2, 600, cardBottom - cardTop, 14, Pal::Deep);
    FillRound(cr, 20, cardTop, 600, cardBottom - cardTop, 14, Pal::Cream);
    StrokeRound(cr, 20, cardTop, 600, cardBottom - cardTop, 14, Pal::CreamEdge, 1);
    // Keeps 12 pixels free at the top and at the bottom: a card from 84 to 348 has 240 for the
    // steps.
    const double available = cardBottom - cardTop - 24;
    // The largest size at which all the steps fit on the card; what is left
    // over spreads the steps evenly.
    auto measure = [&page, &out](double px, std::vector<double>& heights) {
        // The lambda runs once for each size tried, so the heights of the size before have to go
        // first.
        heights.clear();
        double need = 0;
        for (const char* step : page.steps) {
            // The text drawn here is thrown away; only the height that DrawText returns counts.
            // The probe uses the output's scale and the same style and width of 530 as the real
            // drawing, because other values could break the lines elsewhere and make the heights
            // wrong.
            Canvas probe(1, 1, out.Scale());
            TextStyle t{{px, false}, Pal::Ink};
            t.A = Align::Left;
            t.Markup = true;
            // A step takes at least 26 pixels, the diameter of its numbered disc, so the discs of
            // short steps do not overlap.
            heights.push_back(std::max(26.0, DrawText(probe.Cr(), step, 0, 0, 530, 1000, t)));
            need += heights.back();
        }
        return need;
    };
    std::vector<double> heights;
    double px = 19;
    double need = measure(px, heights);
    // Goes down from 19 in steps of 0.5 until the steps fit with at least 8 pixels between them.
    // Six steps have five gaps, so on a card with 240 pixels the text may take 200. It stops at 12
    // even if the text is still too tall, and the gap then shrinks below 8. Afterwards px and
    // heights belong to the same size.
    while (px > 12 && need + 8 * (page.steps.size() - 1) > available)
        need = measure(px -= 0.5, heights);
    // Five steps that need 180 of 240 pixels get gaps of 60 / 4 = 15. If they need 120, the 30 is
    // cut to 22 and the rest stays empty at the bottom. A single step divides by 1 instead of 0.
    const double gap =
        std::min(22.0, (available - need) / std::max<size_t>(1, page.steps.size() - 1));
    double y = cardTop + 12;
    for (size_t i = 0; i < page.steps.size(); ++i) {
        const double h = heights[i];
        TextStyle t{{px, false}, Pal::Ink};
        t.A = Align::Left;
        // The text has to start at the top of its box, so that the first line stands beside the
        // number when a step has several lines.
        t.VAlign = 0;
        t.Markup = true;
        cairo_arc(cr, 48, y + 13, 13, 0, 2 * M_PI);
        SetColour(cr, Pal::Base);
        cairo_fill(cr);
        TextStyle n{{15, true}, Pal::White};
        DrawText(cr, std::to_string(i + 1).c_str(), 35, y + 3, 26, 20, n);
        // A height is at least 26 here, so a short step moves down by 1 pixel beside its disc,
        // while a taller one starts at y.
        DrawText(cr, page.steps[i], 72, y + (h > 26 ? 0 : (26 - h) / 2 + 1), 530, h + 2, t);
        y += h + gap;
    }

    if (!page.buttons.empty()) {
        TextStyle cap{{14, true}, Pal::Gold};
        cap.A = Align::Left;
        DrawText(cr, "Tlačidlá", 24, 354, 200, 18, cap);
        for (size_t i = 0; i < page.buttons.size(); ++i) {
            const ButtonNote& b = page.buttons[i];
            // Fills two columns row by row: button 3, counted from 0, lands at x = 324, y = 412.
            // Four buttons are the limit, as a fifth would start at y = 448 and run into the line
            // at the bottom.
            const double x = 24 + 300 * (i % 2), y = 376 + 36 * (i / 2);
            // Gold buttons get a smaller, dark icon, the others a white one on blue.
            const bool gold = b.icon == Icon::Print || b.icon == Icon::Continue;
            FillRound(cr, x, y + 1, 40, 30, 7, Pal::Deep);
            if (gold)
                FillRoundGradient(cr, x, y, 40, 30, 7, Pal::GoldLight, Pal::Gold);
            else
                FillRoundGradient(cr, x, y, 40, 30, 7, Mix(Pal::Panel, Pal::White, 0.12),
                                  Pal::Base);
            StrokeRound(cr, x, y, 40, 30, 7, gold ? Pal::GoldDark : Pal::PanelEdge, 1);
            DrawIcon(cr, b.icon, x + 20, y + 15, gold ? 14 : 18, gold ? Pal::Deep : Pal::White);
            TextStyle note{{15, false}, Pal::White};
            note.A = Align::Left;
            note.Markup = true;
            note.MinPx = 12;
            const std::string text = std::string("<b>") + b.label + "</b> – " + b.note;
            DrawText(cr, text, x + 48, y, 244, 30, note);
        }
    }
    BackLine(cr);
    out.Bitmap(page.path, c);
}

} // namespace

// Builds the help pages as a table and leaves it to HelpPicture to skip those the sink does not
// want. The three notes defined first are shared by the pages of the four kinds, whose numbers 1
// to 4 choose the icon in the heading.
void DrawPages(PictureSink& out) {
    TitlePage(out);
    CreditsPage(out);
    const ButtonNote check{Icon::Check, "Vyhodnoť", "skontroluje odpovede"};
    const ButtonNote table{Icon::Table, "Tabuľka", "desať najlepších výsledkov"};
    const ButtonNote back{Icon::Back, "Späť", "späť na nastavenie hry"};
    // Neighbouring string literals join into one step and a comma begins the next, so a lost comma
    // would merge two steps without any error. Longer or additional steps make the text of that
    // whole page smaller.
    const HelpPage pages[] = {
        {Asset::HelpSetup,
         0,
         "Nastavenie hry",
         {"Vyber <b>druh cvičenia</b>: Test, Spájačky, Správnosť alebo Obrázky. Nad tlačidlami "
          "uvidíš ukážku.",
          "Vyber <b>počet príkladov</b>: 5, 10, 15 alebo 20. Šípka ukáže zvolený počet.",
          "Do bieleho políčka napíš svoje <b>meno</b>. Tvoj výsledok sa pod ním zapíše do "
          "tabuľky. Ak sa nad políčkom ukážu <b>mená z triedy</b>, svoje vyber šípkami a "
          "klávesom Enter alebo kliknutím. Esc zoznam zavrie.",
          "Ak máš v téme a druhu cvičenia chyby, ukáže sa tlačidlo <b>Najprv moje chyby</b> s ich "
          "počtom. Kým je v jeho políčku fajka (tlačidlo je žlté), dostaneš najprv tieto úlohy. "
          "Úloha z chýb zmizne, keď ju v dvoch ďalších hrách zodpovieš správne. Kliknutím "
          "tlačidlo vypneš (prázdne políčko) aj zapneš.",
          "Klikni na tlačidlo <b>Pokračuj</b> a cvičenie sa začne.",
          "Pracovný list k téme vytlačíš tlačidlom <b>Tlač</b>. Pri Obrázkoch sa netlačí."},
         {{Icon::Continue, "Pokračuj", "začne cvičenie"},
          {Icon::Print, "Tlač", "vytlačí pracovný list"},
          {Icon::Back, "Späť", "späť na výber témy"}}},
        {Asset::HelpTest,
         1,
         "Test",
         {"Prečítaj si otázku. Pod ňou sú tri odpovede, správna je iba jedna.",
          "Klikni na odpoveď, ktorú považuješ za správnu. Po chvíli príde ďalšia otázka.",
          "Po poslednej otázke uvidíš zoznam otázok. Ak chceš niektorú odpoveď zmeniť, klikni na "
          "otázku.",
          "Stlač <b>Vyhodnoť</b>. Zelená značka znamená správne, červená chybne. Klikni na "
          "červenú značku a uvidíš správnu odpoveď.",
          "<b>Pokračuj</b> zapíše tvoj výsledok do tabuľky."},
         {check, {Icon::New, "Nové", "začne nový test"}, table, back}},
        {Asset::HelpSpoj,
         2,
         "Spájačky",
         {"Vľavo sú pojmy. Vpravo na bielych ováloch sú ich dvojice, ale pomiešané.",
          "Chyť ovál myšou a pusti ho na iný ovál. Ovály si vymenia text.",
          "Keď je pri každom pojme jeho dvojica, stlač <b>Vyhodnoť</b>.",
          "Zelená značka znamená správne, červená chybne. Keď stlačíš a držíš červenú značku, "
          "uvidíš správnu dvojicu.",
          "<b>Pokračuj</b> ťa posunie na ďalšie dvojice alebo do tabuľky výsledkov."},
         {check, {Icon::New, "Nové", "iné dvojice"}, table, back}},
        {Asset::HelpRozh,
         3,
         "Správnosť",
         {"Prečítaj si každé tvrdenie. Je pravdivé, alebo nepravdivé?",
          "Klikni na políčko vedľa tvrdenia. Prvé kliknutie znamená <b>ÁNO</b> (pravda), "
          "ďalšie <b>NIE</b> (nepravda).",
          "Keď máš odpoveď pri každom tvrdení, stlač <b>Vyhodnoť</b>. Tvrdenie bez odpovede sa "
          "počíta ako chyba.",
          "Keď stlačíš a držíš červenú značku, dozvieš sa, či bolo tvrdenie správne, alebo "
          "chybné.",
          "<b>Pokračuj</b> ťa posunie na ďalšie tvrdenia alebo do tabuľky výsledkov."},
         {check, {Icon::New, "Nové", "iné tvrdenia"}, table, back}},
        {Asset::HelpObra,
         4,
         "Obrázky",
         {"Klikni na otázku. Otvorí sa fotografia s otázkou a tromi možnosťami.",
          "Klikni na správnu možnosť pod fotografiou a potom na <b>Pokračuj</b>.",
          "Pri otázke, na ktorú už máš odpoveď, je vpravo značka. Odpoveď môžeš zmeniť, kým "
          "nestlačíš Vyhodnoť.",
          "Stlač <b>Vyhodnoť</b>. Kliknutím na červenú značku uvidíš pri fotografii správnu "
          "odpoveď.",
          "<b>Pokračuj</b> ťa posunie na ďalšie otázky alebo do tabuľky výsledkov."},
         {check, {Icon::New, "Nové", "iné otázky"}, table, back}},
    };
    for (const HelpPage& page : pages)
        HelpPicture(out, page);
}

// Writes PNG files straight to disk instead of going through a sink, one for each size, such as
// dir/48x48/apps/orvalda-kronela.png. That is the folder layout of a freedesktop icon theme.
void DrawIcons(const std::string& dir) {
    // The medallion of the title's time line, with the column of antiquity,
    // on a rounded tile in the program's blue.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        Canvas c(size, size, 1, true);
        cairo_t* cr = c.Cr();
        // All measures are fractions of the size, so the icons share one design. The gold ring is
        // 12% of the radius: about 13.5 pixels at size 256, but under 1 pixel at size 16.
        const double s = size, r = s * 0.44;
        FillRound(cr, s * 0.02, s * 0.02, s * 0.96, s * 0.96, s * 0.2, Pal::Base);
        cairo_arc(cr, s / 2, s / 2, r, 0, 2 * M_PI);
        SetColour(cr, Pal::Gold);
        cairo_fill(cr);
        cairo_arc(cr, s / 2, s / 2, r * 0.88, 0, 2 * M_PI);
        SetColour(cr, Pal::Header);
        cairo_fill(cr);
        DrawEmblem(cr, 2, s / 2, s / 2, r * 1.2, Pal::Gold, Pal::Header);
        const std::string sizeDir =
            dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        // Cairo does not create folders, so they have to exist before the PNG is written. Folders
        // that are already there are no error.
        std::filesystem::create_directories(sizeDir);
        const std::string file = sizeDir + "/orvalda-kronela.png";
        // The first failure ends the run with an exception; the sizes written before it stay on
        // disk.
        if (cairo_surface_write_to_png(c.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file);
    }
}
