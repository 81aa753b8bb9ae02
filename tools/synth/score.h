#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct ScoreNote {
  double beat;   // from the start of the line
  double beats;  // how long it is held
  int midi;
};

// "A5" -> 81, "Bb3" -> 58, "F#4" -> 66. Throws std::invalid_argument on anything else.
int MidiNote(std::string_view name);

// One line of music: notes written "NAME/BEATS", rests "r/BEATS", bars split by "|". Every bar
// must add up to `beatsPerBar`; a slip in the score stops the build instead of shifting
// everything after it. Throws std::invalid_argument naming the bar.
std::vector<ScoreNote> ParseLine(std::string_view line, double beatsPerBar);

// Space-separated note names ("F3 A3 C4 E4").
std::vector<int> ParseNotes(std::string_view names);

}  // namespace synth
