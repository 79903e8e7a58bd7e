/*
 * Turns the selected car's figures and upgrade levels into bar widths and texts. Awake caches the
 * bar layouts that the other methods move. ReescalarBarras reads the car, sums its upgrade levels,
 * empties the bars and sets the flag that lets Update grow them. Update recomputes both targets
 * each frame from the stored sums and the scale that Start measures on the background.
 */
#include "game/GUI/BarrasEstadoCoche.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace {

// Upgrade areas (0 aerodynamics, 1 engine, 2 tyres, 3 suspension, 4 transmission) feeding each
// value: top speed, acceleration and the two handling figures.
constexpr std::array<std::array<int, 2>, BarrasEstadoCoche::numero_barras> areas_mejora_valor = {{
    {0, 4},
    {0, 1},
    {2, 4},
    {2, 3},
}};

// A missing image gives a null layout, which ColocarBarra and Update skip.
engine::ui::RectLayout* LayoutDe(engine::ui::Image* imagen) {
  return imagen ? imagen->object().GetComponent<engine::ui::RectLayout>() : nullptr;
}

}  // namespace

void BarrasEstadoCoche::Awake() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (int i = 0; i < numero_barras; ++i) {
    layouts_prestaciones_[i] = LayoutDe(array_barras_prestaciones[i]);
    layouts_mejoras_[i] = LayoutDe(array_barras_mejoras[i]);
  }
}

void BarrasEstadoCoche::OnEnable() { ReescalarBarras(); }

void BarrasEstadoCoche::Start() {
  if (engine::ui::RectLayout* fondo = LayoutDe(fondo_barra_velocidad_maxima_coche)) {
    // A background 300 wide gives 3 width units per value unit.
    factor_conversion = fondo->size.x / unidades_fondo;
    // Position refers to the pivot, so the left edge lies pivot times width before it: position
    // 400, width 300 and pivot 0.5 give 250.
    posicion_x_origen_barras = fondo->position.x - fondo->size.x * fondo->pivot.x;
  }
  for (engine::ui::RectLayout* barra : layouts_prestaciones_) ColocarBarra(barra, 0.0f);
  escalar_barras = true;
}

void BarrasEstadoCoche::ReescalarBarras() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (int i = 0; i < numero_barras; ++i) {
    const auto& areas = areas_mejora_valor[static_cast<std::size_t>(i)];
    // Levels of the two areas simply add up: tyres at 2 and transmission at 1 give 3 for value 2.
    array_mejora_prestacion[i] = static_cast<float>(DatosCoches::GetNivelMejoraCoche(coche_seleccionado, areas[0]) +
                                                    DatosCoches::GetNivelMejoraCoche(coche_seleccionado, areas[1]));
    ColocarBarra(layouts_prestaciones_[i], 0.0f);
    ColocarBarra(layouts_mejoras_[i], 0.0f);
  }
  EstablecerHUDNumericoBarrasEstadoCoche();
  escalar_barras = true;
}

void BarrasEstadoCoche::Update() {
  if (!escalar_barras) return;
  // Share of the remaining gap closed this frame: a delta of 0.02 s at smooth 2 closes 4%. The
  // upper clamp makes a very long frame land on the target instead of overshooting it.
  const float s = std::clamp(smooth * engine().time().delta(), 0.0f, 1.0f);
  for (int i = 0; i < numero_barras; ++i) {
    const float base = Base(i) * array_multiplicadores_prestaciones[i];
    const float objetivo_base = base * factor_conversion;
    // An upgrade sum of 4 puts this target 2 value units beyond the base bar, whatever the value's
    // own multiplier.
    const float objetivo_mejora = factor_conversion * (base + array_mejora_prestacion[i] * longitud_por_nivel_mejora);
    if (engine::ui::RectLayout* barra = layouts_prestaciones_[i]) {
      ColocarBarra(barra, barra->size.x + (objetivo_base - barra->size.x) * s);
    }
    if (engine::ui::RectLayout* barra = layouts_mejoras_[i]) {
      ColocarBarra(barra, barra->size.x + (objetivo_mejora - barra->size.x) * s);
    }
  }
}

void BarrasEstadoCoche::EstablecerHUDNumericoBarrasEstadoCoche() {
  for (int i = 0; i < numero_barras; ++i) {
    if (!array_texto_hud_numerico_barras_estado[i]) continue;
    array_texto_hud_numerico_barras_estado[i]->SetText(TextoValor(i, Base(i), array_mejora_prestacion[i]));
  }
}

std::string BarrasEstadoCoche::TextoValor(int i, float base, float suma_mejoras) const {
  // The clamp keeps the table index valid for an i outside the four values; the switch then
  // formats it as a percentage. For value 1, a base of 2.5 and a sum of 3 give 2.5 - 0.15, shown
  // as 2.35.
  const float efecto =
      suma_mejoras *
      array_multiplicador_prestaciones_texto[static_cast<std::size_t>(std::clamp(i, 0, numero_barras - 1))];
  switch (i) {
    case 0:
      return NumeroTexto(base + efecto) + " mph";
    case 1:
      // Upgrades take time off the acceleration figure.
      return NumeroTexto(base - efecto) + " seg";
    case 2:
      return NumeroTexto(base + efecto) + " t";
    default:
      return "+" + NumeroTexto(base + efecto) + "%";
  }
}

std::string BarrasEstadoCoche::NumeroTexto(float valor) { return FormatoMenus::Numero(valor); }

float BarrasEstadoCoche::Base(int i) const { return DatosCoches::ModificadoresParametrosCoche(i, coche_seleccionado); }

void BarrasEstadoCoche::ColocarBarra(engine::ui::RectLayout* barra, float ancho) {
  if (!barra) return;
  barra->size.x = ancho;
  // Moving the pivot along with the width pins the left end: at width 60 and pivot 0.5 the
  // position is 30 past the origin.
  barra->position.x = posicion_x_origen_barras + ancho * barra->pivot.x;
}
