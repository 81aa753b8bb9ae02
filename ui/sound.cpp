/*
 * Turns a file name into a running SoundPlayer. A play call first stops what the new sound
 * replaces, then creates a child object under the root, keeps a Ref to it in the map for its kind,
 * and finally loads and starts the clip. Initialize has to come first: until then the play calls
 * return at once and the stop calls find empty maps. The switch touches the listener volume and
 * the saved preference, not the maps.
 */
#include "ui/sound.h"

#include "core/save_keys.h"
#include "engine/audio/audio_device.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

constexpr std::string_view kEnableKey = key::kSound_enable.text();

void SetListenerVolume(float volume) {
  if (auto* audio = engine::Device().audio) audio->SetListenerVolume(volume);
}

void SaveSwitch(int value) {
  if (auto* preferences = engine::Device().preferences) preferences->SetInt(kEnableKey, value);
}

}  // namespace

void Sound::Initialize() {
  if (isInitialized) return;
  engine::GameObject& root = engine::World::Current().CreateObject("Sound");
  root.DontDestroyOnLoad();
  parent = &root.transform();
  BGM = {};
  SE = {};
  Voice = {};
  const auto* preferences = engine::Device().preferences;
  // A missing entry or store counts as on; a stored value other than 1, such as 0 or 2, counts as
  // off.
  _isEnable = (preferences ? preferences->GetInt(kEnableKey, 1) : 1) == 1;
  if (!_isEnable) SetListenerVolume(0);
  isInitialized = true;
}

// Drops the references without destroying the objects; the next Initialize then builds a new root.
void Sound::Forget() {
  parent = nullptr;
  BGM = {};
  SE = {};
  Voice = {};
  _isEnable = true;
  isInitialized = false;
}

// Needs a non-null parent, which the play methods ensure by checking isInitialized. The player
// goes into the root's own world, whichever world is current.
SoundPlayer& Sound::NewPlayer(const std::string& objectName) {
  engine::GameObject& object =
      parent->gameObject().world().CreateObject(objectName, &parent->gameObject());
  return *object.AddComponent<SoundPlayer>();
}

void Sound::Start(SoundPlayer& player, const std::string& resourcePath, float volume, bool isLoop) {
  engine::AudioClip clip;
  if (auto* audio = engine::Device().audio) clip = audio->LoadClip(resourcePath).clip;
  player.Play(clip, volume, isLoop);
}

void Sound::PlayBGM(const std::string& fileName, float volume) {
  // Asking again for the track already in the map leaves it running and ignores the new volume.
  if (!isInitialized || BGM.count(fileName) != 0) return;
  // Must come before the new entry is stored, or StopAll would end the new track too.
  StopBGM(0.2f);
  SoundPlayer& player = NewPlayer("BGM_" + fileName);
  BGM[fileName] = SoundPlayer::Ref(player);
  Start(player, "Sounds/BGM/" + fileName, volume, true);
}

void Sound::StopBGM(float fadeTime) {
  StopAll(BGM, fadeTime);
}

void Sound::PlaySE(const std::string& fileName, float volume) {
  if (!isInitialized) return;
  StopSE(fileName);
  StopAllVoice();
  SoundPlayer& player = NewPlayer("SE_" + fileName);
  SE[fileName] = SoundPlayer::Ref(player);
  Start(player, "Sounds/SE/" + fileName, volume, false);
}

void Sound::StopSE(const std::string& fileName) {
  Stop(SE, fileName, 0.5f);
}

void Sound::StopAllSE() {
  StopAll(SE, 0.5f);
}

// The map key is the character, not the file: after PlayVoice("A", "x", 1), StopVoice("A") ends it
// and StopVoice("x") finds nothing.
void Sound::PlayVoice(const std::string& characterName, const std::string& fileName, float volume) {
  if (!isInitialized) return;
  StopAllVoice();
  SoundPlayer& player = NewPlayer("Voice_" + fileName);
  Voice[characterName] = SoundPlayer::Ref(player);
  Start(player, "Sounds/Voise/" + fileName, volume, false);
}

void Sound::StopVoice(const std::string& characterName) {
  Stop(Voice, characterName, 0);
}

void Sound::StopAllVoice() {
  StopAll(Voice, 0);
}

void Sound::StopAllSound() {
  StopBGM(0.5f);
  StopAllSE();
  StopAllVoice();
}

void Sound::Stop(Players& players, const std::string& name, float fadeTime) {
  const auto found = players.find(name);
  if (found == players.end()) return;
  // Get returns null for a one-shot that has already removed itself; its entry is still erased
  // below.
  if (SoundPlayer* player = found->second.Get()) player->FadeOut(fadeTime);
  players.erase(found);
}

void Sound::StopAll(Players& players, float fadeTime) {
  for (auto& [name, ref] : players) {
    if (SoundPlayer* player = ref.Get()) player->FadeOut(fadeTime);
  }
  players = {};
}

void Sound::SetSoundEnable() {
  _isEnable = true;
  SetListenerVolume(1);
  engine::Log("音出る");
  SaveSwitch(1);
}

void Sound::SetSoundDisable() {
  _isEnable = false;
  SetListenerVolume(0);
  engine::Log("音出ない");
  SaveSwitch(0);
}

}  // namespace mirumoa
