/*
 * Paints the achievement grid once, at start: each index is looked up for the selected class, and
 * the stored flag or the scene's override picks the picture and tints, skipping widgets the scene
 * left unset.
 */
#include "game/LogicaEscenas/Logros/ComprobadorLogrosDesbloqueados.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"

void ComprobadorLogrosDesbloqueados::Start() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (int i = 0; i < numero_logros; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool desbloqueado = prueba_todo_desbloqueado || DatosEstadisticos::GetLogrosDesbloqueados(i, coche_seleccionado);
    // Only locked titles are recoloured; an unlocked one keeps the colour the scene gave it.
    if (engine::ui::Label* texto = array_textos_logros[k]; texto && !desbloqueado) texto->SetColor(color_texto_bloqueado);
    engine::ui::Image* imagen = array_guitextures_logros[k];
    if (!imagen) continue;
    imagen->sprite = desbloqueado ? array_texturas_logros[k] : textura_logro_vacio;
    imagen->color = desbloqueado ? engine::Color::White() : color_logro_bloqueado;
  }
}
