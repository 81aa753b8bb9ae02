#pragma once

#include <vector>

#include "tools/synth/stereo_buffer.h"

namespace synth {

// One sine component of a tone: its frequency as a multiple of the note's, its level, and the
// time it takes to fall by 60 dB.
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

// A tone built from partials under one envelope: a soft (raised-cosine) attack, the partials'
// own decays, and a release from the note's end.
struct Timbre {
  std::vector<Partial> partials;
  double attackSeconds;
  double releaseSeconds;
  // Stretches partial n's frequency by sqrt(1 + stiffness * n^2), as a struck string does.
  double stiffness = 0;
};

// Where notes are drawn. A looping canvas wraps whatever runs past its end round to its start,
// so the tail of the last bar sounds under the first one.
class Canvas {
 public:
  Canvas(StereoBuffer& target, bool wraps) : target_(target), wraps_(wraps) {}

  // Adds `timbre` at `frequency`, starting at `startSeconds` and held for `heldSeconds`.
  // `pan` is -1 (left) .. 1 (right).
  void Play(const Timbre& timbre, double startSeconds, double heldSeconds, double frequency,
            double level, double pan);

  StereoBuffer& Target() { return target_; }
  bool Wraps() const { return wraps_; }

 private:
  StereoBuffer& target_;
  bool wraps_;
};

double MidiFrequency(double midiNote);

}  // namespace synth
