/*
 * Simulates two ad networks and draws their ads through one layer object in the scene. Calls from
 * the game change the state in HouseAds at once, but what the handlers should hear is queued by
 * Post. The layer's Update drives everything: Advance delivers the queue and moves the video's
 * time on, then Sync copies the resulting state onto the layer's parts. The layer belongs to a
 * world and can die before the service, so each side clears its pointer to the other when it goes.
 */
#include "engine/ads/house_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// The ad objects handed to the game: thin handles on the service's state, which forget their
// state when dropped.

class HouseAds::Banner : public BannerView {
 public:
  Banner(HouseAds& ads, int id) : ads_(ads), id_(id) {}
  // Also drops this ad's queued reports. The load report captures this handle, so it must not stay
  // queued once the handle is gone. The handle in turn must not outlive the service it refers to.
  ~Banner() override { ads_.Forget(id_); }
  void LoadAd(const AdRequest&) override {
    ads_.Post(id_, [this] {
      BannerState& state = ads_.banners_.at(id_);
      state.loaded = true;
      if (state.handlers.loaded) state.handlers.loaded();
    });
  }
  void Show() override {
    // Only marks the wish to show; OnScreen counts the banner once it is loaded as well, so Show
    // and LoadAd may come in either order.
    ads_.banners_.at(id_).shown = true;
    ads_.EnsureLayer();
  }
  void Hide() override { ads_.banners_.at(id_).shown = false; }

 private:
  HouseAds& ads_;
  int id_;
};

class HouseAds::Video : public RewardedAd {
 public:
  Video(HouseAds& ads, int id) : ads_(ads), id_(id) {}
  ~Video() override { ads_.Forget(id_); }
  void LoadAd(const AdRequest&) override { ads_.LoadVideo(id_); }
  bool IsLoaded() const override { return ads_.videos_.at(id_).loaded; }
  void Show() override { ads_.ShowVideo(id_); }

 private:
  HouseAds& ads_;
  int id_;
};

// ---------------------------------------------------------------------------------------------

HouseAds::~HouseAds() {
  // The layer may live on in its world; without this its next Update or OnDestroy would call into
  // a destroyed service.
  if (layer_) layer_->Attach(nullptr);
}

void HouseAds::EnsureLayer() {
  // A failure is remembered too, so a missing template is not instantiated and logged again on
  // each later call.
  if (layer_ || layerFailed_) return;
  World& world = World::Current();
  Loader::Instance layer = Loader::Instantiate(world, kLayerTemplate, nullptr);
  HouseAdLayer* component = layer.object ? layer.object->GetComponent<HouseAdLayer>() : nullptr;
  if (!component) {
    // Without its pictures the house network still reports; it only shows nothing.
    LogError("house ads: " +
             (layer.object ? kLayerTemplate + std::string(" has no HouseAdLayer") : layer.error));
    if (layer.object) layer.object->Destroy();
    layerFailed_ = true;
    return;
  }
  // Keeps the layer, and with it the delivery of reports, going across scene changes.
  layer.object->DontDestroyOnLoad();
  layer_ = component;
  layer_->Attach(this);
}

void HouseAds::LayerGone(HouseAdLayer* layer) {
  // A layer that is no longer the current one must not wipe the state kept for its successor.
  if (layer != layer_) return;
  // The world it lived in is gone: what was on screen and what was about to be told goes too.
  layer_ = nullptr;
  layerFailed_ = false;
  video_.reset();
  fullScreen_ = false;
  reports_.clear();
  // The reports that would have ended these loads were just cleared. Left at true, the flag would
  // make LoadVideo ignore each later request for that video.
  for (auto& [id, state] : videos_) state.loading = false;
}

void HouseAds::Post(int from, std::function<void()> deliver) {
  // Reports are delivered from the layer's Update, so there has to be a layer before anything is
  // worth queueing.
  EnsureLayer();
  reports_.push_back({from, std::move(deliver)});
}

// Banners and videos draw their ids from one counter, so an id matches in at most one of the maps.
// The counter starts at 1, which leaves reports from 0 untouched here.
void HouseAds::Forget(int id) {
  banners_.erase(id);
  videos_.erase(id);
  std::erase_if(reports_, [id](const Report& r) { return r.from == id; });
}

void HouseAds::Initialize(const std::string&, std::function<void(bool)> done) {
  if (done) Post(0, [done] { done(true); });
}

std::unique_ptr<BannerView> HouseAds::CreateBanner(const std::string&, BannerSize size, AdPosition,
                                                   BannerHandlers handlers) {
  const int id = nextId_++;
  banners_[id] = {size, std::move(handlers)};
  return std::make_unique<Banner>(*this, id);
}

std::unique_ptr<RewardedAd> HouseAds::CreateRewardedAd(const std::string&,
                                                       RewardedAdHandlers handlers) {
  const int id = nextId_++;
  videos_[id] = {std::move(handlers)};
  return std::make_unique<Video>(*this, id);
}

void HouseAds::LoadVideo(int id) {
  VideoState& state = videos_.at(id);
  // Repeated requests collapse into one load and one loaded report.
  if (state.loading || state.loaded) return;
  state.loading = true;
  Post(id, [this, id] {
    // Looked up again by id, because delivery comes a frame later. The entry still exists then:
    // Forget removes a video's queued reports along with its state.
    VideoState& loading = videos_.at(id);
    loading.loading = false;
    loading.loaded = true;
    if (loading.handlers.loaded) loading.handlers.loaded();
  });
}

void HouseAds::ShowVideo(int id) {
  VideoState& state = videos_.at(id);
  // Copied because the reports below are posted from 0 and must still reach the handlers after
  // Forget has erased this state.
  RewardedAdHandlers handlers = state.handlers;
  const NextVideo kind = next_;
  // The choice is used up by this call whether or not the video gets to play, so the next one is
  // back to the default.
  next_ = NextVideo::kReward;
  if (!state.loaded || kind == NextVideo::kFail || video_) {
    const std::string error = !state.loaded ? "no video loaded"
                              : video_      ? "a video is on screen"
                                            : "the video could not be shown";
    Post(0, [handlers, error] {
      if (handlers.failedToShow) handlers.failedToShow(error);
    });
    return;
  }
  // A video plays once; this one reports on to its handlers even if its object is dropped.
  state.loaded = false;
  video_ = OnScreenVideo{handlers, kind};
  Post(0, [handlers] {
    if (handlers.opening) handlers.opening();
  });
}

void HouseAds::SetNextVideo(NextVideo next) {
  // No-fill acts at once on the videos that exist now and is never stored as the next outcome.
  if (next == NextVideo::kNoFill) {
    // Whatever was loaded or loading is gone; loads asked for from now on fill again.
    for (auto& [id, state] : videos_) state.loaded = state.loading = false;
    // Removes the pending load reports, which would otherwise mark their videos loaded after all.
    // Reports from banners and from 0 stay, since those ids are not in videos_.
    std::erase_if(reports_, [this](const Report& r) { return videos_.count(r.from) != 0; });
    next_ = NextVideo::kReward;
    return;
  }
  next_ = next;
}

void HouseAds::CloseVideo() {
  if (!video_) return;
  // Taken out before the reset destroys them. The closed report queues behind a reward that is
  // still waiting, so the handlers hear the two in that order.
  RewardedAdHandlers handlers = video_->handlers;
  video_.reset();
  Post(0, [handlers] {
    if (handlers.closed) handlers.closed();
  });
}

void HouseAds::Advance(double realSeconds) {
  // Only what was reported before this frame: a handler's own calls report on the next one.
  for (size_t n = reports_.size(); n > 0 && !reports_.empty(); --n) {
    // Taken off the queue before it runs, because the handler may itself post or erase reports.
    Report report = std::move(reports_.front());
    reports_.pop_front();
    report.deliver();
  }
  if (!video_) return;
  video_->seconds += realSeconds;
  // The video stays on screen after its end, so the rewarded flag is what keeps the reward to one
  // report. A kClose video runs on without ever getting here.
  if (video_->kind == NextVideo::kReward && !video_->rewarded && video_->seconds >= kVideoSeconds) {
    video_->rewarded = true;
    RewardedAdHandlers handlers = video_->handlers;
    Post(0, [handlers] {
      if (handlers.earnedReward) handlers.earnedReward({"reward", 1});
    });
  }
}

std::optional<double> HouseAds::VideoProgress() const {
  if (!video_) return std::nullopt;
  // At 2.5 of 5 seconds this is 0.5; a video left open for 12 seconds stays at 1.
  return std::clamp(video_->seconds / kVideoSeconds, 0.0, 1.0);
}

// ---------------------------------------------------------------------------------------------
// The second network

void HouseAds::RegisterSpot(const std::string&, const std::string&, const std::string& spotId) {
  // emplace leaves an existing entry alone, so registering a started spot again does not stop it.
  spots_.emplace(spotId, false);
}

void HouseAds::StartSpot(const std::string& spotId) {
  if (auto it = spots_.find(spotId); it != spots_.end()) it->second = true;
}

int HouseAds::ShowBannerSpot(const std::string& spotId, bool) {
  if (!spots_.count(spotId)) {
    LogWarning("house ads: banner spot " + spotId + " was never registered");
    // View ids start at 1, so 0 never names a view and SetBannerViewVisible ignores it.
    return 0;
  }
  const int view = nextViewId_++;
  bannerViews_[view] = true;
  EnsureLayer();
  return view;
}

void HouseAds::SetBannerViewVisible(int viewId, bool visible) {
  if (auto it = bannerViews_.find(viewId); it != bannerViews_.end()) it->second = visible;
}

void HouseAds::ShowFullScreenSpot(const std::string& spotId) {
  auto it = spots_.find(spotId);
  // Unlike a banner spot, which needs only to be registered, a full-screen spot must also have
  // been started.
  if (it == spots_.end() || !it->second) {
    LogWarning("house ads: full-screen spot " + spotId + " is not started");
    return;
  }
  fullScreen_ = true;
  ++fullScreenShown_;
  EnsureLayer();
}

void HouseAds::CloseFullScreen() {
  fullScreen_ = false;
}

void HouseAds::SetObserver(const std::string& objectName,
                           std::function<void(const std::string&)> spotReady) {
  // Our network never finds a spot ready on its own, so the observer is only kept.
  observerName_ = objectName;
  observer_ = objectName.empty() ? nullptr : std::move(spotReady);
}

HouseAds::Showing HouseAds::OnScreen() const {
  Showing s;
  // One visible banner of a kind is enough to turn its part on; hiding one leaves the part up
  // while another of that kind still shows.
  for (const auto& [id, banner] : banners_) {
    if (!banner.loaded || !banner.shown) continue;
    (banner.size == BannerSize::kMediumRectangle ? s.rectangle : s.bottom) = true;
  }
  for (const auto& [view, visible] : bannerViews_) s.company |= visible;
  s.video = video_.has_value();
  s.fullScreen = fullScreen_;
  s.fullScreenShown = fullScreenShown_;
  return s;
}

// ---------------------------------------------------------------------------------------------
// The layer

HouseAdLayer::HouseAdLayer() {
  AddHandler("OnClickAdVideoClose", [this](const std::string&) {
    if (ads_) ads_->CloseVideo();
    // Hides the part within the tap itself instead of on the next Update.
    Sync();
  });
  AddHandler("OnClickAdFullScreenClose", [this](const std::string&) {
    if (ads_) ads_->CloseFullScreen();
    Sync();
  });
}

void HouseAdLayer::OnDestroy() {
  if (ads_) ads_->LayerGone(this);
  ads_ = nullptr;
}

void HouseAdLayer::Update() {
  if (!ads_) return;
  // Unscaled time lets the video play on while the game's time scale is slowed or zero. Sync comes
  // after, so changes made by handlers show in the same frame.
  ads_->Advance(gameObject().world().UnscaledDeltaTime());
  Sync();
}

// Finds a part by a depth-first search from the layer and caches the result, null included, so a
// missing part is searched for and logged once. The cached pointers rely on the template's objects
// living as long as the layer.
GameObject* HouseAdLayer::Part(const char* name) {
  auto it = parts_.find(name);
  if (it != parts_.end()) return it->second;
  std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
    for (const auto& child : o.Children()) {
      if (child->Name() == name) return child.get();
      if (GameObject* deeper = search(*child)) return deeper;
    }
    return nullptr;
  };
  GameObject* found = search(gameObject());
  if (!found) LogError(std::string("house ads: the layer has no ") + name);
  return parts_[name] = found;
}

void HouseAdLayer::Sync() {
  if (!ads_) return;
  const HouseAds::Showing s = ads_->OnScreen();
  auto show = [this](const char* name, bool shown) {
    if (GameObject* part = Part(name); part && part->ActiveSelf() != shown) part->SetActive(shown);
  };
  show("AdBottomBanner", s.bottom);
  show("AdRectangle", s.rectangle);
  show("AdCompanyBanner", s.company);
  show("AdFullScreen", s.fullScreen);
  show("AdVideo", s.video);
  if (std::optional<double> progress = ads_->VideoProgress()) {
    if (GameObject* bar = Part("AdVideoProgress")) {
      Transform& t = bar->transform();
      // Moving only the right anchor stretches the bar: at half time its x is 0.5.
      t.SetAnchors(t.AnchorMin(), {static_cast<float>(*progress), t.AnchorMax().y});
    }
    show("AdVideoRewarded", ads_->VideoRewarded());
    ShowClip(*progress);
  }
}

void HouseAdLayer::ShowClip(double progress) {
  if (!clipRead_) {
    // Set before the search so that a template without a clip is not read again each frame. The
    // alphas must be read before the loop below first changes them.
    clipRead_ = true;
    if (GameObject* clip = Part("AdVideoClip")) {
      std::function<void(GameObject&, std::vector<std::pair<Graphic*, float>>&)> collect =
          [&](GameObject& o, std::vector<std::pair<Graphic*, float>>& into) {
            for (const auto& c : o.Components())
              if (auto* g = dynamic_cast<Graphic*>(c.get())) into.emplace_back(g, g->GetColor().a);
            for (const auto& child : o.Children()) collect(*child, into);
          };
      // Each direct child is one picture, with the graphics of all its descendants. A child
      // without graphics still takes up a share of the clip.
      for (const auto& picture : clip->Children()) collect(*picture, clip_.emplace_back());
    }
  }
  if (clip_.empty()) return;
  // Each picture has an equal share of the clip and fades into the next over the last third of
  // its share; the last one stays.
  const double position = progress * static_cast<double>(clip_.size());
  for (size_t i = 0; i < clip_.size(); ++i) {
    const double start = static_cast<double>(i), fadeIn = start - 1.0 / 3;
    double alpha = 0;
    if (i == 0)
      alpha = position < 1 - 1.0 / 3 ? 1 : std::clamp((1 - position) * 3, 0.0, 1.0);
    else if (i + 1 == clip_.size())
      alpha = std::clamp((position - fadeIn) * 3, 0.0, 1.0);
    else
      alpha = std::clamp(std::min((position - fadeIn) * 3, (start + 1 - position) * 3), 0.0, 1.0);
    for (auto& [graphic, full] : clip_[i]) {
      Color c = graphic->GetColor();
      // Scales the template's own alpha: a graphic drawn at 0.8 has 0.4 halfway through a fade.
      c.a = static_cast<float>(alpha) * full;
      graphic->SetColor(c);
    }
  }
}

}  // namespace engine
