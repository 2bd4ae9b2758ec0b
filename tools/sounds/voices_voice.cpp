// The voice sounds: the cough and the groan are formant synthesis over a glottal source.
#include "voices.h"

namespace sounds {

// Linear blend of all six formant values: t = 0 gives a, t = 1 gives b. Nothing clamps t, so
// callers keep it within 0 to 1.
Vowel mix(const Vowel& a, const Vowel& b, double t) {
    auto m = [t](double x, double y) { return x + (y - x) * t; };
    return {m(a.f1, b.f1), m(a.f2, b.f2), m(a.f3, b.f3), m(a.b1, b.b1), m(a.b2, b.b2), m(a.b3, b.b3)};
}

// Makes one sample per call and carries phase, flow and resonator state to the next, so samples
// must be requested in order. With f0 at 0 the glottal part is skipped and only breath noise feeds
// the filters.
double FormantVoice::step(double f0, double voicing, double breath, const Vowel& v) {
    double glottal = 0;
    if (f0 > 0) {
        phase_ += f0 * jitter_ / rate_;
        // Jitter and shimmer are redrawn only when the phase wraps, so both stay constant within a
        // period.
        if (phase_ >= 1) {  // a new period: a little irregularity in pitch and strength
            phase_ -= floor_of(phase_);
            jitter_ = 1 + 0.03 * noise_.white();
            shimmer_ = 1 + 0.15 * noise_.white();
        }
        constexpr double kOpen = 0.6;  // open part of the period
        // A raised-cosine pulse: flow is 0 at phase 0, peaks at 1 at phase 0.3, returns to 0 at
        // 0.6 and stays there until the wrap.
        const double flow = phase_ < kOpen ? (1 - cosine(kTwoPi * phase_ / kOpen)) / 2 : 0;
        // The change per sample shrinks as rate_ / f0 grows, so multiplying by that ratio keeps
        // loudness independent of pitch and sample rate. The steepest slope, pi / 0.6 per period,
        // comes out near 1.3 after the division by 4.
        glottal = (flow - flow_) * rate_ / (f0 * 4) * shimmer_;  // the flow's slope is what radiates
        flow_ = flow;
    }
    // Breath noise pulses with the voice: its factor runs from 0.4 with no flow to 1.4 at peak
    // flow.
    const double source = voicing * glottal + breath * noise_.white() * (0.4 + flow_);
    r1_.tune(v.f1, v.b1, rate_, true);
    r2_.tune(v.f2, v.b2, rate_, true);
    r3_.tune(v.f3, v.b3, rate_, true);
    return r3_.step(r2_.step(r1_.step(source)));
}

Buffer cough(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    FormantVoice voice(entry.rate, 0xC0F);
    Noise noise(0xC0F2);
    constexpr Vowel kThroat{560, 1450, 2500, 220, 260, 360};
    constexpr Vowel kClosing{420, 1300, 2400, 180, 240, 320};
    struct Burst {
        double at, strength;
    };
    constexpr Burst kCoughs[] = {{0.04, 1.0}, {0.52, 0.85}, {0.90, 0.6}};
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        double f0 = 0, voicing = 0, breath = 0.0, burst = 0;
        double shape = 0;
        for (const Burst& c : kCoughs) {
            const double u = t - c.at;
            // The windows 0.04-0.38, 0.52-0.86 and 0.90-1.24 s never overlap, which is why f0 and
            // shape can be assigned while the levels are summed.
            if (u < 0 || u > 0.34) continue;
            burst += c.strength * strike(u, 0.001, 0.008) * noise.white();  // the glottis bursts open
            const double end = gate(u, 0, 0.1, 0.34);
            breath += c.strength * 1.6 * strike(u, 0.004, 0.075) * end;
            voicing += c.strength * 0.9 * strike(u, 0.02, 0.09) * end;
            // Pitch falls from 215 Hz to about 154 Hz at the end of the window.
            f0 = 215 - 180 * u;
            shape = u / 0.34;
        }
        // a short gasp before the second cough
        breath += 0.12 * gate(t - 0.40, 0.03, 0.05, 0.10);
        // The voice is stepped even between coughs, so the resonators can ring out. The burst
        // noise bypasses them.
        b.s[i] = voice.step(f0, voicing, breath, mix(kThroat, kClosing, shape)) + 0.6 * burst;
    }
    b.normalize(0.9);
    b.fade_out(0.08);
    return b;
}

Buffer faint(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    FormantVoice voice(entry.rate, 0xFA1);
    Noise noise(0xFA12);
    LowPass thud_filter, thud_filter2, rustle_low;
    HighPass rustle_high;
    double thud_phase = 0;
    constexpr Vowel kAh{730, 1090, 2440, 90, 110, 170};
    constexpr Vowel kOo{450, 800, 2400, 100, 100, 200};
    constexpr double kGroanStart = 0.05, kGroanLength = 1.05;
    struct Thud {
        double at, strength;
    };
    constexpr Thud kFall[] = {{1.25, 1.0}, {1.41, 0.45}};  // the body, then the head or an arm
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        const double g = t - kGroanStart;
        double groan = 0;
        // The extra 0.15 s leaves room for the exhale; the groan then stops at 1.25 s, just as the
        // first thud starts.
        if (g >= 0 && g < kGroanLength + 0.15) {
            const double u = g / kGroanLength;
            const double f0 = (135 - 45 * u) * (1 + 0.015 * sine(kTwoPi * 4.5 * g));
            const double level = gate(g, 0.12, 0.4, kGroanLength) * (1 + 0.25 * sine(kPi * u));
            const double exhale = gate(g - kGroanLength + 0.1, 0.05, 0.12, 0.25);
            // u passes 1 during the exhale, so it is capped to hold the vowel at kOo.
            groan = voice.step(f0, level, 0.12 * level + 0.25 * exhale, mix(kAh, kOo, u > 1 ? 1 : u));
        }
        double fall = 0;
        for (const Thud& th : kFall) {
            const double u = t - th.at;
            if (u < 0 || u > 0.4) continue;
            // The thud's pitch drops from 70 Hz towards 35 Hz.
            const double f = 35 + 35 * expo(-u / 0.03);
            thud_phase += f / b.rate;
            const double dull = thud_filter2.step(thud_filter.step(noise.white(), 200, b.rate), 200, b.rate);
            fall += th.strength * (dull * 12 * strike(u, 0.002, 0.06) +
                                   0.9 * sine_cycles(thud_phase) * strike(u, 0.002, 0.09));
        }
        // The two filters leave a band of roughly 1800 to 5000 Hz.
        const double rustle = rustle_high.step(rustle_low.step(noise.white(), 5000, b.rate), 1800, b.rate);
        fall += 0.05 * rustle * gate(t - 1.17, 0.03, 0.1, 0.35);
        b.s[i] = 0.7 * groan + fall;
    }
    b.normalize(0.9);
    b.fade_out(0.1);
    return b;
}

}  // namespace sounds
