/*
 * Keeps one page of a set visible and makes the dots and arrow buttons agree with it. Awake
 * collects the pages, dots and arrows and listens for swipes. Showing the view goes to page 1, and
 * after that buttons and swipes both end in ShowPage, the one place where the current page
 * changes.
 */
#include "screens/how_to_view.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/input/flick_gesture.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

constexpr engine::Color kDotOn{1.0f, 0.886f, 0.478f, 1};
constexpr engine::Color kDotOff{0.427f, 0.373f, 0.690f, 1};

// A missing holder is logged and gives an empty list, so the view still turns its pages without
// dots.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject& view, const char* name) {
  std::vector<engine::GameObject*> out;
  if (engine::GameObject* holder = view.Find(name))
    for (auto& child : holder->Children()) out.push_back(child.get());
  else
    engine::LogError(std::string("HowToView: no ") + name + " under " + view.Name());
  return out;
}

}  // namespace

HowToView::HowToView() {
  AddHandler("OnClickButtonNext", [this](const std::string&) { OnClickButtonNext(); });
  AddHandler("OnClickButtonPrev", [this](const std::string&) { OnClickButtonPrev(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

void HowToView::Awake() {
  pages_ = ChildrenOf(gameObject(), "Pages");
  dots_ = ChildrenOf(gameObject(), "Dots");
  next_ = gameObject().Find("ButtonNext");
  prev_ = gameObject().Find("ButtonPrev");
  if (auto* flick = gameObject().GetComponent<engine::FlickGesture>())
    flick->AddListener([this](engine::Vec2 swipe) {
      // The finger moving left brings the next page in from the right.
      if (swipe.x < 0 && page_ < PageCount()) OnClickButtonNext();
      // The page checks keep a swipe at either end silent, since the button handlers play the tap
      // before ShowPage clamps.
      if (swipe.x > 0 && page_ > 1) OnClickButtonPrev();
    });
}

void HowToView::OnEnable() {
  ShowPage(1);
}

void HowToView::ShowPage(int page) {
  // With no pages the upper bound below would be 0, and std::clamp is undefined when its bounds
  // are reversed.
  if (pages_.empty()) return;
  page_ = std::clamp(page, 1, PageCount());
  // Pages count from 1 but the vector from 0: with 4 pages, ShowPage(5) stays on page 4 and shows
  // pages_[3].
  for (int i = 0; i < PageCount(); ++i) pages_[i]->SetActive(i + 1 == page_);
  for (size_t i = 0; i < dots_.size(); ++i)
    if (auto* image = dots_[i]->GetComponent<engine::Image>())
      image->SetColor(static_cast<int>(i) + 1 == page_ ? kDotOn : kDotOff);
  if (prev_) prev_->SetActive(page_ > 1);
  if (next_) next_->SetActive(page_ < PageCount());
}

void HowToView::OnClickButtonNext() {
  Sound::PlaySE("tap", 1);
  ShowPage(page_ + 1);
}

void HowToView::OnClickButtonPrev() {
  Sound::PlaySE("tap", 1);
  ShowPage(page_ - 1);
}

void HowToView::OnClickButtonBatsu() {
  Sound::PlaySE("tap", 1);
  gameObject().SetActive(false);
}

}  // namespace mirumoa
