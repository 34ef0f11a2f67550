#include "Screens.h"

#include "Selection.h"
#include "USetup.h"
#include "UTabulka.h"
#include "UTest.h"
#include "UTestSum.h"

TForm* TestSummaryForm() {
    return ExampleCount > 10 ? static_cast<TForm*>(wndTestSum2) : static_cast<TForm*>(wndTestSum);
}

TForm* ReturnScreenForm(int code) {
    switch (code) {
    case rsTest:
        return wndTest;
    case rsTestSummary:
        return TestSummaryForm();
    case rsSetup:
        return wndSetup;
    default:
        // The matching, true-or-false and picture screens join here as they come.
        return nullptr;
    }
}
