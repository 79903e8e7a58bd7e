#pragma once
// The weather of one race, on the race scene's "GameLogic" object. A race is dry or rainy, as the
// race preparation drew it into the general store. In a rainy race the rain either falls from the
// start or comes after a countdown, lasts its drawn time and stops for good. The track takes 20 s
// to count as wet after the rain begins and 30 s to count as dry after it stops; that one flag,
// `pista_seca`, is what the cars feel (which compounds lose speed, how fast rain tyres wear). The
// computer cars' pit strategy reads the rain state and how far away the rain is.
//
// The HUD shows a wet-track percentage and a forecast of the minutes until the weather changes
// (announced five times longer than real); neither acts on the cars. The weather also sets the
// scene's sky, ambient colour and sun: bright for a dry race, overcast before the rain, dark while
// it rains, with the sun fading between the two.

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
class Light;
class Material;
class Object;
class RenderSettings;
}  // namespace engine

class GUICarrera;

class ClimaCarrera : public engine::Component {
 public:
  static constexpr float retardo_pista_mojada = 20.0f;            // s from the rain's start to a wet track
  static constexpr float retardo_pista_seca = 30.0f;              // s from the rain's end to a dry track
  static constexpr float porcentaje_maximo_pista_mojada = 75.0f;  // %
  static constexpr float velocidad_mojado_pista = 1.0f;           // % per second while wetting
  static constexpr float velocidad_secado_pista = 2.0f;           // % per second while drying
  static constexpr float velocidad_transicion_luz = 0.1f;         // light intensity per second
  static constexpr float periodo_actualizacion_hud = 5.0f;        // s between HUD forecast refreshes
  // A new announced dry spell, whole seconds, upper bound excluded.
  static constexpr int duracion_no_lluvia_minima = 200;
  static constexpr int duracion_no_lluvia_maxima = 300;

  inline static const char* const nombre_objeto_luz = "Luz";
  inline static const char* const nombre_objeto_particulas_lluvia = "ParticulasLluvia";

  void Awake() override;
  void Start() override;
  void Update() override;

  Clima GetClima() const { return clima; }
  bool GetLloviendo() const { return lloviendo; }
  bool GetPistaSeca() const { return pista_seca; }
  float GetTiempoInicioLluvia() const { return tiempo_inicio_lluvia; }
  bool GetLluviaFinalizada() const { return lluvia_finalizada; }
  float GetPorcentajePistaMojada() const { return porcentaje_pista_mojada; }
  bool GetPistaMojandose() const { return pista_mojandose; }

  void PistaSeca(bool b) { pista_seca = b; }

  // Timed changes on the game clock. Wetting: the track is getting wetter at once and counts as
  // wet t seconds later. Drying: it starts drying at once and counts as dry t seconds later. Each
  // ends a change still pending, so a late one cannot undo a newer one.
  void ActivarPistaMojada(float t);
  void DesactivarPistaMojada(float t);

  // The sun dims toward the rain intensity while it rains and brightens back toward the overcast
  // one when it does not (rainy races only).
  void TransicionClima();
  // The HUD's wet-track percentage: 0 on a dry track, climbing while it gets wetter, falling while
  // it dries, within 0..75.
  void CalcularPorcentajePistaMojada();

  // ---- State of this race ----
  Clima clima = Clima::soleado;
  bool lloviendo = false;
  bool lluvia_finalizada = false;
  bool pista_seca = true;
  bool pista_mojandose = false;
  float porcentaje_pista_mojada = 0.0f;  // %
  float tiempo_inicio_lluvia = 0.0f;     // s, countdown to the rain
  float duracion_lluvia = 0.0f;          // s, countdown of the rain
  float duracion_no_lluvia = 0.0f;       // s, countdown of the announced dry spell
  float tiempo_actualizacion = 0.0f;     // s since the last HUD forecast refresh

  // ---- Look of each weather (scene) ----
  float intensidad_luz_despejado = 1.0f;
  float intensidad_luz_lluvia = 0.45f;
  float intensidad_luz_nublado = 0.7f;
  float angulo_luz = 50.0f;  // degrees above the horizon
  engine::Color color_niebla_lluvia = engine::Color(0.45f, 0.47f, 0.5f);
  engine::Color color_niebla_despejado = engine::Color(0.7f, 0.8f, 0.9f);
  engine::Color iluminacion_color_despejado = engine::Color(0.55f, 0.55f, 0.6f);
  engine::Color iluminacion_color_lluvia = engine::Color(0.3f, 0.32f, 0.36f);
  std::shared_ptr<engine::Material> skybox_lluvia;
  std::shared_ptr<engine::Material> skybox_soleado;

  // ---- Scene links ----
  engine::Object* particulas_lluvia = nullptr;  // "ParticulasLluvia", found before the first frame
  engine::Light* luz = nullptr;                 // the sun of "Luz", found at creation
  GUICarrera* script_gui_carrera = nullptr;     // the race HUD
  // The scene's lighting; the weather adds one to its object when the scene has none.
  engine::RenderSettings* render_settings = nullptr;

 private:
  void AvanzarLluvia(float delta);
  void MostrarParticulasLluvia(bool mostrar);
  void DescontarPeriodoSinLluvia(float delta);
  void ActualizarHUDPrevisionTiempoCarrera();
  void ProgramarCambioPista(bool pista_seca_al_final, float t);
  void AvanzarCambioPista();

  // The pending track change, waited for on the game clock as a timed sequence waits (it stands
  // still while the game is paused and never ends in the frame that began it). Kept in fields
  // rather than in a coroutine so that the rain's start and end allocate nothing mid-race.
  bool cambio_pista_pendiente_ = false;
  bool pista_seca_al_final_ = true;
  double fin_cambio_pista_ = 0.0;            // game clock, s
  std::int64_t fotograma_cambio_pista_ = 0;  // the frame the change began in
};
