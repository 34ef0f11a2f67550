#include "UTabulka.h"

#include <cstdio>

#include "AssetFiles.h"
#include "DataFiles.h"
#include "Grades.h"
#include "Selection.h"

TwndTabulka* wndTabulka = nullptr;

namespace {

// Each column of a row with its alignment.
struct Column {
    Box Place;
    TAlignment Alignment;
};
constexpr Column kPor{Layout::Tabulka::Por, TAlignment::taRightJustify};
constexpr Column kJmeno{Layout::Tabulka::Jmeno, TAlignment::taLeftJustify};
constexpr Column kOK{Layout::Tabulka::OK, TAlignment::taCenter};
constexpr Column kKO{Layout::Tabulka::KO, TAlignment::taCenter};
constexpr Column kZnamka{Layout::Tabulka::Znamka, TAlignment::taCenter};

} // namespace

TwndTabulka::TwndTabulka() {
    Caption = "Orvalda - Tabulka";
    Color = kScreenColor;
    Cursor = crArrow1;
    ShowHint = true;
    Pozadi = Place<TImage>(this, 0, 0, 640, 480);
    ibZpet = PlaceHeaderButton(this, Layout::Frame::ibZpet);
    ibZpet->OnClick = Bind(this, &TwndTabulka::ibZpetClick);
    auto label = [this](const Column& c, int row) {
        TLabel* l = Place<TLabel>(this, Layout::Tabulka::At(c.Place, row));
        StyleLabel(l, 16);
        l->Alignment = c.Alignment;
        return l;
    };
    for (int i = 1; i <= 10; ++i)
        LabelRows[i - 1] = {label(kPor, i), label(kJmeno, i), label(kOK, i), label(kKO, i),
                            label(kZnamka, i)};
    OnCreate = Bind(this, &TwndTabulka::FormCreate);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TwndTabulka::FormCreate(TObject*) {
    if (LoadGrades() != GradesStatus::Loaded)
        ShowMessage(kGradesMessage, MB_OK | MB_ICONINFORMATION);
    LoadPicture(Pozadi, Asset::TableBackground);
    LoadHeaderButton(ibZpet, Asset::Back0, Asset::Back1);
}

void TwndTabulka::ShowRows() {
    for (size_t i = 1; i <= 10; ++i) {
        const LabelRow& labels = LabelRows[i - 1];
        const ResultRow& row = TableRows[i];
        for (TLabel* l : {labels.Por, labels.Jmeno, labels.OK, labels.KO, labels.Znamka})
            l->SetCaption("");
        if (TableName(row.Name).empty()) continue;
        labels.Por->SetCaption(std::to_string(i) + ".");
        labels.Jmeno->SetCaption(row.Name);
        labels.OK->SetCaption(std::to_string(row.Right));
        labels.KO->SetCaption(std::to_string(row.Wrong));
        labels.Znamka->SetCaption(std::to_string(row.Grade));
    }
}

void TwndTabulka::Enter(bool gameFinished) {
    TakeSection();
    if (gameFinished) {
        // Written to tab.dat and the report before the table shows it.
        AddResult();
        TellSaveProblems();
    }
    ShowRows();
}

void TwndTabulka::ibZpetClick(TObject*) {
    if (TForm* back = ReturnScreenForm(ReturnScreen)) back->Show();
    Delay(100);
    Close();
}

void TwndTabulka::TellSaveProblems() {
    std::string text;
    if (SaveError && ReportError) text = kNothingSavedMessage;
    else if (SaveError) text = kSaveFailedMessage;
    else if (ReportError) text = kReportFailedMessage;
    if (!text.empty()) ShowMessage(text + kSaveLaterNote, MB_OK | MB_ICONERROR);
    // The log is the teacher's: its rows wait for the next write, the pupil plays on.
    if (LogError)
        std::fprintf(stderr, "Orvalda Kronela: záznam hry nie je v hry.csv a odpovede.csv: %s\n",
                     LogError->c_str());
    if (!KeptDamaged.empty()) ShowMessage(DamagedTableMessage(KeptDamaged), MB_OK | MB_ICONINFORMATION);
    KeptDamaged.clear();
}

void TwndTabulka::FormClose(TObject*, TCloseAction& Action) {
    Action = TCloseAction::caHide;
    if (CloseTable()) ShowMessage(std::string(kSaveFailedMessage) + kSaveLaterNote, MB_OK | MB_ICONERROR);
    if (!KeptDamaged.empty()) ShowMessage(DamagedTableMessage(KeptDamaged), MB_OK | MB_ICONINFORMATION);
    KeptDamaged.clear();
}

std::string DamagedTableMessage(const std::string& keptName) {
    return "Súbor tab.dat s tabuľkami výsledkov bol poškodený. Pôvodný súbor je odložený ako " + keptName +
           ", v tabuľkách zostalo to, čo sa z neho dalo prečítať.";
}
