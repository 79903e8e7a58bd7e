#pragma once
// The user's hands on the race. Nobody steers: the user has three lane buttons (outer, centre,
// inner lane) and a pit button that asks the car to stop at its box on its next pass of the pit
// entry. This component writes the user's car's lane and pit request, shows which lane the car
// is in and whether a stop is requested, and locks all four buttons while the car runs down the
// pit lane. The keys 1, 2, 3 (inner, centre, outer lane: left to right, as on the screen) and P
// press the same buttons.
//
// The user's car drives itself (ControlCoche); it tells this component where it is every frame:
// the lane indicator, the pit-lane lock and the unlock on the pit exit or the apron lane.

#include <array>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TemporizadorAcumulado.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

class ControlCoche;
class InstanciadorPlayers;

class ControlCocheUsuario : public engine::Component {
 public:
  static constexpr int numero_coches = 20;
  static constexpr int numero_iconos_carril = 4;  // lanes 0..2; 3 is the apron lane, never shown
  static constexpr int carril_exterior = 0;
  static constexpr int carril_central = 1;
  static constexpr int carril_interior = 2;
  static constexpr int carril_pitlane = 3;
  // How long a lane change by the user holds the race-wide overtaking flag, s of game time.
  static constexpr float duracion_cambio_carril = 3.0f;
  inline static const char* const nombre_sonido_pulsacion = "SonidoPulsacion";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- Buttons ----
  void BotonExterior() { CambiarCarril(carril_exterior); }
  void BotonCentral() { CambiarCarril(carril_central); }
  void BotonInterior() { CambiarCarril(carril_interior); }
  // Asks for a stop on the next pass of the pit entry, or cancels the request.
  void BotonPararEnBoxes();

  // ---- Called by the user's car ----
  // Shows lane indicator c (3, the pit lane or apron: none).
  void EstablecerIconoBotones(int c);
  // Every frame while the car's active waypoint is in the pit lane.
  void DesactivarBotonesCarrilesEntradaPitlane();
  // Every frame while the car heads for the pit exit or runs on the apron lane.
  void ActivarBotonesCarriles();

  bool GetBotonesBloqueados() const { return desactivar_botones_carriles; }
  bool GetBotonIrABoxesActivado() const { return boton_ir_a_boxes_activado; }
  bool GetAdelantando() const { return adelantando; }

  ControlCoche* script_coche_player = nullptr;
  InstanciadorPlayers* script_instanciador_players = nullptr;  // the field setup (scene)
  std::array<engine::Object*, numero_coches> array_coches_carrera{};
  std::array<engine::ui::Image*, numero_iconos_carril> array_iconos_player{};  // (scene)
  int indice_icono_boton_actual = 0;
  engine::ui::Image* icono_pitstop = nullptr;             // the pit-request indicator (scene)
  engine::Object* icono_mano_boxes = nullptr;             // hint over the pit button (scene)
  engine::Object* icono_mano_botones_carriles = nullptr;  // hint over the lane buttons (scene)
  engine::AudioSource* sonido_boton = nullptr;
  bool desactivar_botones_carriles = false;
  bool boton_ir_a_boxes_activado = false;
  bool adelantando = false;
  // Lane-button presses that took effect (the race report tells the user's lane changes by it).
  int numero_cambios_carril = 0;

  // The four on-screen buttons (scene): the keys press them, and they show the lock.
  engine::ui::Button* boton_exterior = nullptr;
  engine::ui::Button* boton_central = nullptr;
  engine::ui::Button* boton_interior = nullptr;
  engine::ui::Button* boton_boxes = nullptr;

 private:
  void CambiarCarril(int carril);
  // Whether a press does anything: the controls are on and the buttons not locked.
  bool BotonesDisponibles() const;
  // A key acts as a tap on its button (the same path, the same checks).
  void PulsarTecla(engine::ui::Button* boton, void (ControlCocheUsuario::*accion)());
  void ActualizarInteractividadBotones();
  void MostrarIcono(engine::ui::Image* icono, bool visible);
  void MostrarObjeto(engine::Object* objeto, bool visible);
  void Click();

  TemporizadorAcumulado temporizador_cambio_carril_{duracion_cambio_carril};
};
