#pragma once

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

bool IsWebLink(const std::string& url);

// Opens nothing and remembers every link asked for: headless runs and tests.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return IsWebLink(url);
  }
  std::vector<std::string> opened;
};

}  // namespace engine
