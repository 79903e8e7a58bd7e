#pragma once
// The consent service: asks the player, once, whether advertisements may be personalised, and
// keeps the answer itself, in "consent.json" in the data folder (apart from the career store, so
// resetting a career does not forget it and the game never reads it as career data). The game
// keeps no consent state of its own: it asks the service to refresh the consent information and to
// show the form if one is required.
//
// Everyone is asked (the service cannot tell where the player lives, so it takes the careful
// road); once answered the form is no longer required. Headless, or in a window without a form
// presenter, the form cannot be shown: the request completes at once and the answer stays open,
// so advertisements are served non-personal. A declined or open answer never stops the game: the
// house advertisements are still served, only never personalised.
//
// Completions are delivered by Pump, once per frame, on the main thread.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

struct ConsentError {
  int code = 0;
  std::string message;
  // "Code: 2, Message: Invalid test device identifier."
  std::string ToString() const;
};

inline constexpr int kConsentErrorInvalidParameters = 2;
inline constexpr int kConsentErrorNotUpdated = 3;  // the form asked for before the information
inline constexpr int kConsentErrorUnreadable = 4;  // the stored answer exists but cannot be read

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
  bool tag_for_under_age_of_consent = false;
  DebugGeography debug_geography = DebugGeography::Disabled;
  std::vector<std::string> test_device_hashed_ids;
};

// Draws the consent form (installed by the window; none headless).
class ConsentFormPresenter {
 public:
  virtual ~ConsentFormPresenter() = default;
  // Shows the form; `answer` is called once, with true for accept and false for decline.
  virtual void Show(std::function<void(bool accepted)> answer) = 0;
  virtual void Hide() = 0;
};

class ConsentService {
 public:
  using Completion = std::function<void(std::optional<ConsentError>)>;
  inline static const char* const kFileName = "consent.json";
  static constexpr int kFileVersion = 1;

  // `data_dir` empty: the answer is kept in memory only.
  explicit ConsentService(std::filesystem::path data_dir);
  ~ConsentService();
  ConsentService(const ConsentService&) = delete;
  ConsentService& operator=(const ConsentService&) = delete;

  // Reads the stored answer again and works out whether the form is required. Fails for request
  // parameters it cannot use (an empty test device identifier) and for a stored answer that cannot
  // be read; the status is then unknown and no form is shown.
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion on_done);
  // Shows the form when one is required and can be shown, completing when it is answered;
  // completes at once when none is required (or none can be shown).
  void LoadAndShowConsentFormIfRequired(Completion on_done);

  ConsentStatus status() const { return status_; }
  // Advertisements may always be requested (house cards, personal or not).
  bool CanRequestAds() const { return true; }
  // Only an explicit acceptance personalises.
  bool PersonalisedAdsAllowed() const { return answer_.value_or(false); }
  std::optional<bool> answer() const { return answer_; }
  bool form_showing() const { return form_showing_; }

  void SetPresenter(std::unique_ptr<ConsentFormPresenter> presenter);
  bool interactive() const { return presenter_ != nullptr; }

  // Stores an answer as the form does (the form's buttons come through here).
  void Answer(bool accepted);
  // Forgets the answer, on disk too: the form is required again.
  void Reset();

  const std::filesystem::path& file() const { return file_; }

  void Pump(float seconds);

 private:
  // Reads the stored answer; an answer that is there but cannot be read is an error, one that
  // cannot be understood is forgotten (and asked again).
  std::optional<ConsentError> Load();
  bool Save() const;
  void Post(std::function<void()> event) { events_.push_back(std::move(event)); }

  std::filesystem::path file_;  // empty: in memory only
  std::optional<bool> answer_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  std::unique_ptr<ConsentFormPresenter> presenter_;
  Completion form_done_;
  bool form_showing_ = false;
  std::deque<std::function<void()>> events_;
};

}  // namespace engine::platform
