// The nine sounds, each synthesized from noise, oscillators, filters and envelopes into a buffer at the
// rate and length the sound set gives for it.
#pragma once

#include "sound_set.h"
#include "synth.h"

namespace sounds {

Buffer title_tune(const SoundEntry& entry);  // uvod: two-operator FM melody, bass, chords and drums
Buffer car(const SoundEntry& entry);         // silnice
Buffer faint(const SoundEntry& entry);       // wenby: a groan (formants) and a fall
Buffer cough(const SoundEntry& entry);       // kasel (formants)
Buffer birds(const SoundEntry& entry);       // ptaci
Buffer bell(const SoundEntry& entry);        // ding
Buffer tear(const SoundEntry& entry);        // trh
Buffer shot(const SoundEntry& entry);        // vystrel
Buffer explosion(const SoundEntry& entry);   // vybuch

// A formant voice: a glottal pulse source with breath noise through three cascaded formants.
struct Vowel {
    double f1, f2, f3, b1, b2, b3;
};
Vowel mix(const Vowel& a, const Vowel& b, double t);  // t 0 gives a, 1 gives b

class FormantVoice {
public:
    FormantVoice(int rate, std::uint32_t seed) : rate_(rate), noise_(seed) {}
    // One sample: pitch f0 (0 for no voicing), voicing and breath levels, the vowel.
    double step(double f0, double voicing, double breath, const Vowel& v);

private:
    int rate_;
    Noise noise_;
    Resonator r1_, r2_, r3_;
    double phase_ = 0, flow_ = 0, jitter_ = 1, shimmer_ = 1;
};

}  // namespace sounds
