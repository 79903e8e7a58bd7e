#pragma once
// The handlers a widget calls when something happens to it (a button clicked, a name typed).
// A handler may add or remove handlers, or remove itself, while it runs: the call goes to the
// handlers there were when it began.

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerToken = int;

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  ListenerToken AddListener(Handler handler) {
    handlers_.emplace_back(next_token_, std::move(handler));
    return next_token_++;
  }
  void RemoveListener(ListenerToken token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  void RemoveAllListeners() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    // A copy, so that handlers may change the list (or drop the one running) safely.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) {
      if (handler) handler(args...);
    }
  }

 private:
  std::vector<std::pair<ListenerToken, Handler>> handlers_;
  ListenerToken next_token_ = 1;
};

}  // namespace engine::ui
