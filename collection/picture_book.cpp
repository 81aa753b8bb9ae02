#include "collection/picture_book.h"

#include "collection/collection_kinds.h"
#include "collection/template_parts.h"
#include "content/plant_setting.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/sound.h"

namespace mirumoa {

PictureBook::PictureBook() {
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

void PictureBook::Configure(engine::Properties& p) {
  contentPath_ = p.String("content").value_or(contentPath_);
  cell_ = p.String("cell").value_or(cell_);
  settingName_ = p.String("setting").value_or(settingName_);
  if (contentPath_.empty() || cell_.empty() || settingName_.empty())
    throw engine::DataError("needs its \"content\", its \"cell\" template and its \"setting\"");
}

std::optional<std::string> PictureBook::Validate() {
  if (!gameObject().Find(contentPath_))
    return "no content object \"" + contentPath_ + "\" below " + gameObject().Name();
  return std::nullopt;
}

engine::GameObject* PictureBook::View() const {
  engine::GameObject* view = nullptr;
  for (engine::GameObject* o : gameObject().world().FindAll("BookPicture")) view = o;
  if (!view) engine::LogError(gameObject().Name() + ": the scene has no BookPicture");
  return view;
}

void PictureBook::Start() {
  engine::GameObject* content = gameObject().Find(contentPath_);
  engine::GameObject* holder = gameObject().world().Find(settingName_);
  plantSetting = holder ? holder->GetComponent<PlantSetting>() : nullptr;
  if (!content || !plantSetting) {
    engine::LogError(gameObject().Name() + ": no table on " + settingName_);
    return;
  }
  // One atlas for the whole book: its cells are not rows with atlases of their own.
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  const engine::Color silhouette = *engine::ParseHexColor(kSilhouette);
  for (const auto& [id, plant] : plantSetting->plantSettingData()) {
    engine::Loader::Instance cell =
        engine::Loader::Instantiate(gameObject().world(), cell_, content);
    if (!cell.object) {
      engine::LogError(gameObject().Name() + ": " + cell.error);
      return;
    }
    cell.object->SetName("BookPlant" + std::to_string(id));
    TemplateParts parts(*cell.object);
    auto* picture = parts.Component<engine::Image>("Picture", "image");
    auto* number = parts.Component<engine::Label>("Number", "text");
    auto* button = cell.object->GetComponent<engine::Button>();
    if (parts.Missing() || !button) {
      engine::LogError(cell_ + ": " + parts.Missing().value_or("no button on the cell"));
      return;
    }
    picture->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(id)));
    const bool found = kPlantEntry.Discovered(id);
    picture->SetColor(found ? engine::Color{} : silhouette);
    number->SetText("No." + plant.name);
    const int plantId = id;
    button->AddListener([this, plantId] { OnClickBookPlant(plantId); });
  }
}

void PictureBook::OnClickBookPlant(int id) {
  if (!kPlantEntry.Discovered(id)) return;
  engine::GameObject* view = View();
  if (!view) return;
  Sound::PlaySE("tap", 1);
  if (engine::GameObject* image = view->FindDescendant("BookPictureImage"))
    if (auto* picture = image->GetComponent<engine::Image>())
      picture->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(id)));
  if (engine::GameObject* caption = view->FindDescendant("BookPictureText"))
    if (auto* label = caption->GetComponent<engine::Label>())
      label->SetText("No." + plantSetting->GetPlantData(id).name);
  view->SetActive(true);
}

void PictureBook::OnClickButtonBatsu() {
  engine::GameObject* view = View();
  if (!view || !view->ActiveSelf()) return;
  Sound::PlaySE("tap", 1);
  view->SetActive(false);
}

}  // namespace mirumoa
