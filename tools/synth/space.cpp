#include "tools/synth/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace synth {
namespace {

class DelayLine {
 public:
  explicit DelayLine(size_t frames) : samples_(std::max<size_t>(frames, 1), 0.0f) {}
  float Read() const { return samples_[position_]; }
  void Write(float value) {
    samples_[position_] = value;
    if (++position_ == samples_.size()) position_ = 0;
  }

 private:
  std::vector<float> samples_;
  size_t position_ = 0;
};

// Runs `frame(i)` over the input once to settle (periodic input only) and once for real.
template <typename Frame>
void Passes(size_t frames, bool periodic, Frame frame) {
  if (periodic) {
    for (size_t i = 0; i < frames; ++i) frame(i, false);
  }
  for (size_t i = 0; i < frames; ++i) frame(i, true);
}

}  // namespace

StereoBuffer Reverberate(const StereoBuffer& input, const ReverbSettings& settings, bool periodic) {
  // Mutually prime lengths, 30..80 ms, so the echoes never line up into a pitch.
  constexpr std::array<double, 8> kLineMs = {31.3, 37.9, 41.1, 47.3, 53.9, 61.1, 67.7, 79.3};
  std::vector<DelayLine> lines;
  std::array<float, 8> gains{}, lowpass{};
  for (size_t k = 0; k < kLineMs.size(); ++k) {
    lines.emplace_back(FramesOf(kLineMs[k] / 1000.0));
    gains[k] = float(std::pow(10.0, -3.0 * kLineMs[k] / 1000.0 / settings.decaySeconds));
  }
  DelayLine preL(FramesOf(settings.preDelaySeconds)), preR(FramesOf(settings.preDelaySeconds));
  const float damp = float(settings.damping);

  StereoBuffer out(input.Frames());
  Passes(input.Frames(), periodic, [&](size_t i, bool keep) {
    const float inL = preL.Read(), inR = preR.Read();
    preL.Write(input.left[i]);
    preR.Write(input.right[i]);
    std::array<float, 8> x{};
    for (size_t k = 0; k < 8; ++k) {
      lowpass[k] += (1.0f - damp) * (lines[k].Read() - lowpass[k]);
      x[k] = lowpass[k] * gains[k];
    }
    if (keep) {
      out.left[i] = (x[0] + x[2] + x[4] + x[6]) * 0.5f;
      out.right[i] = (x[1] + x[3] + x[5] + x[7]) * 0.5f;
    }
    // An 8-point Hadamard mix (scaled to keep energy) spreads every echo into every line.
    for (size_t h = 1; h < 8; h <<= 1) {
      for (size_t k = 0; k < 8; k += h << 1) {
        for (size_t j = k; j < k + h; ++j) {
          const float a = x[j], b = x[j + h];
          x[j] = a + b;
          x[j + h] = a - b;
        }
      }
    }
    const float scale = 1.0f / std::sqrt(8.0f);
    for (size_t k = 0; k < 8; ++k) {
      lines[k].Write(x[k] * scale + ((k & 1) ? inR : inL) * 0.35f);
    }
  });
  return out;
}

StereoBuffer Echo(const StereoBuffer& input, const EchoSettings& settings, bool periodic) {
  DelayLine toLeft(FramesOf(settings.delaySeconds)), toRight(FramesOf(settings.delaySeconds));
  float darkL = 0, darkR = 0;
  const float keepHighs = float(1.0 - settings.damping);
  const float feedback = float(settings.feedback);
  StereoBuffer out(input.Frames());
  Passes(input.Frames(), periodic, [&](size_t i, bool keep) {
    darkL += keepHighs * (toLeft.Read() - darkL);
    darkR += keepHighs * (toRight.Read() - darkR);
    if (keep) {
      out.left[i] = darkL;
      out.right[i] = darkR;
    }
    // The dry sound enters on the right line first, then every echo crosses to the other side.
    toRight.Write((input.left[i] + input.right[i]) * 0.5f + darkL * feedback);
    toLeft.Write(darkR * feedback);
  });
  return out;
}

}  // namespace synth
