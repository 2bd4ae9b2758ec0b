/*
 * Computes sine and exponential by reducing the argument and summing a short power series, and
 * builds the limiter, the resonator's coefficients and the buffer effects on top. A Resonator has
 * to be tuned before it is stepped, as its coefficients start at zero and give silence. The Buffer
 * methods change the samples in place, so the order in which a voice calls them shapes the result.
 */
#include "synth.h"

namespace sounds {

double floor_of(double x) {
    // The cast truncates towards zero, so a negative fraction needs one less: -1.5 gives -1, then
    // -2.
    const double t = static_cast<double>(static_cast<long long>(x));
    return t > x ? t - 1 : t;
}

double sine(double x) {
    x -= kTwoPi * floor_of(x / kTwoPi + 0.5);  // -pi .. pi
    // sin(pi - x) = sin(x), so folding keeps x within a quarter turn of zero, where the few terms
    // below are enough.
    if (x > kPi / 2) x = kPi - x;
    if (x < -kPi / 2) x = -kPi - x;
    const double x2 = x * x;
    double term = x, sum = x;
    for (int k = 1; k <= 8; ++k) {
        term *= -x2 / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

double expo(double x) {
    if (x < -700) return 0;
    constexpr double kLn2 = 0.69314718055994530942;
    // Splits x into k·ln 2 + r with r near zero: for x = 1, k is 1 and r about 0.307, and the sum
    // 1.359 doubles to 2.718.
    const double k = floor_of(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double term = 1, sum = 1;
    for (int n = 1; n <= 14; ++n) {
        term *= r / n;
        sum += term;
    }
    long long e = static_cast<long long>(k);
    for (; e > 0; --e) sum *= 2;
    for (; e < 0; ++e) sum /= 2;
    return sum;
}

double soft_clip(double x) {
    const double e = expo(-2 * (x < 0 ? -x : x));
    const double t = (1 - e) / (1 + e);
    return x < 0 ? -t : t;
}

double note_hz(int midi_note) {
    double f = 440;
    // 2^(1/12), written out so no power function is needed
    constexpr double kSemitone = 1.0594630943592952646;
    for (int n = midi_note; n > 69; --n) f *= kSemitone;
    for (int n = midi_note; n < 69; ++n) f /= kSemitone;
    return f;
}

void Resonator::tune(double hz, double bandwidth, double rate, bool unit_dc) {
    // The pole radius: a narrower bandwidth brings r nearer to 1 and the filter rings longer; a
    // positive bandwidth keeps r below 1, so the ringing dies out.
    const double r = expo(-kPi * bandwidth / rate);
    c_ = -r * r;
    b_ = 2 * r * cosine(kTwoPi * hz / rate);
    a_ = unit_dc ? 1 - b_ - c_ : (1 - r) * 2;  // unit_dc for formants, a rough unit peak otherwise
}

double gate(double t, double attack, double release, double length) {
    if (t < 0 || t >= length) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > length - release) g *= (length - t) / release;
    return g;
}

void Buffer::normalize(double peak) {
    double most = 0;
    for (double v : s) most = v > most ? v : (-v > most ? -v : most);
    if (most <= 0) return;
    for (double& v : s) v *= peak / most;
}

void Buffer::saturate(double drive) {
    normalize(1);
    for (double& v : s) v = soft_clip(drive * v);
}

void Buffer::fade_out(double seconds_long) {
    const std::size_t n = at(seconds_long);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / n;
}

void Buffer::add_echo(double delay_s, double gain) {
    const std::size_t d = at(delay_s);
    // Running backwards reads s[i - d] before it is changed, so each call adds one echo, not a
    // train of them.
    for (std::size_t i = s.size(); i-- > d;) s[i] += gain * s[i - d];
}

}  // namespace sounds
