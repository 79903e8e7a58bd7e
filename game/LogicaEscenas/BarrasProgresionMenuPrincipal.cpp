/*
 * Turns two progress figures into percentages and eases two bars towards them. ActualizarBarras
 * reads the stored data and sets the texts at once; Update only moves the bars towards the
 * percentages kept from that call, so changed data shows after ActualizarBarras runs again.
 */
#include "game/LogicaEscenas/BarrasProgresionMenuPrincipal.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace {

// Rounds down, so 100 appears only when the maximum is reached: 2 of 3 gives 66. The maximum must
// be above zero, since it is the divisor.
int Porcentaje(int valor, int maximo) {
  const int acotado = std::clamp(valor, 0, maximo);
  return static_cast<int>(std::floor(static_cast<double>(acotado) / maximo * 100.0));
}

}  // namespace

int BarrasProgresionMenuPrincipal::PorcentajeDesarrolloCoche(int indice_coche) {
  return Porcentaje(DatosCoches::CalcularMejorasTotalesDesbloqueadas(indice_coche), mejoras_maximas_coche);
}

int BarrasProgresionMenuPrincipal::PorcentajeDesarrolloEquipo() {
  return Porcentaje(DatosGenerales::GetNivelDesarrolloEquipo(), nivel_maximo_equipo);
}

void BarrasProgresionMenuPrincipal::ActualizarBarras() {
  porcentaje_desarrollo_coche = PorcentajeDesarrolloCoche(DatosCoches::GetCocheSeleccionado());
  porcentaje_desarrollo_equipo = PorcentajeDesarrolloEquipo();
  if (guitext_porcentaje_desarrollo_coche) {
    guitext_porcentaje_desarrollo_coche->SetText(std::to_string(porcentaje_desarrollo_coche) + "%");
  }
  if (guitext_porcentaje_desarrollo_equipo) {
    guitext_porcentaje_desarrollo_equipo->SetText(std::to_string(porcentaje_desarrollo_equipo) + "%");
  }
}

void BarrasProgresionMenuPrincipal::Update() {
  // Capped at 1 so that a long frame lands the bar on its target instead of carrying it past.
  const float paso = std::min(1.0f, smooth * engine().time().delta());
  Acercar(barra_desarrollo_coche, fondo_barra_desarrollo_coche, porcentaje_desarrollo_coche, paso);
  Acercar(barra_desarrollo_equipo, fondo_barra_desarrollo_equipo, porcentaje_desarrollo_equipo, paso);
}

void BarrasProgresionMenuPrincipal::Acercar(engine::ui::RectLayout* barra, const engine::ui::RectLayout* fondo,
                                            int porcentaje, float paso) {
  if (!barra || !fondo) return;
  // The target is a share of the background's current width: 50 percent of 300 is 150, and a bar
  // at 50 with a step of 0.1 moves to 60.
  const float objetivo = static_cast<float>(porcentaje) * (fondo->WorldRect().width / 100.0f);
  barra->size.x += (objetivo - barra->size.x) * paso;
}
