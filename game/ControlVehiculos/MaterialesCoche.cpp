/*
 * Repaints the body materials once, in a single pass over the car classes that joins each class's
 * material to its first team record and skips a class lacking either.
 */
#include "game/ControlVehiculos/MaterialesCoche.hpp"

#include <span>

#include "engine/resources/Material.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

void MaterialesCoche::Start() {
  for (int c = 0; c < numero_clases_coche; ++c) {
    engine::Material* material = array_materiales_carrocerias[static_cast<std::size_t>(c)].get();
    const std::span<Coche> equipos = DatosCoches::ObtenerArrayModeloCoches(c);
    // The team records are built by the start-up scene; without them the bodies keep their paint.
    if (!material || equipos.size() <= static_cast<std::size_t>(equipo_player)) continue;
    const Coche& equipo = equipos[equipo_player];
    material->SetTexture(propiedad_textura_calcomania, equipo.GetTexturaCarroceria());
    // The record holds only an index, which must lie inside the colour table because it is used
    // unchecked.
    material->SetColor(
        propiedad_color,
        DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(equipo.GetIndiceColorCarroceria())]);
  }
}
