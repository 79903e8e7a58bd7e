/*
 * Replaces the program's global operator new and delete with malloc and free, adding one to a
 * per-thread counter on each request so a test can compare readings.
 */
#include "tests/scenes/ContadorMemoria.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t asignaciones = 0;

void* Reservar(std::size_t bytes) {
  ++asignaciones;
  // malloc(0) may return null, so a zero-byte request asks for one byte.
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace contador_memoria {
std::size_t AsignacionesHastaAhora() { return asignaciones; }
}  // namespace contador_memoria

void* operator new(std::size_t bytes) { return Reservar(bytes); }
void* operator new[](std::size_t bytes) { return Reservar(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
