// The menu: its background, the six era pictures and the topic buttons, and
// the title pictures that name a topic and a kind on the game screens.
#include "Pictures.h"

#include "AssetFiles.h"
#include "Content.h"
#include "Cp1250.h"
#include "Selection.h"
#include "Widgets.h"

#include <string>

// Takes the running number that TopicNumber(era, topic) gives, not the topic's place within its
// era. The title is converted because the pictures draw UTF-8.
std::string TopicName(int topicNo) {
    return Cp1250ToUtf8(TopicTitle(topicNo));
}

// Each height is a little less than the spacing of its era, so neighbouring buttons do not
// overlap: 128 of 147 leaves 19 pixels, 84 of 92 leaves 8, 62 of 68 leaves 6 and 35 of 39 leaves
// 4.
int TopicButtonHeight(int era) {
    // The menu sets the tops 147 (era 1), 92 (era 2), 68 (eras 3..5) and 39
    // (era 6) pixels apart at the closest.
    switch (era) {
    case 1:
        return 128;
    case 2:
        return 84;
    case 6:
        return 35;
    default:
        return 62;
    }
}

namespace {

constexpr double kTopicPanelX = 323, kTopicPanelY = 100, kTopicPanelW = 314, kTopicPanelH = 362;

void MenuBackground(PictureSink& out) {
    if (!out.Wants(Asset::MenuBackground)) return;
    Canvas c(640, 480, out.Scale());
    cairo_t* cr = c.Cr();
    DrawHeaderBand(cr);
    // The heading is the click area of the credits.
    TextStyle title{{38, true, kSerif}, Pal::White};
    title.A = Align::Left;
    title.Shadow = true;
    DrawText(cr, "Orvalda Kronela", 20, 6, 380, 46, title);
    TextStyle sub{{15, false}, Pal::Pale};
    sub.A = Align::Left;
    DrawText(cr, "Precvičovanie dejepisu", 22, 52, 300, 22, sub);
    // The six emblems are centred 28 pixels apart, from 395 to 535, to the right of the subtitle.
    for (int era = 1; era <= 6; ++era)
        DrawEmblem(cr, era, 395 + 28 * (era - 1), 42, 22, Mix(Pal::Header, Pal::Gold, 0.55),
                   Pal::Header);

    TextStyle cap{{14, true}, Pal::Gold};
    cap.A = Align::Left;
    DrawText(cr, "1. Vyber obdobie", 12, 87, 290, 15, cap);

    FillRound(cr, kTopicPanelX, kTopicPanelY, kTopicPanelW, kTopicPanelH, 12, Pal::Header);
    StrokeRound(cr, kTopicPanelX, kTopicPanelY, kTopicPanelW, kTopicPanelH, 12, Pal::PanelEdge, 1);
    DrawText(cr, "2. Vyber tému", 335, 108, 290, 20, cap);
    // Lies under the first topic button of every era, so it shows only
    // before an era is chosen.
    TextStyle wait{{15, false}, Pal::Pale};
    DrawText(cr, "Najprv vyber obdobie vľavo.", 333, 136, 300, 30, wait);
    out.Bitmap(Asset::MenuBackground, c);
}

// Draws both states of an era with the same card, disc and text positions, so nothing shifts when
// one picture replaces the other. Only the colours, the text shadow and the arrow differ.
void EraPictureOf(PictureSink& out, int era, bool chosen) {
    if (!out.Wants(EraPicture(era, chosen))) return;
    Canvas c(300, 53, out.Scale());
    cairo_t* cr = c.Cr();
    FillRound(cr, 2, 3, 296, 48, 10, Pal::Deep);
    if (chosen) {
        FillRoundGradient(cr, 2, 2, 296, 48, 10, Pal::GoldLight, Pal::Gold);
        StrokeRound(cr, 2, 2, 296, 48, 10, Pal::White, 1.5);
    } else {
        FillRoundGradient(cr, 2, 2, 296, 48, 10, Mix(Pal::Panel, Pal::White, 0.08), Pal::Panel);
        StrokeRound(cr, 2, 2, 296, 48, 10, Pal::PanelEdge, 1);
    }
    // The disc colour also goes to DrawEmblem as the ground colour, so the two have to change
    // together.
    const Rgb disc = chosen ? Pal::Deep : Pal::Header;
    cairo_arc(cr, 28, 26, 19, 0, 2 * M_PI);
    SetColour(cr, disc);
    cairo_fill(cr);
    DrawEmblem(cr, era, 28, 26, 26, Pal::Gold, disc);
    TextStyle name{{20, true}, chosen ? Pal::Deep : Pal::White};
    name.A = Align::Left;
    name.Shadow = !chosen;
    name.MinPx = 15;
    DrawText(cr, kEras[era].Name, 56, 5, 210, 25, name);
    TextStyle span{{13, false}, chosen ? Pal::Ink : Pal::Pale};
    span.A = Align::Left;
    DrawText(cr, kEras[era].Span, 57, 29, 210, 17, span);
    // The name and the span end before x = 270, which leaves the right end of the card free for
    // this arrow.
    if (chosen) DrawIcon(cr, Icon::Continue, 280, 26, 16, Pal::Deep);
    out.Bitmap(EraPicture(era, chosen), c);
}

void TopicButton(PictureSink& out, int era, int topic, bool hover) {
    if (!out.Wants(TopicPicture(era, topic, hover))) return;
    const int h = TopicButtonHeight(era);
    Canvas c(300, h, out.Scale());
    // The corners outside the rounded card stay visible in the bitmap. They get the colour of the
    // topic panel in MenuBackground, so the button blends into it.
    c.Fill(Pal::Header);
    cairo_t* cr = c.Cr();
    const double r = h < 40 ? 8 : 11;
    if (hover) {
        FillRoundGradient(cr, 1, 1, 298, h - 2, r, Pal::GoldLight, Pal::Gold);
        StrokeRound(cr, 1, 1, 298, h - 2, r, Pal::White, 1.5);
    } else {
        FillRoundGradient(cr, 1, 1, 298, h - 2, r, Pal::Cream, Pal::CreamAlt);
        StrokeRound(cr, 1, 1, 298, h - 2, r, Pal::CreamEdge, 1);
    }
    // True for eras 1 to 5, whose buttons are 62 to 128 high; the 35-pixel buttons of era 6 have
    // no room for an emblem.
    if (h >= 60) {
        // A large faint emblem fills the taller cards of the eras with few topics.
        cairo_save(cr);
        RoundRect(cr, 1, 1, 298, h - 2, r);
        // On a 128-pixel button the emblem is about 102 across and centred at 262, so it would run
        // past the right edge of the card. The clip cuts it there, and the restore below lifts the
        // clip again before the badge and the name are drawn.
        cairo_clip(cr);
        const Rgb faint = hover ? Mix(Pal::Gold, Pal::GoldDark, 0.35) : Pal::CreamEdge;
        DrawEmblem(cr, era, 262, h / 2.0, h * 0.8, faint, hover ? Pal::Gold : Pal::CreamAlt);
        cairo_restore(cr);
    }
    const double badge = h < 40 ? 12 : 15;
    const double bx = 8 + badge;
    cairo_arc(cr, bx, h / 2.0, badge, 0, 2 * M_PI);
    SetColour(cr, hover ? Pal::Deep : Pal::Base);
    cairo_fill(cr);
    TextStyle num{{h < 40 ? 14.0 : 17.0, true}, hover ? Pal::Gold : Pal::White};
    DrawText(cr, std::to_string(topic).c_str(), bx - badge, h / 2.0 - badge, 2 * badge, 2 * badge,
             num);
    const double tx = bx + badge + 8;
    // The name stops at 226 where an emblem is drawn and at 292 otherwise. With the badge of
    // radius 15 the text starts at 46 and is 180 wide; with radius 12 it starts at 40 and is 252
    // wide.
    const double tw = (h >= 60 ? 226 : 292) - tx;
    TextStyle name{{h < 40 ? 15.0 : 18.0, true}, Pal::Ink};
    name.A = Align::Left;
    name.MinPx = 12;
    DrawText(cr, TopicName(TopicNumber(era, topic)), tx, 2, tw, h - 4, name);
    out.Bitmap(TopicPicture(era, topic, hover), c);
}

} // namespace

// Era and topic both count from 1, and the topic starts again in each era. Each button is drawn
// plain and under the mouse.
void DrawMenu(PictureSink& out) {
    MenuBackground(out);
    for (int era = 1; era <= kEraCount; ++era) {
        EraPictureOf(out, era, false);
        EraPictureOf(out, era, true);
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            TopicButton(out, era, topic, false);
            TopicButton(out, era, topic, true);
        }
    }
}

void DrawTitles(PictureSink& out) {
    for (int era = 1; era <= kEraCount; ++era) {
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            for (int kind = 1; kind <= 4; ++kind) {
                // Skips just this combination, so the remaining titles still get their turn.
                if (!out.Wants(TitlePicture(era, topic, kind))) continue;
                Canvas c(225, 67, out.Scale());
                c.Fill(Pal::Header);
                cairo_t* cr = c.Cr();
                FillRound(cr, 1, 2, 223, 64, 9, Pal::Deep);
                FillRoundGradient(cr, 1, 1, 223, 63, 9, Pal::Cream, Pal::CreamAlt);
                StrokeRound(cr, 1, 1, 223, 63, 9, Pal::CreamEdge, 1);
                cairo_arc(cr, 25, 32, 19, 0, 2 * M_PI);
                SetColour(cr, Pal::Base);
                cairo_fill(cr);
                DrawEmblem(cr, era, 25, 32, 25, Pal::Gold, Pal::Base);
                TextStyle name{{16, true}, Pal::Ink};
                name.A = Align::Left;
                name.MinPx = 12;
                // The name box ends at y = 44, where the line with the kind begins, so a name on
                // two lines stays clear of it.
                DrawText(cr, TopicName(TopicNumber(era, topic)), 51, 4, 168, 40, name);
                DrawKindIcon(cr, kind, 58, 52, 13, Pal::Base, Pal::Cream);
                TextStyle k{{14, true}, Pal::Base};
                k.A = Align::Left;
                DrawText(cr, kKinds[kind].Name, 69, 44, 120, 17, k);
                // The title opens the help of the kind: a small question mark says so.
                cairo_arc(cr, 210, 52, 8, 0, 2 * M_PI);
                SetColour(cr, Pal::Base);
                cairo_fill(cr);
                TextStyle q{{13, true}, Pal::White};
                DrawText(cr, "?", 202, 44, 16, 16, q);
                out.Bitmap(TitlePicture(era, topic, kind), c);
            }
        }
    }
}
