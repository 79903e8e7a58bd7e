#pragma once
// Frame time and the game clock. The time scale multiplies everything the game sees: at 0 the
// race, its clock and every timed wait stand still (in-race menus and central warnings use it).

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kDefaultFixedDelta = 1.0f / 60.0f;  // seconds per headless frame

  float delta() const { return delta_; }                    // frame time × time scale, seconds
  float unscaledDelta() const { return unscaled_delta_; }   // frame time, seconds
  double now() const { return now_; }                       // game clock (scaled), seconds
  double unscaledNow() const { return unscaled_now_; }      // wall clock of the run, seconds
  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
  std::int64_t frameCount() const { return frame_count_; }

  // A hint for the windowed loop; headless runs use the fixed delta.
  int targetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  float fixedDelta() const { return fixed_delta_; }
  void SetFixedDelta(float dt) { fixed_delta_ = dt; }
  // The race speed: how many game frames the windowed loop runs for each frame it draws (1 at
  // normal speed). Each is an ordinary frame of the fixed step, so a race plays out exactly the
  // same at any speed; the time scale above keeps its meaning. Headless runs ignore it.
  int framesPerDraw() const { return frames_per_draw_; }
  void SetFramesPerDraw(int frames) { frames_per_draw_ = frames < 1 ? 1 : frames; }

  // Called by the frame loop at the start of each frame.
  void Advance(float frame_seconds) {
    unscaled_delta_ = frame_seconds;
    delta_ = frame_seconds * time_scale_;
    now_ += delta_;
    unscaled_now_ += frame_seconds;
    ++frame_count_;
  }

 private:
  float delta_ = 0.0f;
  float unscaled_delta_ = 0.0f;
  double now_ = 0.0;
  double unscaled_now_ = 0.0;
  float time_scale_ = 1.0f;
  std::int64_t frame_count_ = 0;
  int target_frame_rate_ = 60;
  float fixed_delta_ = kDefaultFixedDelta;
  int frames_per_draw_ = 1;
};

}  // namespace engine
