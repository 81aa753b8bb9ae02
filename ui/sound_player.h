#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Plays one sound on its own scene object and takes the object away when the sound is over.
class SoundPlayer : public engine::Component {
 public:
  // How often a one-shot looks whether it has finished (scaled time).
  static constexpr double autoDestroyWait = 0.5;

  SoundPlayer();
  ~SoundPlayer() override;

  // An invalid clip plays nothing; the player then removes itself at its first check.
  void Play(engine::AudioClip clip, float volume, bool isLoop);
  // Ends the sound at once, whatever the fade time: every caller passes a short one and nobody
  // waits for the fade.
  void FadeOut(float fadeTime);
  void Stop();

  // For the maps that hold players after they may have removed themselves.
  class Ref {
   public:
    Ref() = default;
    explicit Ref(const SoundPlayer& player) : token_(player.token_) {}
    // Nothing once the player is gone or on its way out.
    SoundPlayer* Get() const;

   private:
    std::weak_ptr<SoundPlayer*> token_;
  };

 protected:
  void OnDestroy() override;

 private:
  engine::Routine AutoDestroy();

  engine::AudioVoice audioSource;
  std::shared_ptr<SoundPlayer*> token_;
};

}  // namespace mirumoa
