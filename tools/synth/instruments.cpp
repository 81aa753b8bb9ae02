/*
 * Each function returns a reference to one static table, built on the first call and shared by all
 * later ones. A row holds a partial's frequency ratio, level and time to fall by 60 dB; attack and
 * release in seconds follow the rows.
 */
#include "tools/synth/instruments.h"

namespace synth {

const Timbre& MusicBox() {
  // The tine's overtones are not harmonic; the high ones die within a blink.
  static const Timbre timbre{
      {{1.0, 1.0, 2.6}, {2.0, 0.10, 1.1}, {4.07, 0.10, 0.35}, {6.95, 0.04, 0.12}}, 0.003, 0.4};
  return timbre;
}

const Timbre& Piano() {
  // The last number is stiffness, which sharpens upper partials: the seventh sounds at 7 * sqrt(1
  // + 0.0003 * 49), about 7.05 times the note's frequency.
  static const Timbre timbre{{{1, 1.0, 4.5},
                              {2, 0.42, 3.0},
                              {3, 0.20, 2.0},
                              {4, 0.10, 1.4},
                              {5, 0.05, 1.0},
                              {6, 0.025, 0.7},
                              {7, 0.012, 0.5}},
                             0.006,
                             0.35,
                             0.0003};
  return timbre;
}

const Timbre& Pad() {
  static const Timbre timbre{{{1, 1.0, 16}, {2, 0.30, 12}, {3, 0.10, 9}, {4, 0.04, 7}}, 1.4, 2.2};
  return timbre;
}

const Timbre& Bass() {
  static const Timbre timbre{{{1, 1.0, 6}, {2, 0.22, 3}, {3, 0.06, 1.5}}, 0.04, 0.6};
  return timbre;
}

const Timbre& Celesta() {
  static const Timbre timbre{
      {{1.0, 1.0, 1.2}, {2.0, 0.25, 0.6}, {3.0, 0.08, 0.3}, {5.4, 0.05, 0.12}}, 0.002, 0.2};
  return timbre;
}

}  // namespace synth
