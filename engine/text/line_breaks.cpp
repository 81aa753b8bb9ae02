#include "engine/text/line_breaks.h"

#include <linebreak.h>

#include <mutex>
#include <string>

#include "engine/text/kinsoku.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

void InitLineBreakTables() {
  // Without its index tables the library searches every CJK character's class linearly.
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
}

}  // namespace

std::vector<BreakAfter> FindBreaks(std::u32string_view paragraph) {
  InitLineBreakTables();
  std::vector<BreakAfter> breaks(paragraph.size(), BreakAfter::kNever);
  if (paragraph.empty()) return breaks;

  const std::string utf8 = EncodeUtf8(paragraph);
  std::string brks(utf8.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), "ja", brks.data());

  std::size_t byteEnd = 0;
  std::string encoded;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    encoded.clear();
    AppendUtf8(paragraph[i], encoded);
    byteEnd += encoded.size();
    // The library marks the gap after a character on that character's last byte.
    const char status = brks[byteEnd - 1];
    if (status == LINEBREAK_MUSTBREAK) {
      breaks[i] = BreakAfter::kMandatory;
    } else if (status == LINEBREAK_ALLOWBREAK) {
      const bool last = i + 1 == paragraph.size();
      const bool forbidden =
          MayNotEndLine(paragraph[i]) || (!last && MayNotStartLine(paragraph[i + 1]));
      breaks[i] = forbidden ? BreakAfter::kNever : BreakAfter::kAllowed;
    }
  }
  return breaks;
}

}  // namespace engine
