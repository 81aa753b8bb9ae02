#include "tools/synth/effects.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/synth/instruments.h"
#include "tools/synth/levels.h"
#include "tools/synth/random.h"
#include "tools/synth/score.h"
#include "tools/synth/space.h"

namespace synth {
namespace {

// A little room around an effect, cut to the effect's length.
void AddRoom(StereoBuffer& sound, double decaySeconds, float wet) {
  sound.Mix(Reverberate(sound, {decaySeconds, 0.01, 0.45}, /*periodic=*/false), wet);
}

// A drop of water: a sine whose pitch rises as the bubble closes, gone in a few tens of ms.
void AddBubble(StereoBuffer& sound, double fromHz, double toHz, double level) {
  const size_t frames = std::min(sound.Frames(), FramesOf(0.09));
  double phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.018);
    phase += 2.0 * std::numbers::pi * hz / kSampleRate;
    const double attack = std::min(1.0, t / 0.002);
    const double value = std::sin(phase) * level * attack * std::pow(10.0, -3.0 * t / 0.075);
    sound.left[i] += float(value);
    sound.right[i] += float(value);
  }
}

}  // namespace

StereoBuffer RenderTap() {
  StereoBuffer sound(FramesOf(0.1));
  AddBubble(sound, 520, 940, 0.6);
  // A hollow wooden knock under the bubble gives it a body; its overtone sits off the octave.
  static const Timbre kWood{{{1.0, 1.0, 0.05}, {2.32, 0.25, 0.025}}, 0.001, 0.02};
  Canvas(sound, false).Play(kWood, 0.0, 0.1, 640, 0.35, 0.0);
  AddRoom(sound, 0.35, 0.15f);
  FadeOutEnd(sound, 0.02);
  NormalizePeak(sound, -15.0);
  return sound;
}

StereoBuffer RenderBuyItem() {
  StereoBuffer sound(FramesOf(0.9));
  Canvas canvas(sound, false);
  // Up a fourth, like a shop's door chime; the music box doubles the bells an octave down.
  const std::array<std::pair<double, const char*>, 2> kNotes = {{{0.0, "B5"}, {0.13, "E6"}}};
  for (const auto& [at, name] : kNotes) {
    const double hz = MidiFrequency(MidiNote(name));
    canvas.Play(Celesta(), at, 0.5, hz, 0.5, at > 0 ? 0.2 : -0.2);
    canvas.Play(MusicBox(), at, 0.5, hz / 2, 0.25, 0.0);
  }
  AddRoom(sound, 1.2, 0.3f);
  FadeOutEnd(sound, 0.3);
  NormalizePeak(sound, -10.0);
  return sound;
}

StereoBuffer RenderHarvest() {
  StereoBuffer sound(FramesOf(1.1));
  Canvas canvas(sound, false);
  // Up the F major chord in quick steps, then a few glints from above, scattered by a fixed seed.
  const std::array<const char*, 5> kRise = {"C6", "F6", "A6", "C7", "F7"};
  for (size_t k = 0; k < kRise.size(); ++k) {
    const double at = 0.065 * double(k);
    const double pan = -0.4 + 0.2 * double(k);
    canvas.Play(Celesta(), at, 0.3, MidiFrequency(MidiNote(kRise[k])), 0.45, pan);
  }
  const std::array<const char*, 5> kGlints = {"A7", "C8", "F7", "G7", "D7"};
  Random scatter(7);
  for (size_t k = 0; k < 7; ++k) {
    const double at = 0.3 + 0.07 * double(k) + 0.02 * scatter.Signed();
    const char* name = kGlints[size_t(scatter.Next() % kGlints.size())];
    canvas.Play(Celesta(), at, 0.1, MidiFrequency(MidiNote(name)), 0.12 * (1.0 - 0.1 * double(k)),
                scatter.Signed() * 0.7);
  }
  AddRoom(sound, 1.4, 0.35f);
  FadeOutEnd(sound, 0.3);
  NormalizePeak(sound, -9.0);
  return sound;
}

}  // namespace synth
