#pragma once

// The game, to read first (the engine's guide is at the top of engine/app/application.h).
//
// Layers. A folder includes only the folders below it, and `make lint` fails on a loop:
//   content (the seed, animal, item and plant tables) < core (the save facade UserData and the
//   shared state, the countdowns, links) < ui (the screen and popup framework, pickers, sound) <
//   services (ads, reminders, the clip) < screens (title, tutorial, menu, ending, review) <
//   garden < popups/grow < popups/adventure and shop; collection sits on ui and services; app/,
//   this root, alone knows every folder. When code below must reach code above (the garden calls
//   the tutorial, the tutorial redraws the shop), the lower folder declares a small interface
//   that the upper one implements (ui/purchase_view.h), or they talk through the shared state.
//
// A frame of the game. Every script is a component of a scene object. The screen's controller
// (a LayoutController, ui/layout_controller.h) sets itself up in OnActiveLayout, the frame after
// it is enabled. Popups and the tutorial mostly leave requests in the save or the shared state
// (a place's "GrowStart" or "Hearvest" flag, the tutorial's requests), so that a kill leaves a
// state the next start resumes; the garden's GameManager acts on them in its Update, as it does
// on a rewarded video's follow-up once AdController reports it (services/ad_controller.h).
//
// A scene from data. StartGame loads Scenes/Boot: the Initializer prepares what every scene
// relies on, once per process, and BootManager opens the title. A screen moves on with
// LayoutController::ChangeScene under the fade. The save is read and written only through
// UserData (core/user_data.h) with the typed keys of core/save_keys.h (key::kCoin,
// key::kGrowStart(place)), so a misspelt key does not compile; a text of the save or the data
// (a trip's state, a video's follow-up, a button's place) becomes an enum once, where it is read
// (ParseAdventureState, ParseMovieAction, ParsePlace). Data files name scripts by their class
// names, registered below, and colours by the names of ui/palette.h. The tutorial's steps are
// copies of Prefabs/Tutorial/Step, each saying only how it differs.
//
// Writing a popup. A template assets/Prefabs/Popup/Popup_<Name>.json whose root carries its
// controller and whose window is Prefabs/Parts/PopupWindow (one edit restyles every popup; a
// title is Prefabs/Parts/PopupTitle, which brings the window's moonlit top with it, and a window
// whose parts come and go stacks them with a StackLayout on its "Frame/components", so a hidden
// part leaves no hole), the name added to ui/popup_names.h, and a controller deriving PopupBase
// (ui/popup_base.h, with an example): handlers bound in the constructor with OnClick, the objects
// its buttons touch looked up in OnActiveLayout, so that a template missing one fails as it
// opens. Register it in its folder's Register...Components, and open it through the scene's host
// "Popup": PopupController::OpenPopup(popup::k<Name>).
//
// Adding a screen. A scene file assets/Scenes/<Name>Scene.json (a Canvas root with
// CanvasSizeAjust, and a "Popup" host if it shows popups), its controller deriving
// LayoutController in the folder of its feature (screens/ for one of its own), registered in
// that folder's Register...Components, reached with ChangeScene("<Name>Scene"). Every scene file
// is built by screens/scene_files_test.cpp; a driver script in tests/driver plays its path. A new
// folder gets a CMakeLists.txt with mirumoa_module, an add_subdirectory at the top, and its
// registration called from RegisterGameComponents.
//
// Testing. A test of the game stands on tests/support/test_world.h's TestWorld (the shipped
// scenes on fake devices; a folder's fixture adds its questions) and taps through the touch
// path. A test fails on any error line it did not declare with ExpectLoggedError(part)
// (tests/support/logged_errors.h), since the frame loop logs a script's fault and goes on.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
namespace driver {
class CommandTable;
}
}  // namespace engine

namespace mirumoa {

// Every component type the game's scenes and templates name: the engine's, then each folder's.
void RegisterGameComponents();

// Starts the game in a fresh world: from the boot scene, as the app does when it launches.
void StartGame(engine::World& world);

// Why the game cannot start from its assets (the boot scene will not load), or nothing. The
// world is left as it was.
std::optional<std::string> StartProblem(engine::World& world);

// What Esc and a phone's back key tap: an ad's close button, else the topmost shown close button
// (a popup's, a view's, a list's), or else the screen's back button.
std::vector<std::string> BackButtons();

// Puts the class-wide state of the game back as a new process finds it.
void ForgetGameState();

// The automation driver's commands that know the game: popup, state, record, sprite.
void RegisterGameCommands(engine::driver::CommandTable& table);

}  // namespace mirumoa
