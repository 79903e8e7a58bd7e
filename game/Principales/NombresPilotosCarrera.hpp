#pragma once
// The twenty drivers' names by race index as the race's standings show them (the team's driver and
// the nineteen computer drivers, as the player may have renamed them), kept in fixed room so that a
// race line can name a driver without allocating. Read from the driver store when a screen or the
// race log is set up, never during a race frame. A name longer than the room is cut at a whole
// character.

#include <array>
#include <cstddef>
#include <string_view>

class NombresPilotosCarrera {
 public:
  static constexpr int numero_coches = 20;
  static constexpr std::size_t bytes_nombre = 64;  // room for one name, UTF-8

  // Every name from the driver store: race index 0 the team's driver, k the computer driver k - 1.
  void Cargar();
  void SetNombre(int indice_carrera, std::string_view nombre);
  // The name of a race index; "?" for an index that is no car of the race.
  std::string_view Nombre(int indice_carrera) const;

 private:
  std::array<std::array<char, bytes_nombre>, numero_coches> nombres_{};
  std::array<std::size_t, numero_coches> largos_{};
};
