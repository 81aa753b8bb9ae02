/*
 * Offers a rewarded video in place of coins; true means accepted, even without an AdController to
 * ask.
 */
#include "shop/video_purchase.h"

#include "core/user_data.h"
#include "services/ad_controller.h"
#include "ui/popup_base.h"

namespace mirumoa {

bool BuyWithVideo(AdController* ads, MovieAction followUp) {
  if (!UserData::GetFlag(key::kTutorialEnd)) return false;
  PopupBase::PlayTap();
  if (ads) ads->ShowMovieAdFor(followUp);
  return true;
}

}  // namespace mirumoa
