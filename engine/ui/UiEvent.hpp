#pragma once
// The handlers a widget calls when something happens to it (a button clicked, a name typed).
// A handler may add or remove handlers, or remove itself, while it runs: the call goes to the
// handlers there were when it began (less those removed meanwhile), and a press allocates nothing.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerToken = int;

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  ListenerToken AddListener(Handler handler) {
    handlers_.push_back({next_token_, std::make_shared<Handler>(std::move(handler))});
    return next_token_++;
  }
  void RemoveListener(ListenerToken token) {
    for (auto& h : handlers_) {
      if (h.token == token) h.token = kRemoved;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& h : handlers_) h.token = kRemoved;
    Compact();
  }
  bool empty() const { return size() == 0; }
  std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& h) { return h.token != kRemoved; }));
  }

  void Invoke(Args... args) {
    ++invoking_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].token == kRemoved) continue;
      // Held here so that a handler removing itself, or growing the list, cannot pull its own
      // function out from under it.
      const std::shared_ptr<Handler> handler = handlers_[i].handler;
      if (*handler) (*handler)(args...);
    }
    --invoking_;
    Compact();
  }

 private:
  static constexpr ListenerToken kRemoved = 0;
  struct Entry {
    ListenerToken token;
    std::shared_ptr<Handler> handler;
  };
  void Compact() {
    if (invoking_ == 0) std::erase_if(handlers_, [](const Entry& h) { return h.token == kRemoved; });
  }

  std::vector<Entry> handlers_;
  ListenerToken next_token_ = 1;
  int invoking_ = 0;
};

}  // namespace engine::ui
