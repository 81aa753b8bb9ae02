#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/render/quad_source.h"
#include "engine/scene/affine.h"
#include "engine/scene/component.h"

namespace engine::anim {

// A skeleton drawn at its object's pivot (its root bone's origin), playing its animations in
// the object's scaled time. Data-file properties: "skeleton" (resource path, required),
// "animation" (played from the start, on "track" 0 unless given), "loop" (default true),
// "ambient" (that animation only decorates a screen at rest), "mix" (seconds of the slide between
// animations, default AnimationState::kDefaultMixSeconds), "color" (tints every slot).
//
// The skeleton file is read when the component is first built and kept for later ones; its
// pictures are decoded when first drawn.
class SkeletonAnimation : public Component, public QuadSource {
 public:
  // Null when the skeleton could not be loaded (the error is logged once).
  AnimationState* State();
  const std::string& SkeletonPath() const { return path_; }
  // For a component made in code: the skeleton file to show, from its setup pose.
  void SetSkeleton(std::string resourcePath);

  // As AnimationState's, and the drawing shows the change.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  void ClearTrack(int track);
  void ClearTracks();
  // The entry of the highest track that has one, or null.
  const TrackEntry* Playing();
  // The skeleton on `object`, else the first one below it (depth first, in child order).
  static SkeletonAnimation* FindIn(GameObject& object);

  Color GetColor() const { return color_; }
  void SetColor(Color color);

  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;
  void CollectQuads(std::vector<TexturedQuad>& out) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Load();

  std::string path_;
  std::string startAnimation_;
  int startTrack_ = 0;
  bool startLoop_ = true, startAmbient_ = false;
  float mixSeconds_ = AnimationState::kDefaultMixSeconds;
  Color color_;
  std::unique_ptr<AnimationState> state_;
  bool loadFailed_ = false;
  std::vector<Affine> boneWorld_;
};

}  // namespace engine::anim
