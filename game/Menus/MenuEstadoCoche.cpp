/*
 * Collects figures from the saved data, the user's car and its tyres and writes them to labels and
 * icons. Start and ActualizarEstado both go through Iniciar, so whichever runs first does the
 * setup. A refresh first fills what the stores and the mounted compound can give, then the
 * resulting figures, which need both car and tyres. The style and compound points chosen in the
 * first part are kept in fields and added up in the second.
 */
#include "game/Menus/MenuEstadoCoche.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

// Shared by the rounding and the formatting, so a sign is judged at the precision shown.
constexpr int kDecimalesPorcentaje = 2;
// The panels show the penalty, in speed points, as twice that many percent.
constexpr float kPorcentajePorPuntoReduccion = 2.0f;

void Escribir(engine::ui::Label* label, const std::string& texto) {
  if (label) label->SetText(texto);
}

}  // namespace

void MenuEstadoCoche::Start() { Iniciar(); }

// Does its work once. The flag is set even if no car was found, so the user's car has to be in the
// scene, or linked, by the first call.
void MenuEstadoCoche::Iniciar() {
  if (iniciado_) return;
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  if (icono_coche) icono_coche->sprite = RecursosMenus::IconoMenuCoche(engine().resources(), coche_seleccionado);
  VincularCochePlayer();
  iniciado_ = true;
}

void MenuEstadoCoche::VincularCochePlayer() {
  // A linked car ends the method before the tyres are looked up, so whoever links the car by hand
  // has to link the tyres too.
  if (script_coche_player) return;
  engine::Object* player = scene().FindWithTag(Referencias::tag_coche_player);
  if (!player) return;
  script_coche_player = player->GetComponent<ControlCoche>();
  if (!script_neumaticos_player) script_neumaticos_player = player->GetComponent<Neumaticos>();
}

std::string MenuEstadoCoche::TextoReduccionRendimiento(float reduccion) {
  // Only an exact zero reads "OK". A penalty of 1.25 is doubled and reads "-2.50 %".
  if (reduccion == 0.0f) return "OK";
  return "-" + FormatoMenus::Decimales(kPorcentajePorPuntoReduccion * reduccion, kDecimalesPorcentaje) + " %";
}

std::string MenuEstadoCoche::TextoValorResultante(float valor) {
  // The sign follows the rounded value: -0.004 rounds to zero and counts as not negative, while
  // -0.006 rounds to -0.01 and gets no plus.
  const double mostrado = FormatoMenus::Redondear(valor, kDecimalesPorcentaje);
  return (mostrado >= 0.0 ? "+" : "") + FormatoMenus::Decimales(valor, kDecimalesPorcentaje) + "%";
}

void MenuEstadoCoche::ActualizarEstado() {
  // The HUD may ask before the panel's first frame, right as it first shows it.
  Iniciar();

  Escribir(guitext_reduccion_rendimiento_mantenimiento,
           TextoReduccionRendimiento(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche()));

  const int conduccion = DatosGenerales::conduccion_seleccionada;
  // Checked once for the icon, the title and the speed points, which all index arrays with it. An
  // invalid style leaves the previous ones in place.
  const bool conduccion_valida = EsTipoConduccionValido(conduccion);
  if (icono_conduccion && conduccion_valida) {
    icono_conduccion->sprite = array_texturas_icono_conduccion[static_cast<std::size_t>(conduccion)];
  }
  // Without tyres the index is -1, which is no array position, so the check below has to come
  // before each lookup.
  const int neumatico =
      script_neumaticos_player ? static_cast<int>(script_neumaticos_player->GetNeumaticosMontados()) : -1;
  const bool neumatico_valido = EsTipoNeumaticoValido(neumatico);
  if (icono_neumatico && neumatico_valido) {
    icono_neumatico->sprite = array_texturas_icono_neumatico[static_cast<std::size_t>(neumatico)];
  }

  // Same order as array_texto_ajustes_coche, since one index walks both.
  const std::array<int, numero_areas_ajuste> ajustes = {
      DatosCoches::GetAjustesMotorGuardado(coche_seleccionado),
      DatosCoches::GetAjustesTransmisionGuardado(coche_seleccionado),
      DatosCoches::GetAjustesSuspensionGuardado(coche_seleccionado),
      DatosCoches::GetAjustesAerodinamicaGuardado(coche_seleccionado),
  };
  for (std::size_t a = 0; a < ajustes.size(); ++a) {
    const int ajuste = ajustes[a];
    // Settings count from 0, so a saved 2 shows "SET 3"; a value outside the array leaves the
    // label unchanged.
    if (ajuste >= 0 && ajuste < static_cast<int>(texto_sets.size())) {
      Escribir(array_texto_ajustes_coche[a], texto_sets[static_cast<std::size_t>(ajuste)]);
    }
  }

  if (conduccion_valida) {
    // Holds pointers, not copies, so each refresh reads the titles as they are at that moment
    // although the array is built once.
    static const std::array<const std::string*, numero_tipos_conduccion> titulos = {
        &TextoJuego::titulo_mapa_motor_conservador, &TextoJuego::titulo_mapa_motor_equilibrado,
        &TextoJuego::titulo_mapa_motor_agresivo};
    Escribir(guitext_conduccion_seleccionada, *titulos[static_cast<std::size_t>(conduccion)]);
    valor_velocidad_conduccion_seleccionada = array_valor_velocidad_conduccion[static_cast<std::size_t>(conduccion)];
  }
  if (neumatico_valido) {
    Escribir(guitext_neumatico_seleccionado, TextoJuego::GetNombreNeumaticoSeleccionado(neumatico));
    valor_velocidad_neumatico_seleccionado = array_valor_velocidad_neumatico[static_cast<std::size_t>(neumatico)];
  }

  // With either one missing, the result fields and labels keep what they had.
  if (!script_coche_player || !script_neumaticos_player) return;
  valor_desgaste_neumatico_seleccionado = script_neumaticos_player->GetCoeficienteDesgasteNeumaticos();
  // A car modifier of 1, the middle style (2) and the softest compound (4) add up to 7, shown as
  // "+7.00%".
  valor_resultante_velocidad = script_coche_player->GetModificadorVelocidadMaxima() +
                               valor_velocidad_conduccion_seleccionada + valor_velocidad_neumatico_seleccionado;
  // Style and compound add the same points here as to top speed; only the car's own modifier
  // differs.
  valor_resultante_aceleracion = valor_velocidad_neumatico_seleccionado + valor_velocidad_conduccion_seleccionada +
                                 script_coche_player->GetModificadorAceleracion();
  // Grip and braking come from the car alone, with no style or compound points.
  valor_resultante_agarre = script_coche_player->GetModificadorAgarre();
  valor_resultante_frenada = script_coche_player->GetModificadorFrenos();
  // The unscaled rate stays in its own field: a rate of 0.5 is shown as "+2.50%".
  valor_resultante_desgaste_neumaticos = valor_desgaste_neumatico_seleccionado * factor_desgaste_mostrado;

  Escribir(guitext_valor_resultante_velocidad, TextoValorResultante(valor_resultante_velocidad));
  Escribir(guitext_valor_resultante_aceleracion, TextoValorResultante(valor_resultante_aceleracion));
  Escribir(guitext_valor_resultante_agarre, TextoValorResultante(valor_resultante_agarre));
  Escribir(guitext_valor_resultante_frenada, TextoValorResultante(valor_resultante_frenada));
  Escribir(guitext_valor_resultante_desgaste_neumaticos, TextoValorResultante(valor_resultante_desgaste_neumaticos));
}
