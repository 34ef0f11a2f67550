#include "Random.h"

#include <chrono>

TRandom Rng;

void TRandom::Randomize() {
    // Two draws within one clock tick must still differ, so a counter is mixed in.
    static uint32_t counter = 0;
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32), ++counter};
    gen_.seed(seq);
}

int TRandom::Below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(gen_);
}

double TRandom::Real() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
