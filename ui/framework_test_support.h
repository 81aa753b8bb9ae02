/*
 * Gives each test a world whose assets come from its own temporary folder, which is created in
 * SetUp and deleted in TearDown. Tests fill the folder through Write or MakeOverlay, load from it,
 * and touch the screen through the tap helper.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/user_data.h"
#include "engine/app/engine_components.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/input/input_system.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"
#include "ui/black_out_controller.h"
#include "ui/framework_components.h"
#include "ui/object_controller.h"

namespace mirumoa::testing {

// One step at 60 frames a second, so 30 frames make 0.5 s.
inline constexpr double kFrame = 1.0 / 60;

// The test world over a temporary asset folder, for data files a test writes itself.
class FrameworkTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("ui_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine::SetAssetRoot(dir_);
    // Files and sprites remembered from an earlier test's folder must not answer for this one.
    engine::Loader::ForgetFiles();
    engine::SpriteLibrary::Forget();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    TestWorld::TearDown();
  }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir_ / relative).parent_path());
    std::ofstream(dir_ / relative) << text;
  }
  // The fade overlay as the game ships it, made and kept as at start-up.
  void MakeOverlay() {
    std::filesystem::create_directories(dir_ / "Prefabs");
    // Call this once per test: copy_file throws when the target already exists.
    std::filesystem::copy_file(MIRUMOA_SOURCE_DIR "/assets/Prefabs/BlackOut.json",
                               dir_ / "Prefabs/BlackOut.json");
    engine::Loader::Instance overlay =
        engine::Loader::Instantiate(world_, "Prefabs/BlackOut", nullptr);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(overlay.object, nullptr) << overlay.error;
    overlay.object->DontDestroyOnLoad();
  }
  // A root canvas filling the screen, as every screen has.
  engine::GameObject& MakeCanvas(const std::string& name) {
    engine::GameObject& canvas = world_.CreateObject(name);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
  }
  void TapCentre() {
    // Down and up come with no frame between them, so a tap takes no simulated time.
    input_.PointerDown(0, {360, 640});
    input_.PointerUp(0, {360, 640});
  }

  std::filesystem::path dir_;
};

}  // namespace mirumoa::testing
