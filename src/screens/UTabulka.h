#pragma once
// The table of results: the ten best results of the current topic and kind,
// and the way back to the screen that opened it. It owns the results store;
// closing it puts the table back into tab.dat's lines.
#include "ResultsStore.h"
#include "ScreenKit.h"
#include "ScreenRegistry.h"

#include <array>
#include <cstdint>

class TwndTabulka : public TTableScreen, public TResultsStore {
  public:
    TwndTabulka();

    TImageButton* ibZpet;
    struct LabelRow {
        TLabel* Por;
        TLabel* Jmeno;
        TLabel* OK;
        TLabel* KO;
        TLabel* Znamka;
    };
    std::array<LabelRow, 10> LabelRows{};

    // Writes rows 1 to 10 into the labels; blank rows stay empty.
    void ShowRows();
    void Enter(bool gameFinished) override;

    // Tells the pupil, in one message, what the write of the game just
    // entered could not do, and once that a damaged tab.dat was kept aside.
    void TellSaveProblems();

    void FormCreate(TObject* Sender);
    void ibZpetClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TwndTabulka* wndTabulka;

// Shown when the record of a finished game cannot be added to Vysledky.dat (UTF-8).
inline constexpr const char* kReportFailedMessage =
    "Záznam o hre sa nepodarilo zapísať do súboru Vysledky.dat. Výsledok je v tabuľke uložený.";

// Shown when neither tab.dat nor Vysledky.dat took the finished game (UTF-8).
inline constexpr const char* kNothingSavedMessage =
    "Výsledok hry sa nepodarilo uložiť do súboru tab.dat ani zapísať do súboru Vysledky.dat. "
    "Skontrolujte, či je v dátovom priečinku voľné miesto a či doň možno zapisovať.";

// Added to a message about a failed write while the program runs: the copy
// keeps what it could not write and writes it with the next table (UTF-8).
inline constexpr const char* kSaveLaterNote = "\n\nVýsledok zostáva v programe a uloží sa pri ďalšom pokuse.";

// Shown once when a damaged tab.dat was kept aside before it was written
// over; %s is the name it was kept under (UTF-8).
std::string DamagedTableMessage(const std::string& keptName);

// Shown at start when Znamky.dat is missing or damaged (UTF-8).
inline constexpr const char* kGradesMessage =
    "Súbor Znamky.dat s hranicami známok chýba alebo je poškodený. Známky sa budú dávať podľa "
    "bežnej stupnice: 1 od 90 %, 2 od 75 %, 3 od 50 %, 4 od 30 %, inak 5.";
