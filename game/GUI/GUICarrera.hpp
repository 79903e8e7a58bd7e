#pragma once
// The race screen. It shows the user's speed, the lap clock, the best lap, the lap counter, the
// tyre, fuel and engine percentages, the mounted compound and the driving style, the drafting
// indicators, the weather forecast with the wet-track share, and a side list of the twenty cars
// in race order with their gaps, tyres and pit stops (in training, a list of lap times instead).
// It opens and closes the in-race menus, which pause the race, and shows the final panel.
//
// It refreshes in two cadences on the game clock, every 5 s (side list, percentages, lap) and
// every 0.5 s (speed and lap clock), never every frame, and every text it shows during the race
// comes from tables built once, so a refresh builds no text (the lap counter and the forecast,
// which change once a lap or every few seconds, are put together without allocating).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
class AudioSource;
class Object;
struct Sprite;
namespace ui {
class Button;
class Image;
class Label;
class RectLayout;
}  // namespace ui
}  // namespace engine

class ControlCoche;
class Cronometro;
class DepositoGasolina;
class GameLogic;
class IluminacionPeriodicaGUITexture;
class InstanciadorPlayers;
class MensajesCarrera;
class Neumaticos;

class GUICarrera : public engine::Component {
 public:
  static constexpr int numero_coches = 20;
  static constexpr int numero_paneles_informacion = 3;
  static constexpr int numero_vueltas_listado_entrenamiento = 20;
  static constexpr int numero_texturas_tiempo = 3;  // 0 dry, 1 changing, 2 rain
  // Text tables: speeds 0..299 mph, percentages 0..100, gaps 0.0..60.0 s in tenths.
  static constexpr int numero_textos_velocidad = 300;
  static constexpr int numero_textos_porcentaje = 101;
  static constexpr int numero_textos_diferencia = 601;
  static constexpr int diferencia_maxima_decimas = 600;

  static constexpr float periodo_refresco_lento = 5.0f;   // s of game time: list, percentages, lap
  static constexpr float periodo_refresco_rapido = 0.5f;  // s of game time: speed, lap clock
  // The speedometer reads the car's units/s as miles per hour, then scaled for the show.
  static constexpr float factor_millas_por_hora = 2.23694f;
  static constexpr float factor_cuentakilometros = 1.55f;
  // The needle's wobble: a new amplitude of 2..4 mph is drawn after 3 s of refresh frames.
  static constexpr float periodo_cambio_efecto_cuentakilometros = 3.0f;  // s
  static constexpr int rango_efecto_minimo = 2;
  static constexpr int rango_efecto_maximo_excluido = 5;
  static constexpr float frecuencia_efecto_cuentakilometros = 0.3f;  // rad per s of game clock
  // The forecast announces times five times longer than the real ones.
  static constexpr float factor_prevision_tiempo = 5.0f;

  inline static const std::string texto_lider_defecto = "--";
  inline static const std::string texto_sin_tiempo = "--:--,--";
  inline static const std::string texto_vuelta = "Lap: ";
  inline static const std::string separador_vueltas = " | ";
  inline static const char* const nombre_sonido_pulsacion = "SonidoPulsacion";
  inline static const char* const prefijo_icono_menu_coche = "TexturasIconosCoches/IconoMenuCoche_";

  // The text tables are built with the component: the race weather refreshes the forecast as it
  // wakes, which may come before this HUD wakes.
  GUICarrera();

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Menus (each pauses the race) ----
  void BotonAbrirMenuEstrategiaNeumaticos();
  void BotonAbrirMenuEstrategiaConduccion();
  void BotonAbrirMenuAjustesCoche();
  void BotonAbrirMenuEstadoCoche();
  void BotonCerrarMenus();
  // Hides everything, then shows the first requested item in this order: tyre menu (with the
  // race data panel), driving-style menu, setup menu, status menu, pause menu, information panel
  // `indice_panel_informacion`, final panel. Nothing is shown without a flag.
  void GestionarGUIActivos(bool menu_estrategia_neumaticos_activo, bool menu_estrategia_conduccion_activo,
                           bool menu_ajustes_coche_activo, bool menu_estado_coche_activo, bool menu_pausa_activo,
                           bool final_carrera_activo, bool panel_informacion_activo, int indice_panel_informacion);
  // Hides the five menus, the final panel and the three information panels.
  void DesactivarMenus();
  // The information panel on screen, -1 when none (for a scripted player, which closes it).
  int GetPanelInformacionVisible() const;
  // One of the four in-race menus (tyres, style, setup, car status) is open.
  bool GetMenuAbierto() const;

  // ---- Called by the race logic ----
  // The best-lap label from the store (the argument is not used).
  void ActualizarHUDMejorTiempoVuelta(float tiempo);
  void EstablecerTiemposEntrenamientoHudLateral();
  void ActivarHUDFinalCarrera(int posicion);
  void ActivarHUDFinalEntrenamiento();

  // ---- Called by the cars, the menus and the weather ----
  void EstablecerHUDNeumaticosMontados();
  void EstablecerHUDConduccionSeleccionada();
  void MostrarHUDRebufo(bool b);
  void MostrarIconoPotenciaRebufo(bool b);
  void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                           float tiempo_inicio_lluvia, float duracion_lluvia, float duracion_no_lluvia,
                                           float porcentaje_pista_mojada);
  // Picture `indice` of the pit gauge (limited to the table).
  const std::shared_ptr<engine::Sprite>& GetArrayTexturasDesgaste(int indice) const;

  // ---- Texts ----
  // The gap of a car to the leader, from the table: 0.27 s reads +0.2, 60 s and more +60.0.
  const std::string& ConversorTiempoAString(float t) const;
  // The ordinal suffix after a number: 0 → 1st, 1 → 2nd, 2 → 3rd, anything else th.
  static const std::string& ObtenerTerminacionOrdinalNumero(int num);
  // The speed the needle shows for the car's speed v' in mph, wobbling while the car moves.
  float EfectoCambiosVelocidadCuentakilometros(float v_prima);

  // ---- Screen elements (scene) ----
  engine::Object* menu_estrategia_neumaticos = nullptr;
  engine::Object* menu_estrategia_conduccion = nullptr;
  engine::Object* menu_ajustes_coche = nullptr;
  engine::Object* menu_estado_coche = nullptr;
  engine::Object* menu_pausa = nullptr;
  engine::Object* gui_datos_carrera = nullptr;
  engine::Object* gui_final_carrera = nullptr;
  std::array<engine::Object*, numero_paneles_informacion> array_paneles_informacion{};
  engine::Object* gui_listado_lateral = nullptr;
  engine::Object* gui_listado_lateral_tiempos_entrenamiento = nullptr;
  // The car-status menu fills itself when it opens; the scene links its refresh here.
  std::function<void()> actualizar_estado_menu_estado_coche;

  // The buttons that open the four menus; one whose menu is missing is not interactable.
  engine::ui::Button* boton_menu_estrategia_neumaticos = nullptr;
  engine::ui::Button* boton_menu_estrategia_conduccion = nullptr;
  engine::ui::Button* boton_menu_ajustes_coche = nullptr;
  engine::ui::Button* boton_menu_estado_coche = nullptr;

  // Side list rows, by race index.
  std::array<engine::ui::Image*, numero_coches> array_guitextures_filas_listado{};
  std::array<engine::ui::Label*, numero_coches> array_guitext_pilotos{};
  std::array<engine::ui::Label*, numero_coches> array_guitext_diferencia_tiempos{};
  std::array<engine::ui::Image*, numero_coches> array_guitextures_neumaticos{};
  std::array<engine::ui::Label*, numero_coches> array_texto_estado_neumaticos{};
  std::array<engine::Object*, numero_coches> array_indicadores_pit{};
  // Where row p stood at the first frame: where the car in position p is drawn.
  std::array<engine::Vec2, numero_coches> array_posiciones_originales_listado{};
  // The training list: one lap time per lap 0..19.
  std::array<engine::ui::Label*, numero_vueltas_listado_entrenamiento> array_guitext_tiempos_entrenamiento{};

  // Labels and pictures of the race data.
  engine::ui::Label* guitext_velocidad = nullptr;
  engine::ui::Label* guitext_tiempo_vuelta = nullptr;
  engine::ui::Label* guitext_mejor_tiempo_vuelta = nullptr;
  engine::ui::Label* guitext_lap = nullptr;
  engine::ui::Label* guitext_estado_neumaticos = nullptr;
  engine::ui::Label* guitext_estado_gasolina = nullptr;
  engine::ui::Label* guitext_estado_motor = nullptr;
  engine::ui::Image* icono_neumaticos_montados = nullptr;
  engine::ui::Image* icono_conduccion_seleccionada = nullptr;
  engine::Object* hud_rebufo = nullptr;
  engine::Object* icono_potencia_rebufo = nullptr;
  std::vector<engine::ui::Image*> array_iconos_coche_control_usuario;
  // Weather.
  engine::ui::Image* icono_tiempo_actual = nullptr;
  engine::ui::Image* icono_tiempo_previsto = nullptr;
  engine::ui::Label* guitext_prevision_tiempo = nullptr;
  engine::ui::Label* guitext_porcentaje_pista_mojada = nullptr;
  IluminacionPeriodicaGUITexture* script_parpadeo_pista_mojada = nullptr;
  // Final panel.
  engine::ui::Label* guitext_posicion_final = nullptr;
  engine::ui::Label* guitext_tiempo_final = nullptr;

  // Pictures (scene), by TipoNeumatico, by TipoConduccion, pit-gauge steps, weather.
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> array_texturas_neumaticos{};
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_conduccion> array_textures_conduccion{};
  std::vector<std::shared_ptr<engine::Sprite>> array_texturas_desgaste_neumaticos;
  std::array<std::shared_ptr<engine::Sprite>, numero_texturas_tiempo> array_texturas_tiempo_meteorologico{};

  // ---- Text tables ----
  std::array<std::string, numero_textos_velocidad> array_enteros_string;
  std::array<std::string, numero_textos_porcentaje> array_porcentajes;
  std::array<std::string, numero_textos_diferencia> array_tiempos_listado_string;

  // ---- State ----
  std::string texto_mejor_tiempo_vuelta = texto_sin_tiempo;
  std::string texto_lider = texto_lider_defecto;
  int lap_actual = 0;
  int velocidad_actual_player = 0;
  int rango = 0;
  float tiempo_cambio_efecto_cuentakilometros = 0.0f;
  // The needle's wobble; tests switch it off to read exact speeds.
  bool efecto_cuentakilometros_activado = true;
  double tiempo_0 = 0.0;
  float retardo_0 = periodo_refresco_lento;
  double tiempo_1 = 0.0;
  float retardo_1 = periodo_refresco_rapido;

  // ---- References ----
  GameLogic* script_gamelogic = nullptr;                       // on the same object when not set
  Cronometro* script_cronometro = nullptr;                     // on the same object when not set
  InstanciadorPlayers* script_instanciador_players = nullptr;  // on the same object when not set
  std::array<engine::Object*, numero_coches> array_coches_carrera{};
  std::array<ControlCoche*, numero_coches> array_scripts_coches{};
  std::array<Neumaticos*, numero_coches> array_scripts_neumaticos{};
  DepositoGasolina* script_deposito_gasolina = nullptr;
  MensajesCarrera* script_mensajes_carrera = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void ConstruirTablasTexto();
  void RefrescoLento();
  void RefrescoRapido();
  // The championship side list: rows to their positions, gaps, tyres, pit indicators.
  void EstablecerPosicionesHudLateral();
  void MostrarMensajeVuelta(int lap);
  const std::string& TextoPorcentaje(float valor) const;
  void AbrirMenu(engine::Object* menu, int indice_menu);
  void Click();
  static void Mostrar(engine::Object* objeto, bool visible);

  std::array<engine::ui::RectLayout*, numero_coches> layouts_filas_{};
};
