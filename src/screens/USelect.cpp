#include "USelect.h"

#include "Selection.h"
#include "UHelp.h"
#include "USetup.h"

TwndSelect* wndSelect = nullptr;

const int kTopicTops[7][7] = {
    {},
    {133, 280},
    {133, 234, 326},
    {133, 212, 280, 348},
    {133, 212, 280, 348},
    {133, 212, 280, 348},
    {133, 182, 221, 260, 299, 338, 377},
};

namespace {

constexpr int kEraTops[6] = {102, 163, 224, 285, 346, 407};

std::string TopicPicture(int era, int topic, int hover) {
    return "BMP\\select\\r_" + std::to_string(era) + "_" + std::to_string(topic) + "_" + std::to_string(hover) + ".bmp";
}

} // namespace

TwndSelect::TwndSelect() {
    Caption = "Orvalda Kronela";
    Color = kScreenColor;
    Cursor = crArrow1;
    ibKonec = PlaceHeaderButton(this, 546);
    ibKonec->OnClick = Bind(this, &TwndSelect::ibKonecClick);
    imgZahlavi = Place<TImage>(this, 5, 5, 539, 75, crHelp3);
    imgZahlavi->OnClick = Bind(this, &TwndSelect::imgZahlaviClick);
    for (int e = 0; e < 6; ++e) {
        TExtImage* typ = Place<TExtImage>(this, 8, kEraTops[e], 300, 53, crHand2);
        typ->Tag = e + 1;
        typ->OnClick = Bind(this, &TwndSelect::TypClick);
        TypButtons[e] = typ;
    }
    for (int k = 0; k < 7; ++k) {
        // Height 0 keeps a topic button out of sight and out of reach until
        // an era lays it out.
        TImageButton* hra = Place<TImageButton>(this, 333, 133, 300, 0, crHand2);
        hra->AutoSize = true;
        hra->IncrementalDisplay = true;
        hra->Tag = k + 1;
        hra->OnClick = Bind(this, &TwndSelect::HraClick);
        Hra[k] = hra;
    }
    imglstTyp = NewComponent<TImageList>(this, 300, 53);
    MenuBackground = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TwndSelect::FormCreate);
    OnPaint = Bind(this, &TwndSelect::FormPaint);
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TwndSelect::FormCreate(TObject*) {
    PlayerName.clear();
    TopicNo = 1;
    ExampleCount = 5;
    EraNo = 0;
    TopicInEra = 0;
    LoadBitmap(MenuBackground.get(), "BMP\\select\\bckg.bmp");
    LoadHeaderButton(ibKonec, "BMP\\select\\mkone.bmp", "BMP\\select\\mkoneh.bmp");
    for (TExtImage* typ : TypButtons) GiveSounds(typ);
    for (TImageButton* hra : Hra) GiveSounds(hra);
    for (int chosen = 0; chosen <= 1; ++chosen)
        for (int era = 1; era <= 6; ++era)
            AddToImageList(imglstTyp, "BMP\\select\\l_" + std::to_string(era) + "_" + std::to_string(chosen) + ".bmp");
    size_t n = 0;
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            for (int hover = 0; hover <= 1; ++hover) {
                TopicPictures[n] = std::make_unique<TBitmap>();
                LoadBitmap(TopicPictures[n++].get(), TopicPicture(era, topic, hover));
            }
    for (int e = 0; e < 6; ++e) imglstTyp->GetBitmap(e, TypButtons[e]->Picture->Bitmap());
}

void TwndSelect::FormPaint(TObject*) { Canvas()->StretchDraw(Rect(0, 0, Width(), Height()), MenuBackground.get()); }

void TwndSelect::TypClick(TObject* Sender) {
    auto* sender = static_cast<TExtImage*>(Sender);
    EraNo = static_cast<uint8_t>(sender->Tag);
    for (TExtImage* typ : TypButtons) {
        if (typ == sender) continue;
        imglstTyp->GetBitmap(typ->Tag - 1, typ->Picture->Bitmap());
        typ->Picture->Changed();
        typ->Repaint();
    }
    imglstTyp->GetBitmap(EraNo + 5, sender->Picture->Bitmap());
    sender->Picture->Changed();
    sender->Repaint();
    for (TImageButton* hra : Hra) {
        hra->Picture->Bitmap()->Clear();
        hra->Picture->Changed();
    }
    for (int k = 0; k < 7; ++k) {
        const int top = kTopicTops[EraNo][k];
        TImageButton* hra = Hra[k];
        if (top == 0) {
            hra->AutoSize = false;
            hra->SetBounds(333, hra->Top(), 300, 0);
            continue;
        }
        const size_t topic = 2u * static_cast<size_t>(EraTopicBase[EraNo] + k);
        hra->SetTop(top);
        hra->SetPict(TopicPictures[topic].get());
        hra->SetOnPict(TopicPictures[topic + 1].get());
        hra->AutoSize = true;
        hra->Picture->Assign(hra->Pict());
    }
}

void TwndSelect::HraClick(TObject* Sender) {
    const int tag = static_cast<TControl*>(Sender)->Tag;
    TopicNo = TopicNumber(EraNo, tag);
    TopicInEra = static_cast<uint8_t>(tag);
    LoadPicture(wndSetup->Pozadi, SetupBackground(EraNo, TopicInEra));
    wndSetup->edJmeno->SetText("");
    wndSetup->ResetSetup();
    wndSetup->Show();
    Hide();
}

void TwndSelect::ibKonecClick(TObject*) {
    Delay(100);
    Close();
}

void TwndSelect::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = ShowMessage("Chcete naozaj ukončiť aplikáciu?", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TwndSelect::imgZahlaviClick(TObject*) { wndHelp->ShowHelp(-1); }
