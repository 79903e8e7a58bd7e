#pragma once
// "Pick a picture": the player chooses one image file for the game to import (a team's livery).
// A pick is asynchronous — the game keeps running its frames while the player browses — and its
// answer comes exactly once, from Poll() on the main thread: the chosen file's path, or an empty
// path when the player cancelled.
//
// This base answers only what it is told: a file dropped on the window, a path typed into the
// game's own path field, or a scripted answer (the simulator's `pick:PATH` step and the tests).
// That is the whole picker headless, and the desktop's fallback when it has no file chooser.
// SystemFilePicker adds the desktop's own chooser dialog.

#include <functional>
#include <string>
#include <string_view>

namespace engine::platform {

struct PickRequest {
  std::string title;      // the dialog's prompt
  std::string mime_type;  // what may be picked, e.g. "image/png"
};

class GalleryPicker {
 public:
  using Answer = std::function<void(const std::string& path)>;

  GalleryPicker() = default;
  virtual ~GalleryPicker();
  GalleryPicker(const GalleryPicker&) = delete;
  GalleryPicker& operator=(const GalleryPicker&) = delete;

  // Starts a pick. A pick already open is cancelled first (its answer is an empty path).
  void Pick(const PickRequest& request, Answer answer);
  bool Pending() const { return static_cast<bool>(answer_); }
  const PickRequest& Request() const { return request_; }

  // The open pick is to be answered with this path (empty: cancelled) at the next Poll.
  void AnswerWith(std::string path);
  void Cancel() { AnswerWith({}); }
  // Closes the open pick without answering it: for an asker that goes away before the answer
  // (its screen closed), so nothing calls into it afterwards.
  void Abandon();

  // A file dropped on the window answers the open pick; with none open it is kept until the game
  // takes it (TakeDroppedFile), so a drop onto a livery screen can start an import of its own.
  void OfferDroppedFile(std::string path);
  std::string TakeDroppedFile();

  // Whether the game should offer its own path field for the open pick: true while a pick is open
  // and no chooser dialog is showing it.
  virtual bool NeedsPathEntry() const { return Pending(); }

  // Once a frame: delivers a settled answer. Costs nothing while no pick is open.
  virtual void Poll();

 protected:
  // A backend's hook when a pick starts or stops (open or close its dialog).
  virtual void OnPickStarted() {}
  virtual void OnPickEnded() {}

 private:
  PickRequest request_;
  Answer answer_;
  bool answered_ = false;
  std::string answer_path_;
  std::string dropped_;
};

}  // namespace engine::platform
