#include "screens/tutorial_overlay_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

using engine::Vec2;

// The ring's picture is as large as the target and this much more on every side: its line then
// lies just outside the target's own outline and its glow fades before the captions and hints
// that sit close around the game's slots and buttons.
constexpr float kRingMargin = 12;
// Between the balloon and the spot, and the balloon and the screen's edge.
constexpr float kBalloonGap = 12;
// The tail keeps clear of the balloon's rounded corners, and reaches this far into the balloon.
constexpr float kTailInset = 56;
constexpr float kTailOverlap = 12;
// How far the tail reaches out of the balloon (its picture is 40 high).
constexpr float kTailReach = 40 - kTailOverlap;
// A hand slid along its target keeps its finger this far inside the target's ends, and is tried
// at steps this far apart.
constexpr float kHandInset = 24;
constexpr float kHandSlide = 4;

constexpr std::array<const char*, 4> kCutNames = {"DimBelow", "DimAbove", "DimLeft", "DimRight"};

void Place(engine::GameObject& piece, const OverlayRect& rect) {
  engine::Transform& t = piece.transform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  const Vec2 size = rect.Size();
  t.SetSizeDelta({std::max(0.f, size.x), std::max(0.f, size.y)});
  const Vec2 centre = rect.Centre();
  t.SetLocalPosition({centre.x, centre.y, 0});
}

// The dim layer keeps its full rectangle for touches (what lies around the target stays out of
// reach) but is drawn as four pieces around the target's hole.
void CutDim(engine::GameObject& overlay, const OverlayRect& screen, const OverlayRect& hole) {
  engine::GameObject* dim = overlay.Find("Dim");
  auto* image = dim ? dim->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  engine::Color colour = image->GetColor();
  if (colour.a > 0) {
    for (const char* name : kCutNames) {
      engine::GameObject& piece = overlay.world().CreateObject(name, &overlay);
      piece.SetSiblingIndex(dim->SiblingIndex() + 1);
      auto* cut = piece.AddComponent<engine::Image>();
      cut->SetSolid(true);
      cut->SetColor(colour);
      cut->SetRaycastTarget(false);
    }
    colour.a = 0;
    image->SetColor(colour);
  }
  const OverlayRect h{{std::clamp(hole.min.x, screen.min.x, screen.max.x),
                       std::clamp(hole.min.y, screen.min.y, screen.max.y)},
                      {std::clamp(hole.max.x, screen.min.x, screen.max.x),
                       std::clamp(hole.max.y, screen.min.y, screen.max.y)}};
  const std::array<OverlayRect, 4> pieces = {
      OverlayRect{screen.min, {screen.max.x, h.min.y}},
      OverlayRect{{screen.min.x, h.max.y}, screen.max},
      OverlayRect{{screen.min.x, h.min.y}, {h.min.x, h.max.y}},
      OverlayRect{{h.max.x, h.min.y}, {screen.max.x, h.max.y}},
  };
  for (std::size_t i = 0; i < kCutNames.size(); ++i)
    if (engine::GameObject* piece = overlay.Find(kCutNames[i])) Place(*piece, pieces[i]);
}

bool Inside(const OverlayRect& r, const OverlayRect& screen) {
  return r.min.x >= screen.min.x && r.max.x <= screen.max.x && r.min.y >= screen.min.y &&
         r.max.y <= screen.max.y;
}

OverlayRect Around(Vec2 centre, Vec2 size) {
  return {{centre.x - size.x / 2, centre.y - size.y / 2},
          {centre.x + size.x / 2, centre.y + size.y / 2}};
}

// How the hand points: where its finger tip lies and how far it is turned (0 points up).
struct HandPose {
  Vec2 tip;
  float degrees;
};

// The hand points up at the target from below it, its finger tip on the target's lower edge;
// where the screen ends too soon below, or the hand would hide something the step keeps in sight,
// it points down from above instead; where both would hide something, the finger slides along the
// target's edge to a place where the hand hides nothing, and last it points in from either side.
// Answers the rectangle the hand covers, or the target's when there is no hand.
OverlayRect PointHand(engine::GameObject& overlay, const OverlayRect& screen,
                      const OverlayRect& target, const std::vector<OverlayRect>& keepClear) {
  engine::GameObject* hand = overlay.Find("HandPoint");
  if (!hand) return target;
  engine::Transform& t = hand->transform();
  const Vec2 size = t.Size(), pivot = t.Pivot();
  const float below = size.y * pivot.y;  // from the finger tip to the wrist
  // The picture from its finger tip back to the wrist, turned about the tip.
  auto covers = [&](const HandPose& pose) -> OverlayRect {
    const float a = pose.degrees * 3.14159265f / 180;
    const float c = std::round(std::cos(a)), s = std::round(std::sin(a));
    OverlayRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (float x : {-pivot.x * size.x, (1 - pivot.x) * size.x})
      for (float y : {-below, 0.f}) {
        const Vec2 p{pose.tip.x + x * c - y * s, pose.tip.y + x * s + y * c};
        r = {{std::min(r.min.x, p.x), std::min(r.min.y, p.y)},
             {std::max(r.max.x, p.x), std::max(r.max.y, p.y)}};
      }
    return r;
  };
  const OverlayRect inner = screen.Grown(-kBalloonGap);
  auto fits = [&](const HandPose& pose) {
    // Clear of the screen's edges, as a balloon is; a hand may reach to the very side.
    const OverlayRect r = covers(pose);
    if (r.min.y < inner.min.y || r.max.y > inner.max.y || r.min.x < screen.min.x ||
        r.max.x > screen.max.x)
      return false;
    for (const OverlayRect& k : keepClear)
      if (r.Overlaps(k)) return false;
    return true;
  };
  const Vec2 centre = target.Centre();
  const bool aboveFirst = target.min.y - below < inner.min.y;
  auto vertical = [&](float x, bool fromAbove) {
    return fromAbove ? HandPose{{x, target.max.y}, 180} : HandPose{{x, target.min.y}, 0};
  };
  std::vector<HandPose> tries;
  for (bool fromAbove : {aboveFirst, !aboveFirst}) tries.push_back(vertical(centre.x, fromAbove));
  // The finger stays well on the target, nearest its middle first.
  const float reach = std::max(0.f, target.Size().x / 2 - kHandInset);
  for (float off = kHandSlide; off <= reach; off += kHandSlide)
    for (bool fromAbove : {aboveFirst, !aboveFirst})
      for (float x : {centre.x + off, centre.x - off}) tries.push_back(vertical(x, fromAbove));
  tries.push_back({{target.max.x, centre.y}, 90});   // from the right, pointing left
  tries.push_back({{target.min.x, centre.y}, -90});  // from the left, pointing right
  HandPose pose = tries.front();
  for (const HandPose& p : tries)
    if (fits(p)) {
      pose = p;
      break;
    }
  t.SetLocalPosition({pose.tip.x, pose.tip.y, 0});
  t.SetLocalEulerAngles({0, 0, pose.degrees});
  return covers(pose);
}

OverlayRect Union(const OverlayRect& a, const OverlayRect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

Vec2 TutorialOverlayLayout::BalloonCentre(Vec2 authored, Vec2 size, const OverlayRect& screen,
                                          const OverlayRect& spot,
                                          const std::vector<OverlayRect>& keepClear) {
  const OverlayRect inner = screen.Grown(-kBalloonGap);
  auto covered = [&](const OverlayRect& r) -> const OverlayRect* {
    for (const OverlayRect& k : keepClear)
      if (r.Overlaps(k)) return &k;
    return nullptr;
  };
  auto fits = [&](Vec2 centre) {
    const OverlayRect r = Around(centre, size);
    return Inside(r, inner) && !r.Overlaps(spot) && !covered(r);
  };
  if (fits(authored)) return authored;
  const float x = std::clamp(spot.Centre().x, inner.min.x + size.x / 2, inner.max.x - size.x / 2);
  // Just beyond the spot on one side. Something kept clear that lies close beyond it (a picker's
  // hint right above its button) is stepped over too, far enough that the tail stops short of it;
  // anything further away (a popup's title) sends the balloon to the other side instead.
  auto beside = [&](bool above) -> std::optional<Vec2> {
    const float sign = above ? 1.f : -1.f;
    float edge = above ? spot.max.y : spot.min.y;
    Vec2 centre{x, edge + sign * (kBalloonGap + size.y / 2)};
    for (std::size_t tries = 0; tries <= keepClear.size(); ++tries) {
      if (fits(centre)) return centre;
      const OverlayRect* k = covered(Around(centre, size));
      if (!k || sign * ((above ? k->min.y : k->max.y) - edge) > kBalloonGap + kTailReach)
        return std::nullopt;
      edge = above ? k->max.y : k->min.y;
      centre.y = edge + sign * (kBalloonGap + kTailReach + size.y / 2);
    }
    return std::nullopt;
  };
  // The side the author chose first, then the other.
  const bool authoredAbove = authored.y >= spot.Centre().y;
  for (bool above : {authoredAbove, !authoredAbove})
    if (std::optional<Vec2> centre = beside(above)) return *centre;
  return authored;
}

void TutorialOverlayLayout::Apply(engine::GameObject& overlay, const OverlayRect& screen,
                                  const OverlayRect& target,
                                  const std::vector<OverlayRect>& keepClear,
                                  std::optional<Vec2>& authoredBalloon) {
  // A ringed target is lit, the cut-out its own rectangle with the ring's line on its edges; a
  // step that only talks about something leaves the dim whole, as a bare rectangle of light
  // would not frame the target's shape.
  if (engine::GameObject* ring = overlay.Find("Spot")) {
    CutDim(overlay, screen, target);
    // Within the screen, so that the whole line shows around a target at its edge.
    const OverlayRect around = target.Grown(kRingMargin);
    Place(*ring, {{std::max(around.min.x, screen.min.x), std::max(around.min.y, screen.min.y)},
                  {std::min(around.max.x, screen.max.x), std::min(around.max.y, screen.max.y)}});
  }
  const OverlayRect hand = PointHand(overlay, screen, target, keepClear);

  engine::GameObject* balloon = overlay.Find("Balloon");
  if (!balloon) return;
  engine::Transform& bt = balloon->transform();
  // The authored place is read once: the balloon is moved from it, never from where it was put.
  if (!authoredBalloon) {
    const engine::Vec3 p = bt.LocalPosition();
    authoredBalloon = Vec2{p.x, p.y};
  }
  const Vec2 size = bt.Size();
  const Vec2 centre = BalloonCentre(*authoredBalloon, size, screen,
                                    Union(target.Grown(kRingMargin), hand), keepClear);
  bt.SetLocalPosition({centre.x, centre.y, 0});

  // The tail on the side that faces the target, as near the target as the rounded corners
  // allow; its top band lies over the balloon's rim there.
  const bool below = centre.y < target.Centre().y;
  engine::GameObject* down = balloon->Find("TailDown");
  engine::GameObject* up = balloon->Find("TailUp");
  if (down) down->SetActive(!below);
  if (up) up->SetActive(below);
  engine::GameObject* tail = below ? up : down;
  if (!tail) return;
  const float reach = std::max(0.f, size.x / 2 - kTailInset);
  const float x = std::clamp(target.Centre().x - centre.x, -reach, reach);
  engine::Transform& tt = tail->transform();
  const float half = tt.Size().y / 2;
  tt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  tt.SetLocalPosition(
      {x, below ? size.y / 2 - kTailOverlap + half : -size.y / 2 + kTailOverlap - half, 0});
}

}  // namespace mirumoa
