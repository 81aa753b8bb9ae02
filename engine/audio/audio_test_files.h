#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/device/asset_path.h"

namespace engine::testing {

// A throw-away asset folder holding small WAV files, made the asset root while it lives. Tests run
// side by side in separate processes whose objects may sit at the same address (the sanitizers
// lay memory out alike), so the folder is named after the process too.
class TempSoundFolder {
 public:
  TempSoundFolder()
      : root_(std::filesystem::temp_directory_path() /
              ("mirumoa_audio_" + std::to_string(getpid()) + "_" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
        previous_(AssetRoot()) {
    std::filesystem::create_directories(root_);
    SetAssetRoot(root_);
  }
  ~TempSoundFolder() {
    SetAssetRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  TempSoundFolder(const TempSoundFolder&) = delete;
  TempSoundFolder& operator=(const TempSoundFolder&) = delete;

  // A 16-bit PCM tone of `frames` frames at `rate`. `claimedFrames` writes a header that promises
  // more (or fewer) frames than the file holds, as a cut-off download would.
  void WriteWav(const std::string& resourcePath, int rate, int channels, int frames,
                int claimedFrames = -1) const {
    const auto file = root_ / (resourcePath + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const uint32_t blockAlign = uint32_t(channels) * 2;
    const uint32_t dataBytes = uint32_t(claimedFrames < 0 ? frames : claimedFrames) * blockAlign;
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(rate));
    Put32(out, uint32_t(rate) * blockAlign);
    Put16(out, uint16_t(blockAlign));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int i = 0; i < frames * channels; ++i) Put16(out, uint16_t((i % 64) * 64));
  }

  void WriteText(const std::string& relativePath, const std::string& text) const {
    std::ofstream(root_ / relativePath) << text;
  }

  // A copy of a real file, such as the built music; false when there is none.
  bool Copy(const std::filesystem::path& from, const std::string& relativePath) const {
    std::error_code error;
    std::filesystem::create_directories((root_ / relativePath).parent_path(), error);
    return std::filesystem::copy_file(from, root_ / relativePath, error);
  }

 private:
  static void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
  }
  static void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
  }

  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace engine::testing
