// The consent service asks once and keeps the answer in consent.json in the data folder; headless
// it never shows a form; a stored answer it cannot read fails the update, one it cannot understand
// is asked again.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/platform/ConsentService.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::platform::ConsentError;
using engine::platform::ConsentFormPresenter;
using engine::platform::ConsentService;
using engine::platform::ConsentStatus;

class FormularioPrueba : public ConsentFormPresenter {
 public:
  void Show(std::function<void(bool)> a) override {
    answer = std::move(a);
    ++shown;
  }
  void Hide() override { answer = nullptr; }
  std::function<void(bool)> answer;
  int shown = 0;
};

struct Resultado {
  bool done = false;
  std::optional<ConsentError> error;
};

ConsentService::Completion Anotar(Resultado& r) {
  return [&r](std::optional<ConsentError> e) {
    r.done = true;
    r.error = std::move(e);
  };
}

void Frames(ConsentService& s, int n = 1) {
  for (int i = 0; i < n; ++i) s.Pump(1.0f / 60.0f);
}

// The whole request as the game's consent component makes it: the update, then the form. The
// result is the update's when it fails, else the form's (which may complete later, into `r`).
void Pedir(ConsentService& s, Resultado& r) {
  Resultado update;
  s.RequestConsentInfoUpdate({}, Anotar(update));
  Frames(s);
  if (!update.done || update.error) {
    r = update;
    return;
  }
  s.LoadAndShowConsentFormIfRequired(Anotar(r));
  Frames(s);
}

TEST(ConsentServiceTest, AsksOnceAndRemembersTheAnswerInItsOwnFile) {
  testing_support::TempDir dir;
  {
    ConsentService s(dir.path());
    auto owned = std::make_unique<FormularioPrueba>();
    FormularioPrueba& form = *owned;
    s.SetPresenter(std::move(owned));
    Resultado r;
    Pedir(s, r);
    EXPECT_EQ(form.shown, 1);
    EXPECT_FALSE(r.done) << "waits for the player";
    EXPECT_EQ(s.status(), ConsentStatus::Required);
    form.answer(false);
    Frames(s);
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(s.answer(), std::optional<bool>(false));
    EXPECT_FALSE(s.PersonalisedAdsAllowed());
    EXPECT_TRUE(s.CanRequestAds()) << "declining still lets the game serve its cards";
  }
  std::ifstream in(dir.path() / "consent.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"declined\""), std::string::npos);

  ConsentService again(dir.path());
  auto owned = std::make_unique<FormularioPrueba>();
  FormularioPrueba& form = *owned;
  again.SetPresenter(std::move(owned));
  Resultado r;
  Pedir(again, r);
  EXPECT_TRUE(r.done);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(form.shown, 0) << "answered: no form any more";
  EXPECT_EQ(again.status(), ConsentStatus::Obtained);
}

TEST(ConsentServiceTest, HeadlessTheRequestCompletesWithoutAnAnswer) {
  testing_support::TempDir dir;
  ConsentService s(dir.path());
  Resultado r;
  Pedir(s, r);
  EXPECT_TRUE(r.done);
  EXPECT_FALSE(r.error);
  EXPECT_FALSE(s.answer());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "consent.json"));
}

TEST(ConsentServiceTest, StoredAnswersThatCannotBeUsed) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "consent.json";
  for (const char* contenido : {"not json", "{\"answer\": 3}", "{\"answer\": \"maybe\"}", "[]"}) {
    SCOPED_TRACE(contenido);
    std::ofstream(file) << contenido;
    ConsentService s(dir.path());
    Resultado r;
    Pedir(s, r);
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.error) << "a damaged answer is asked again";
    EXPECT_EQ(s.status(), ConsentStatus::Required);
  }
  // An answer that is there but cannot be read at all fails the update, and no form follows.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  ConsentService s(dir.path());
  auto owned = std::make_unique<FormularioPrueba>();
  FormularioPrueba& form = *owned;
  s.SetPresenter(std::move(owned));
  Resultado r;
  Pedir(s, r);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, engine::platform::kConsentErrorUnreadable);
  EXPECT_EQ(form.shown, 0);
}

TEST(ConsentServiceTest, BadRequestsFail) {
  ConsentService s({});
  Resultado form;
  s.LoadAndShowConsentFormIfRequired(Anotar(form));
  Frames(s);
  ASSERT_TRUE(form.error) << "the form before the information";
  Resultado update;
  engine::platform::ConsentRequestParameters p;
  p.test_device_hashed_ids = {""};
  s.RequestConsentInfoUpdate(p, Anotar(update));
  Frames(s);
  ASSERT_TRUE(update.error);
  EXPECT_EQ(update.error->ToString(), "Code: 2, Message: Invalid test device identifier.");
}

}  // namespace
