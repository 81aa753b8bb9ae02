/*
 * Lets only http and https links through to SDL, and logs each one refused or failed.
 */
#include "engine/device/links.h"

#include <SDL.h>

#include "engine/device/log.h"

namespace engine {

bool IsWebLink(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

bool BrowserLinkOpener::Open(const std::string& url) {
  if (!IsWebLink(url)) {
    LogWarning("not a web link, not opened: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
