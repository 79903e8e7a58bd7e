#pragma once
// Counts heap allocations made through operator new on this thread, to show that widgets and
// the tap dispatch allocate nothing when nothing changes.

#include <cstddef>

namespace ui_test {

std::size_t AllocationsSoFar();

}  // namespace ui_test
