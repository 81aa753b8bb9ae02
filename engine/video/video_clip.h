#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A video clip among the assets: VP8 or VP9 frames in an IVF file ("Clips/NightGarden" is
// Clips/NightGarden.ivf), decoded one frame at a time into a picture the renderer can show.
// Opening reads only the file's header; frames are decoded as they are asked for, in order, and
// asking for an earlier frame starts again from the clip's first (key) frame.
class VideoClip {
 public:
  // Nothing, with the reason in `error`, for a missing or malformed file.
  static std::unique_ptr<VideoClip> Open(const std::string& resourcePath, std::string& error);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int FrameCount() const { return frameCount_; }
  double FramesPerSecond() const { return fps_; }
  double Seconds() const { return frameCount_ / fps_; }

  // Decodes up to frame `index` (0-based) and returns its pixels (ARGB8888), or null when the
  // frame cannot be read or decoded (logged once).
  SDL_Surface* Frame(int index);
  // The frame last decoded, or -1.
  int DecodedFrame() const { return decoded_; }

 private:
  VideoClip() = default;
  bool Rewind();
  bool DecodeNext();

  std::filesystem::path file_;
  std::ifstream in_;
  uint32_t fourcc_ = 0;
  int width_ = 0, height_ = 0, frameCount_ = 0;
  double fps_ = 30;
  std::streamoff firstFrame_ = 32;
  struct Codec;
  std::unique_ptr<Codec> codec_;
  SDL_Surface* picture_ = nullptr;
  std::vector<uint8_t> packet_, planes_;
  int decoded_ = -1;
  bool failed_ = false;
};

}  // namespace engine
