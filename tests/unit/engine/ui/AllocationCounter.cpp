/*
 * Replaces the global operator new and delete, so that plain and array allocations both pass
 * through one function that adds to a per-thread counter.
 */
#include "tests/unit/engine/ui/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // A request for zero bytes still needs a non-null pointer, which malloc(0) does not promise.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace ui_test {
std::size_t AllocationsSoFar() { return allocations; }
}  // namespace ui_test

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
