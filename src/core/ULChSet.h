#pragma once
// A small set of item numbers with a fixed capacity. The row games keep the
// items of the set on the screen (RoundSet) and of the sets already evaluated
// in this game (HistorySet), so that no item comes twice in one game.
#include <cstdint>
#include <vector>

class TLChSet {
public:
    explicit TLChSet(int capacity);

    bool Contains(int32_t value) const;
    // True when the value is held afterwards (or already was); false when the
    // set is full and the value could not be added.
    bool Add(int32_t value);
    void Clear();

    // -1 marks an empty slot; values stand in the order they were added.
    std::vector<int32_t> Slots;
};

extern TLChSet HistorySet; // capacity 30
extern TLChSet RoundSet;   // capacity 10
