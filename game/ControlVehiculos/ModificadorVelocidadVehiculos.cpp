/*
 * Adds up independent speed terms for one car and clamps the sum to a fixed range. The member
 * entry point only supplies the current track state; the arithmetic sits in static functions that
 * depend on their arguments alone, so the same inputs give the same speed. The catch-up term for
 * computer cars is worked out separately and is not part of that sum, so a caller has to combine
 * the two itself.
 */
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"

#include <algorithm>

#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/Referencias.hpp"

void ModificadorVelocidadVehiculos::Awake() {
  if (script_clima_carrera == nullptr) script_clima_carrera = GetComponent<ClimaCarrera>();
}

float ModificadorVelocidadVehiculos::EstablecerVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor,
                                                                 int conduccion_seleccionada,
                                                                 int neumatico_seleccionado,
                                                                 float reduccion_por_mal_mantenimiento,
                                                                 float estado_neumaticos, float gasolina) const {
  return CalcularVelocidadVehiculo(velocidad_base_vehiculos, fallo_motor, conduccion_seleccionada,
                                   neumatico_seleccionado, reduccion_por_mal_mantenimiento, estado_neumaticos, gasolina,
                                   GetPistaSeca());
}

float ModificadorVelocidadVehiculos::CalcularVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor,
                                                               int conduccion_seleccionada, int neumatico_seleccionado,
                                                               float reduccion_por_mal_mantenimiento,
                                                               float estado_neumaticos, float gasolina,
                                                               bool pista_seca) {
  // A failed engine overrides the other terms, so neither tyres nor style can alter this speed.
  if (fallo_motor) return velocidad_fallo_motor;
  // The maintenance figure is subtracted, so it is passed as a positive loss.
  const float m =
      ModificadorEstadoNeumaticos(estado_neumaticos) + ModificadorGasolina(gasolina) - reduccion_por_mal_mantenimiento;
  const float s = m + ModificadorConduccion(conduccion_seleccionada) +
                  ModificadorNeumaticoPista(neumatico_seleccionado, pista_seca) + velocidad_base_vehiculos;
  // With base 70, tyres at 15 %, half a tank, a maintenance loss of 2, pushing, and compound 1 on
  // a dry track, the sum is 70 - 5 - 2 + 1 - 1 = 63. An empty tank would take it to 33, which is
  // raised to 50.
  return std::clamp(s, velocidad_minima, velocidad_maxima);
}

float ModificadorVelocidadVehiculos::ModificadorEstadoNeumaticos(float estado_neumaticos) {
  // Both limits belong to the better band: exactly 20 % loses nothing and exactly 5 % still loses
  // only 5.
  if (estado_neumaticos >= umbral_neumaticos_gastados) return 0.0f;
  if (estado_neumaticos >= umbral_neumaticos_destrozados) return modificador_neumaticos_gastados;
  return modificador_neumaticos_destrozados;
}

float ModificadorVelocidadVehiculos::ModificadorGasolina(float gasolina) {
  return gasolina <= umbral_deposito_vacio ? modificador_deposito_vacio : 0.0f;
}

float ModificadorVelocidadVehiculos::ModificadorConduccion(int conduccion_seleccionada) {
  // A number that matches no case passes through the switch and ends at 0, as the balanced style
  // does.
  switch (static_cast<TipoConduccion>(conduccion_seleccionada)) {
    case TipoConduccion::apretar:
      return modificador_conduccion_apretar;
    case TipoConduccion::conservador:
      return modificador_conduccion_conservador;
    case TipoConduccion::equilibrado:
      break;
  }
  return 0.0f;
}

float ModificadorVelocidadVehiculos::ModificadorNeumaticoPista(int neumatico_seleccionado, bool pista_seca) {
  // The check must come before the lookup, since the compound is used directly as an array index.
  if (!EsTipoNeumaticoValido(neumatico_seleccionado)) return 0.0f;
  const auto n = static_cast<std::size_t>(neumatico_seleccionado);
  return pista_seca ? array_modificador_neumatico_pista_seca[n] : array_modificador_neumatico_pista_mojada[n];
}

float ModificadorVelocidadVehiculos::ModificadorVelocidadIAEnCarrera(int distancia_recorrida_player,
                                                                     int distancia_recorrida_ia,
                                                                     int indice_dificultad) {
  const int diferencia = distancia_recorrida_player - distancia_recorrida_ia;
  const bool dificultad_conocida = indice_dificultad >= 0 && indice_dificultad < numero_dificultades;
  // For an unknown difficulty this index is out of range, so it is used only where
  // dificultad_conocida holds.
  const auto d = static_cast<std::size_t>(indice_dificultad);
  float x = 0.0f;
  if (diferencia < 0) {
    // This car leads the user.
    const float factor = dificultad_conocida ? array_factor_ia_por_delante[d] : factor_ia_por_delante_otra_dificultad;
    x = static_cast<float>(diferencia) * factor;
  } else if (dificultad_conocida) {
    // Four nodes behind at difficulty 2 gives 4 * 0.6 = 2.4; six nodes would give 3.6, cut to 3.
    // An unknown difficulty gives no push, though a leading car is still held back.
    x = static_cast<float>(diferencia) * array_factor_ia_por_detras[d];
  }
  return std::clamp(x, modificador_ia_minimo, modificador_ia_maximo);
}

bool ModificadorVelocidadVehiculos::GetPistaSeca() const {
  return script_clima_carrera != nullptr ? script_clima_carrera->GetPistaSeca() : pista_seca_sin_clima;
}

bool ModificadorVelocidadVehiculos::PistaSecaCarrera() {
  // The model is asked first so that tyre wear and target speed see the same track, including its
  // fallback for a scene without weather.
  if (const ModificadorVelocidadVehiculos* modelo = Referencias::script_modificador_velocidad) {
    return modelo->GetPistaSeca();
  }
  if (const ClimaCarrera* clima = Referencias::script_clima_carrera) return clima->GetPistaSeca();
  return true;
}
