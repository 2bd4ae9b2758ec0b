// The tonal sounds: the title tune (two-operator FM, as the sound cards of the time made music), the
// bell and the birds.
#include "voices.h"

namespace sounds {

namespace {

constexpr double kEighth = 0.2;  // 150 beats a minute

struct Note {
    int key;            // MIDI note number
    int start, length;  // in eighths
};

// A minor: A4 C5 E5 A5 G5 | F5 E5 D5 C5 E5 B4 | C5 D5 E5 G5 F5 E5 D5 B4 | A4
constexpr Note kMelody[] = {
    {69, 0, 2},  {72, 2, 1},  {76, 3, 1},  {81, 4, 3},  {79, 7, 1},  {77, 8, 1},  {76, 9, 1},
    {74, 10, 1}, {72, 11, 1}, {76, 12, 2}, {71, 14, 2}, {72, 16, 1}, {74, 17, 1}, {76, 18, 1},
    {79, 19, 1}, {77, 20, 1}, {76, 21, 1}, {74, 22, 1}, {71, 23, 1}, {69, 24, 7},
};
// One chord every half bar: Am Am | F G | C E | Am (held)
struct Chord {
    int root, third, fifth, start, length;
};
constexpr Chord kChords[] = {
    {45, 60, 64, 0, 4},  {45, 60, 64, 4, 4},  {41, 57, 60, 8, 4},  {43, 59, 62, 12, 4},
    {48, 60, 64, 16, 4}, {40, 59, 64, 20, 4}, {45, 60, 64, 24, 8},
};

// One FM operator pair: a modulator at `ratio` times the carrier's frequency, its depth `index`.
struct FmVoice {
    double carrier = 0, modulator = 0;
    double step(double hz, double ratio, double index, double rate) {
        modulator += hz * ratio / rate;
        carrier += hz / rate;
        modulator -= floor_of(modulator);
        carrier -= floor_of(carrier);
        return sine(kTwoPi * carrier + index * sine_cycles(modulator));
    }
};

void add_note(Buffer& b, double hz, double start, double length, double level, double ratio,
              double index_from, double index_to, double index_tau, double attack, double vibrato) {
    FmVoice op;
    const std::size_t from = b.at(start), to = b.at(start + length + 0.06);
    for (std::size_t i = from; i < to && i < b.s.size(); ++i) {
        const double t = b.seconds(i) - start;
        const double index = index_to + (index_from - index_to) * expo(-t / index_tau);
        const double wobble = t > 0.25 ? 1 + vibrato * sine(kTwoPi * 5.5 * t) : 1;
        double env = t < attack ? t / attack : 0.6 + 0.4 * expo(-(t - attack) / 0.3);
        if (t > length) env *= 1 - (t - length) / 0.06;  // release
        b.s[i] += level * env * op.step(hz * wobble, ratio, index, b.rate);
    }
}

void add_drum(Buffer& b, Noise& noise, double start, int kind) {
    HighPass high;
    double phase = 0;
    const std::size_t from = b.at(start), to = b.at(start + (kind == 3 ? 1.4 : 0.3));
    for (std::size_t i = from; i < to && i < b.s.size(); ++i) {
        const double t = b.seconds(i) - start;
        const double n = noise.white();
        double v = 0;
        switch (kind) {
        case 0:  // kick: a sine falling in pitch
            phase += (45 + 75 * expo(-t / 0.03)) / b.rate;
            v = 0.55 * sine_cycles(phase) * strike(t, 0.001, 0.12);
            break;
        case 1:  // snare: noise and a short tone
            phase += 190.0 / b.rate;
            v = 0.25 * high.step(n, 800, b.rate) * strike(t, 0.001, 0.06) +
                0.15 * sine_cycles(phase) * strike(t, 0.001, 0.04);
            break;
        case 2: v = 0.06 * high.step(n, 6000, b.rate) * strike(t, 0.0005, 0.015); break;  // hi-hat
        default: v = 0.12 * high.step(n, 4000, b.rate) * strike(t, 0.001, 0.5); break;    // cymbal
        }
        b.s[i] += v;
    }
}

}  // namespace

Buffer title_tune(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    for (const Note& n : kMelody)
        add_note(b, note_hz(n.key), n.start * kEighth, n.length * kEighth - 0.02, 0.32, 1, 3.0, 1.2, 0.15,
                 0.008, 0.004);
    for (const Chord& c : kChords) {
        const double start = c.start * kEighth;
        const double bass = note_hz(c.root);
        add_note(b, bass, start, 2 * kEighth - 0.03, 0.30, 1, 2.2, 0.5, 0.08, 0.004, 0);
        if (c.length == 4) {
            add_note(b, bass, start + 2 * kEighth, kEighth - 0.03, 0.26, 1, 2.2, 0.5, 0.08, 0.004, 0);
            add_note(b, bass * 2, start + 3 * kEighth, kEighth - 0.03, 0.22, 1, 2.2, 0.5, 0.08, 0.004, 0);
        }
        for (int key : {c.third, c.fifth})
            add_note(b, note_hz(key), start, c.length * kEighth - 0.02, 0.09, 2, 0.8, 0.8, 1, 0.04, 0);
    }
    Noise noise(0x0F0D);
    for (int bar = 0; bar < 3; ++bar) {
        const double at = bar * 8 * kEighth;
        for (int e = 0; e < 8; ++e) add_drum(b, noise, at + e * kEighth, 2);
        for (int e : {0, 4}) add_drum(b, noise, at + e * kEighth, 0);
        for (int e : {2, 6}) add_drum(b, noise, at + e * kEighth, 1);
    }
    add_drum(b, noise, 24 * kEighth, 0);
    add_drum(b, noise, 24 * kEighth, 3);
    b.normalize(0.9);
    b.fade_out(0.4);
    return b;
}

Buffer bell(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    // Partials of a small bell: ratio to the strike note, level, decay in seconds.
    struct Partial {
        double ratio, level, tau;
    };
    constexpr Partial kPartials[] = {
        {0.5, 0.2, 1.2}, {1.0, 1.0, 0.9},    {1.0017, 0.3, 0.9},  // a slow beat against the strike note
        {2.0, 0.5, 0.6}, {2.76, 0.45, 0.45}, {5.40, 0.25, 0.25}, {8.93, 0.15, 0.15},
    };
    constexpr double kStrikeNote = 880;
    Noise noise(0xD1);
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        double v = 0.3 * noise.white() * strike(t, 0.0003, 0.002);  // the clapper's tick
        for (const Partial& p : kPartials)
            v += p.level * strike(t, 0.002, p.tau) * sine(kTwoPi * kStrikeNote * p.ratio * t);
        b.s[i] = v;
    }
    b.normalize(0.9);
    b.fade_out(0.1);
    return b;
}

Buffer birds(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    Noise noise(0xB12D);
    struct Chirp {
        double at, length, from_hz, to_hz, level, trill_hz;
    };
    std::vector<Chirp> chirps;
    for (int k = 0; k < 4; ++k)  // a small bird: four falling "tsee"s
        chirps.push_back({0.10 + 0.11 * k, 0.07, 6000 * noise.uniform(0.95, 1.05), 3500, 0.8, 0});
    for (int k = 0; k < 12; ++k)  // then a trill
        chirps.push_back({0.60 + 0.035 * k, 0.025, k % 2 ? 3600.0 : 4200.0, k % 2 ? 3500.0 : 4300.0, 0.6, 0});
    chirps.push_back({1.08, 0.20, 3300, 3100, 0.45, 8});  // a second bird further off whistles twice
    chirps.push_back({1.34, 0.25, 2700, 2700, 0.45, 8});
    for (int k = 0; k < 3; ++k)  // the first one again, rising
        chirps.push_back({1.62 + 0.08 * k, 0.05, 3000, 5000 * noise.uniform(0.95, 1.05), 0.7, 0});
    LowPass breeze, breeze_mod;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double swell = 0.5 + 15 * breeze_mod.step(noise.white(), 2, b.rate);
        b.s[i] = 0.15 * breeze.step(noise.white(), 600, b.rate) * swell;
    }
    for (const Chirp& c : chirps) {
        double phase = 0;
        for (std::size_t i = b.at(c.at); i < b.at(c.at + c.length) && i < b.s.size(); ++i) {
            const double u = (b.seconds(i) - c.at) / c.length;
            double hz = c.from_hz + (c.to_hz - c.from_hz) * u;
            if (c.trill_hz > 0) hz += 40 * sine(kTwoPi * c.trill_hz * u * c.length);
            phase += hz / b.rate;
            phase -= floor_of(phase);
            const double env = sine(kPi * u);
            b.s[i] += c.level * env * env * (sine_cycles(phase) + 0.15 * sine_cycles(2 * phase));
        }
    }
    b.add_echo(0.07, 0.2);  // off the ranch house
    b.normalize(0.85);
    b.fade_out(0.15);
    return b;
}

}  // namespace sounds
