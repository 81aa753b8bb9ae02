#pragma once

#include "core/save_keys.h"

namespace mirumoa {

class AdController;

// The purchase step the shop's fertilizer and the bird's offer share: a rewarded video instead
// of coins. Refused until the tutorial is over (false: no sound, nothing asked); otherwise the
// tap sounds and the ad controller, if the scene has one, is asked for the video, with the
// follow-up that pays the reward once it has played (the shop's or the bird's). Then true, and the
// popup that offered it closes.
bool BuyWithVideo(AdController* ads, MovieAction followUp);

}  // namespace mirumoa
