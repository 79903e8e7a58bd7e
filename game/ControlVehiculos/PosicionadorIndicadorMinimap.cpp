/*
 * Compares the text after the car's name prefix with the numbers 0 to 19 and lifts the marker by
 * the one that matches; a missing marker, another tag or another name leaves everything in place.
 */
#include "game/ControlVehiculos/PosicionadorIndicadorMinimap.hpp"

#include <charconv>

#include "engine/core/Object.hpp"

void PosicionadorIndicadorMinimap::Start() {
  const engine::Object& coche = object();
  if (!indicador || coche.tag() != tag_coche_ia) return;
  const std::string_view nombre = coche.name();
  if (!nombre.starts_with(prefijo_nombre_ia)) return;
  const std::string_view sufijo = nombre.substr(prefijo_nombre_ia.size());
  for (int k = 0; k < numero_indices; ++k) {
    char cifras[4];
    const auto fin = std::to_chars(cifras, cifras + sizeof(cifras), k).ptr;
    // The whole suffix has to match, so "07" or "25" moves nothing.
    if (sufijo != std::string_view(cifras, static_cast<std::size_t>(fin - cifras))) continue;
    indicador->transform().Translate(engine::Vec3(0.0f, altura_por_indice * static_cast<float>(k), 0.0f));
    return;
  }
}
