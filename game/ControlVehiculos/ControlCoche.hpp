#pragma once
// The driver of one car. Nobody steers: every frame a car heads for the point of its active
// waypoint in its current lane, turns smoothly toward it, sits on the road and moves forward at its
// current speed, which chases a target speed recomputed every 2 s (the user's car) or 10 s (a
// computer car). Each time the active waypoint becomes a positioning node the car's progress
// counter goes up by one; the race logic counts laps and orders the field by that counter.
//
// The same component drives the user's car (object tagged "Player") and the nineteen computer
// cars; which one it is, is fixed at creation from the tag.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "game/ControlVehiculos/TemporizadorAcumulado.hpp"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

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

  inline static const char* const tag_player = "Player";
  inline static const char* const nombre_waypoint_inicial = "Waypoint_0";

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
  // The target speed every car chases until the performance model computes one from the car's
  // upgrades, tyres, fuel, style and weather (scene; units/s).
  float velocidad_objetivo_escena = 70.0f;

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

 private:
  // The point of the active node in the car's lane (a computer car in a collision aims at its
  // collision offset instead).
  engine::Vec3 CalcularPuntoObjetivo() const;
  void MoverHacia(const engine::Vec3& punto);
  void CalcularDistanciaRecorrida();
  void ActualizarVelocidadObjetivo();
  void PersecucionVelocidad(float objetivo, float factor_ritmo);
  void ReactivarContactos();
  engine::Routine ActivarColiderSiguienteFrame();

  // ---- Seams of the later race tasks: each keeps the car driving on the fixed scene speed
  // until its task fills it in. ----
  // TODO(race-model): the target-speed formula from base, tyres, fuel, maintenance, style, compound
  // and track state; the user's car with its drafting bonus, a computer car with its catch-up term.
  float CalcularVelocidadResultantePlayer();
  float CalcularVelocidadResultanteIA();
  void ModificadorVelocidadIAEnCarrera();
  // TODO(race-model): base speed, driver skill, team development, upgrades, setup modifiers and
  // maintenance penalty of the user's car, before its first frame; the pit gauge link.
  void CalcularParametrosRendimientoPlayer();
  // TODO(race-model): mount the user's chosen compound at creation.
  void MontarNeumaticosSeleccionados();
  // TODO(race-model): a computer car's driving style and engine-failure lap, before its first frame.
  void SortearEstrategiaIA();
  // TODO(race-model): the engine step (wear in the aggressive style, random failure of a computer car).
  void EstablecerFalloMotor();
  // TODO(race-model): forward detection and the overtaking decision, championship races only.
  void EvitarColision();
  // TODO(race-model): the collision step that replaces the frame while colisionando.
  void ModoColision();
  // TODO(race-model): a new collision offset of 4 or 5 units to one side.
  void CambiarDireccionColision();
  // TODO(race-model): whether the computer car's strategy wants a stop.
  bool EstrategiaQuiereParar() const;
  // TODO(race-model): the pit-stop sequence at the car's own stop node.
  void IniciarParadaBoxes();
  // The pit-lane frame: pit-lane speed, contacts off. TODO(race-model / hud): the contact handler's
  // flag, the user's locked buttons and the hidden drafting indicators.
  void ModoPitLane();
  // TODO(race-model): drafting of the user's car and following of a computer car behind another.
  void ModoRebufo();
  void ModoSeguimiento();
  // TODO(race-model / hud): the drafting timer running down and its indicators hidden.
  void SinRebufo();
  // TODO(race-model): the contact handler's colision_activada back on.
  void ActivarContactosGestionador();
  // TODO(hud): the user's lane buttons: the lane indicator, and unlocking them on leaving the pits.
  void EstablecerIconoBotones(int carril);
  void ActivarBotonesCarriles();
  // TODO(hud): the race camera's current state for the wheel detail.
  int EstadoCamaraActual() const;

  TemporizadorAcumulado temporizador_cambio_carril_{duracion_bloqueo_cambio_carril};
  engine::RaycastHit impacto_suelo_;
  bool activando_colider_ = false;
};
