#pragma once

#include "engine/scene/routine.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace mirumoa {

class AdController;

// The screen controller of a collection scene, laid out on the canvas "CanvasDictionary". Its
// set-up sends the screen's analytics event, indexes the canvas and sets the banners; its buttons
// play the tap and change scene under the fade.
class CollectionScreen : public LayoutController {
 public:
  struct Button {
    const char* handler;  // bound in the scene: "OnClickButtonBatsu"
    const char* scene;    // where it goes
  };
  struct Layout {
    const char* event;
    bool rectangleBanner;  // shown, or hidden with the others
    Button tab, close;     // the dictionary has no tab
  };

  ObjectIndex GO;
  AdController* adController = nullptr;

  engine::Routine OnActiveLayout() override;

 protected:
  explicit CollectionScreen(const Layout& layout);
  void Go(const char* scene) const;

  const Layout& layout_;
};

// The four lists, two pairs joined by their tabs; each closes back to the garden.
class ListSeedManager : public CollectionScreen {
 public:
  ListSeedManager();
  void OnClickButtonListItem() const;
  void OnClickButtonBatsu() const;
};

class ListItemManager : public CollectionScreen {
 public:
  ListItemManager();
  void OnClickButtonListSeed() const;
  void OnClickButtonBatsu() const;
};

class ListPlantManager : public CollectionScreen {
 public:
  ListPlantManager();
  void OnClickButtonListAnimal() const;
  void OnClickButtonBatsu() const;
};

class ListAnimalManager : public CollectionScreen {
 public:
  ListAnimalManager();
  void OnClickButtonListPlant() const;
  void OnClickButtonBack() const;
};

// The picture book, reached from the menu and returning there; it shows the rectangle banner.
class DictionaryManager : public CollectionScreen {
 public:
  DictionaryManager();
  void OnClickButtonBack() const;
};

}  // namespace mirumoa
