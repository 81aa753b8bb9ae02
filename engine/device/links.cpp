#include "engine/device/links.h"

#include <SDL.h>

#include <string_view>

#include "engine/device/log.h"

namespace engine {

namespace {

bool StartsWithScheme(const std::string& url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  // A scheme is case-insensitive: HTTPS:// is as much a web link as https://.
  for (size_t i = 0; i < scheme.size(); ++i) {
    const char c = url[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WebLinkProblem(const std::string& url) {
  // Far beyond any page's address, and beyond what a browser's command line takes: such a link
  // would be handed over and silently never open.
  if (url.size() > kLongestWebLink)
    return "a link of " + std::to_string(url.size()) + " bytes is too long to open";
  if (!StartsWithScheme(url, "https://") && !StartsWithScheme(url, "http://"))
    return "not a web link, not opened: " + url;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return "a link with a space or a control character, not opened";
  return std::nullopt;
}

bool IsWebLink(const std::string& url) {
  return !WebLinkProblem(url);
}

bool RecordingLinkOpener::Open(const std::string& url) {
  opened.push_back(url);
  if (std::optional<std::string> problem = WebLinkProblem(url)) {
    LogWarning(*problem);
    return false;
  }
  return true;
}

bool BrowserLinkOpener::Open(const std::string& url) {
  if (std::optional<std::string> problem = WebLinkProblem(url)) {
    LogWarning(*problem);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
