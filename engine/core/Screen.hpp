#pragma once
// What the game asks of the device's screen while it runs. A race plays out with nobody touching
// anything, so the race scene keeps the screen awake; every other screen lets the system blank it
// after its own idle time. The window applies the request; headless, nothing reads it.

namespace engine {

enum class SleepTimeout {
  SystemSetting,  // the screen sleeps after the system's idle time
  NeverSleep,     // the screen stays on while the game shows
};

class Screen {
 public:
  SleepTimeout sleepTimeout() const { return sleep_timeout_; }
  void SetSleepTimeout(SleepTimeout timeout) { sleep_timeout_ = timeout; }

 private:
  SleepTimeout sleep_timeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
