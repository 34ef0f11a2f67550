#include "ULChSet.h"

#include <algorithm>

TLChSet HistorySet(30);
TLChSet RoundSet(10);

TLChSet::TLChSet(int capacity) : Slots(static_cast<size_t>(std::max(capacity, 0)), -1) {}

bool TLChSet::Contains(int32_t value) const {
    return std::find(Slots.begin(), Slots.end(), value) != Slots.end();
}

bool TLChSet::Add(int32_t value) {
    if (Contains(value)) return true;
    auto empty = std::find(Slots.begin(), Slots.end(), -1);
    if (empty == Slots.end()) return false;
    *empty = value;
    return true;
}

void TLChSet::Clear() { std::fill(Slots.begin(), Slots.end(), -1); }
