/*
 * Turns resource paths into files or folders below one process-wide root, which is "assets" in the
 * working directory until it is set. Both lookups check the path's form first and the disk second,
 * and a refused path gives the same empty answer as a missing one.
 */
#include "engine/device/asset_path.h"

#include <string>

namespace engine {
namespace {

std::filesystem::path& Root() {
  // Made on first use, so it is ready even for a caller that runs during static initialisation.
  static std::filesystem::path root = "assets";
  return root;
}

}  // namespace

void SetAssetRoot(std::filesystem::path root) {
  Root() = std::move(root);
}
const std::filesystem::path& AssetRoot() {
  return Root();
}

namespace {

// Resource paths come from data files; one that climbs out of the asset folder is not ours.
std::optional<std::filesystem::path> Inside(std::string_view resourcePath) {
  const std::filesystem::path relative{std::string(resourcePath)};
  if (relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative) {
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // below the root.
    if (part == "..") return std::nullopt;
  }
  return relative;
}

}  // namespace

std::optional<std::filesystem::path> ResolveAssetFolder(std::string_view resourcePath) {
  std::optional<std::filesystem::path> relative = Inside(resourcePath);
  if (!relative) return std::nullopt;
  std::error_code error;
  std::filesystem::path folder = Root() / *relative;
  // With an error argument, a failed query answers false instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> ResolveAsset(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) {
  std::optional<std::filesystem::path> inside = Inside(resourcePath);
  if (!inside) return std::nullopt;
  const std::filesystem::path& relative = *inside;
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = Root() / relative;
    // Adds the text without a separator and keeps dots already in the name: "tap.v2" with ".wav"
    // becomes "tap.v2.wav".
    candidate += std::string(ext);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
