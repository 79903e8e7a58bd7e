#pragma once
// Counts the heap allocations this thread makes through operator new, to show that a race frame
// with its HUD allocates nothing once running.

#include <cstddef>

namespace render_testing {

std::size_t AllocationsSoFar();

}  // namespace render_testing
