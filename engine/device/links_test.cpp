/*
 * Runs a table of links through RecordingLinkOpener and compares both its answer and the log lines
 * it leaves, so that each refusal is tied to its reason.
 */
#include "engine/device/links.h"

#include <gtest/gtest.h>

#include "engine/device/log.h"

namespace engine {
namespace {

TEST(WebLinks, OnlyWebLinksOfAReasonableLengthAreOpenedAndEveryRefusalIsLogged) {
  // The address before the padding is 24 bytes, so the fourth link is exactly kLongestWebLink
  // (8192) bytes and still opens.
  const struct {
    std::string url;
    bool opened;
    const char* logged;
  } cases[] = {
      {"https://mirumoa.example/privacy/ja", true, nullptr},
      {"HTTPS://mirumoa.example/social", true, nullptr},
      {"Http://mirumoa.example/", true, nullptr},
      {"https://mirumoa.example/" + std::string(kLongestWebLink - 24, 'a'), true, nullptr},
      {"https://mirumoa.example/" + std::string(200 * 1024, 'a'), false, "too long to open"},
      {"file:///etc/passwd", false, "not a web link"},
      {"httpsx://mirumoa.example/", false, "not a web link"},
      {"https://mirumoa.example/a b", false, "space or a control character"},
      {"https:/", false, "not a web link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url.substr(0, 40));
    RecordingLinkOpener links;
    // The log buffer is shared by the whole process: lines left by earlier code would be taken for
    // this link's.
    TakeLogLines();
    EXPECT_EQ(links.Open(c.url), c.opened);
    const std::vector<std::string> lines = TakeLogLines();
    if (c.logged == nullptr) {
      EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
  }
}

}  // namespace
}  // namespace engine
