/*
 * Makes a computer car's tyre and pit decisions and handles engine failures for the car
 * controller. Start resolves the links before choosing tyres, because that choice already reads
 * the weather and the lap. From then on Update calls DecidirParada on a timer, which leaves its
 * result in the stop flag and the planned compound. The engine methods work on the ControlCoche
 * passed to them, and a failed computer car raises the same stop flag.
 */
#include "game/ControlVehiculos/EstrategiaIA.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"

namespace {
// Whole-number draws, upper bound excluded.
constexpr int primer_neumatico_seco = static_cast<int>(TipoNeumatico::super_blandos);
constexpr int ultimo_neumatico_seco = static_cast<int>(TipoNeumatico::duros);
constexpr int primer_neumatico_lluvia = static_cast<int>(TipoNeumatico::lluvia_intermedios);
constexpr int ultimo_neumatico_lluvia = static_cast<int>(TipoNeumatico::lluvia_extrema);
// A computer car's style: 0 balanced, 1 pushing.
constexpr int sorteo_conduccion_ia_maximo = 2;
}  // namespace

void EstrategiaIA::Start() {
  if (!script_neumaticos) script_neumaticos = GetComponent<Neumaticos>();
  if (engine::Object* gamelogic = scene().Find(nombre_objeto_gamelogic)) {
    if (!script_gamelogic) script_gamelogic = gamelogic->GetComponent<GameLogic>();
    if (!script_clima_carrera) script_clima_carrera = gamelogic->GetComponent<ClimaCarrera>();
  }
  EstablecerNeumaticosInicioCarrera();
}

void EstrategiaIA::Update() {
  tiempo_ejecucion_bloque_codigo += engine().time().delta();
  if (tiempo_ejecucion_bloque_codigo <= periodo_decision) return;
  // The excess over the period is dropped, so decisions come slightly more than a second apart.
  tiempo_ejecucion_bloque_codigo = 0.0f;
  DecidirParada();
}

TipoNeumatico EstrategiaIA::SeleccionarNeumaticosSecosAlAzar() {
  // In a 20-lap race lap 11 still has a free choice (11 + 8 = 19 < 20), while lap 12 gives 20 and
  // takes super_blandos.
  if (script_gamelogic->GetLap() + vueltas_eleccion_neumatico_seco < DatosGenerales::numero_vueltas_circuito) {
    return static_cast<TipoNeumatico>(engine().random().Range(primer_neumatico_seco, ultimo_neumatico_seco + 1));
  }
  return TipoNeumatico::super_blandos;
}

TipoNeumatico EstrategiaIA::SeleccionarNeumaticosLluviaAlAzar() {
  return static_cast<TipoNeumatico>(engine().random().Range(primer_neumatico_lluvia, ultimo_neumatico_lluvia + 1));
}

void EstrategiaIA::EstablecerNeumaticosInicioCarrera() {
  TipoNeumatico montados;
  if (script_clima_carrera->GetClima() == Clima::lluvioso) {
    montados =
        script_clima_carrera->GetLloviendo() ? SeleccionarNeumaticosLluviaAlAzar() : SeleccionarNeumaticosSecosAlAzar();
    // In a wet race the first stop is planned for rain tyres even if the car starts on dry ones.
    neumaticos_a_montar_en_proxima_parada = SeleccionarNeumaticosLluviaAlAzar();
  } else {
    montados = SeleccionarNeumaticosSecosAlAzar();
    neumaticos_a_montar_en_proxima_parada = SeleccionarNeumaticosSecosAlAzar();
  }
  script_neumaticos->SetNeumaticosMontados(static_cast<int>(montados));
  script_neumaticos->RecalcularParametrosNeumaticos();
}

void EstrategiaIA::DecidirParada() {
  // A wanted stop freezes the plan: the compound is not drawn again until the flag is cleared.
  if (efectuar_parada) return;
  const bool quedan_vueltas = script_gamelogic->GetLap() < DatosGenerales::numero_vueltas_circuito;
  const bool gastados = script_neumaticos->GetEstadoNeumaticos() < estado_neumaticos_gastados;
  const bool montados_lluvia = EsNeumaticoLluvia(script_neumaticos->GetNeumaticosMontados());

  switch (script_clima_carrera->GetClima()) {
    case Clima::soleado:
      if (!gastados) return;
      if (quedan_vueltas) {
        efectuar_parada = true;
        engine::Log::Info(linea_registro_parada);
      }
      // Worn tyres on the last lap still draw a new plan here, but no stop is asked for.
      neumaticos_a_montar_en_proxima_parada = SeleccionarNeumaticosSecosAlAzar();
      return;
    case Clima::lluvioso:
      if (script_clima_carrera->GetLloviendo()) {
        // Rain tyres in good condition stay on; anything else comes in for rain tyres.
        if (montados_lluvia && !gastados) return;
        PlanificarParada(quedan_vueltas, SeleccionarNeumaticosLluviaAlAzar());
      } else if (script_clima_carrera->GetLluviaFinalizada()) {
        // The rain is over for good: rain tyres come off whatever their condition.
        if (!montados_lluvia && !gastados) return;
        PlanificarParada(quedan_vueltas, SeleccionarNeumaticosSecosAlAzar());
      } else if (script_clima_carrera->GetTiempoInicioLluvia() >= segundos_minimos_lluvia_parada_seco && gastados) {
        // Rain to come: worn tyres are changed for dry ones only while the rain is far away;
        // nearer, the car waits and comes in for rain tyres once it falls.
        PlanificarParada(quedan_vueltas, SeleccionarNeumaticosSecosAlAzar());
      }
      return;
  }
}

void EstrategiaIA::PlanificarParada(bool quedan_vueltas, TipoNeumatico neumaticos) {
  // The flag is only raised here, never lowered, so a last-lap decision changes nothing but the
  // plan.
  if (quedan_vueltas) efectuar_parada = true;
  neumaticos_a_montar_en_proxima_parada = neumaticos;
}

void EstrategiaIA::SortearEstrategiaIA(ControlCoche& coche, engine::Random& random) {
  coche.conduccion_seleccionada_ia = random.Range(0, sorteo_conduccion_ia_maximo) == 0
                                         ? static_cast<int>(TipoConduccion::equilibrado)
                                         : static_cast<int>(TipoConduccion::apretar);
  // The excluded upper bound makes this a lap from 5 to 14.
  coche.numero_vuelta_fallo_motor_ia = random.Range(vuelta_fallo_motor_ia_minima, vuelta_fallo_motor_ia_maxima);
}

bool EstrategiaIA::DesgastarMotorPlayer(ControlCoche& coche, TipoConduccion conduccion, float delta) {
  if (coche.fallo_motor) return false;
  if (conduccion == TipoConduccion::apretar) {
    coche.estado_motor -= desgaste_motor_apretar * delta;
    // The floor of 4 lies below the failure threshold of 5, so holding the wear there cannot
    // prevent the failure.
    if (coche.estado_motor < estado_motor_minimo) coche.estado_motor = estado_motor_minimo;
  }
  // Tested in every driving style, though only pushing wears the engine. From 100 points, (100 -
  // 5) / 0.25 gives 380 s of pushing to reach the threshold, and exactly 5 still runs.
  if (coche.estado_motor >= estado_motor_fallo) return false;
  RomperMotor(coche);
  return true;
}

bool EstrategiaIA::ComprobarFalloMotorIA(ControlCoche& coche) {
  if (coche.fallo_motor || coche.comprobacion_fallo_motor_ia) return false;
  if (script_gamelogic->GetLap() != coche.numero_vuelta_fallo_motor_ia) return false;
  // Set before the draw so that an engine that survives is not drawn again in the lap's later
  // frames, which would make a failure far likelier than 1 in 6.
  coche.comprobacion_fallo_motor_ia = true;
  if (engine().random().Range(0, sorteo_fallo_motor_ia_maximo) != 0) return false;
  RomperMotor(coche);
  // Raised directly, without the last-lap test that PlanificarParada relies on; the compound
  // already planned stays as it is.
  SetEfectuarParada();
  return true;
}

void EstrategiaIA::RomperMotor(ControlCoche& coche) {
  coche.fallo_motor = true;
  // The smoke object is optional: without one the engine still counts as broken.
  if (coche.particulas_fallo_motor) coche.particulas_fallo_motor->SetActive(true);
}
