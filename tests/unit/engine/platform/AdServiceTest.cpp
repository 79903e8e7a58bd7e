// The house advertisement service: loads and shows the game's own cards with the events of a
// mobile advertising service, delivered a frame later on the main thread; headless it completes
// at once, in the window it waits for the player; the consent answer decides whether a card may be
// personalised.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AdService.hpp"
#include "engine/platform/ConsentService.hpp"

namespace {

using engine::platform::AdError;
using engine::platform::AdPresenter;
using engine::platform::AdService;
using engine::platform::ConsentService;
using engine::platform::HouseAd;
using engine::platform::InterstitialAd;

// Records what is on screen and lets the test tap the card and its close button.
class PresentadorPrueba : public AdPresenter {
 public:
  void ShowInterstitial(const HouseAd& ad, Actions a) override {
    // Keeps the callbacks so that a test can play the user later, through screen.actions.click()
    // or close(). The card is copied and outlives the call.
    card = ad;
    actions = std::move(a);
    visible = true;
  }
  // The length argument is dropped: a rewarded video is recorded just like an interstitial, with
  // the same visible flag and actions.
  void ShowRewarded(const HouseAd& ad, float, Actions a) override { ShowInterstitial(ad, std::move(a)); }
  void SetCountdown(float seconds_left) override { countdown.push_back(seconds_left); }
  void Hide() override { visible = false; }

  HouseAd card;
  Actions actions;
  bool visible = false;
  std::vector<float> countdown;
};

class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() {
    ads.SetCardSource([](bool personalised) {
      return std::optional<HouseAd>(HouseAd{engine::platform::HouseAdKind::Tip, "TIP", "Pit in time.", -1, personalised});
    });
  }
  // Starts a load and pumps the given number of frames before returning. The callback writes to a
  // local by reference, so frames must cover the whole load: one is enough headless, while with a
  // presenter the tests pass 120 (2 s). Returns null if the load failed, with the reason left in
  // error.
  std::shared_ptr<InterstitialAd> Load(std::string_view unit = "house/unit", int frames = 1) {
    std::shared_ptr<InterstitialAd> loaded;
    ads.LoadInterstitial(unit, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
      loaded = std::move(ad);
      error = e;
    });
    for (int i = 0; i < frames; ++i) ads.Pump(1.0f / 60.0f);
    return loaded;
  }
  // Each handler appends one line to events, so comparing the whole list checks the order as well
  // as the content. A card that is not listened to leaves no trace there.
  void Listen(InterstitialAd& ad) {
    ad.OnAdPaid = [this](std::int64_t v, const std::string& c) { events.push_back("paid " + std::to_string(v) + " " + c); };
    ad.OnAdImpressionRecorded = [this] { events.push_back("impression"); };
    ad.OnAdClicked = [this] { events.push_back("clicked"); };
    ad.OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
    ad.OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
    ad.OnAdFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ads.Pump(1.0f / 60.0f);
  }

  ConsentService consent{{}};
  // Declared after consent because it is built from it. It starts without a presenter, which is
  // the headless mode; a test that wants the window calls SetPresenter first.
  AdService ads{consent};
  std::optional<AdError> error;
  std::vector<std::string> events;
};

TEST_F(AdServiceTest, HeadlessALoadCompletesAtTheNextFrameAndAShownCardClosesAtOnce) {
  std::shared_ptr<InterstitialAd> ad;
  ads.LoadInterstitial("house/unit", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
  EXPECT_FALSE(ad) << "never from inside the call";
  Frames(1);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_NE(ad->GetResponseInfo().find("house/unit"), std::string::npos);
  Listen(*ad);
  ad->Show();
  // Show() only queues the events; they arrive from Pump.
  EXPECT_TRUE(events.empty());
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 XXX", "closed"}));
  EXPECT_FALSE(ad->CanShowAd()) << "a card is shown once";
  EXPECT_FALSE(ads.showing());
}

TEST_F(AdServiceTest, LoadErrors) {
  for (std::string_view bad : {std::string_view(""), std::string_view("with space"), std::string_view("tab\t")}) {
    EXPECT_FALSE(Load(bad));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, engine::platform::kAdErrorInvalidRequest);
  }
  // Replaces the fixture's source with an empty one, so even a valid unit name has no card to
  // load.
  ads.SetCardSource({});
  EXPECT_FALSE(Load());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ToString(), "Code: 3, Message: No fill.");
}

TEST_F(AdServiceTest, InTheWindowTheCardWaitsForThePlayer) {
  auto owned = std::make_unique<PresentadorPrueba>();
  // The reference is taken before ownership moves to the service, which keeps the presenter alive
  // for the rest of the test.
  PresentadorPrueba& screen = *owned;
  ads.SetPresenter(std::move(owned));
  std::shared_ptr<InterstitialAd> ad;
  ads.LoadInterstitial("house/unit", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
  Frames(60);
  EXPECT_FALSE(ad) << "the simulated network takes its time";
  // 60 frames make about 1 s and these bring the total to 91, about 1.52 s, so the load must
  // finish between the two.
  Frames(31);
  ASSERT_TRUE(ad);
  Listen(*ad);
  ad->Show();
  EXPECT_TRUE(screen.visible);
  EXPECT_EQ(screen.card.kind, engine::platform::HouseAdKind::Tip);
  Frames(120);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 XXX"})) << "open until closed";
  // Both taps come before the next Pump, which must deliver them in the order they were made.
  screen.actions.click();
  screen.actions.close();
  Frames(1);
  EXPECT_FALSE(screen.visible);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 XXX", "clicked", "closed"}));
}

TEST_F(AdServiceTest, ShowingTwiceOrOverAnotherCardFails) {
  ads.SetPresenter(std::make_unique<PresentadorPrueba>());
  std::shared_ptr<InterstitialAd> a = Load("house/unit", 120);
  std::shared_ptr<InterstitialAd> b = Load("house/unit", 120);
  ASSERT_TRUE(a && b);
  // Only b is listened to, so the events of a, which is on screen, do not mix with b's failure.
  Listen(*b);
  a->Show();
  b->Show();
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"failed 4"}));
  events.clear();
  Listen(*a);
  a->Show();
  Frames(1);
  // a is still on screen, yet the code is 5 and not 4: having been shown already takes precedence
  // over the screen being busy.
  EXPECT_EQ(events, (std::vector<std::string>{"failed 5"}));
}

TEST_F(AdServiceTest, ADestroyedCardLeavesTheScreenAndSaysNothingMore) {
  auto owned = std::make_unique<PresentadorPrueba>();
  PresentadorPrueba& screen = *owned;
  ads.SetPresenter(std::move(owned));
  std::shared_ptr<InterstitialAd> ad = Load("house/unit", 120);
  Listen(*ad);
  ad->Show();
  // Destroyed before any Pump, so the events queued by Show() must be dropped, not delivered late.
  ad->Destroy();
  Frames(2);
  EXPECT_FALSE(screen.visible);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ads.showing());
}

TEST_F(AdServiceTest, TheRewardComesOnlyWhenTheVideoIsWatchedToTheEnd) {
  auto owned = std::make_unique<PresentadorPrueba>();
  PresentadorPrueba& screen = *owned;
  ads.SetPresenter(std::move(owned));
  int rewards = 0, closed = 0;
  ASSERT_TRUE(ads.ShowRewarded([&](const engine::platform::RewardItem&) { ++rewards; }, [&] { ++closed; }));
  EXPECT_FALSE(ads.ShowRewarded({}, {})) << "one video at a time";
  Frames(60);
  screen.actions.close();  // closed after a second: no reward
  Frames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closed, 1);

  ASSERT_TRUE(ads.ShowRewarded([&](const engine::platform::RewardItem&) { ++rewards; }, [&] { ++closed; }));
  // The two spare frames leave room for rounding in the summed 1/60 s steps and for the callback's
  // delay.
  Frames(static_cast<int>(AdService::kRewardedSeconds * 60.0f) + 2);
  EXPECT_EQ(rewards, 1);
  // Compared exactly: the last value reported must be zero itself, not a small remainder or a
  // negative.
  EXPECT_EQ(screen.countdown.back(), 0.0f);
  screen.actions.close();
  Frames(1);
  // The counters run across both videos: two closings but a single reward, from the second.
  EXPECT_EQ(closed, 2);
}

TEST_F(AdServiceTest, HeadlessARewardedVideoIsWatchedAtOnce) {
  int rewards = 0, closed = 0;
  ASSERT_TRUE(ads.ShowRewarded([&](const engine::platform::RewardItem&) { ++rewards; }, [&] { ++closed; }));
  Frames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdServiceTest, OnlyAnAcceptedConsentPersonalisesTheCard) {
  EXPECT_FALSE(Load()->card().personalised) << "no answer yet";
  // The answer is changed on the same service, so consent has to be read at each load and not once
  // at construction.
  consent.Answer(false);
  EXPECT_FALSE(Load()->card().personalised);
  consent.Answer(true);
  EXPECT_TRUE(Load()->card().personalised);
}

}  // namespace
