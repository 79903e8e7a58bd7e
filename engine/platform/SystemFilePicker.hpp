#pragma once
// The desktop's own file chooser for a pick: zenity (GNOME and most desktops) or kdialog (KDE),
// whichever is installed, started directly with its arguments (no shell reads the prompt or the
// answer), filtered to PNG pictures. The game keeps drawing frames while the dialog is open; the
// chooser's printed path becomes the answer, closing it without a choice cancels. With neither
// chooser installed the pick stays open for the game's own path field (NeedsPathEntry), and a
// file dropped on the window answers it either way.

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/GalleryPicker.hpp"

namespace engine::platform {

class SystemFilePicker : public GalleryPicker {
 public:
  // The chooser program found on PATH ("zenity", "kdialog"), or empty for none.
  static std::string FindChooser();
  // The chooser's argument list for a request, program name first.
  static std::vector<std::string> ChooserArguments(const std::string& chooser, const PickRequest& request);

  SystemFilePicker();
  ~SystemFilePicker() override;

  bool NeedsPathEntry() const override { return Pending() && child_ < 0; }
  void Poll() override;

 protected:
  void OnPickStarted() override;
  void OnPickEnded() override;

 private:
  void StopChooser();

  std::string chooser_;
  pid_t child_ = -1;
  int output_ = -1;  // read end of the chooser's standard output
  std::string printed_;
};

}  // namespace engine::platform
