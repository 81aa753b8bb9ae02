#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A base folder of the XDG rules: the variable's value when it is an absolute path, else the
// folder below home (".local/share" for XDG_DATA_HOME, ".config" for XDG_CONFIG_HOME).
std::filesystem::path XdgFolder(const char* variable, const char* belowHome);

// Makes the folders of path that are missing, for their owner alone, as the XDG rules ask.
bool MakePrivateFolders(const std::filesystem::path& path, std::string& error);

}  // namespace engine
