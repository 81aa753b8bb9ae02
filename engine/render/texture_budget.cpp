/*
 * Counts the bytes of the textures a renderer keeps and picks which ones to give up when a new one
 * would pass the budget. It only forgets them: the caller has to destroy what Add returns.
 * MemoryToReturn then answers true once, in a frame later than the last Add, so that the caller
 * can run ReturnFreedMemory.
 */
#include "engine/render/texture_budget.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

std::vector<SDL_Texture*> TextureBudget::Add(SDL_Texture* texture, size_t bytes, uint64_t frame) {
  std::vector<SDL_Texture*> dropped;
  if (bytes_ + bytes > budget_) {
    std::vector<std::pair<uint64_t, SDL_Texture*>> oldest;
    for (const auto& [kept, entry] : kept_)
      if (entry.lastDrawn < frame) oldest.emplace_back(entry.lastDrawn, kept);
    std::sort(oldest.begin(), oldest.end());
    for (const auto& [lastDrawn, kept] : oldest) {
      // With a budget of 100 and two textures of 40 held, adding 40 drops one and stops, at 80 in
      // all.
      if (bytes_ + bytes <= budget_) break;
      bytes_ -= kept_[kept].bytes;
      kept_.erase(kept);
      dropped.push_back(kept);
    }
  }
  kept_[texture] = {bytes, frame};
  bytes_ += bytes;
  lastAdded_ = frame;
  if (!dropped.empty()) memoryToReturn_ = true;
  return dropped;
}

void TextureBudget::Touch(SDL_Texture* texture, uint64_t frame) {
  if (auto it = kept_.find(texture); it != kept_.end()) it->second.lastDrawn = frame;
}

void TextureBudget::Forget(SDL_Texture* texture) {
  if (auto it = kept_.find(texture); it != kept_.end()) {
    bytes_ -= it->second.bytes;
    kept_.erase(it);
  }
}

bool TextureBudget::MemoryToReturn(uint64_t frame) {
  if (!memoryToReturn_ || frame <= lastAdded_) return false;
  memoryToReturn_ = false;
  return true;
}

void TextureBudget::Clear() {
  kept_.clear();
  bytes_ = 0;
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
