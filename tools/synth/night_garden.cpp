#include "tools/synth/night_garden.h"

#include <array>
#include <string>
#include <vector>

#include "tools/synth/instruments.h"
#include "tools/synth/levels.h"
#include "tools/synth/random.h"
#include "tools/synth/score.h"
#include "tools/synth/space.h"

namespace synth {
namespace {

constexpr double kBeatsPerMinute = 75;
constexpr double kSecondsPerBeat = 60.0 / kBeatsPerMinute;
constexpr double kBeatsPerBar = 4;

// F major, at rest. The harmony leans on the fourth chord and keeps resolving only halfway, so
// the loop never sounds finished; bar 20's suspended dominant leads back into bar 1.
struct Chord {
  const char* name;  // for whoever reads this table
  const char* bass;
  const char* voicing;
};
constexpr std::array<Chord, 20> kChords = {{
    {"Fmaj7", "F2", "F3 A3 C4 E4"},    {"Am7", "A2", "G3 A3 C4 E4"},
    {"Bbmaj7", "Bb1", "F3 A3 Bb3 D4"}, {"Csus4", "C2", "G3 C4 D4 F4"},
    {"Dm7", "D2", "F3 A3 C4 D4"},      {"Am7", "A1", "E3 G3 A3 C4"},
    {"Gm7", "G1", "F3 G3 Bb3 D4"},     {"C7sus4", "C2", "G3 Bb3 C4 F4"},
    {"Bbmaj7", "Bb1", "F3 A3 Bb3 D4"}, {"Am7", "A1", "G3 A3 C4 E4"},
    {"Gm7", "G1", "F3 G3 Bb3 D4"},     {"Fmaj7", "F2", "F3 A3 C4 E4"},
    {"Bbmaj7", "Bb1", "F3 A3 Bb3 D4"}, {"Am7", "A1", "G3 A3 C4 E4"},
    {"Gm7", "G1", "F3 G3 Bb3 D4"},     {"Csus4", "C2", "G3 C4 D4 F4"},
    {"Fmaj7", "F2", "F3 A3 C4 E4"},    {"Dm7", "D2", "F3 A3 C4 D4"},
    {"Gm7", "G1", "F3 G3 Bb3 D4"},     {"C7sus4", "C2", "G3 Bb3 C4 F4"},
}};

// The music box's tune: four bars of sparse calls, then two phrases of eight that answer them.
constexpr const char* kMelody =
    "r/2 A5/1 C6/1 | E6/3 r/1 | D6/1 C6/1 A5/1 F5/1 | G5/4 | "
    "F5/1 A5/1 D6/1.5 C6/0.5 | C6/2 E5/1 G5/1 | Bb5/1.5 A5/0.5 G5/1 D6/1 | C6/3 r/1 | "
    "D6/1 F6/1 E6/1 D6/1 | C6/1.5 A5/0.5 E6/2 | D6/1 Bb5/1 A5/1 G5/1 | A5/3 r/1 | "
    "F5/1 Bb5/1 D6/1 F6/1 | E6/1.5 D6/0.5 C6/2 | Bb5/1 D6/1 C6/1 Bb5/1 | A5/2 G5/2 | "
    "A5/1 C6/1 F6/1.5 E6/0.5 | D6/2 A5/2 | Bb5/1 A5/1 G5/1 F5/1 | G5/2 r/2";

// The piano breaks each chord (its voicing plus the lowest two notes an octave up) into a
// rising-and-falling figure: eighths while the tune sings, quarters where it rests.
constexpr std::array<int, 8> kFlowingFigure = {0, 2, 4, 3, 5, 3, 4, 2};
constexpr std::array<int, 4> kRestingFigure = {0, 2, 4, 5};

double Seconds(double beats) {
  return beats * kSecondsPerBeat;
}

struct Stems {
  StereoBuffer musicBox, piano, pad, bass;
  explicit Stems(size_t frames) : musicBox(frames), piano(frames), pad(frames), bass(frames) {}
};

void PlayMelody(Canvas& canvas, Random& feel) {
  for (const ScoreNote& note : ParseLine(kMelody, kBeatsPerBar)) {
    const double start = Seconds(note.beat) + feel.Signed() * 0.006;
    canvas.Play(MusicBox(), start, Seconds(note.beats), MidiFrequency(note.midi),
                0.30 * (1.0 + 0.08 * feel.Signed()), -0.1);
  }
}

void PlayHarmony(Stems& stems, Random& feel) {
  Canvas piano(stems.piano, true), pad(stems.pad, true), bass(stems.bass, true);
  for (size_t bar = 0; bar < kChords.size(); ++bar) {
    const double barStart = Seconds(double(bar) * kBeatsPerBar);
    const double barLength = Seconds(kBeatsPerBar);
    std::vector<int> notes = ParseNotes(kChords[bar].voicing);

    for (int midi : notes) {
      // Two strings a few cents apart, one each side, for a slow shimmer between them.
      for (double side : {-1.0, 1.0}) {
        pad.Play(Pad(), barStart, barLength, MidiFrequency(midi + side * 0.05), 0.035, side * 0.55);
      }
    }
    const int root = MidiNote(kChords[bar].bass);
    bass.Play(Bass(), barStart, barLength - 0.15, MidiFrequency(root), 0.20, 0.0);

    notes.push_back(notes[0] + 12);
    notes.push_back(notes[1] + 12);
    const bool flowing = bar >= 4 && bar < kChords.size() - 1;
    const size_t count = flowing ? kFlowingFigure.size() : kRestingFigure.size();
    const double step = barLength / double(count);
    for (size_t k = 0; k < count; ++k) {
      const int midi = notes[size_t(flowing ? kFlowingFigure[k] : kRestingFigure[k])];
      const double start = barStart + step * double(k) + feel.Signed() * 0.008;
      const double accent = k == 0 ? 1.25 : (k % 2 == 0 ? 1.0 : 0.85);
      // Held to the bar line, as under a pedal.
      piano.Play(Piano(), start, barStart + barLength - start, MidiFrequency(midi),
                 0.11 * accent * (1.0 + 0.1 * feel.Signed()), (midi - 62) / 30.0);
    }
  }
}

}  // namespace

StereoBuffer RenderNightGarden() {
  const size_t frames = FramesOf(Seconds(double(kChords.size()) * kBeatsPerBar));
  Stems stems(frames);
  Random feel(20250612);
  Canvas box(stems.musicBox, true);
  PlayMelody(box, feel);
  PlayHarmony(stems, feel);

  const StereoBuffer echoes = Echo(stems.musicBox, {Seconds(0.75), 0.35, 0.45}, /*periodic=*/true);
  StereoBuffer send(frames);
  send.Mix(stems.musicBox, 0.6f);
  send.Mix(echoes, 0.5f);
  send.Mix(stems.piano, 0.45f);
  send.Mix(stems.pad, 0.5f);
  const StereoBuffer room = Reverberate(send, {3.2, 0.025, 0.35}, /*periodic=*/true);

  StereoBuffer mix(frames);
  mix.Mix(stems.musicBox, 1.0f);
  mix.Mix(echoes, 0.22f);
  mix.Mix(stems.piano, 1.0f);
  mix.Mix(stems.pad, 1.0f);
  mix.Mix(stems.bass, 1.0f);
  mix.Mix(room, 0.5f);
  NormalizePeak(mix, -6.0);  // room left for the effects on top
  return mix;
}

}  // namespace synth
