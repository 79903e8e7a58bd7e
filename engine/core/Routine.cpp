/*
 * Keeps suspended coroutines in a list of slots and resumes them when their waits are over. A
 * co_await writes its condition into the coroutine's promise, and Step reads it there once per
 * call. Stopping or finishing only marks a slot; Compact frees the marked ones once stepping_ is
 * back to zero, so a routine can start or stop others, or itself, while it runs.
 */
#include "engine/core/Routine.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Time.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept { std::terminate(); }

// The deadline is absolute: at clock 10.0 in frame 7, a wait of 2 s gives resume_at 12.0 and
// resume_frame 8. With 0 s the deadline is already reached, and the frame number alone holds the
// routine back.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Seconds;
  p.resume_at = p.scheduler->now() + static_cast<double>(seconds);
  p.resume_frame = p.scheduler->frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Frame;
  p.resume_frame = p.scheduler->frame() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Until;
  p.until = std::move(predicate);
  p.resume_frame = p.scheduler->frame() + 1;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_) {
    if (slot.handle) slot.handle.destroy();
  }
}

double RoutineScheduler::now() const { return time_.now(); }
std::int64_t RoutineScheduler::frame() const { return time_.frameCount(); }

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // Takes the coroutine over from the Routine, whose destructor would otherwise destroy it on
  // return.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  h.promise().scheduler = this;
  const RoutineId id = next_id_++;
  slots_.push_back(Slot{h, &owner, id});
  // Like any timed sequence, it runs at once up to its first wait.
  Resume(slots_.size() - 1);
  if (stepping_ == 0) Compact();
  return id;
}

void RoutineScheduler::Resume(std::size_t index) {
  // While any routine runs, nothing is erased: indices held up the call stack stay valid.
  ++stepping_;
  slots_[index].running = true;
  Routine::Handle h = slots_[index].handle;
  h.resume();
  // The vector may have grown while the routine ran (it can start others): index again.
  Slot& slot = slots_[index];
  slot.running = false;
  // A finished coroutine stays suspended at its final point, so its memory remains until Compact
  // destroys it.
  if (h.done()) slot.cancelled = true;
  --stepping_;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& slot : slots_) {
    // A routine that stops itself still runs on to its next suspension.
    if (slot.id == id) slot.cancelled = true;
  }
  if (stepping_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& slot : slots_) {
    if (slot.owner == &owner) slot.cancelled = true;
  }
  if (stepping_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [id](const Slot& s) { return s.id == id && !s.cancelled; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.cancelled; }));
}

void RoutineScheduler::Step() {
  ++stepping_;
  const std::int64_t this_frame = frame();
  const double clock = now();
  // Routines started during this step wait for the next frame: walk only those that exist now.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = slots_[i];
    if (slot.cancelled || slot.running) continue;
    auto& p = slot.handle.promise();
    if (this_frame < p.resume_frame) continue;
    bool ready = false;
    switch (p.wait) {
      case Routine::WaitKind::Frame: ready = true; break;
      case Routine::WaitKind::Seconds: ready = clock >= p.resume_at; break;
      // An empty predicate counts as met.
      case Routine::WaitKind::Until: ready = !p.until || p.until(); break;
    }
    if (ready) Resume(i);
  }
  --stepping_;
  Compact();
}

void RoutineScheduler::Compact() {
  auto dead = [](const Slot& s) { return s.cancelled && !s.running; };
  for (auto& slot : slots_) {
    // Slots hold bare handles, so erasing one without this would leak its coroutine.
    if (dead(slot) && slot.handle) {
      slot.handle.destroy();
      slot.handle = {};
    }
  }
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), dead), slots_.end());
}

}  // namespace engine
