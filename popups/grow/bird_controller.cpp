/*
 * Runs the bird's round of waiting, flying in, perching and flying out. Init starts a wait, Update
 * compares it with the clock in each frame, and InAnimation ends it and sends the bird to its
 * perch. There a tap opens the fertilizer popup. OutAnimation takes the bird away but starts no
 * new wait, so a caller that wants another visit must call Init as well. The stored kShowBird flag
 * tells Awake whether a restarted game finds the bird perched or away.
 */
#include "popups/grow/bird_controller.h"

#include <vector>

#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// Perch and away point differ only in x, so a flight is a level line of 775 units, from -500 to
// 275.
constexpr engine::Vec3 kPerch{275, 360, -20};
constexpr engine::Vec3 kAway{-500, 360, -20};
constexpr engine::Vec3 kFacingIn{0, 180, 0};
constexpr float kStartPause = 0.3f;
constexpr float kFlightSeconds = 3.0f;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

BirdController::BirdController() {
  AddHandler("OnClickBird", [this](const std::string&) { OnClickBird(); });
}

void BirdController::Awake() {
  engine::World& world = gameObject().world();
  // Hidden between visits, so looked up among inactive objects too.
  const std::vector<engine::GameObject*> birds = world.FindAll("Bird");
  birdGO = birds.empty() ? nullptr : birds.front();
  if (!birdGO) {
    engine::LogError("BirdController: the garden has no Bird");
    return;
  }
  if (engine::GameObject* host = world.Find("Popup"))
    popupController = host->GetComponent<PopupController>();
  // The flag is set when the flight in starts and cleared when the flight out starts. A game
  // closed in mid-flight therefore opens with the bird already at the end of that flight.
  if (UserData::GetFlag(key::kShowBird)) {
    birdGO->SetActive(true);
    birdGO->transform().SetLocalPosition(kPerch);
    birdGO->transform().SetLocalEulerAngles({0, 0, 0});
    Play("wait");
  } else if (UserData::GetFlag(key::kTutorialEnd)) {
    birdGO->transform().SetLocalPosition(kAway);
    birdGO->transform().SetLocalEulerAngles(kFacingIn);
    birdGO->SetActive(false);
    if (std::optional<engine::DateTime> last = UserData::GetTime(key::kBirdDT)) {
      Init(*last, UserData::GetInt(key::kBirdInterval));
    } else if (!UserData::GetString(key::kBirdDT).empty()) {
      engine::LogError("BirdController: BirdDT is not a time; the bird stays away");
    }
  }
}

// Raising readWait is what makes Update watch the clock; until then the two values have no effect.
void BirdController::Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds) {
  lastRcoveryTime = _lastRecoveryTime;
  recoveryUnitSeconds = _recoveryUnitSeconds;
  readWait = true;
}

void BirdController::Update() {
  if (readWait) UpdateActionPointStatus();
}

void BirdController::UpdateActionPointStatus() {
  const double elapsed = SecondsSince(lastRcoveryTime);
  // However long the game was closed, the bird comes once, because InAnimation ends the wait.
  if (elapsed >= recoveryUnitSeconds) {
    InAnimation();
    return;
  }
  restRecoveryTime = recoveryUnitSeconds - elapsed;
  UserData::SetInt(key::kBirdInterval, static_cast<int>(restRecoveryTime));
}

void BirdController::InAnimation() {
  // Cleared first, or Update would add another flight in every frame.
  readWait = false;
  if (!birdGO) return;
  // The callbacks run in later frames, so they hold copies of these pointers and not references to
  // locals.
  engine::GameObject* bird = birdGO;
  engine::Transform* tf = &bird->transform();
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  tweens.Sequence()
      .OnStart([this, bird] {
        bird->SetActive(true);
        UserData::SetFlag(key::kShowBird, true);
        Play("fly");
      })
      .AppendInterval(kStartPause)
      .Append(tweens.To([tf] { return tf->LocalPosition(); },
                        [tf](engine::Vec3 v) { tf->SetLocalPosition(v); }, kPerch, kFlightSeconds))
      .OnComplete([this, tf] {
        tf->SetLocalEulerAngles({0, 0, 0});
        Play("wait");
      })
      .SetOwner(bird->Id());
  // The sequence starts on the next tween update; the bird shows at once all the same.
  bird->SetActive(true);
}

// The object stays visible until the flight is over: 0.3 + 0.2 + 3 = 3.5 seconds.
void BirdController::OutAnimation() {
  if (!birdGO) return;
  engine::GameObject* bird = birdGO;
  engine::Transform* tf = &bird->transform();
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  tweens.Sequence()
      .OnStart([this] {
        UserData::SetFlag(key::kShowBird, false);
        Play("fly");
      })
      .AppendInterval(kStartPause)
      .Append(tweens.To([tf] { return tf->LocalEulerAngles(); },
                        [tf](engine::Vec3 v) { tf->SetLocalEulerAngles(v); }, {0, 0, 0},
                        kTurnSeconds))
      .Append(tweens.To([tf] { return tf->LocalPosition(); },
                        [tf](engine::Vec3 v) { tf->SetLocalPosition(v); }, kAway, kFlightSeconds))
      .OnComplete([this, bird, tf] {
        // InAnimation moves only the position, so the bird must be left facing in for its next
        // visit.
        tf->SetLocalEulerAngles(kFacingIn);
        bird->SetActive(false);
        Play("");
      })
      .SetOwner(bird->Id());
}

std::string BirdController::Animation() const {
  engine::anim::SkeletonAnimation* skeleton =
      birdGO ? engine::anim::SkeletonAnimation::FindIn(*birdGO) : nullptr;
  const engine::anim::TrackEntry* playing = skeleton ? skeleton->Playing() : nullptr;
  return playing ? playing->Name() : "";
}

void BirdController::OnClickBird() {
  // The animation's name decides whether the bird is perched, so a tap in flight, while "fly"
  // plays, does nothing.
  if (Animation() != "wait" || !popupController) return;
  popupController->OpenPopup(popup::kGetFertilizer);
}

void BirdController::Play(const std::string& animation) {
  if (!birdGO) return;
  engine::anim::SkeletonAnimation* skeleton = engine::anim::SkeletonAnimation::FindIn(*birdGO);
  if (!skeleton) return;
  // The old track is cleared even for an empty name, which is how the bird ends up with no
  // animation at all.
  skeleton->ClearTracks();
  if (animation.empty()) return;
  // Perched, the bird only idles; its flights are motion the player should see smoothly.
  if (engine::anim::TrackEntryPtr entry = skeleton->SetAnimation(0, animation, true))
    entry->ambient = animation == "wait";
}

}  // namespace mirumoa
