// The noise sounds: the shot, the explosion, the tear and the car.
#include "voices.h"

namespace sounds {

Buffer shot(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    Noise noise(0x5407);
    LowPass body_filter, tail_filter;
    double phase = 0;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        // One noise value drives the crack, the body and the tail, so their attacks line up. Each
        // draw moves the sequence on, so an added or dropped draw changes all the noise after it.
        const double n = noise.white();
        const double crack = n * strike(t, 0.0005, 0.010);
        const double body = body_filter.step(n, 2500, b.rate) * 2.2 * strike(t, 0.001, 0.05);
        // The phase is summed in cycles, which keeps the wave unbroken while the pitch slides: 180
        // Hz at the start, about 98 Hz after 20 ms, then towards 50 Hz.
        phase += (50 + 130 * expo(-t / 0.02)) / b.rate;  // the pressure thump drops in pitch
        const double thump = sine_cycles(phase) * strike(t, 0.002, 0.06);
        const double tail = tail_filter.step(n, 900, b.rate) * 2.5 * strike(t, 0.01, 0.12);
        b.s[i] = crack + 0.8 * body + 0.9 * thump + 0.2 * tail;
    }
    b.add_echo(0.11, 0.25);  // walls nearby
    // This call also repeats the first echo, which leaves a faint third one at 0.34 s with gain
    // 0.03.
    b.add_echo(0.23, 0.12);
    b.saturate(1.5);  // the crack saturates a little, as a loud shot does
    // Saturating leaves the peak at soft_clip(1.5), about 0.905, so the level is set again
    // afterwards.
    b.normalize(0.95);
    b.fade_out(0.08);
    return b;
}

Buffer explosion(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    Noise noise(0xB00E);
    LowPass boom1, boom2, roar, rumble_mod;
    Resonator debris;
    debris.tune(1500, 800, b.rate);
    double phase = 0;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        const double n = noise.white();
        const double crack = n * strike(t, 0.0005, 0.02);
        // The cutoff falls from 2650 Hz to about 1070 Hz after 0.15 s and settles near 150 Hz; the
        // two low-passes in series cut more steeply than one.
        const double cutoff = 150 + 2500 * expo(-t / 0.15);  // the blast darkens as it rolls away
        const double boom =
            boom2.step(boom1.step(n, cutoff, b.rate), cutoff, b.rate) * 4 * strike(t, 0.004, 0.6);
        phase += (38 + 30 * expo(-t / 0.1)) / b.rate;
        const double sub = sine_cycles(phase) * strike(t, 0.01, 0.5);
        // Noise below about 3 Hz is very weak, hence the factor 20. It has a draw of its own, so
        // the swell does not follow the noise it modulates.
        const double swell = 0.4 + 0.6 * (rumble_mod.step(noise.white(), 3, b.rate) * 20 + 0.5);
        const double fire = roar.step(n, 200, b.rate) * 6 * swell * strike(t, 0.3, 1.0);
        double spark = 0;
        // The low 16 bits fall below 0x10000·p with chance p per sample. At 11025 Hz the 0.004
        // makes about 44 sparks a second at first, thinning by e every 0.8 s.
        if (t > 0.15 && (noise.bits() & 0xFFFF) < 0x10000 * 0.004 * expo(-(t - 0.15) / 0.8))
            spark = noise.uniform(0.2, 0.7) * (noise.white() < 0 ? -1 : 1);  // debris falling back
        // The resonator is stepped even when spark is 0, so that it rings on after each hit.
        b.s[i] = crack + 1.2 * boom + 0.8 * sub + 0.5 * fire + 3 * debris.step(spark);
    }
    b.saturate(2);
    b.normalize(0.95);
    b.fade_out(0.4);
    return b;
}

Buffer tear(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    Noise noise(0x7EA2);
    Resonator bank[3];
    bank[0].tune(1500, 500, b.rate);
    bank[1].tune(2600, 700, b.rate);
    bank[2].tune(3800, 900, b.rate);
    HighPass hiss;
    struct Stroke {
        double at, length;
    };
    // Start and length in seconds. The strokes cover 0.02 to 0.38 and 0.45 to 0.78 and do not
    // overlap, so at most one sets level and rate below; outside them both stay 0 and the output
    // is silent.
    constexpr Stroke kStrokes[] = {{0.02, 0.36}, {0.45, 0.33}};
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        double level = 0, rate = 0;
        for (const Stroke& s : kStrokes) {
            const double u = (t - s.at) / s.length;
            if (u < 0 || u >= 1) continue;
            // u runs from 0 to 1 over the stroke, so attack and release are fractions of it: 0.05
            // of the first stroke is 18 ms.
            level = gate(u, 0.05, 0.2, 1);
            rate = 150 + 500 * sine(kPi * u);  // threads give way faster in the middle of a pull
        }
        double grains = 0;
        // rate is in grains per second: 650 at mid-stroke gives a chance of about 0.059 per
        // sample, or one sample in 17.
        if (level > 0 && (noise.bits() & 0xFFFF) < 0x10000 * rate / b.rate) {
            const double kick = noise.uniform(0.3, 1) * (noise.white() < 0 ? -1 : 1);
            grains = kick;
        }
        const std::uint32_t pick = noise.bits() % 3;
        double out = 0;
        // A grain goes into one randomly picked resonator, so its pitch varies; the other two get
        // 0 and keep ringing.
        for (std::uint32_t k = 0; k < 3; ++k) out += bank[k].step(k == pick ? grains : 0);
        const double band = hiss.step(noise.white(), 1200, b.rate) * 0.08;
        b.s[i] = level * (3 * out + band);
    }
    b.normalize(0.9);
    b.fade_out(0.02);
    return b;
}

Buffer car(const SoundEntry& entry) {
    Buffer b(entry.rate, entry.samples());
    Noise noise(0xCA2);
    LowPass rpm_smooth, engine_low, tyre_low, air;
    Resonator body;
    body.tune(180, 150, b.rate);
    double phase = 0;
    constexpr double kSetOff = 0.5, kAcceleration = 6, kNear = 5, kSpeedOfSound = 343;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double t = b.seconds(i);
        // firing rate of the engine: idle, first gear, a shift, second gear
        double fire = 28;
        // The rate climbs from 28 to 75 Hz by 1.4 s, is held at 48 during the shift, then climbs
        // to 70 at 3 s.
        if (t > 0.3) fire = t < 1.4 ? 28 + 47 * (t - 0.3) / 1.1 : 48 + 22 * (t - 1.55) / 1.45;
        if (t > 1.4 && t < 1.55) fire = 48;
        // Smoothing turns the drop from 75 to 48 into a glide. The filter starts at 0, so the
        // engine also spins up from rest.
        fire = rpm_smooth.step(fire, 6, b.rate);
        const double moving = t > kSetOff ? t - kSetOff : 0;
        const double speed = kAcceleration * moving;
        // The car stands at distance 5 until 0.5 s; at 3 s its speed is 15 and its distance 23.75,
        // which lowers the pitch by about 4 percent.
        const double distance = kNear + kAcceleration * moving * moving / 2;
        const double doppler = kSpeedOfSound / (kSpeedOfSound + speed);  // it drives away from us
        phase += fire * doppler / b.rate;
        // Each firing jumps to 1 and decays to e^-6 by the end of its cycle, a sharp edge for the
        // body resonator to ring on.
        const double pulse = expo(-(phase - floor_of(phase)) * 6);
        const double n = noise.white();
        const double engine = engine_low.step(body.step(pulse) * 6 + 0.3 * n * pulse, 900, b.rate);
        const double tyres = tyre_low.step(n, 300 + 60 * speed, b.rate) * (0.05 + 0.06 * speed);
        double gravel = 0;
        if (t > 0.45 && t < 1.2 && (noise.bits() & 0xFFFF) < 0x10000 * 0.01)
            gravel = noise.uniform(-0.5, 0.5);  // the wheels crunch as it sets off
        const double near = kNear / distance;
        // Distance both quietens and dulls the sound: near falls from 1 to about 0.21 at 3 s, and
        // the cutoff with it from 6500 to about 1760 Hz.
        b.s[i] = air.step((engine + tyres + gravel) * near, 500 + 6000 * near, b.rate);
    }
    b.normalize(0.9);
    b.fade_out(0.5);
    return b;
}

}  // namespace sounds
