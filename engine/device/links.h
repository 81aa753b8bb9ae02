#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Opens outside pages in the device's browser or store.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the link was refused or could not be opened.
  virtual bool Open(const std::string& url) = 0;
};

// The desktop's browser, through SDL. Only web links are opened: a link is configuration, and
// anything else (a file, a program) is not something the game should start.
class BrowserLinkOpener : public LinkOpener {
 public:
  bool Open(const std::string& url) override;
};

// The longest link opened, in bytes.
constexpr size_t kLongestWebLink = 8192;
// Why url is not opened, or no value for an http or https link (the scheme in any case) of at
// most kLongestWebLink bytes without spaces or control characters.
std::optional<std::string> WebLinkProblem(const std::string& url);
bool IsWebLink(const std::string& url);

// Opens nothing and remembers every link asked for: headless runs and tests.
class RecordingLinkOpener : public LinkOpener {
 public:
  // A link the browser would refuse is logged as the browser's opener logs it.
  bool Open(const std::string& url) override;
  std::vector<std::string> opened;
};

}  // namespace engine
