/*
 * Plays the cat's skeleton loops and moves its object with tween sequences. Awake has to run
 * before a walk, because both walks dereference catTF; the loops only need catSA and are skipped
 * without it. Each walk takes its sequence from NewWalk, which ends the one before, and its start
 * and completion callbacks set and clear the shared isAnimation.
 */
#include "garden/cat_animation.h"

#include "core/user_data.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace mirumoa {

using engine::Vec3;

void CatAnimation::Awake() {
  catTF = &transform();
  engine::Loader::Instance cat =
      engine::Loader::Instantiate(gameObject().world(), kCatTemplate, &gameObject());
  // catTF is already set here, so without a skeleton the walks still move the object while Loop
  // returns early.
  if (!cat.object) {
    engine::LogError("the cat has no skeleton: " + cat.error);
    return;
  }
  catSA = cat.object->GetComponent<engine::anim::SkeletonAnimation>();
}

void CatAnimation::Loop(int track, const char* name, bool ambient) {
  if (!catSA) return;
  // FinishWalk puts "happy" on track 1 and the other loops use track 0, so setting one track alone
  // would leave the other playing.
  catSA->ClearTracks();
  if (engine::anim::TrackEntryPtr entry = catSA->SetAnimation(track, name, true))
    entry->ambient = ambient;
}

void CatAnimation::Wait() {
  Loop(0, "wait", true);
}

void CatAnimation::Happy() {
  Loop(0, "happy", true);
}

engine::tween::TweenSequence CatAnimation::NewWalk() {
  // A walk asked for while another runs takes over from it, so two never pull the cat about.
  if (walk_.IsActive()) walk_.Kill();
  walk_ = gameObject().world().Tweens().Sequence();
  walk_.SetOwner(gameObject().Id());
  return walk_;
}

void CatAnimation::StartWalk() {
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  // t refers to the object's transform, not to a local, so the lambdas can use it after this
  // method has returned.
  engine::Transform& t = *catTF;
  auto getAngles = [&t] { return t.LocalEulerAngles(); };
  auto setAngles = [&t](Vec3 v) { t.SetLocalEulerAngles(v); };
  auto getPosition = [&t] { return t.LocalPosition(); };
  auto setPosition = [&t](Vec3 v) { t.SetLocalPosition(v); };
  NewWalk()
      .Append(tweens.To(getAngles, setAngles, Vec3{0, -180, 0}, 0.2f))
      .Append(tweens.To(getPosition, setPosition, kAway, 2))
      .SetDelay(0.3f)
      .SetEase(engine::tween::Ease::Linear)
      .OnStart([this] {
        UserData::isAnimation = true;
        Loop(0, "walk", false);
      })
      .OnComplete([this] {
        gameObject().SetActive(false);
        UserData::isAnimation = false;
      });
}

void CatAnimation::FinishWalk() {
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  engine::Transform& t = *catTF;
  NewWalk()
      .Append(tweens.To([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                        kHome, 2))
      .OnStart([this, &t] {
        UserData::isAnimation = true;
        // StartWalk leaves the object inactive. Place and angles are set again too, since a garden
        // opened on a finished trip comes here with no walk out before it.
        gameObject().SetActive(true);
        t.SetLocalPosition(kAway);
        t.SetLocalEulerAngles({0, 0, 0});
        Loop(0, "walk", false);
      })
      .OnComplete([this] {
        // CatTrip's delayed balloon stores the same state at about the same time, so its check
        // accepts both kFinish and kShowFinishAnimation.
        if (UserData::GetFlag(key::kTutorialEnd))
          UserData::SetAdventureState(AdventureState::kShowFinishAnimation);
        Loop(1, "happy", true);
        UserData::isAnimation = false;
      });
}

}  // namespace mirumoa
