#pragma once
// The achievement rules of the race-result screen. Forty achievements, kept apart for each car
// class, reward career milestones: races and championships completed, miles, wins, wins in one
// season, championships won, a fully upgraded car, a quick pit stop, top speeds and a win on each
// circuit. The result screen asks once, on its continue button, whether any achievement still
// locked has its condition met; if so every such achievement is unlocked, in index order, and
// handed to the notification component, which announces them one by one.
//
// An achievement brings no money and changes nothing in the game: its icon lights up in the
// achievements scene.

#include <string>

#include "engine/core/Component.hpp"

class GestionadorMensajesLogros;
class LogicaEscenaResultadoEtapa;

class GestionLogrosDesbloqueados : public engine::Component {
 public:
  static constexpr int numero_logros = 40;
  static constexpr int primer_logro_circuito = 24;  // 24 + k: a race won on circuit k

  void Awake() override;

  // At least one achievement still locked for the class has its condition met now. Writes nothing.
  bool ComprobarAlgunLogroDesbloqueado() const;
  // Unlocks every locked achievement whose condition holds, in index order, and announces each.
  void MostrarMensajesLogros();

  // The condition of achievement `indice` for class `coche`, from the stores as they are now.
  static bool CondicionLogro(int indice, int coche);
  // The title of an achievement in the current language; "" outside 0-39.
  static const std::string& TituloLogro(int indice);

  int coche_seleccionado = 0;
  GestionadorMensajesLogros* script_gestionador_mensajes_logros = nullptr;
  LogicaEscenaResultadoEtapa* script_logica_escena_resultado_etapa = nullptr;
};
