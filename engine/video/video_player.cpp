/*
 * Turns game time into frame numbers for a VideoClip and publishes the pixels. Play opens the clip
 * once and shows frame 0; Update advances the clock, wraps or stops it at the end and passes the
 * frame due to Show, which raises the version only when the frame changes.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/device/log.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void VideoPlayer::SetClip(std::string resourcePath) {
  path_ = std::move(resourcePath);
  // The clip owns the surface, so pixels_ has to be cleared along with it.
  clip_.reset();
  pixels_ = nullptr;
  openFailed_ = false;
  time_ = 0;
  shown_ = -1;
}

void VideoPlayer::Play() {
  if (!clip_ && !openFailed_) {
    std::string error;
    clip_ = VideoClip::Open(path_, error);
    if (!clip_) {
      openFailed_ = true;
      LogError("video: " + error);
    }
  }
  if (!clip_) return;
  playing_ = true;
  if (shown_ < 0) Show(0);
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Update() {
  if (!playing_ || !clip_) return;
  time_ += gameObject().world().DeltaTime();
  const double length = clip_->Seconds();
  if (time_ >= length) {
    if (loop_) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
    }
  }
  // At the very end of a 180-frame clip at 30 per second, 6 s gives frame 180; the minimum holds
  // it at 179.
  Show(std::min(clip_->FrameCount() - 1,
                static_cast<int>(std::floor(time_ * clip_->FramesPerSecond()))));
}

void VideoPlayer::Show(int frame) {
  if (frame == shown_) return;
  if (SDL_Surface* pixels = clip_->Frame(frame)) {
    pixels_ = pixels;
    shown_ = frame;
    ++version_;
    MarkVisualChange();
  } else {
    playing_ = false;
  }
}

}  // namespace engine
