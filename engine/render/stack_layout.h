#pragma once

#include "engine/render/layout_group.h"

namespace engine {

// Stacks its shown children from the top down in their stored order, `spacing` apart, inside its
// `padding` ([top, bottom]). Each child keeps its own height (as its scale shows it), width and
// horizontal place; only its vertical place is the stack's. A hidden child takes no space, so a
// part that a screen shows only sometimes leaves no hole. With `fitHeight` the stack's own height
// follows what it shows: a window closes up around its shown parts (a centred window shrinks about
// its centre).
//
// A child carrying LayoutElement with `ignoreLayout` keeps the place its rect gives it (a window's
// close button in its corner, a decoration behind the content); one with `fitText` is a text
// exactly as tall as its lines at its width, so a short description leaves no empty box under it;
// `spaceBefore` sets it further from the part above it (a button below its words).
//
// It lays out again whenever its shown children or their heights change (see LayoutGroup).
class StackLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  void SetPadding(float top, float bottom);
  bool FitHeight() const { return fitHeight_; }
  void SetFitHeight(bool fit);

  void Configure(Properties& properties) override;

 private:
  void LayOut() override;
  uint64_t Signature() const override;

  float spacing_ = 0;
  float top_ = 0, bottom_ = 0;
  bool fitHeight_ = false;
};

// How a child of a StackLayout takes part in it.
class LayoutElement : public Component {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
  bool FitText() const { return fitText_; }
  void SetFitText(bool fit) { fitText_ = fit; }
  float SpaceBefore() const { return spaceBefore_; }
  void SetSpaceBefore(float space) { spaceBefore_ = space; }
  void Configure(Properties& properties) override;

 private:
  bool ignoreLayout_ = false;
  bool fitText_ = false;
  float spaceBefore_ = 0;
};

}  // namespace engine
