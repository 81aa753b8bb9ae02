/*
 * Connects a FakeClock to the driver's command table, so a script can read, set and advance the
 * time by text commands. Bad arguments are answered with an error reply.
 */
#include "engine/time/clock_commands.h"

#include <charconv>
#include <cmath>

#include "engine/text/quote.h"

namespace engine {
namespace {

std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts "inf" and "nan" and stops quietly at trailing characters, so both cases are
  // refused here; "3s" fails because stop is not at the end.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// The handlers hold the clock by reference, so it must outlive their use in the table.
void RegisterClockCommands(driver::CommandTable& table, FakeClock& clock) {
  table.Add("clock", [&clock](const driver::Arguments& args) {
    if (args.empty()) return driver::Reply::Ok(FormatZonedTime(clock.Reading()));
    if (args.size() != 1) return driver::Reply::Error("usage: clock [YYYY-MM-DDTHH:MM:SS+HH:MM]");
    std::string error;
    if (!clock.Set(args[0], &error)) return driver::Reply::Error("clock: " + error);
    return driver::Reply::Ok();
  });
  table.Add("advance", [&clock](const driver::Arguments& args) {
    if (args.size() != 1) return driver::Reply::Error("usage: advance SECONDS");
    const std::optional<double> seconds = ParseSeconds(args[0]);
    if (!seconds)
      return driver::Reply::Error("advance: not a number of seconds: " + Quote(args[0]));
    if (!clock.Advance(*seconds)) {
      return driver::Reply::Error("advance: the clock would leave the years 1 to 9999");
    }
    return driver::Reply::Ok();
  });
}

}  // namespace engine
