#pragma once

// The page around the game in a browser: what the page asked for (?drive), the save folder it
// keeps in IndexedDB, and messages to the player. Its JavaScript half is app/web/pre.js, which
// mounts the save folder and reads the kept copy into it before main runs.

#include <filesystem>
#include <string>

namespace engine::web {

// The page was opened with ?drive: the driver's fake clock and devices, and no player's save.
bool DriveMode();

// The device language the page's address names (?lang=Japanese, for tests), or empty: the
// browser's own then.
std::string PageLanguage();

// The player's save, inside the folder the page keeps in IndexedDB.
std::filesystem::path SaveFile();

// The save folder is written back to IndexedDB when its files changed since the last time; the
// write runs in the background, and SaveInFlight is true until IndexedDB has it.
void KeepSave();
bool SaveInFlight();

// The canvas's size on the page, in CSS pixels.
struct PageSize {
  int width = 0, height = 0;
};
PageSize CanvasSize();

// Tells the page the first frame with something in it was shown: the page then registers its
// service worker, whose copy of the files must not compete with the game's own download, and
// benchmarks read the time (Module.mirumoaPage.firstFrameAt, milliseconds from the navigation).
void FirstFrameShown();

// Tells the page the driver answers now (window.mirumoa.drive resolves its waiting calls).
void DriverReady();

// A message over the page, for a game that cannot start or a save that cannot be kept.
void ShowProblem(const std::string& message);

}  // namespace engine::web
