#include "engine/core/ComponentWalk.hpp"

namespace engine {

std::vector<Component*>::iterator ComponentWalk::Place(const Component& c) {
  return std::lower_bound(items_.begin(), items_.end(), c.order_,
                          [](const Component* item, std::uint64_t order) { return item->order_ < order; });
}

void ComponentWalk::Insert(Component& c) {
  const auto at = Place(c);
  if (at != items_.end() && *at == &c) return;
  const auto index = static_cast<std::size_t>(at - items_.begin());
  items_.insert(at, &c);
  // Most join at the end, being the newest; one joining behind the walk waits for the next.
  if (index < next_) ++next_;
}

void ComponentWalk::Remove(Component& c) {
  const auto at = Place(c);
  if (at == items_.end() || *at != &c) return;
  const auto index = static_cast<std::size_t>(at - items_.begin());
  items_.erase(at);
  if (index < next_) --next_;
}

}  // namespace engine
