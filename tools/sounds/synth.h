// Small building blocks for synthesizing the sound set: a seeded noise source, oscillators, filters,
// envelopes. Only + - * / and sqrt are used on doubles (sine and exp are our own series), so the same
// source gives the same bytes with every compiler and C library.
#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

double floor_of(double x);
double sine(double x);  // x in radians
inline double cosine(double x) { return sine(x + kPi / 2); }
double expo(double x);          // e to the x
double soft_clip(double x);     // a smooth limiter, tanh-like, odd, |result| < 1
double note_hz(int midi_note);  // equal temperament, A4 = note 69 = 440 Hz
inline double sine_cycles(double phase) { return sine(kTwoPi * phase); }  // phase in cycles

// xorshift noise: the same sequence for the same seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t bits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double white() { return static_cast<double>(bits()) / 2147483648.0 - 1.0; }  // -1 .. 1
    double uniform(double lo, double hi) { return lo + (hi - lo) * (white() + 1) / 2; }

private:
    std::uint32_t state_;
};

// One-pole low-pass; cutoff may change every sample.
class LowPass {
public:
    double step(double x, double cutoff_hz, double rate) {
        const double a = 1 - expo(-kTwoPi * cutoff_hz / rate);
        y_ += a * (x - y_);
        return y_;
    }

private:
    double y_ = 0;
};

class HighPass {
public:
    double step(double x, double cutoff_hz, double rate) { return x - low_.step(x, cutoff_hz, rate); }

private:
    LowPass low_;
};

// A two-pole resonator (a formant or a band-pass): centre frequency and bandwidth in Hz, unit gain at
// zero frequency when `unit_dc`, otherwise unit peak gain.
class Resonator {
public:
    void tune(double hz, double bandwidth, double rate, bool unit_dc = false);
    double step(double x) {
        const double y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a_ = 0, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

// A decaying envelope: rises linearly over `attack` seconds, then falls by e every `tau` seconds.
inline double strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return expo(-(t - attack) / tau);
}
// Rises over `attack`, holds, falls over `release` to end at `length` (all seconds), linear.
double gate(double t, double attack, double release, double length);

// A mono buffer of samples in -1..1 at a rate.
struct Buffer {
    int rate;
    std::vector<double> s;
    Buffer(int rate_hz, int samples) : rate(rate_hz), s(static_cast<std::size_t>(samples), 0.0) {}
    double seconds(std::size_t i) const { return static_cast<double>(i) / rate; }
    std::size_t at(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
    void normalize(double peak);         // scales so the loudest sample is `peak`
    void saturate(double drive);         // normalized, then through soft_clip with `drive` times gain
    void fade_out(double seconds_long);  // a linear fade at the end, so the file ends in silence
    void add_echo(double delay_s, double gain);
};

}  // namespace sounds
