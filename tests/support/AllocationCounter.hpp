#pragma once
// Counts the heap allocations made through operator new on this thread, so a test can show that
// a race frame allocates nothing. A test program that needs it lists AllocationCounter.cpp among
// its own sources (${CORVANTA_ALLOCATION_COUNTER}): it replaces the program's global operator new.

#include <cstddef>

namespace testing_support {

std::size_t AllocationsSoFar();

}  // namespace testing_support
