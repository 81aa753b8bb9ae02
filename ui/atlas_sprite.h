#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"

namespace mirumoa {

// Every sprite under one resource path, by name. Each user builds its own; the pictures
// themselves are shared by the sprite library.
class AtlasSprite {
 public:
  explicit AtlasSprite(const std::string& path);

  void LoadSprite(const std::string& path);
  // The sprite, or nothing (logged) when the atlas has none of that name.
  engine::SpritePtr GetSprite(const std::string& imgName) const;

  std::map<std::string, engine::SpritePtr> spriteDic;
};

}  // namespace mirumoa
