#pragma once
// The windowed game's pace. A game frame always advances the game by the fixed step (1/60 s);
// the clock says how many steps real time owes at each drawn frame — one on a 60 Hz display, more
// on a slow one (up to a cap, past which the game slows down rather than stalls), none when the
// display refreshes faster than the game. The race speed (Time::framesPerDraw) multiplies the steps
// of each drawn frame: at 8× a drawn frame runs eight game frames, so a race plays the same at any
// speed.

#include <algorithm>
#include <cmath>

namespace corvanta {

class FrameClock {
 public:
  static constexpr int kMaxStepsOwed = 4;           // steps a drawn frame may catch up
  static constexpr double kVsyncTolerance = 0.002;  // seconds of jitter read as exactly one step

  explicit FrameClock(double step_seconds) : step_(step_seconds), owed_(step_seconds) {}

  // The real seconds since the last drawn frame → the steps due now.
  int Advance(double elapsed_seconds) {
    if (!(elapsed_seconds > 0.0)) elapsed_seconds = 0.0;
    // A display synced at the game's rate shows a little jitter; it must not alternate 0 and 2.
    if (std::abs(elapsed_seconds - step_) < kVsyncTolerance) elapsed_seconds = step_;
    owed_ = std::min(owed_ + elapsed_seconds, step_ * kMaxStepsOwed);
    const int steps = static_cast<int>(std::floor(owed_ / step_ + 1e-9));
    owed_ = std::max(0.0, owed_ - steps * step_);
    return steps;
  }

 private:
  double step_;
  double owed_;  // real seconds not yet stepped (the first frame is due at once)
};

}  // namespace corvanta
