/*
 * Turns written music into MIDI numbers and beat positions. Text is split at white space, each
 * word goes through MidiNote, and ParseLine also keeps a running beat that it checks at each bar
 * line. Bad input throws, so callers never get a partial list.
 */
#include "tools/synth/score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

int MidiNote(std::string_view name) {
  // Semitones above C, because octave numbers turn over at C, not at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("not a note: " + std::string(name));
  }
  int semitone = kSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == 'b')
    --semitone, ++at;
  else if (name[at] == '#')
    ++semitone, ++at;
  // Exactly one octave digit must remain. For "Ab" the index already equals the size, so the first
  // test stops before the read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
    throw std::invalid_argument("not a note: " + std::string(name));
  }
  // Bb3 gives (3 + 1) * 12 + 10 = 58.
  return (name[at] - '0' + 1) * 12 + semitone;
}

std::vector<int> ParseNotes(std::string_view names) {
  std::vector<int> notes;
  for (const auto& word : Words(names)) notes.push_back(MidiNote(word));
  return notes;
}

std::vector<ScoreNote> ParseLine(std::string_view line, double beatsPerBar) {
  std::vector<ScoreNote> notes;
  double beat = 0, barStart = 0;
  int bar = 1;
  const auto closeBar = [&] {
    // The tolerance absorbs rounding when fractional lengths are summed.
    if (std::abs(beat - barStart - beatsPerBar) > 1e-9) {
      throw std::invalid_argument("bar " + std::to_string(bar) + " holds " +
                                  std::to_string(beat - barStart) + " beats");
    }
    barStart = beat;
    ++bar;
  };
  for (const auto& word : Words(line)) {
    if (word == "|") {
      closeBar();
      continue;
    }
    const size_t slash = word.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("no length: " + word);
    const double beats = std::stod(word.substr(slash + 1));
    const std::string name = word.substr(0, slash);
    if (name != "r") notes.push_back({beat, beats, MidiNote(name)});
    beat += beats;
  }
  // The last bar has no "|" after it, so it is checked here; a trailing "|" would open an empty
  // bar and throw.
  closeBar();
  return notes;
}

}  // namespace synth
