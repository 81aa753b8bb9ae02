// Renders the game's sounds into a "Sounds" folder: SE/tap.wav, SE/buyItem.wav, SE/harvest.wav
// and BGM/game.wav. Usage: mirumoa_synth SOUNDS_DIR
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/synth/effects.h"
#include "tools/synth/night_garden.h"
#include "tools/synth/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOUNDS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  struct Output {
    const char* file;
    std::function<synth::StereoBuffer()> render;
  };
  // Position matters: seeds are handed out in table order, 1 for the tap up to 4 for the music, so
  // an entry inserted earlier shifts the seed of those after it.
  const Output outputs[] = {{"SE/tap.wav", synth::RenderTap},
                            {"SE/buyItem.wav", synth::RenderBuyItem},
                            {"SE/harvest.wav", synth::RenderHarvest},
                            {"BGM/game.wav", synth::RenderNightGarden}};
  // Failures arrive two ways: the writer returns a message, while a slip in the score throws from
  // inside a renderer. Both end with status 1, and files written before that stay on disk.
  try {
    uint64_t seed = 1;
    for (const Output& output : outputs) {
      const std::string error = synth::WriteWav16(dir / output.file, output.render(), seed++);
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mirumoa_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
