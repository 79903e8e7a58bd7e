#pragma once
// The fingerprint of a race: a 64-bit hash of every car's position, rotation, speed, lane and race
// position at the end of every frame. Two runs of a race with the same fingerprint are the same
// race bit for bit, not only the same results table: bench/race_fingerprint prints it, the golden
// races keep it.

#include <array>
#include <cstdint>
#include <string>

#include "game/Principales/GameLogic.hpp"

class ControlCoche;

namespace sim {

class HuellaCarrera {
 public:
  // After every frame of the race, with the field by race index.
  void Fotograma(const std::array<ControlCoche*, GameLogic::numero_coches>& coches);

  long fotogramas() const { return fotogramas_; }
  std::uint64_t valor() const { return valor_; }
  // "frames N hash H", H in 16 hexadecimal digits.
  std::string Linea() const;

 private:
  // FNV-1a over raw bytes: a float that changes in its last bit changes the hash.
  void Bytes(const void* datos, std::size_t n);
  template <class T>
  void Valor(const T& v) {
    Bytes(&v, sizeof v);
  }

  std::uint64_t valor_ = 14695981039346656037ull;
  long fotogramas_ = 0;
};

}  // namespace sim
