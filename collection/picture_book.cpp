/*
 * Fills a grid with one button per record of the plant table and shows a tapped plant large in a
 * single view. Start loads the atlas before making the cells, because cells and view both take
 * their sprites from it. Each cell's listener carries its plant's id to OnClickBookPlant, which
 * looks the view up afresh.
 */
#include "collection/picture_book.h"

#include "collection/collection_kinds.h"
#include "collection/template_parts.h"
#include "content/plant_setting.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/sound.h"

namespace mirumoa {

PictureBook::PictureBook() {
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

engine::GameObject* PictureBook::View() const {
  engine::GameObject* view = nullptr;
  // With several objects of this name, the last one found is used.
  for (engine::GameObject* o : gameObject().world().FindAll("BookPicture")) view = o;
  if (!view) engine::LogError(gameObject().Name() + ": the scene has no BookPicture");
  return view;
}

void PictureBook::Start() {
  if (!FindTable()) return;
  // One atlas for the whole book: its cells are not list rows with atlases of their own.
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  // Dereferenced without a test, so kSilhouette must stay a colour that ParseHexColor accepts.
  const engine::Color silhouette = *engine::ParseHexColor(kSilhouette);
  MakeRows<engine::Button>(
      table_->plantSettingData(), "BookPlant",
      [this, silhouette](engine::Button& cell, int id, const PlantSettingBase& plant) {
        TemplateParts parts(cell.gameObject());
        auto* picture = parts.Component<engine::Image>("Picture", "image");
        auto* number = parts.Component<engine::Label>("Number", "text");
        if (parts.Missing()) {
          engine::LogError(GO + ": " + *parts.Missing());
          return;
        }
        picture->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(id)));
        // Found or not, a cell has the same sprite and differs only in tint. The tint is settled
        // here once, while a tap asks for discovery again.
        picture->SetColor(kPlantEntry.Discovered(id) ? engine::Color{} : silhouette);
        number->SetText("No." + plant.name);
        cell.AddListener([this, id] { OnClickBookPlant(id); });
      });
}

void PictureBook::OnClickBookPlant(int id) {
  // Unfound cells have a listener too; this test keeps them silent and closed.
  if (!kPlantEntry.Discovered(id) || !table_) return;
  engine::GameObject* view = View();
  if (!view) return;
  Sound::PlaySE("tap", 1);
  if (engine::GameObject* image = view->FindDescendant("BookPictureImage"))
    if (auto* picture = image->GetComponent<engine::Image>())
      picture->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(id)));
  if (engine::GameObject* caption = view->FindDescendant("BookPictureText"))
    if (auto* label = caption->GetComponent<engine::Label>())
      label->SetText("No." + table_->GetPlantData(id).name);
  view->SetActive(true);
}

void PictureBook::OnClickButtonBatsu() {
  engine::GameObject* view = View();
  // A view that is already hidden makes no sound.
  if (!view || !view->ActiveSelf()) return;
  Sound::PlaySE("tap", 1);
  view->SetActive(false);
}

}  // namespace mirumoa
