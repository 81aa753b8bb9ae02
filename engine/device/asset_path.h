#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder the built assets live in (pictures, sounds, scenes, templates). The app sets it from
// its own location or --assets; tests set it to the build's asset folder.
void SetAssetRoot(std::filesystem::path root);
const std::filesystem::path& AssetRoot();

// A resource path such as "Sounds/BGM/game" or "Prefabs/BlackOut" names a file below the root
// without its extension; the first of `extensions` (".wav", ".json", ...) that exists is it.
std::optional<std::filesystem::path> ResolveAsset(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions);

// A folder below the root named by a resource path ("Images/ObjectTexture"), if there is one.
std::optional<std::filesystem::path> ResolveAssetFolder(std::string_view resourcePath);

}  // namespace engine
