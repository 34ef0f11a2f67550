#include "USelect.h"

#include "AssetFiles.h"
#include "Selection.h"
#include "UHelp.h"
#include "USetup.h"

TwndSelect* wndSelect = nullptr;

TwndSelect::TwndSelect() {
    Caption = "Orvalda Kronela";
    Color = kScreenColor;
    Cursor = crArrow1;
    ibKonec = PlaceHeaderButton(this, Layout::Frame::ibZpet);
    ibKonec->OnClick = Bind(this, &TwndSelect::ibKonecClick);
    imgZahlavi = Place<TImage>(this, Layout::Menu::imgZahlavi, crHelp3);
    imgZahlavi->OnClick = Bind(this, &TwndSelect::imgZahlaviClick);
    for (int e = 0; e < 6; ++e) {
        TExtImage* typ = Place<TExtImage>(this, Layout::Menu::Era(e + 1), crHand2);
        typ->Tag = e + 1;
        typ->OnClick = Bind(this, &TwndSelect::TypClick);
        TypButtons[e] = typ;
    }
    for (int k = 0; k < 7; ++k) {
        // Height 0 keeps a topic button out of sight and out of reach until
        // an era lays it out.
        TImageButton* hra =
            Place<TImageButton>(this, Layout::Menu::TopicLeft, Layout::Menu::TopicTops[1][0],
                                Layout::Menu::TopicWidth, 0, crHand2);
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
    LoadBitmap(MenuBackground.get(), Asset::MenuBackground);
    LoadHeaderButton(ibKonec, Asset::MenuKonec, Asset::MenuKonecHover);
    for (TExtImage* typ : TypButtons)
        GiveSounds(typ);
    for (TImageButton* hra : Hra)
        GiveSounds(hra);
    for (bool chosen : {false, true})
        for (int era = 1; era <= 6; ++era)
            AddToImageList(imglstTyp, EraPicture(era, chosen));
    size_t n = 0;
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            for (bool hover : {false, true}) {
                TopicPictures[n] = std::make_unique<TBitmap>();
                LoadBitmap(TopicPictures[n++].get(), TopicPicture(era, topic, hover));
            }
    for (int e = 0; e < 6; ++e)
        imglstTyp->GetBitmap(e, TypButtons[e]->Picture->Bitmap());
}

void TwndSelect::FormPaint(TObject*) {
    Canvas()->StretchDraw(Rect(0, 0, Width(), Height()), MenuBackground.get());
}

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
        const int top = Layout::Menu::TopicTops[EraNo][k];
        TImageButton* hra = Hra[k];
        if (top == 0) {
            hra->AutoSize = false;
            hra->SetBounds(Layout::Menu::TopicLeft, hra->Top(), Layout::Menu::TopicWidth, 0);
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

void TwndSelect::imgZahlaviClick(TObject*) {
    wndHelp->ShowHelp(kHelpCredits);
}
