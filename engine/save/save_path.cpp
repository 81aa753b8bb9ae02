#include "engine/save/save_path.h"

#include "engine/device/log.h"
#include "engine/device/xdg_folders.h"
#include "engine/save/move_aside.h"

namespace engine {

std::filesystem::path DefaultSavePath() {
  const std::filesystem::path folder = XdgFolder("XDG_DATA_HOME", ".local/share") / "mirumoa";
  std::string error;
  // The game's own folder is made private even when an earlier version left it open to all.
  if (!MakePrivateFolders(folder, error) || !KeepPrivate(folder, error))
    LogWarning("save: " + error);
  return folder / "save.db";
}

}  // namespace engine

namespace engine {

std::string ProgressNotSavedNotice(const std::string& why) {
  return "セーブデータに書き込めないため、このままでは進み具合が保存されません。\n\n"
         "Your progress will not be saved: " +
         why + ".";
}

}  // namespace engine
