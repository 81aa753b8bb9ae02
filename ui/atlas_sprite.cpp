#include "ui/atlas_sprite.h"

#include "engine/device/log.h"

namespace mirumoa {

AtlasSprite::AtlasSprite(const std::string& path) {
  LoadSprite(path);
}

void AtlasSprite::LoadSprite(const std::string& path) {
  // The library already names each sprite by its file name without the extension.
  for (auto& [name, sprite] : engine::SpriteLibrary::LoadFolder(path)) spriteDic[name] = sprite;
}

engine::SpritePtr AtlasSprite::GetSprite(const std::string& imgName) const {
  auto it = spriteDic.find(imgName);
  if (it != spriteDic.end()) return it->second;
  engine::Log("以下のspriteが見つかりません: " + imgName);
  return nullptr;
}

}  // namespace mirumoa
