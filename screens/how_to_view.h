#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace mirumoa {

// The menu's how-to view: pages a new player turns with "ButtonNext" and "ButtonPrev" or a
// flick, a dot for each page, and "ButtonBatsu" to close. Its pages are the children of
// "Pages"; the dots are the children of "Dots". It opens on its first page each time it is shown.
class HowToView : public engine::Component {
 public:
  HowToView();

  int Page() const { return page_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  void ShowPage(int page);

  void OnClickButtonNext();
  void OnClickButtonPrev();
  void OnClickButtonBatsu();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::GameObject*> pages_, dots_;
  engine::GameObject* next_ = nullptr;
  engine::GameObject* prev_ = nullptr;
  int page_ = 1;
};

}  // namespace mirumoa
