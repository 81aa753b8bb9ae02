#pragma once

#include <cstdint>

namespace engine {

// Bumped by every change that can alter what is drawn (placement, visibility, colours, texts,
// scene loads). The app skips drawing a frame when the count has not moved since the last one.
//
// Changes come in two kinds. Most are lively and are presented on the next frame. Ambient ones
// come from motion that only keeps a resting screen alive: twinkling stars, fireflies, an
// animal's idle loop, a pulsing button. When nothing but ambient motion has changed, the app
// presents at the idle rate (see engine/app/frame_pacer.h). A change is ambient when it is made
// while an AmbientScope is alive; tweens and components marked ambient run inside one.
uint64_t VisualChangeCount();
// The changes made outside any AmbientScope.
uint64_t LivelyChangeCount();
void MarkVisualChange();

// While one made with `ambient` true is alive, the changes made count as ambient motion. For code
// that moves both ways, such as a skeleton that idles until it is tapped:
//
//   void Skeleton::Update() {
//     engine::AmbientScope scope(track_.IsIdleLoop());
//     track_.Advance(gameObject().world().DeltaTime());
//   }
//
// Scopes nest. Frames are single-threaded, so a scope covers the whole program.
class AmbientScope {
 public:
  explicit AmbientScope(bool ambient = true);
  ~AmbientScope();
  AmbientScope(const AmbientScope&) = delete;
  AmbientScope& operator=(const AmbientScope&) = delete;

 private:
  bool ambient_;
};

}  // namespace engine
