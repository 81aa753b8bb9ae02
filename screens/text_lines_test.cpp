// Every text the game shows, laid out in the box it is shown in, ends each paragraph on a line
// of at least three characters: a word or a full stop left alone on the last line reads as a
// mistake. The shipped scenes and templates are built as the game builds them, and the content
// tables' names and descriptions are laid into the labels that show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/fake_devices.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "tests/support/test_world.h"
#include "ui/popup_controller.h"

namespace mirumoa {
namespace {

namespace fs = std::filesystem;

// The paragraph's last lines that are too short, as "…line before / last line".
std::vector<std::string> ShortLastLines(const std::string& text, const engine::Label& label) {
  // StyleForText may return another style than the label's own for this text, so the size, the
  // wrapping and the layout below all work from this copy.
  engine::TextStyle style = engine::StyleForText(text, label.Style());
  const engine::Vec2 box = label.transform().Size();
  const int width = static_cast<int>(box.x);
  // A label that doesn't wrap, or has no width yet, can't leave a word over on a last line, so it
  // yields nothing.
  if (!style.wrap || width <= 0) return {};
  // A shrinking label is measured at the size that fits its box, because a smaller size breaks the
  // lines in other places.
  if (style.shrinkToFit)
    style.size = engine::FittingTextSize(text, style, 1, width, static_cast<int>(box.y));
  const engine::TextLayout layout = engine::LayoutText(text, style, 1, width);

  std::vector<std::string> found;
  // Starts at the second line, since a short line counts only when text before it ran over.
  for (std::size_t i = 1; i < layout.lines.size(); ++i) {
    const engine::TextLine& last = layout.lines[i];
    // Only a paragraph's last line that continues the line before it is judged. With lines A, B, C
    // where B and C both end paragraphs, B is checked against A, while C is a paragraph of one
    // line and may be as short as it likes.
    if (!last.endsParagraph || layout.lines[i - 1].endsParagraph) continue;
    std::size_t visible = 0;
    // Counts code points, not bytes, as a Japanese character takes three bytes in UTF-8: "です。"
    // counts 3 and passes, "す。" counts 2 and is reported. Only the plain space is left out of the
    // count.
    for (char32_t c : engine::DecodeUtf8(last.utf8).codePoints) visible += c != U' ' ? 1 : 0;
    if (visible < 3) found.push_back(layout.lines[i - 1].utf8 + " / " + last.utf8);
  }
  return found;
}

// Goes depth first through the object and its descendants without asking whether they are active,
// so labels that start hidden are checked too.
void VisitLabels(const engine::GameObject& object,
                 const std::function<void(const engine::Label&)>& visit) {
  if (const auto* label = object.GetComponent<engine::Label>()) visit(*label);
  for (const auto& child : object.Children()) VisitLabels(*child, visit);
}

class TextLines : public ::testing::Test {
 protected:
  // Components must be registered before a scene or template that names them is built. Without
  // fonts the measured widths would mean nothing, so the fatal assertion here keeps the test body
  // from running.
  void SetUp() override {
    RegisterGameComponents();
    ASSERT_TRUE(engine::FontLibrary::Default().Ok());
  }
  // The tests also call this after each file or row they build, so that state left by one doesn't
  // reach the next.
  void TearDown() override { ForgetGameState(); }

  static std::vector<std::string> DataFiles(const std::string& folder) {
    return testing::SourceDataFiles(folder);
  }

  FakeDevices devices_;
};

TEST_F(TextLines, NoTextOfTheScenesAndTemplatesEndsOnAShortLine) {
  // Shared by scenes and templates. ADD_FAILURE doesn't stop the test, so a single run lists the
  // short lines of the whole data set, while a file that can't be built ends it at once.
  const auto check = [](const engine::World& world, const std::string& file) {
    for (const auto& root : world.Roots())
      VisitLabels(*root, [&](const engine::Label& label) {
        for (const std::string& lines : ShortLastLines(label.Text(), label))
          ADD_FAILURE() << file << " " << label.gameObject().Name() << ": " << lines;
      });
  };
  for (const std::string& path : DataFiles("Scenes")) {
    // A new world for each file, so the roots visited belong to that file alone.
    engine::World world;
    // The result reads as true when building failed, hence ASSERT_FALSE. BuildScene gets the bare
    // file name, Instantiate below the path as listed.
    ASSERT_FALSE(engine::Loader::BuildScene(world, fs::path(path).filename())) << path;
    check(world, path);
    ForgetGameState();
  }
  for (const std::string& path : DataFiles("Prefabs")) {
    engine::World world;
    // Under a popup host, as the game makes them: some popups look for it as soon as made.
    world.CreateObject("Popup").AddComponent<PopupController>();
    ASSERT_NE(engine::Loader::Instantiate(world, path, nullptr).object, nullptr) << path;
    check(world, path);
    ForgetGameState();
  }
}

// One place where content is shown: the template, the name of the label inside it, and the
// function that gathers the texts it may have to hold.
struct ContentLabel {
  const char* prefab;
  const char* label;
  std::vector<std::string> (*texts)();
};

// Works for any table whose records have a description. The strings are copied, so the result
// stays valid once the table is gone.
template <typename Map>
std::vector<std::string> Descriptions(const Map& records) {
  std::vector<std::string> texts;
  for (const auto& [id, record] : records) texts.push_back(record.description);
  return texts;
}
template <typename Map>
std::vector<std::string> Names(const Map& records) {
  std::vector<std::string> texts;
  for (const auto& [id, record] : records) texts.push_back(record.name);
  return texts;
}

// The setting object is a temporary that lives until the end of the return statement, long enough
// for Descriptions to copy from it. The functions below rely on the same.
std::vector<std::string> SeedDescriptions() {
  return Descriptions(SeedSetting().seedSettingData());
}
std::vector<std::string> AnimalDescriptions() {
  return Descriptions(AnimalSetting().animalSettingDeta());
}
std::vector<std::string> ItemDescriptions() {
  return Descriptions(ItemSetting().itemSettingDeta());
}
std::vector<std::string> PlantDescriptions() {
  return Descriptions(PlantSetting().plantSettingData());
}
std::vector<std::string> ItemNames() {
  return Names(ItemSetting().itemSettingDeta());
}
std::vector<std::string> SeedNames() {
  return Names(SeedSetting().seedSettingData());
}
std::vector<std::string> AnimalNames() {
  return Names(AnimalSetting().animalSettingDeta());
}
std::vector<std::string> PlantNames() {
  return Names(PlantSetting().plantSettingData());
}

TEST_F(TextLines, NoContentTextEndsOnAShortLineWhereItIsShown) {
  // The same texts come up in several rows because each label has its own box and style: a name
  // that fits one may wrap badly in another. Labels aren't discovered, so a new one that shows
  // content needs a row here.
  const ContentLabel shown[] = {
      {"Prefabs/Popup/Popup_DetailSeed", "DescriptionText", SeedDescriptions},
      {"Prefabs/Popup/Popup_DetailAnimal", "DescriptionText", AnimalDescriptions},
      {"Prefabs/Popup/Popup_DetailItem", "DescriptionText", ItemDescriptions},
      {"Prefabs/Popup/Popup_DetailPlant", "DescriptionText", PlantDescriptions},
      {"Prefabs/Popup/Popup_Harvest", "DescriptionText", PlantDescriptions},
      {"Prefabs/Popup/Popup_SelectItem", "DescriptionText", ItemDescriptions},
      {"Prefabs/Popup/Popup_BuyItem", "DescriptionText", ItemDescriptions},
      {"Prefabs/Popup/Popup_BuyItem", "NameText", ItemNames},
      {"Prefabs/Shop/ShopList", "DescriptionText", ItemDescriptions},
      {"Prefabs/Shop/ShopList", "NameText", ItemNames},
      {"Prefabs/Popup/Popup_DetailSeed", "NameText", SeedNames},
      {"Prefabs/Popup/Popup_DetailAnimal", "NameText", AnimalNames},
      {"Prefabs/Popup/Popup_DetailItem", "NameText", ItemNames},
      {"Prefabs/Popup/Popup_DetailPlant", "NameText", PlantNames},
      {"Prefabs/List/SeedList", "NameText", SeedNames},
      {"Prefabs/List/PlantList", "NameText", PlantNames},
      {"Prefabs/List/AnimalList", "NameText", AnimalNames},
      {"Prefabs/List/ItemList", "NameText", ItemNames},
      {"Prefabs/List/PopupSeedList", "NameText", SeedNames},
      {"Prefabs/List/PopupAnimalList", "NameText", AnimalNames},
      {"Prefabs/List/PopupItemList", "NameText", ItemNames},
      {"Prefabs/Popup/Popup_GrowStart", "SeedText", SeedNames},
      {"Prefabs/Popup/Popup_GrowStart", "AnimalText", AnimalNames},
      {"Prefabs/Popup/Popup_GrowStart", "FertilizerText", ItemNames},
      {"Prefabs/Popup/Popup_AdventureStart", "PlaceItemText", ItemNames},
      {"Prefabs/Popup/Popup_AdventureStart", "OptionItemText", ItemNames},
      {"Prefabs/Popup/Popup_AdventureFinish", "SeedText", SeedNames},
  };
  for (const ContentLabel& where : shown) {
    engine::World world;
    world.CreateObject("Popup").AddComponent<PopupController>();
    engine::Loader::Instance made = engine::Loader::Instantiate(world, where.prefab, nullptr);
    ASSERT_NE(made.object, nullptr) << made.error;
    // A renamed label must fail here with its template's name, or its texts would silently go
    // unchecked.
    const engine::GameObject* object = made.object->FindDescendant(where.label);
    ASSERT_NE(object, nullptr) << where.prefab << " " << where.label;
    const auto* label = object->GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr) << where.prefab << " " << where.label;
    // The label lends only its style and box; its own text is not replaced, and the content text
    // is laid out directly.
    for (const std::string& text : where.texts())
      for (const std::string& lines : ShortLastLines(text, *label))
        ADD_FAILURE() << where.prefab << " " << where.label << ": " << lines;
    ForgetGameState();
  }
}

}  // namespace
}  // namespace mirumoa
