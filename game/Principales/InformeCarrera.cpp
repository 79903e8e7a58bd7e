/*
 * Records a race into fixed tables: Empezar resets the counters, and each lap or event is then
 * copied to the slot its counter points at.
 */
#include "game/Principales/InformeCarrera.hpp"

InformeCarrera& InformeCarrera::Actual() {
  static InformeCarrera informe;
  return informe;
}

void InformeCarrera::Empezar(bool entrenamiento, int vueltas_previstas) {
  // Zeroing the counters is enough, since readers see only that many slots; the listener stays
  // registered.
  numero_vueltas_ = 0;
  numero_eventos_ = 0;
  eventos_perdidos_ = 0;
  vueltas_previstas_ = vueltas_previstas;
  entrenamiento_ = entrenamiento;
  abandonada_ = false;
}

void InformeCarrera::AnotarVuelta(const VueltaInforme& vuelta) {
  if (numero_vueltas_ < vueltas_maximas) vueltas_[static_cast<std::size_t>(numero_vueltas_++)] = vuelta;
}

void InformeCarrera::AnotarEvento(const EventoCarrera& evento) {
  if (numero_eventos_ >= eventos_maximos) {
    // The listener is not told of an event that finds the table full.
    ++eventos_perdidos_;
    return;
  }
  eventos_[static_cast<std::size_t>(numero_eventos_++)] = evento;
  if (oyente_) oyente_(contexto_oyente_, evento);
}
