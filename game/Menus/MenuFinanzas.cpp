/*
 * Adds up the money of one race from the signed sponsors, a first-place prize, the team's expenses
 * and the driver's salary, and writes each figure and the balance to its label. The work happens
 * each time the component is enabled, from the persistent stores, so later changes in those appear
 * at the next enable.
 */
#include "game/Menus/MenuFinanzas.hpp"

#include "engine/ui/Label.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

void Escribir(engine::ui::Label* label, const std::string& texto) {
  if (label) label->SetText(texto);
}

}  // namespace

void MenuFinanzas::OnEnable() {
  // The totals are members that outlive one showing, so without this reset each reopening would
  // add the sponsors again.
  dinero_etapa_completada = 0;
  dinero_objetivo_patrocinador = 0;
  for (int slot = 0; slot < numero_slots; ++slot) {
    const int patrocinador = DatosPatrocinadores::GetPatrocinadorActualSlot(slot);
    // -1 marks a slot without a sponsor; it must not reach the reward lookups.
    if (patrocinador == -1) continue;
    // A contract that ran out but is not yet ended on the sponsor screen still counts.
    if (slot < primer_slot_objetivo) {
      dinero_etapa_completada += DatosPatrocinadores::GetRecompensasEtapa(slot, patrocinador);
    } else {
      dinero_objetivo_patrocinador += DatosPatrocinadores::GetRecompensasObjetivoCumplido(slot, patrocinador);
    }
  }
  // With a base of 500, the prize is 500 × 60 = 30000.
  const int ingresos_posicion = DatosGenerales::dinero_base_etapa_por_posicion * factor_premio_posicion;
  const int gastos_equipo = DatosGenerales::gastos_actuales_equipo;
  const int sueldo = DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
  Escribir(guitext_valor_prima_por_etapa, FormatoMenus::Miles(dinero_etapa_completada));
  Escribir(guitext_valor_prima_por_objetivos, FormatoMenus::Miles(dinero_objetivo_patrocinador));
  Escribir(guitext_valor_ingresos_por_posicion, FormatoMenus::Miles(ingresos_posicion) + texto_primera_posicion +
                                                    TextoJuego::titulo_dificultad_profesional);
  Escribir(guitext_valor_gastos_equipo, FormatoMenus::Miles(gastos_equipo));
  Escribir(guitext_valor_gastos_piloto, FormatoMenus::Miles(sueldo));
  // Widening the first term makes each following addition and subtraction run in long long, so the
  // sum can't overflow int. Unlike the labels, where costs are shown as positive figures, the
  // salary and expenses are subtracted here.
  const long long balance = static_cast<long long>(dinero_etapa_completada) + dinero_objetivo_patrocinador +
                            ingresos_posicion - sueldo - gastos_equipo;
  Escribir(guitext_balance, FormatoMenus::Miles(balance));
}
