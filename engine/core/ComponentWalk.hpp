#pragma once
// Some of a scene's components in creation order, and a walk over them one by one that the
// components it reaches may change: one that joins or leaves behind the walk's place moves the
// place with it, so the walk neither repeats nor skips anyone; one that joins ahead of it is
// reached in the same walk, one that leaves ahead of it is not.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

class ComponentWalk {
 public:
  // Room for `count` components, so that joining never allocates while the scene runs.
  void Reserve(std::size_t count) {
    if (items_.capacity() < count) items_.reserve(count * 2);
  }
  // In its creation order; one already in stays where it is.
  void Insert(Component& c);
  void Remove(Component& c);
  template <class Pred>
  void EraseIf(Pred leaves) {
    std::erase_if(items_, leaves);
  }

  // The walk: Next until it answers null, then Rewind (also to end a walk early).
  Component* Next() { return next_ < items_.size() ? items_[next_++] : nullptr; }
  void Rewind() { next_ = 0; }

  bool empty() const { return items_.empty(); }

 private:
  std::vector<Component*>::iterator Place(const Component& c);

  std::vector<Component*> items_;
  std::size_t next_ = 0;  // the next one the walk reaches; 0 between walks
};

}  // namespace engine
