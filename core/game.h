#pragma once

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

// Every component type the game's scenes and templates name.
void RegisterGameComponents();

// Starts the game in a fresh world: from the boot scene, as the app does when it launches.
void StartGame(engine::World& world);

// Why the game cannot start from its assets (the boot scene will not load), or nothing. The
// world is left as it was.
std::optional<std::string> StartProblem(engine::World& world);

// What Esc and a phone's back key tap: the topmost shown close button (a popup's, a view's, a
// list's), or else the screen's back button.
std::vector<std::string> BackButtons();

// Puts the class-wide state of the game back as a new process finds it.
void ForgetGameState();

// The automation driver's commands that know the game: popup, state, record, sprite.
void RegisterGameCommands(engine::driver::CommandTable& table);

}  // namespace mirumoa
