#include "engine/platform/GalleryPicker.hpp"

#include <utility>

namespace engine::platform {

GalleryPicker::~GalleryPicker() = default;

void GalleryPicker::Pick(const PickRequest& request, Answer answer) {
  if (Pending()) {
    // The earlier pick is over: it hears that it was cancelled before the new one opens.
    Answer earlier = std::exchange(answer_, nullptr);
    answered_ = false;
    answer_path_.clear();
    OnPickEnded();
    earlier(std::string{});
  }
  request_ = request;
  answer_ = std::move(answer);
  answered_ = false;
  answer_path_.clear();
  OnPickStarted();
}

void GalleryPicker::AnswerWith(std::string path) {
  if (!Pending() || answered_) return;
  answered_ = true;
  answer_path_ = std::move(path);
}

void GalleryPicker::Abandon() {
  if (!Pending()) return;
  answer_ = nullptr;
  answered_ = false;
  answer_path_.clear();
  OnPickEnded();
}

void GalleryPicker::OfferDroppedFile(std::string path) {
  if (path.empty()) return;
  if (Pending() && !answered_) {
    AnswerWith(std::move(path));
    return;
  }
  dropped_ = std::move(path);
}

std::string GalleryPicker::TakeDroppedFile() { return std::exchange(dropped_, std::string{}); }

void GalleryPicker::Poll() {
  if (!Pending() || !answered_) return;
  // The answer may start another pick, so the state is cleared before it runs.
  Answer answer = std::exchange(answer_, nullptr);
  std::string path = std::exchange(answer_path_, std::string{});
  answered_ = false;
  OnPickEnded();
  answer(path);
}

}  // namespace engine::platform
