/*
 * Checks note names against known MIDI numbers, then beat positions across a rest and a bar line,
 * then the inputs that must throw.
 */
#include "tools/synth/score.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace synth {
namespace {

TEST(Score, NamesAndLinesBecomeNotesAndBadBarsStopTheBuild) {
  EXPECT_EQ(MidiNote("A4"), 69);
  EXPECT_EQ(MidiNote("Bb3"), 58);
  EXPECT_EQ(MidiNote("F#5"), 78);
  EXPECT_EQ(MidiNote("C0"), 12);
  // In turn: a letter past G, no octave, an accidental without octave, two digits, lower case.
  for (const char* bad : {"H4", "A", "Ab", "A44", "a4"}) {
    EXPECT_THROW(MidiNote(bad), std::invalid_argument) << bad;
  }

  const auto notes = ParseLine("r/2 A5/1.5 C6/0.5 | E6/4", 4);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[1].beat, 3.5);
  EXPECT_DOUBLE_EQ(notes[2].beat, 4.0);
  EXPECT_EQ(notes[2].midi, MidiNote("E6"));

  EXPECT_THROW(ParseLine("A5/1 C6/1 | E6/4", 4), std::invalid_argument);  // short first bar
  EXPECT_THROW(ParseLine("E6/4 | A5/3", 4), std::invalid_argument);       // short last bar
  EXPECT_THROW(ParseLine("E6", 4), std::invalid_argument);
}

}  // namespace
}  // namespace synth
