#pragma once
// Timed sequences: a component writes "wait 2 s, then act" as a C++20 coroutine.
//
//   engine::Routine Semaforo::Secuencia() {
//     co_await engine::WaitSeconds(1.0f);   // game time: frozen while the time scale is 0
//     ...
//     co_await engine::NextFrame();
//   }
//   StartRoutine(Secuencia());
//
// A routine runs at once up to its first wait, then is resumed by the frame loop after the
// components' Update. It belongs to the component that started it and ends with it: when the
// component is destroyed, when its object is deactivated, and when its scene is unloaded.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

class Routine {
 public:
  enum class WaitKind : std::uint8_t { Frame, Seconds, Until };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::Frame;
    double resume_at = 0.0;               // game clock, for WaitKind::Seconds
    std::int64_t resume_frame = 0;        // a wait never resumes in the frame that started it
    std::function<bool()> until;          // for WaitKind::Until

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await WaitSeconds(t): resume once t seconds of game time have passed (0: the next frame).
struct WaitSeconds {
  float seconds = 0.0f;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame, whatever the time scale.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume in the first later frame in which pred() holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

using RoutineId = std::uint32_t;

// Steps every live routine of the run once a frame. Owned by the engine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const class Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait is over (called once per frame, after Update).
  void Step();
  std::size_t Count() const;
  bool IsRunning(RoutineId id) const;

  double now() const;
  std::int64_t frame() const;

 private:
  struct Slot {
    Routine::Handle handle;
    const Component* owner = nullptr;
    RoutineId id = 0;
    bool running = false;    // resumed right now (may not be destroyed from inside)
    bool cancelled = false;  // to be destroyed once it is not running
  };
  void Resume(std::size_t index);
  void Compact();

  const Time& time_;
  std::vector<Slot> slots_;
  RoutineId next_id_ = 1;
  int stepping_ = 0;
};

}  // namespace engine
