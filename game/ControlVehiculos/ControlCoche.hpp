#pragma once
// The driver of one car. Nobody steers: every frame a car heads for the point of its active
// waypoint in its current lane, turns smoothly toward it, sits on the road and moves forward at its
// current speed, which chases a target speed recomputed every 2 s (the user's car) or 10 s (a
// computer car). Each time the active waypoint becomes a positioning node the car's progress
// counter goes up by one; the race logic counts laps and orders the field by that counter.
//
// The same component drives the user's car (object tagged "Player") and the nineteen computer
// cars; which one it is, is fixed at creation from the tag.
//
// The car's other components do the rest of the race with it: the tyres and (the user's car) the
// fuel tank wear on their own; the performance model turns them, the style, the compound and the
// weather into the target speed; the nearby-car detector and the contact handler take the
// traffic and collision steps; a computer car's strategy decides its pit stops. The pit stop
// itself is the controller's: it runs down the pit lane, stands in its box for a time drawn
// around the team's base stop time, changes tyres (and, for the user, refuels), repairs a failed
// engine and rejoins the track.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "game/ControlVehiculos/TemporizadorAcumulado.hpp"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

class AjustesCoche;
class DepositoGasolina;
class DetectorCoches;
class EfectoImpacto;
class EstrategiaIA;
class GestionadorColisiones;
class IndicadorProgresoCambioRuedas;
class Neumaticos;
class Piloto;
class Waypoint;

class ControlCoche : public engine::Component {
 public:
  // ---- Tunables of the car's motion ----
  static constexpr float distancia_alcance_waypoint = 15.0f;      // units; a node counts as reached below it
  static constexpr float velocidad_maxima_movimiento = 80.0f;     // units/s; the move step keeps the speed below
  static constexpr float velocidad_pitlane_defecto = 50.0f;       // units/s
  static constexpr float smooth_cambio_velocidad_defecto = 0.5f;  // 1/s, rate of the speed chase
  static constexpr float retardo_calculo_velocidad_player_defecto = 2.0f;  // s
  static constexpr float retardo_calculo_velocidad_ia_defecto = 10.0f;     // s
  static constexpr float retardo_calculo_posiciones_defecto = 1.0f;        // s
  static constexpr float duracion_bloqueo_cambio_carril = 3.0f;            // s of the car's own frame time
  static constexpr float periodo_cambio_direccion_colision = 10.0f;        // s between two collision offsets
  static constexpr float altura_origen_rayo_suelo = 50.0f;                 // units above the car
  static constexpr float longitud_rayo_suelo = 100.0f;                     // units
  static constexpr float altura_sobre_suelo = 0.3f;                        // units between road and car
  static constexpr float longitud_minima_direccion = 1e-5f;                // units; shorter counts as no direction
  static constexpr float millas_por_unidad = 0.001f * 0.621371f;           // units are metres
  static constexpr int capa_carretera = 6;
  static constexpr int capa_coches = 8;
  static constexpr int carril_pitlane = 3;
  static constexpr int carril_central = 1;
  // The fuel level the target speed reads, percent.
  static constexpr float gasolina_minima_lectura = 1.0f;
  static constexpr float gasolina_maxima_lectura = 100.0f;
  static constexpr float gasolina_ia = 100.0f;  // computer cars run as if their tank were full
  static constexpr float reduccion_mal_mantenimiento_ia = 0.0f;

  // ---- Pit stops ----
  static constexpr float margen_tiempo_parada = 0.5f;     // s either side of the team's base stop time
  static constexpr float tiempo_parada_record = 3.0f;     // s: a user's stop this short earns the record
  static constexpr float valor_record_pitstop = 2.9f;     // s, what the pit-stop achievement reads
  static constexpr float estado_motor_reparado = 100.0f;  // a stop mends a failed engine completely
  static constexpr int icono_mensaje_pitlane = 0;         // race message: the pit crew
  static constexpr int color_fondo_mensaje_pitlane = 0;
  static constexpr int icono_mensaje_fallo_motor = 3;  // race message: the warning sign
  static constexpr int color_fondo_mensaje_fallo_motor = 2;

  inline static const char* const tag_player = "Player";
  inline static const char* const nombre_waypoint_inicial = "Waypoint_0";
  inline static const char* const nombre_indicador_progreso = "IndicadorProgresoCambioNeumaticos";

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Operations called from outside the car ----

  // Puts the car on the road surface under it, tilted to the surface (the field setup calls it
  // after placing the cars on the grid).
  void PegarAlSuelo();
  // Shows the wheel model that fits the camera: low detail for camera states 1 and 2.
  void SwitchElementosCoche(int estado_camara);
  // Adds the distance driven in this race to the miles driven by the class (end of the race).
  void ActualizarDistanciaRecorridaLogro();
  // The in-race setup menu postpones a computer car's next target-speed recomputation.
  void ResetearTiempoActualizacionVelocidad();

  // ---- Performance model of the user's car (the in-race setup menu and the car-status screen) ----
  int CalcularMejorasTotalesDesbloqueadas() const;
  float EstablecerParametroHabilidadesPiloto() const;
  float EstablecerMejorasDesarrolloEquipo() const;
  // Re-applies the car setup (after the setup menu changed one of its settings): the five
  // modifiers, the tyres' wear rate and the base speed of the whole field. The argument is unused.
  void EstablecerModificadoresAjustesCoche(int coche);
  void EstablecerVelocidadBaseCoches();
  // A computer car's catch-up term, from its gap to the user's car at the game's difficulty.
  void ModificadorVelocidadIAEnCarrera();

  // ---- The turn of a frame ----
  // What a car's turn toward its target point in a frame starts from: where it stands, its
  // rotation, the point and the share of the turn it makes (its turn rate times the frame time).
  struct Giro {
    engine::Vec3 desde{0.0f};
    engine::Quat rotacion = engine::QuatIdentity();
    engine::Vec3 punto{0.0f};
    float factor = 0.0f;
  };
  // The heading each of `n` turns ends on, the rotation the car takes before the ground tilts it:
  // it faces the point, turns that share of the way from its rotation, and keeps only the heading.
  // The turns are worked out side by side, a step of each in turn, so that their long chains of
  // roots and angles overlap in the processor; each comes out exactly as it would alone.
  static void CalcularGiros(const Giro* giros, engine::Quat* rumbos, std::size_t n);

  // ---- Accessors ----
  int GetPosicion() const { return posicion; }
  float GetVelocidad() const { return velocidad; }
  bool GetColisionando() const { return colisionando; }
  bool GetIrABoxes() const { return ir_a_boxes; }
  float GetEstadoMotor() const { return estado_motor; }
  bool GetFalloMotor() const { return fallo_motor; }
  int GetDistanciaRecorrida() const { return distancia_recorrida; }
  int GetCarrilActual() const { return carril_actual; }
  int GetNumeroParadas() const { return numero_paradas; }
  bool GetEnParada() const { return en_parada; }
  float GetTiempoParada() const { return tiempo_parada; }
  Waypoint* GetWaypointActivo() const { return waypoint_activo; }
  int GetConduccionSeleccionadaIA() const { return conduccion_seleccionada_ia; }
  float GetModificadorAgarre() const { return modificador_agarre_curva; }
  float GetModificadorAceleracion() const { return modificador_aceleracion; }
  float GetModificadorVelocidadMaxima() const { return modificador_velocidad_maxima; }
  float GetModificadorFrenos() const { return modificador_frenos; }
  float GetModificadorDesgasteNeumaticos() const { return modificador_desgaste_neumaticos; }

  void SetPosicion(int p) { posicion = p; }
  void SetDistanciaRecorrida(int d) { distancia_recorrida = d; }
  void SetIrABoxes(bool b) { ir_a_boxes = b; }
  void SetModificadorVelocidadVuelta(float m) { modificador_velocidad_vuelta = m; }
  void SetVelocidadEfectoImpacto(float v) { velocidad_impacto = v; }
  // Both the lane driven and the lane to come back to.
  void SetCarrilActual(int c) {
    carril_actual = c;
    carril_base = c;
  }
  // A contact puts the car into a collision only above 20 units/s.
  void SetColisionando(bool b);

  // ---- Identity and role ----
  bool soy_player = false;
  bool soy_ia = true;
  std::string nombre_coche;
  int coche_seleccionado = 0;
  int indice_dificultad = 0;
  int conduccion_seleccionada_ia = 1;  // TipoConduccion of a computer car

  // ---- Route and lane ----
  Waypoint* waypoint_activo = nullptr;
  Waypoint* waypoint_anterior = nullptr;
  int carril_actual = 2;
  int carril_base = 2;
  engine::Vec3 posicion_objetivo{0.0f};
  float distancia_a_waypoint = 0.0f;
  float distancia_minima_punto = distancia_alcance_waypoint;

  // ---- Progress and position ----
  int distancia_recorrida = 1;
  int posicion = 0;
  float tiempo_calculo_posiciones = 0.0f;
  float retardo_calculo_posiciones = retardo_calculo_posiciones_defecto;

  // ---- Speed ----
  float velocidad = 0.0f;
  float velocidad_resultante = 0.0f;
  float velocidad_pitlane = velocidad_pitlane_defecto;
  float smooth_cambio_velocidad = smooth_cambio_velocidad_defecto;
  float velocidad_coche_delante = 0.0f;
  float modificador_velocidad_vuelta = 0.1f;  // the user's car's per-lap pace offset
  float modificador_velocidad_ia_en_carrera = 0.0f;
  float tiempo_calculo_velocidad_player = 0.0f;
  float retardo_calculo_velocidad_player = retardo_calculo_velocidad_player_defecto;
  float tiempo_calculo_velocidad_ia = 0.0f;
  float retardo_calculo_velocidad_ia = retardo_calculo_velocidad_ia_defecto;
  float velocidad_rotacion_actual = 2.0f;  // turn rate toward the target (scene)

  // ---- Performance terms (computed for the user's car by the performance model) ----
  float velocidad_base_inicio_coche = 0.0f;  // the class's starting base speed (scene)
  float habilidades_piloto = 0.0f;
  float desarrollo_equipo = 0.0f;
  float mejoras_coche = 0.0f;
  int mejoras_totales_desbloqueadas = 0;
  float modificador_agarre_curva = 0.0f;
  float modificador_aceleracion = 0.0f;
  float modificador_velocidad_maxima = 0.0f;
  float modificador_frenos = 0.0f;
  float modificador_desgaste_neumaticos = 0.0f;
  float reduccion_mal_mantenimiento = 0.0f;

  // ---- Traffic and collisions ----
  bool coche_delante = false;
  engine::Object* objeto_coche_delante = nullptr;
  ControlCoche* script_coche_delante = nullptr;
  float tiempo_rebufo = 0.0f;
  float potencia_extra_rebufo = 0.0f;
  bool adelantando = false;
  float tiempo_adelantamiento = 0.0f;
  bool colisionando = false;
  bool restaurando_posicion = false;
  float velocidad_impacto = 0.0f;
  engine::Vec3 direccion_colision{0.0f};
  float tiempo_cambio_direccion_colision = 0.0f;
  engine::BoxCollider* colider = nullptr;  // the car's contact volume (scene)

  // ---- Pit stops ----
  bool ir_a_boxes = false;
  bool en_parada = false;
  float tiempo_parada = 0.0f;
  int numero_paradas = 0;
  float tiempo_parada_boxes = 4.0f;
  // The pit-stop progress gauge of the user's car, found before the first frame.
  IndicadorProgresoCambioRuedas* script_indicador_progreso_cambio_ruedas = nullptr;

  // ---- Engine ----
  float estado_motor = 100.0f;
  bool fallo_motor = false;
  int numero_vuelta_fallo_motor_ia = 0;
  bool comprobacion_fallo_motor_ia = false;
  engine::Object* particulas_fallo_motor = nullptr;  // engine smoke (scene)

  // ---- Ground and visuals ----
  engine::LayerMask layerMask_carretera = engine::LayerBit(capa_carretera);
  engine::LayerMask layerMask = engine::LayerBit(capa_coches);
  float distancia_al_suelo = 0.0f;
  engine::Object* ruedas_alta_calidad = nullptr;  // (scene)
  engine::Object* ruedas_baja_calidad = nullptr;  // (scene)

  // ---- Distance driven by the user's car in this race, units ----
  float distancia_total_recorrida_logros = 0.0f;

  // ---- The car's other components, found at creation ----
  Neumaticos* script_neumaticos = nullptr;
  DepositoGasolina* script_deposito_gasolina = nullptr;  // the user's car only
  EstrategiaIA* script_estrategia_ia = nullptr;          // computer cars only
  EfectoImpacto* script_efecto_impacto = nullptr;
  GestionadorColisiones* script_gestionador_colisiones = nullptr;  // on the contact volume's object
  DetectorCoches* script_detector_coches = nullptr;
  AjustesCoche* script_ajustes_coche = nullptr;
  Piloto* script_piloto = nullptr;

 private:
  // The point of the active node in the car's lane (a computer car in a collision aims at its
  // collision offset instead).
  engine::Vec3 CalcularPuntoObjetivo() const;
  void MoverHacia(const engine::Vec3& punto);

  // The heading of this car's turn. The first car to turn in a frame works out the turns of the
  // whole field together, from where the cars stand then; a car takes its own from there when it
  // starts from exactly the same (it does unless something moved it, changed its target or its
  // rate first), and works it out again otherwise.
  engine::Quat RumboDelGiro(const Giro& giro);
  void AnticiparGirosCampo();
  // The ground ray from above `posicion` into impacto_suelo_, and the tilt of the road it found.
  // The field casts its cars' rays together with their turns, from where they stand then (a turn
  // does not move a car); a car takes its own answer when it stands exactly there and nothing a
  // ground ray could meet has changed since, and casts its ray again otherwise.
  bool SueloBajo(const engine::Vec3& posicion, engine::Quat& inclinacion);
  void CalcularDistanciaRecorrida();
  void ActualizarVelocidadObjetivo();
  void PersecucionVelocidad(float objetivo, float factor_ritmo);
  void ReactivarContactos();

  // ---- The performance model ----
  // The target speed of the user's car: the field's base plus its drafting bonus, with its own
  // tyres, fuel, maintenance, style and compound.
  float CalcularVelocidadResultantePlayer();
  // The target speed of a computer car: the field's base plus its catch-up term, with its own
  // tyres, style and compound, a full tank and no maintenance penalty.
  float CalcularVelocidadResultanteIA();
  // Before the user's car's first frame: upgrades, driver, facilities, setup, base speed and
  // maintenance penalty.
  void CalcularParametrosRendimientoPlayer();
  // At creation of the user's car: the compound chosen in the race preparation.
  void MontarNeumaticosSeleccionados();

  // ---- Strategy and engine ----
  // A computer car's driving style and engine-failure lap, before its first frame.
  void SortearEstrategiaIA();
  // The engine step: wear in the aggressive style (the user), the one failure draw (a computer car).
  void EstablecerFalloMotor();
  bool EstrategiaQuiereParar() const;

  // ---- Traffic (the nearby-car detector and the contact handler do the work) ----
  void EvitarColision();
  void ModoColision();
  void CambiarDireccionColision();
  void ModoRebufo();
  void ModoSeguimiento();
  void SinRebufo();
  void ActivarContactosGestionador();

  // ---- Pit stop ----
  // The pit-lane frame: pit-lane speed, contacts off, the user's buttons locked.
  void ModoPitLane();
  // At the car's own stop node: the car stands in its box, draws the stop's time and (a computer
  // car) changes tyres at once; the user's car shows the progress gauge.
  void EfectuarParada();
  // The end of the stop once its time has run on the game clock: fresh tyres and a full tank for
  // the user, a repaired engine for both, and the car rejoins.
  void AvanzarParadaBoxes();
  void FinalizarParadaBoxes();

  // ---- Seams of the race interface ----
  // The in-race tyre menu, which pauses the race (time scale 0) while the user picks the compound
  // for this stop; without the menu the stop goes on at once with the compound already chosen.
  void AbrirMenuNeumaticosParada();
  // The compound the user's car mounts at the end of its stop: the one chosen in the race
  // preparation, or in the tyre menu during the stop.
  int NeumaticosMontarParadaPlayer() const;
  // The HUD's mounted-compound picture after a stop's tyre change.
  void RefrescarHUDNeumaticosMontados();
  // The race banner: this car's driver has come in for a stop, or (the user) its engine failed.
  void MostrarMensajeEntradaPitlane();
  void MostrarMensajeFalloMotor();
  std::string_view NombrePiloto() const;
  // The user's race controls: the lane indicator, the lane and pit buttons locked in the pit lane
  // and the lane buttons unlocked on leaving it.
  void EstablecerIconoBotones(int carril);
  void DesactivarBotonesCarrilesEntradaPitlane();
  void ActivarBotonesCarriles();
  // The race camera's current step, for the wheel detail (0 without a race camera).
  int EstadoCamaraActual() const;

  // This car's turn as the field worked it out ahead in frame fotograma_giro_ (see RumboDelGiro).
  Giro giro_anticipado_;
  engine::Quat rumbo_anticipado_ = engine::QuatIdentity();
  std::int64_t fotograma_giro_ = -1;
  bool giro_anticipado_valido_ = false;
  // The ground under this car as the field found it in the same frame, and what it depended on.
  struct SueloAnticipado {
    bool valido = false;
    bool encontrado = false;
    engine::Vec3 desde{0.0f};
    engine::LayerMask capas = 0;
    std::uint64_t sello = 0;  // the physics world's shapes (shapesStamp)
    engine::RaycastHit impacto;
    engine::Quat inclinacion = engine::QuatIdentity();
  };
  SueloAnticipado suelo_anticipado_;

  TemporizadorAcumulado temporizador_cambio_carril_{duracion_bloqueo_cambio_carril};
  engine::RaycastHit impacto_suelo_;
  bool activando_colider_ = false;
  // The stop's wait, on the game clock as a timed sequence waits (it stands still while the game
  // is paused and never ends in the frame that began it); kept in fields rather than in a
  // coroutine so that a stop in the middle of a race allocates nothing.
  bool parada_en_curso_ = false;
  double fin_parada_ = 0.0;            // game clock, s
  std::int64_t fotograma_parada_ = 0;  // the frame the stop began in
};
