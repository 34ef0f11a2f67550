// The two interface sounds, synthesised: 16-bit mono PCM at 22050 Hz with
// smooth attack and release so that neither clicks at its ends.
#include "Families.h"

#include "AssetFiles.h"
#include "Output.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;


std::string EncodeWav(const std::vector<double>& samples, double peak) {
    double max = 0;
    for (double v : samples)
        max = std::max(max, std::fabs(v));
    const double gain = max > 0 ? peak / max : 0;
    std::string s = "RIFF";
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1); // PCM
    Put16(s, 1); // mono
    Put32(s, kRate);
    Put32(s, kRate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (double v : samples) {
        const auto q = static_cast<int16_t>(std::lround(v * gain * 32767));
        Put16(s, static_cast<uint16_t>(q));
    }
    return s;
}

// Raised-cosine ramps at both ends.
double Edges(double t, double length, double attack, double release) {
    double e = 1;
    if (t < attack) e *= 0.5 - 0.5 * std::cos(M_PI * t / attack);
    if (t > length - release) e *= 0.5 - 0.5 * std::cos(M_PI * (length - t) / release);
    return e;
}

// A soft wooden tick: a low tone and a short burst of smoothed noise, both
// dying away within a few milliseconds.
std::vector<double> Click() {
    const double length = 0.040;
    const int n = static_cast<int>(length * kRate);
    std::vector<double> out(n);
    uint32_t seed = 12345;
    double smooth = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = (seed >> 8) / double(1 << 24) * 2 - 1;
        smooth += 0.35 * (noise - smooth);
        const double tone = std::sin(2 * M_PI * 1150 * t) * std::exp(-t / 0.006) +
                            0.4 * std::sin(2 * M_PI * 2300 * t) * std::exp(-t / 0.003);
        out[i] = (tone + 0.5 * smooth * std::exp(-t / 0.0025)) * Edges(t, length, 0.0008, 0.008);
    }
    return out;
}

// A short, high, rounded blip that rises a little in pitch.
std::vector<double> Enter() {
    const double length = 0.060;
    const int n = static_cast<int>(length * kRate);
    std::vector<double> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = 1900 + 500 * (t / length);
        phase += 2 * M_PI * f / kRate;
        const double v = std::sin(phase) + 0.15 * std::sin(2 * phase);
        out[i] = v * std::exp(-t / 0.03) * Edges(t, length, 0.004, 0.015);
    }
    return out;
}

} // namespace

void DrawSounds(AssetWriter& out) {
    out.Raw(Asset::ClickSound, EncodeWav(Click(), 0.5));
    out.Raw(Asset::EnterSound, EncodeWav(Enter(), 0.35));
}
