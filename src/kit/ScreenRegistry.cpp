#include "ScreenRegistry.h"

#include "GameFrame.h"

TScreenRegistry ScreenRegistry;

TForm* ReturnScreenForm(int code) {
    if (code == rsSetup) return ScreenRegistry.Setup;
    if (code == rsTestSummary)
        return ScreenRegistry.TestSummary ? ScreenRegistry.TestSummary() : nullptr;
    for (const GameKindInfo& kind : GameKinds())
        if (kind.TableCode == code) return ScreenRegistry.Games[kind.Number];
    return nullptr;
}
