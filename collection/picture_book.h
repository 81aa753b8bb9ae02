#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/list_builders.h"
#include "ui/atlas_sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace mirumoa {

// The dictionary's picture book: every grown plant in a grid, the found ones in colour and the
// others as soft silhouettes, built once when it starts. A tap on a found plant shows it large
// in the view "BookPicture" (its image "BookPictureImage"), which its "ButtonBatsu" closes.
// Its cells are a list of the plant table: a button with a "Picture" and a "Number".
//   {"type": "PictureBook", "content": "Viewport/Grid", "row": "Prefabs/Dictionary/BookPlant",
//    "setting": "PlantSetting"}
class PictureBook : public TableListBuilder<PlantSetting> {
 public:
  PictureBook();

  void OnClickBookPlant(int id);
  void OnClickButtonBatsu();

  // The tint that turns a plant not found yet into its silhouette.
  static constexpr const char* kSilhouette = "#2a2650e0";

 protected:
  void Start() override;

 private:
  engine::GameObject* View() const;

  std::unique_ptr<AtlasSprite> plantAS;
};

}  // namespace mirumoa
