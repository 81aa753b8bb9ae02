/*
 * Puts two text commands for the house ads into the driver's command table: one changes what the
 * next rewarded video does, the other reads the current display state. Both handlers hold a
 * reference to the HouseAds object, which must therefore outlive their use.
 */
#include "engine/ads/house_ad_commands.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

void RegisterHouseAdCommands(driver::CommandTable& table, HouseAds& ads) {
  table.Add("ad", [&ads](const driver::Arguments& a) {
    using Next = HouseAds::NextVideo;
    static constexpr std::pair<const char*, Next> kNext[] = {{"reward", Next::kReward},
                                                             {"no-fill", Next::kNoFill},
                                                             {"fail", Next::kFail},
                                                             {"close", Next::kClose}};
    if (a.size() == 2 && a[0] == "next") {
      for (auto [word, next] : kNext) {
        if (a[1] != word) continue;
        ads.SetNextVideo(next);
        return driver::Reply::Ok();
      }
    }
    // A wrong number of arguments, another first word and an unknown outcome all end here, with
    // nothing changed.
    return driver::Reply::Error("usage: ad next reward|no-fill|fail|close");
  });
  table.Add("ads", [&ads](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: ads");
    const HouseAds::Showing s = ads.OnScreen();
    // ordered_json keeps the keys in the order written, where plain json would sort them.
    nlohmann::ordered_json shown = {{"bottom", s.bottom},
                                    {"rectangle", s.rectangle},
                                    {"company", s.company},
                                    {"video", s.video},
                                    {"fullscreen", s.fullScreenShown}};
    return driver::Reply::Ok(shown.dump());
  });
}

}  // namespace engine
