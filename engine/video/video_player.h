#pragma once

#include <memory>
#include <string>

#include "engine/render/moving_picture.h"
#include "engine/video/video_clip.h"

namespace engine {

// Plays a video clip over its object's rectangle, in the object's scaled time, looping if told.
// The clip is opened and its first frame decoded only when it is first played, so a screen that
// holds a clip costs nothing until the clip is shown. Paused, it keeps its place and its frame.
class VideoPlayer : public MovingPicture {
 public:
  // A resource path such as "Clips/NightGarden".
  void SetClip(std::string resourcePath);
  const std::string& Clip() const { return path_; }
  void SetLooping(bool loop) { loop_ = loop; }

  void Play();
  void Pause();
  bool IsPlaying() const { return playing_; }
  // Seconds into the clip, and the frame shown (-1 before the first).
  double Time() const { return time_; }
  int ShownFrame() const { return shown_; }
  // Opened, with frames (false before the first Play, or for a clip that cannot be read).
  bool Ready() const { return clip_ != nullptr; }

  SDL_Surface* CurrentPixels() const override { return pixels_; }
  uint64_t PixelsVersion() const override { return version_; }

 protected:
  void Update() override;

 private:
  void Show(int frame);

  std::string path_;
  std::unique_ptr<VideoClip> clip_;
  bool loop_ = true, playing_ = false, openFailed_ = false;
  double time_ = 0;
  int shown_ = -1;
  SDL_Surface* pixels_ = nullptr;
  uint64_t version_ = 0;
};

}  // namespace engine
