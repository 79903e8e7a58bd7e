#pragma once
// Counts heap allocations made through operator new on this thread, so a test can show that a
// race frame allocates nothing.

#include <cstddef>

namespace contador_memoria {

std::size_t AsignacionesHastaAhora();

}  // namespace contador_memoria
