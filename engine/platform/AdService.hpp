#pragma once
// The advertising service: house advertisements only, offline. There is no network, no account
// and no tracking: an "advertisement" is one of the game's own cards (a tip, the next race, a
// feature of the game), which the game hands to the service as a card source. The service gives
// the game the operations and events a mobile advertising service would: load an interstitial for
// an ad unit, show it full screen, the paid / impression / clicked / opened / closed / failed
// events, and a rewarded video that grants its reward once watched.
//
// Every completion and event is delivered by Pump, which the engine calls once per frame on the
// main thread, never from inside the call that caused it (so an event handler may load, show or
// destroy advertisements freely).
//
// With a presenter installed (the window) a load completes after a short simulated delay, a shown
// card stays until the player closes it, and a rewarded video counts down before its reward.
// Without one (headless) everything completes at the next frame: a shown card opens, records its
// impression and closes at once, and a rewarded video grants its reward at once.
//
// The consent answer is honoured: unless the player accepted personalised advertising, the cards
// are served as non-personal ones (the card source is told which it must build).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class ConsentService;

struct AdError {
  int code = 0;
  std::string message;
  // "Code: 3, Message: No fill."
  std::string ToString() const;
};

// The error codes the service reports.
inline constexpr int kAdErrorInvalidRequest = 1;  // an ad unit identifier that names no unit
inline constexpr int kAdErrorNoFill = 3;          // no card to serve
inline constexpr int kAdErrorAlreadyShowing = 4;  // another advertisement is on screen
inline constexpr int kAdErrorNotReady = 5;        // shown twice, or after it was destroyed

// What a house card is about.
enum class HouseAdKind { Tip, NextRace, Feature };
const char* HouseAdKindName(HouseAdKind kind);  // "tip", "next_race", "feature"

// One house card.
struct HouseAd {
  HouseAdKind kind = HouseAdKind::Tip;
  std::string title;
  std::string body;
  int subject = -1;  // what its picture shows, by the kind: a circuit, a car class (-1: none)
  bool personalised = false;
};

// The request a load is made with; the default one asks for nothing special.
struct AdRequest {};

// What a watched rewarded video grants.
struct RewardItem {
  std::string type = "reward";
  double amount = 1.0;
};

// Draws advertisements on screen (installed by the window; none headless).
class AdPresenter {
 public:
  struct Actions {
    std::function<void()> click;  // the player tapped the card
    std::function<void()> close;  // the player closed it
  };
  virtual ~AdPresenter() = default;
  // A full-screen card with a close button.
  virtual void ShowInterstitial(const HouseAd& ad, Actions actions) = 0;
  // A full-screen card with a countdown; its close button appears when the countdown ends.
  virtual void ShowRewarded(const HouseAd& ad, float seconds, Actions actions) = 0;
  // Seconds left of the rewarded countdown (0: watched).
  virtual void SetCountdown(float seconds_left) = 0;
  // Takes whatever is on screen away.
  virtual void Hide() = 0;
};

class AdService;

// A loaded interstitial. The game sets its event handlers, then shows it once. It must not outlive
// the service that loaded it.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
  struct Key {};

 public:
  InterstitialAd(Key, AdService& service, HouseAd card, std::string ad_unit_id, int serial)
      : service_(&service), card_(std::move(card)), ad_unit_id_(std::move(ad_unit_id)), serial_(serial) {}

  std::function<void(std::int64_t value, const std::string& currency_code)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;

  // Loaded and neither shown nor destroyed.
  bool CanShowAd() const;
  // Shows it full screen; a second show, or a show while another advertisement is on screen,
  // fails through OnAdFullScreenContentFailed.
  void Show();
  // Forgets it: no event of it is delivered any more, and it leaves the screen if it is there.
  void Destroy();
  bool destroyed() const { return state_ == State::Destroyed; }
  // What was served, as text.
  std::string GetResponseInfo() const;
  const HouseAd& card() const { return card_; }

 private:
  friend class AdService;
  enum class State { Loaded, Showing, Shown, Destroyed };

  AdService* service_;
  HouseAd card_;
  std::string ad_unit_id_;
  int serial_;
  State state_ = State::Loaded;
};

class AdService {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using CardSource = std::function<std::optional<HouseAd>(bool personalised)>;

  static constexpr float kLoadDelaySeconds = 1.5f;      // with a presenter: the "network" wait
  static constexpr float kRewardedSeconds = 5.0f;       // with a presenter: the video's length
  inline static const char* const kCurrencyCode = "XXX";  // a house card earns nothing, in no currency

  explicit AdService(const ConsentService& consent);
  ~AdService();
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Completes at the next frame; loads made before it are served all the same.
  void Initialize(std::function<void()> on_done);
  bool initialized() const { return initialized_; }

  // Loads one card for the ad unit. Errors: an identifier that is empty, too long or holds other
  // than printable characters; no card to serve.
  void LoadInterstitial(std::string_view ad_unit_id, const AdRequest& request, LoadCallback on_done);

  // Shows a rewarded video: on_reward once it has been watched to the end, then on_closed when it
  // leaves the screen. False (and nothing happens) while another advertisement is on screen.
  bool ShowRewarded(std::function<void(const RewardItem&)> on_reward, std::function<void()> on_closed);

  // The game's cards.
  void SetCardSource(CardSource source) { card_source_ = std::move(source); }
  // The window's drawing of advertisements; none headless.
  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  bool interactive() const { return presenter_ != nullptr; }
  // An advertisement is on screen (or, headless, about to close).
  bool showing() const { return showing_ != Showing::None; }

  // Delivers what is due: called once per frame with the frame's real duration.
  void Pump(float seconds);

  // Counters for tests and the simulator: loads asked for, cards shown.
  int loads_requested() const { return loads_requested_; }
  int shows() const { return shows_; }

 private:
  friend class InterstitialAd;
  enum class Showing { None, Interstitial, Rewarded };
  struct PendingLoad {
    std::string ad_unit_id;
    LoadCallback on_done;
    float wait = 0.0f;
  };
  struct Rewarded {
    std::function<void(const RewardItem&)> on_reward;
    std::function<void()> on_closed;
    float left = 0.0f;
    bool rewarded = false;
  };

  void Show(const std::shared_ptr<InterstitialAd>& ad);
  void Destroyed(const InterstitialAd& ad);
  void CloseInterstitial();
  void CloseRewarded();
  void Post(std::function<void()> event) { events_.push_back(std::move(event)); }
  void Complete(PendingLoad& load);

  const ConsentService& consent_;
  CardSource card_source_;
  std::unique_ptr<AdPresenter> presenter_;
  std::deque<std::function<void()>> events_;
  std::deque<PendingLoad> loads_;
  std::vector<PendingLoad> due_;  // kept between frames: a frame with nothing due allocates nothing
  std::shared_ptr<InterstitialAd> on_screen_;
  std::optional<Rewarded> rewarded_;
  Showing showing_ = Showing::None;
  bool initialized_ = false;
  int serial_ = 0;
  int loads_requested_ = 0;
  int shows_ = 0;
};

}  // namespace engine::platform
