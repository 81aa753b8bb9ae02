#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace mirumoa {

// What the garden's real-time countdowns share: the device's local time now, the seconds since a
// stored start, and the time-left text the garden and the popups show.

engine::DateTime LocalNow();
double SecondsSince(engine::DateTime start);

// "{hours:00}時間{minutes:00}分" of `restSeconds` + 60 s, hours counting whole days as 24 each:
// a growth with 14 min 30 s left reads 00時間15分, one with a day left 24時間01分.
std::string RestTimeLabel(double restSeconds);

// A video on a growth with at most this much left completes it rather than shortening it: the
// grow place's timer and the reminder it leaves agree on it.
constexpr int kVideoCompletesGrowthAtSeconds = 3605;

}  // namespace mirumoa
