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

// Opens nothing and keeps the links it was asked to open: headless runs and tests. Links that the
// browser would refuse are refused here too, so a run shows what a player's would.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

bool IsWebLink(const std::string& url);

}  // namespace engine
