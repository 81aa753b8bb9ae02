#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "ui/atlas_sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace mirumoa {

class PlantSetting;

// The dictionary's picture book: every grown plant in a grid, the found ones in colour and the
// others as soft silhouettes, built once when it starts. A tap on a found plant shows it large
// in the view "BookPicture" (its image "BookPictureImage"), which its "ButtonBatsu" closes.
//   {"type": "PictureBook", "content": "Viewport/Book", "cell": "Prefabs/Dictionary/BookPlant",
//    "setting": "PlantSetting"}
class PictureBook : public engine::Component {
 public:
  PictureBook();

  void OnClickBookPlant(int id);
  void OnClickButtonBatsu();

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

  // The tint that turns a plant not found yet into its silhouette.
  static constexpr const char* kSilhouette = "#2a2650e0";

 protected:
  void Start() override;

 private:
  engine::GameObject* View() const;

  std::string contentPath_, cell_, settingName_;
  PlantSetting* plantSetting = nullptr;
  std::unique_ptr<AtlasSprite> plantAS;
};

}  // namespace mirumoa
