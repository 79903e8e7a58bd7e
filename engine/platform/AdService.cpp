/*
 * Two queues drive the service: loads waiting out their delay and posted events, both emptied by
 * Pump. A due load goes to Complete, which calls the load's callback directly with an ad or an
 * error, while the ads' own handlers run from posted events. Interstitials and rewarded videos
 * share one screen slot, showing_, so neither can start until the other has left it. Closing frees
 * the slot before the closed event is delivered, so that handler can already show the next
 * advertisement.
 */
#include "engine/platform/AdService.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/platform/ConsentService.hpp"

namespace engine::platform {
namespace {

constexpr std::size_t kMaxAdUnitIdLength = 128;

bool IsValidAdUnitId(std::string_view id) {
  if (id.empty() || id.size() > kMaxAdUnitIdLength) return false;
  // Passes 0x21 to 0x7e, so a space fails too. Bytes from 0x80 up fail whether char is signed
  // (negative, below ' ') or unsigned (above 0x7f).
  return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

const char* HouseAdKindName(HouseAdKind kind) {
  switch (kind) {
    case HouseAdKind::NextRace:
      return "next_race";
    case HouseAdKind::Feature:
      return "feature";
    case HouseAdKind::Tip:
      break;
  }
  return "tip";
}

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

// ---- InterstitialAd ----

bool InterstitialAd::CanShowAd() const { return state_ == State::Loaded; }

// shared_from_this needs the ad to be owned by a shared_ptr, as Complete creates it.
void InterstitialAd::Show() { service_->Show(shared_from_this()); }

void InterstitialAd::Destroy() {
  if (state_ == State::Destroyed) return;
  state_ = State::Destroyed;
  service_->Destroyed(*this);
}

std::string InterstitialAd::GetResponseInfo() const {
  return "{ \"adapter\": \"house\", \"ad_unit\": \"" + ad_unit_id_ + "\", \"serial\": " + std::to_string(serial_) +
         ", \"card\": \"" + HouseAdKindName(card_.kind) + "\", \"personalised\": " +
         (card_.personalised ? "true" : "false") + " }";
}

// ---- AdService ----

AdService::AdService(const ConsentService& consent) : consent_(consent) {}

AdService::~AdService() = default;

void AdService::SetPresenter(std::unique_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

void AdService::Initialize(std::function<void()> on_done) {
  Post([this, done = std::move(on_done)] {
    initialized_ = true;
    if (done) done();
  });
}

void AdService::LoadInterstitial(std::string_view ad_unit_id, const AdRequest& /*request*/, LoadCallback on_done) {
  ++loads_requested_;
  // The identifier is copied because the caller's view may not last until Pump. The delay is fixed
  // here, so installing a presenter later does not change a load already queued.
  loads_.push_back({std::string(ad_unit_id), std::move(on_done), presenter_ ? kLoadDelaySeconds : 0.0f});
}

void AdService::Complete(PendingLoad& load) {
  if (!load.on_done) return;
  if (!IsValidAdUnitId(load.ad_unit_id)) {
    load.on_done(nullptr, AdError{kAdErrorInvalidRequest, "Invalid ad unit identifier."});
    return;
  }
  // Consent is read when the load completes, so an answer changed during the wait counts.
  std::optional<HouseAd> card = card_source_ ? card_source_(consent_.PersonalisedAdsAllowed()) : std::nullopt;
  if (!card) {
    load.on_done(nullptr, AdError{kAdErrorNoFill, "No fill."});
    return;
  }
  card->personalised = consent_.PersonalisedAdsAllowed();
  load.on_done(std::make_shared<InterstitialAd>(InterstitialAd::Key{}, *this, std::move(*card), load.ad_unit_id,
                                                ++serial_),
               std::nullopt);
}

void AdService::Show(const std::shared_ptr<InterstitialAd>& ad) {
  auto fail = [this, ad](int code, std::string message) {
    // The event owns a reference to the ad, keeping it alive until delivery. Destruction is tested
    // at delivery, so a Destroy in between silences it.
    Post([ad, error = AdError{code, std::move(message)}] {
      if (!ad->destroyed() && ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed(error);
    });
  };
  if (ad->state_ != InterstitialAd::State::Loaded) {
    fail(kAdErrorNotReady, "The ad has already been shown.");
    return;
  }
  // This refusal leaves the ad Loaded, so it can be shown once the screen is free.
  if (showing_ != Showing::None) {
    fail(kAdErrorAlreadyShowing, "Another ad is on screen.");
    return;
  }
  ad->state_ = InterstitialAd::State::Showing;
  on_screen_ = ad;
  showing_ = Showing::Interstitial;
  ++shows_;
  if (presenter_) {
    presenter_->ShowInterstitial(ad->card_, {[this, ad] {
                                               Post([ad] {
                                                 if (!ad->destroyed() && ad->OnAdClicked) ad->OnAdClicked();
                                               });
                                             },
                                             [this] { CloseInterstitial(); }});
  }
  Post([ad] {
    if (ad->destroyed()) return;
    if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
    // Tested again before each handler, since the previous one may have destroyed the ad.
    if (!ad->destroyed() && ad->OnAdImpressionRecorded) ad->OnAdImpressionRecorded();
    if (!ad->destroyed() && ad->OnAdPaid) ad->OnAdPaid(0, kCurrencyCode);
  });
  // Headless nobody closes the card: it closes as soon as it has opened.
  if (!presenter_) Post([this] { CloseInterstitial(); });
}

void AdService::CloseInterstitial() {
  if (showing_ != Showing::Interstitial) return;
  if (presenter_) presenter_->Hide();
  std::shared_ptr<InterstitialAd> ad = std::move(on_screen_);
  on_screen_.reset();
  showing_ = Showing::None;
  if (!ad || ad->destroyed()) return;
  // Shown is not Loaded, so a second Show of this ad fails.
  ad->state_ = InterstitialAd::State::Shown;
  Post([ad] {
    if (!ad->destroyed() && ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
  });
}

void AdService::Destroyed(const InterstitialAd& ad) {
  if (on_screen_.get() != &ad) return;
  if (presenter_) presenter_->Hide();
  on_screen_.reset();
  showing_ = Showing::None;
}

bool AdService::ShowRewarded(std::function<void(const RewardItem&)> on_reward, std::function<void()> on_closed) {
  if (showing_ != Showing::None) return false;
  showing_ = Showing::Rewarded;
  ++shows_;
  rewarded_ = Rewarded{std::move(on_reward), std::move(on_closed), kRewardedSeconds, false};
  if (presenter_) {
    const bool personalised = consent_.PersonalisedAdsAllowed();
    // Unlike an interstitial load, having no card does not fail here: a default card is shown.
    HouseAd card = card_source_ ? card_source_(personalised).value_or(HouseAd{}) : HouseAd{};
    card.personalised = personalised;
    presenter_->ShowRewarded(card, kRewardedSeconds, {{}, [this] { CloseRewarded(); }});
    presenter_->SetCountdown(kRewardedSeconds);
    return true;
  }
  // Headless the video is watched at once.
  rewarded_->left = 0.0f;
  // Marks the reward as granted, so Pump's countdown cannot grant it again.
  rewarded_->rewarded = true;
  Post([reward = rewarded_->on_reward] {
    if (reward) reward(RewardItem{});
  });
  Post([this] { CloseRewarded(); });
  return true;
}

void AdService::CloseRewarded() {
  if (showing_ != Showing::Rewarded || !rewarded_) return;
  if (presenter_) presenter_->Hide();
  // Taken out first, because the reset below destroys the callbacks. If the reward is not yet
  // granted, the reset also ends the countdown without one.
  std::function<void()> closed = std::move(rewarded_->on_closed);
  rewarded_.reset();
  showing_ = Showing::None;
  if (closed) Post(std::move(closed));
}

void AdService::Pump(float seconds) {
  // Loads due, in the order they were asked for (a completion may ask for the next load).
  due_.clear();
  for (auto it = loads_.begin(); it != loads_.end();) {
    // With a wait of 1.5 and frames of 0.5 s, the third Pump reaches 0 and the load is due.
    it->wait -= seconds;
    if (it->wait > 0.0f) {
      ++it;
      continue;
    }
    // Due loads leave loads_ before any callback runs, because a callback that requests another
    // load would invalidate this iterator.
    due_.push_back(std::move(*it));
    it = loads_.erase(it);
  }
  for (PendingLoad& load : due_) Complete(load);
  due_.clear();
  // The rewarded countdown: the reward comes when it reaches 0, the close button with it.
  if (rewarded_ && !rewarded_->rewarded) {
    rewarded_->left = std::max(0.0f, rewarded_->left - seconds);
    if (presenter_) presenter_->SetCountdown(rewarded_->left);
    if (rewarded_->left <= 0.0f) {
      rewarded_->rewarded = true;
      Post([reward = rewarded_->on_reward] {
        if (reward) reward(RewardItem{});
      });
    }
  }
  // Events posted before this frame; those their handlers post wait for the next one.
  for (std::size_t n = events_.size(); n > 0 && !events_.empty(); --n) {
    // Removed from the queue before it runs, as its handler may post more. The count taken at the
    // start leaves those for the next Pump, so headless the closed event comes one Pump after the
    // opened one.
    std::function<void()> event = std::move(events_.front());
    events_.pop_front();
    event();
  }
}

}  // namespace engine::platform
