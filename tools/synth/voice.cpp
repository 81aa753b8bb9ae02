/*
 * Adds a note to a buffer as a sum of decaying sine partials. Play turns pan into two channel
 * gains and times into sample counts, then runs each partial until its envelope falls to kSilent.
 * Samples are added to what the target holds, so notes can overlap. With wraps_ set, a tail
 * running past the end continues at the beginning; otherwise it is cut.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Below this a partial is inaudible under everything else; stopping there keeps renders quick.
constexpr double kSilent = 1e-5;

}  // namespace

double MidiFrequency(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void Canvas::Play(const Timbre& timbre, double startSeconds, double heldSeconds, double frequency,
                  double level, double pan) {
  const long long frames = (long long)target_.Frames();
  if (frames == 0) return;
  // Pan maps to 0..pi/2, so the squared gains sum to level squared at any position; the centre
  // gives each side about 0.707.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const double gainL = std::cos(angle) * level;
  const double gainR = std::sin(angle) * level;
  const long long attack = std::max(1LL, (long long)(timbre.attackSeconds * kSampleRate));
  const long long held = (long long)(heldSeconds * kSampleRate);
  // -60 dB over the release: per-sample factor 10^(-3 / frames).
  const double releaseStep =
      std::pow(10.0, -3.0 / std::max(1.0, timbre.releaseSeconds * kSampleRate));
  const long long start = (long long)std::llround(startSeconds * kSampleRate);

  for (size_t p = 0; p < timbre.partials.size(); ++p) {
    const Partial& partial = timbre.partials[p];
    const double n = partial.ratio;
    const double hz = frequency * n * std::sqrt(1.0 + timbre.stiffness * n * n);
    // Skips partials from 19845 Hz up, since those beyond half the sample rate would fold back as
    // false tones.
    if (hz >= kSampleRate * 0.45) continue;
    // A unit phasor turned by a fixed step each sample: exact enough over a few seconds and far
    // cheaper than calling sin.
    const double step = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double stepC = std::cos(step), stepS = std::sin(step);
    double c = 1.0, s = 0.0;
    double envelope = partial.level;
    const double decayStep = std::pow(10.0, -3.0 / (partial.decaySeconds * kSampleRate));
    double release = 1.0;
    long long index = start % frames;
    // The remainder keeps its sign: with 1000 frames, a start of -100 becomes index 900.
    if (index < 0) index += frames;
    for (long long t = 0; envelope * release > kSilent; ++t) {
      if (!wraps_ && start + t >= frames) break;
      // A note starting before zero without wrapping stays unheard until frame 0, yet its phase
      // and envelope still advance.
      if (wraps_ || start + t >= 0) {
        double value = s * envelope * release;
        if (t < attack) value *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(t) / attack);
        target_.left[size_t(index)] += float(value * gainL);
        target_.right[size_t(index)] += float(value * gainR);
      }
      if (++index == frames) index = 0;
      const double nc = c * stepC - s * stepS;
      s = s * stepC + c * stepS;
      c = nc;
      envelope *= decayStep;
      if (t >= held) release *= releaseStep;
    }
  }
}

}  // namespace synth
