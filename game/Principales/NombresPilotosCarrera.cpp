#include "game/Principales/NombresPilotosCarrera.hpp"

#include <algorithm>
#include <string>

#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

namespace {

constexpr std::string_view kSinNombre = "?";

// The longest start of `texto` of at most `bytes` bytes that does not split a UTF-8 character.
std::size_t CorteEntero(std::string_view texto, std::size_t bytes) {
  if (texto.size() <= bytes) return texto.size();
  std::size_t n = bytes;
  // Continuation bytes (10xxxxxx) belong to the character before them.
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0u) == 0x80u) --n;
  return n;
}

}  // namespace

void NombresPilotosCarrera::Cargar() {
  SetNombre(0, DatosPilotos::GetNombrePilotoPlayer());
  for (int k = 1; k < numero_coches; ++k) SetNombre(k, DatosPilotos::GetNombresPilotosIA(k - 1));
}

void NombresPilotosCarrera::SetNombre(int indice_carrera, std::string_view nombre) {
  if (indice_carrera < 0 || indice_carrera >= numero_coches) return;
  const auto i = static_cast<std::size_t>(indice_carrera);
  const std::size_t n = CorteEntero(nombre, bytes_nombre);
  std::copy_n(nombre.data(), n, nombres_[i].data());
  largos_[i] = n;
}

std::string_view NombresPilotosCarrera::Nombre(int indice_carrera) const {
  if (indice_carrera < 0 || indice_carrera >= numero_coches) return kSinNombre;
  const auto i = static_cast<std::size_t>(indice_carrera);
  return {nombres_[i].data(), largos_[i]};
}
