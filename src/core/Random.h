#pragma once
// The program's one pseudo-random generator.
#include <cstdint>
#include <random>

class TRandom {
public:
    // Seeds from the clock (at start, and when a row game draws anew).
    void Randomize();
    void Seed(uint32_t seed) { gen_.seed(seed); }
    // Uniform over 0..n-1; 0 when n <= 0.
    int Below(int n);
    // Uniform over [0, 1).
    double Real();

private:
    std::mt19937 gen_{5489u};
};

extern TRandom Rng;
