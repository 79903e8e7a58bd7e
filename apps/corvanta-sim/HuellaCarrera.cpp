/*
 * Folds the state of the cars into one running hash, frame after frame, so the order of frames,
 * cars and fields is part of the result.
 */
#include "corvanta-sim/HuellaCarrera.hpp"

#include <cstdio>

#include "game/ControlVehiculos/ControlCoche.hpp"

namespace sim {

void HuellaCarrera::Bytes(const void* datos, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(datos);
  for (std::size_t i = 0; i < n; ++i) {
    valor_ ^= b[i];
    // Unsigned overflow wraps modulo 2^64, which the hash relies on.
    valor_ *= 1099511628211ull;
  }
}

void HuellaCarrera::Fotograma(const std::array<ControlCoche*, GameLogic::numero_coches>& coches) {
  ++fotogramas_;
  for (const ControlCoche* coche : coches) {
    // An empty slot adds no bytes to the hash, though the frame still counts.
    if (!coche) continue;
    const engine::Transform& t = coche->transform();
    Valor(t.localPosition());
    Valor(t.localRotation());
    Valor(coche->GetVelocidad());
    Valor(coche->GetCarrilActual());
    Valor(coche->GetPosicion());
  }
}

std::string HuellaCarrera::Linea() const {
  char linea[64];
  std::snprintf(linea, sizeof linea, "frames %ld hash %016llx", fotogramas_, static_cast<unsigned long long>(valor_));
  return linea;
}

}  // namespace sim
