#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

// The pictures' textures a renderer keeps, within a budget of bytes. A walk through the screens
// would otherwise keep every screen's pictures for good; past the budget, the ones drawn least
// recently go (never one drawn in the frame being drawn), and a screen opened again decodes
// them again. The screens the player goes back and forth between fit in it together.
class TextureBudget {
 public:
  explicit TextureBudget(size_t bytes) : budget_(bytes) {}

  // A texture made in frame `frame` of `bytes`; the textures to destroy to make room for it.
  std::vector<SDL_Texture*> Add(SDL_Texture* texture, size_t bytes, uint64_t frame);
  // The texture is drawn in `frame`.
  void Touch(SDL_Texture* texture, uint64_t frame);
  // The texture was destroyed for another reason.
  void Forget(SDL_Texture* texture);
  void Clear();
  // Whether the textures let go since the last answer should now have their memory returned (see
  // ReturnFreedMemory): at the first frame that makes no texture, so that the frame opening a
  // screen does not pay for it.
  bool MemoryToReturn(uint64_t frame);

  size_t Bytes() const { return bytes_; }

 private:
  struct Kept {
    size_t bytes;
    uint64_t lastDrawn;
  };
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t lastAdded_ = 0;
  bool memoryToReturn_ = false;
  std::map<SDL_Texture*, Kept> kept_;
};

// Gives the memory of the textures just destroyed back to the system: freed in the middle of the
// heap, it would stay with the program however little it held afterwards.
void ReturnFreedMemory();

}  // namespace engine
