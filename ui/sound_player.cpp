/*
 * Ties one audio voice to one scene object, so that ending either also ends the other. A one-shot
 * starts a routine that polls the device and destroys the object once the voice is silent; a loop
 * gets no such routine and lasts until it is stopped.
 */
#include "ui/sound_player.h"

#include "engine/device/services.h"
#include "engine/scene/game_object.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

engine::AudioDevice* Audio() {
  return engine::Device().audio;
}

}  // namespace

// The player holds the only lasting shared pointer to this token, so weak references expire with
// it.
SoundPlayer::SoundPlayer() : token_(std::make_shared<SoundPlayer*>(this)) {}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer* SoundPlayer::Ref::Get() const {
  const auto token = token_.lock();
  if (!token) return nullptr;
  SoundPlayer* player = *token;
  return player->gameObject().IsDestroyed() ? nullptr : player;
}

void SoundPlayer::Play(engine::AudioClip clip, float volume, bool isLoop) {
  if (auto* audio = Audio()) audioSource = audio->Play(clip, Sound::masterVolume * volume, isLoop);
  if (!isLoop) StartRoutine(AutoDestroy());
}

engine::Routine SoundPlayer::AutoDestroy() {
  for (;;) {
    const auto* audio = Audio();
    // Checked before the first wait, so a clip that never started does not hold its object for 0.5
    // s.
    if (!audio || !audio->IsPlaying(audioSource)) {
      gameObject().Destroy();
      co_return;
    }
    co_await engine::WaitSeconds(autoDestroyWait);
  }
}

void SoundPlayer::FadeOut(float /*fadeTime*/) {
  Stop();
}

void SoundPlayer::Stop() {
  if (auto* audio = Audio()) audio->Stop(audioSource);
  gameObject().Destroy();
}

void SoundPlayer::OnDestroy() {
  // However the object goes, its sound goes with it.
  if (auto* audio = Audio()) audio->Stop(audioSource);
}

}  // namespace mirumoa
