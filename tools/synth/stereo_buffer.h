#pragma once

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

struct StereoBuffer {
  std::vector<float> left, right;

  explicit StereoBuffer(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t Frames() const { return left.size(); }
  double Seconds() const { return double(Frames()) / kSampleRate; }

  // this += other * gain, frame by frame over the shorter of the two.
  void Mix(const StereoBuffer& other, float gain);
};

inline size_t FramesOf(double seconds) {
  return size_t(seconds * kSampleRate + 0.5);
}

}  // namespace synth
