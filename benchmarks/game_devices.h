#pragma once

#include "benchmarks/game_bench_support.h"

namespace mirumoa::bench {

// The game's devices as fakes, headless, over the built assets, for as long as this lives.
using GameDevices = ::bench::Devices;

}  // namespace mirumoa::bench
