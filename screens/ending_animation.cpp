/*
 * Shows the ending screen: the night darkens, the plants rise in a wave around the message, and a
 * waiting bar fills until taps are accepted. OnEnable drives it all. It creates the plants if
 * there are none yet, stops the tweens left from an earlier showing, and starts each child's
 * effect by its name. The effects run side by side and share kSeconds as the moment when the wait
 * ends, the hint brightens and showPopup is released. The laid-out alpha of each graphic is kept
 * in alpha_, so that repeated showings fade to the same values.
 */
#include "screens/ending_animation.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/plant_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

// Two bands of four rows, above and below the message, 37 plants each.
constexpr std::array<int, 8> kRowCounts = {9, 10, 9, 9, 9, 9, 10, 9};
// Distances down from the top edge. Rows in a band are 85 apart, and the gap from 385 to 890 is
// left for the message.
constexpr std::array<float, 8> kRowY = {130, 215, 300, 385, 890, 975, 1060, 1145};
// A row of ten spans 9 * 70 = 630, so its centres run from 45 to 675. With pictures 90 wide it
// fills 0 to 720 exactly, and neighbours overlap by 20.
constexpr float kColumnStep = 70;
constexpr float kPlantSize = 90;
constexpr float kRiseFrom = 46;  // how far below its place a plant starts

void ForEachGraphic(engine::GameObject& object, const std::function<void(engine::Graphic&)>& f) {
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) f(*g);
  for (const auto& child : object.Children()) ForEachGraphic(*child, f);
}

// A second showing starts every part afresh, the graphics inside a part included.
void KillTweens(engine::GameObject& object) {
  // Fade files a tween under the object that holds the graphic, so the id of the part alone would
  // miss those of its children.
  object.world().Tweens().KillOwner(object.Id());
  for (const auto& child : object.Children()) KillTweens(*child);
}

}  // namespace

// Walks down the rows, taking each row's count off the index until the rest fits. Index 20 loses 9
// and then 10, which leaves column 1 of row 2: x is 360 + (1 - 4) * 70 = 150 and y lies near 300.
// The loop stops at the last row, so a too large index runs on to the right there instead of
// reading past the array.
EndingAnimation::Place EndingAnimation::PlantPlace(int index) {
  int row = 0;
  while (row + 1 < static_cast<int>(kRowCounts.size()) && index >= kRowCounts[row])
    index -= kRowCounts[row++];
  const int count = kRowCounts[row];
  const float x = 360 + (static_cast<float>(index) - (count - 1) / 2.0f) * kColumnStep;
  // A soft swell along each row, so the bands read as a meadow rather than a grid.
  const float y = kRowY[row] + 12 * std::sin(x / 720 * 6.2832f + static_cast<float>(row));
  // The wave runs from left to right: x 45 adds nothing and x 675 adds kWaveSeconds - 0.35. The
  // row adds 0 to 0.3 seconds, counted anew in the lower band, so rows 0 and 4 start together.
  const float delay = kBackgroundSeconds * 0.5f + (x - 45) / 630 * (kWaveSeconds - 0.35f) +
                      static_cast<float>(row % 4) * 0.1f;
  return {{x, y}, delay};
}

void EndingAnimation::SetFlag() {
  UserData::showPopup = false;
}

// Without the table plants_ stays null, so the next OnEnable tries again. The pictures are created
// in id order, and OnEnable relies on that when it gives the children their places by counting.
void EndingAnimation::MakePlants() {
  engine::World& world = gameObject().world();
  engine::GameObject* table = world.Find("PlantSetting");
  PlantSetting* plants = table ? table->GetComponent<PlantSetting>() : nullptr;
  if (!plants) {
    engine::LogError("EndingAnimation: no PlantSetting in the scene; the plants stay away");
    return;
  }
  plants_ = &world.CreateObject("AllPlants", &gameObject());
  plants_->transform().SetAnchors({0, 0}, {1, 1});
  plants_->transform().SetSizeDelta({0, 0});
  // Over the darkened night, under the message.
  if (engine::GameObject* background = gameObject().Find("EndingBackground"))
    plants_->SetSiblingIndex(background->SiblingIndex() + 1);
  for (int id = 1; id <= kPlants; ++id) {
    const PlantSettingBase plant = plants->GetPlantData(id);
    engine::GameObject& picture = world.CreateObject("EndingPlant" + std::to_string(id), plants_);
    engine::Transform& t = picture.transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetSizeDelta({kPlantSize, kPlantSize});
    const Place place = PlantPlace(id - 1);
    // The anchor is the top left corner and y grows upwards, so the distance down is negated: 130
    // becomes -130.
    t.SetAnchoredPosition({place.position.x, -place.position.y});
    auto* image = picture.AddComponent<engine::Image>();
    // The plants are decoration and must not catch taps.
    image->SetRaycastTarget(false);
    // The small copies: the full pictures of all 74 would hold far more pixels than shown.
    image->SetSprite(engine::SpriteLibrary::Load("Images/PlantSmall/Plant" + (*plant.useImage)[4]));
  }
}

void EndingAnimation::Fade(engine::GameObject& object, std::optional<float> from, float to,
                           float delay, float seconds) {
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  ForEachGraphic(object, [&](engine::Graphic& g) {
    // try_emplace keeps the alpha of the first showing. Read anew, a graphic caught in mid-fade
    // would pass its lowered alpha on as the full one. With a stored 0.8, a fade to 1 ends at 0.8.
    const float alpha = alpha_.try_emplace(&g, g.GetColor().a).first->second;
    // Applied at once and not after the delay, so a part that fades in later is already hidden
    // while it waits. Without a start value the current alpha is left alone.
    if (from) {
      engine::Color start = g.GetColor();
      start.a = alpha * *from;
      g.SetColor(start);
    }
    tweens
        .To([&g] { return g.GetColor().a; },
            [&g](float a) {
              engine::Color c = g.GetColor();
              c.a = a;
              g.SetColor(c);
            },
            alpha * to, seconds)
        .SetDelay(delay)
        .SetOwner(g.gameObject().Id());
  });
}

// The sequence first dims the hint in with the night, then pauses for the rest of kSeconds and
// brightens it. The pause is a difference, so kSeconds must not be shorter than
// kBackgroundSeconds.
void EndingAnimation::ShowHint(engine::GameObject& hint) {
  auto* text = hint.GetComponent<engine::Graphic>();
  if (!text) return;
  const float alpha = alpha_.try_emplace(text, text->GetColor().a).first->second;
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  auto get = [text] { return text->GetColor().a; };
  auto set = [text](float a) {
    engine::Color c = text->GetColor();
    c.a = a;
    text->SetColor(c);
  };
  engine::Color c = text->GetColor();
  c.a = 0;
  text->SetColor(c);
  // In its place with the night, dimmed: not yet. Bright when taps are taken, then breathing.
  tweens.Sequence()
      .Append(tweens.To(get, set, alpha * kHintWaiting, kBackgroundSeconds))
      .AppendInterval(kSeconds - kBackgroundSeconds)
      .Append(tweens.To(get, set, alpha, kHintSeconds))
      .OnComplete([this, get, set, alpha, id = hint.Id()] {
        // The breathing has no end, so it is started once the sequence is over. The accessors,
        // alpha and id are captured by value because ShowHint has long returned by then, and the
        // hint's id as owner lets KillTweens stop it at the next showing.
        gameObject()
            .world()
            .Tweens()
            .To(get, set, alpha * kHintBreath, kBreathSeconds)
            .SetEase(engine::tween::Ease::InOutSine)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetAmbient()
            .SetOwner(id);
      })
      .SetOwner(hint.Id());
}

void EndingAnimation::ShowWait(engine::GameObject& wait) {
  // An earlier showing ends by switching this object off.
  wait.SetActive(true);
  Fade(wait, 0, 1, 0, kBackgroundSeconds);
  // Both fades are set up now, so this one must not have a start value: that would be applied
  // immediately and undo the hidden start of the first.
  Fade(wait, std::nullopt, 0, kSeconds, kHintSeconds);
  // Gone once it has faded: nothing is left to wait for.
  gameObject()
      .world()
      .Tweens()
      .DelayedCall(kSeconds + kHintSeconds, [&wait] { wait.SetActive(false); })
      .SetOwner(wait.Id());
  engine::GameObject* fill = wait.Find("EndingWaitFill");
  if (!fill) return;
  engine::Transform& t = fill->transform();
  // The bar shows the time gone by: with linear easing it is half its width after half of
  // kSeconds.
  t.SetLocalScale({0, 1, 1});
  gameObject()
      .world()
      .Tweens()
      .To([&t] { return t.LocalScale(); }, [&t](engine::Vec3 s) { t.SetLocalScale(s); },
          engine::Vec3{1, 1, 1}, kSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetOwner(fill->Id());
}

void EndingAnimation::Rise(engine::GameObject& plant, const Place& place) {
  engine::Transform& t = plant.transform();
  const engine::Vec2 home{place.position.x, -place.position.y};
  // The start pose is set now, before the delay. A plant with its home at -130 starts at -176 and
  // rises 46.
  t.SetAnchoredPosition({home.x, home.y - kRiseFrom});
  t.SetLocalScale({0.55f, 0.55f, 1});
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  tweens
      .To([&t] { return t.AnchoredPosition(); }, [&t](engine::Vec2 p) { t.SetAnchoredPosition(p); },
          home, kRiseSeconds)
      .SetDelay(place.delay)
      .SetEase(engine::tween::Ease::OutCubic)
      .SetOwner(plant.Id());
  tweens
      .To([&t] { return t.LocalScale(); }, [&t](engine::Vec3 s) { t.SetLocalScale(s); },
          engine::Vec3{1, 1, 1}, kRiseSeconds)
      .SetDelay(place.delay)
      .SetEase(engine::tween::Ease::OutBack)
      .SetOwner(plant.Id());
  // Shorter than the rise, so the plant is fully visible while it still moves and overshoots its
  // size.
  FadeIn(plant, place.delay, kRiseSeconds * 0.6f);
}

void EndingAnimation::OnEnable() {
  // Comes before the loop, which meets the new object among the children and has to recognise it.
  if (!plants_) MakePlants();
  for (const auto& child : gameObject().Children()) {
    engine::GameObject& part = *child;
    KillTweens(part);
    // The plants are not faded as one part; each gets its own place and delay below.
    if (&part == plants_) continue;
    // Parts are told apart by name, and a child with any other name is treated as part of the
    // message. Renaming one of these three in the scene would therefore change its timing without
    // an error.
    if (part.Name() == "EndingBackground")
      FadeIn(part, 0, kBackgroundSeconds);
    else if (part.Name() == "EndingHint")
      ShowHint(part);
    else if (part.Name() == "EndingWait")
      ShowWait(part);
    else
      FadeIn(part, kMessageAt, kMessageSeconds);
  }
  if (plants_) {
    int index = 0;
    for (const auto& plant : plants_->Children()) {
      gameObject().world().Tweens().KillOwner(plant->Id());
      Rise(*plant, PlantPlace(index++));
    }
  }
  // Runs on the same clock as the bar and the hint, so showPopup falls just as the bar is full.
  gameObject()
      .world()
      .Tweens()
      .DelayedCall(kSeconds, [this] { SetFlag(); })
      .SetOwner(gameObject().Id());
}

}  // namespace mirumoa
