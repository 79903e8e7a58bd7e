/*
 * Keeps one yes-or-no answer in memory and in a small JSON file, and reports back through a queue
 * of events. An update request reads the file only when its event runs in Pump, and that sets the
 * status the form request goes by; asking for the form before then fails unless Answer or Reset
 * has already set a status. Answer is the single path for storing a choice, and it also closes an
 * open form and queues the completion that was waiting for it.
 */
#include "engine/platform/ConsentService.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine::platform {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 4096;  // an answer is a few dozen bytes

}  // namespace

std::string ConsentError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

ConsentService::ConsentService(std::filesystem::path data_dir) {
  if (!data_dir.empty()) file_ = std::move(data_dir) / kFileName;
}

ConsentService::~ConsentService() = default;

void ConsentService::SetPresenter(std::unique_ptr<ConsentFormPresenter> presenter) {
  presenter_ = std::move(presenter);
}

std::optional<ConsentError> ConsentService::Load() {
  if (file_.empty()) return std::nullopt;  // in memory: the answer given in this run, if any
  // Cleared before the file is looked at, so a missing, unreadable or malformed file leaves no
  // earlier acceptance in force.
  answer_.reset();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::is_regular_file(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
  std::ifstream in(file_, std::ios::binary);
  if (ec || !std::filesystem::is_regular_file(file_, ec) || !in) {
    return ConsentError{kConsentErrorUnreadable, "The consent answer " + file_.string() + " cannot be read."};
  }
  if (size > kMaxFileBytes) {
    Log::Warn("consent: " + file_.string() + " is not a consent answer; the player will be asked again");
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions off, malformed text gives a discarded value, which the test below catches.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const auto answer = j.is_object() ? j.find("answer") : j.end();
  if (j.is_discarded() || !j.is_object() || answer == j.end() || !answer->is_string() ||
      (*answer != "accepted" && *answer != "declined")) {
    Log::Warn("consent: " + file_.string() + " cannot be understood; the player will be asked again");
    return std::nullopt;
  }
  answer_ = *answer == "accepted";
  return std::nullopt;
}

bool ConsentService::Save() const {
  if (file_.empty()) return true;
  nlohmann::json j = {{"version", kFileVersion}};
  if (answer_) j["answer"] = *answer_ ? "accepted" : "declined";
  // Written beside the file and renamed over it: a crash leaves the old answer or the new one.
  std::filesystem::path temporal = file_;
  temporal += ".tmp";
  {
    std::ofstream out(temporal, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << '\n';
    if (!out.good()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporal, file_, ec);
  return !ec;
}

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion on_done) {
  for (const std::string& id : parameters.test_device_hashed_ids) {
    if (!id.empty()) continue;
    Post([done = std::move(on_done)] {
      if (done) done(ConsentError{kConsentErrorInvalidParameters, "Invalid test device identifier."});
    });
    return;
  }
  Post([this, done = std::move(on_done)] {
    std::optional<ConsentError> error = Load();
    // Tests whether an answer exists, not what it is: a stored "declined" also gives Obtained, so
    // the form is not shown again.
    status_ = error ? ConsentStatus::Unknown : answer_ ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (done) done(std::move(error));
  });
}

void ConsentService::LoadAndShowConsentFormIfRequired(Completion on_done) {
  if (status_ == ConsentStatus::Unknown) {
    Post([done = std::move(on_done)] {
      if (done) done(ConsentError{kConsentErrorNotUpdated, "Consent information has not been updated."});
    });
    return;
  }
  // A second request while the form is open completes without an error and leaves the first one
  // waiting for the answer.
  if (status_ != ConsentStatus::Required || !presenter_ || form_showing_) {
    Post([done = std::move(on_done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  // Set before Show, because a presenter may answer from inside that call; Answer would otherwise
  // return early and the completion would never be queued.
  form_showing_ = true;
  form_done_ = std::move(on_done);
  presenter_->Show([this](bool accepted) { Answer(accepted); });
}

void ConsentService::Answer(bool accepted) {
  answer_ = accepted;
  status_ = ConsentStatus::Obtained;
  if (!Save()) Log::Error("consent: the answer could not be written to " + file_.string());
  if (!form_showing_) return;
  form_showing_ = false;
  if (presenter_) presenter_->Hide();
  Post([done = std::move(form_done_)] {
    if (done) done(std::nullopt);
  });
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  form_done_ = nullptr;
}

void ConsentService::Reset() {
  answer_.reset();
  status_ = ConsentStatus::Required;
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(file_, ec);
}

void ConsentService::Pump(float /*seconds*/) {
  // The count is taken once, so an event posted by a completion waits for the next Pump: with two
  // queued and the first posting a third, two run now. The empty check covers a completion that
  // calls Pump itself.
  for (std::size_t n = events_.size(); n > 0 && !events_.empty(); --n) {
    std::function<void()> event = std::move(events_.front());
    events_.pop_front();
    event();
  }
}

}  // namespace engine::platform
