#pragma once
// The headquarters screen: four areas (engineering, aerodynamics, engineer training, mechanic
// training) of sixteen levels each, bought one after the other at one fixed price. Every level
// bought raises the team-development level, which makes the user's car faster in every class;
// the two training areas also shorten the pit stops, from 4 s with none to 2.4 s with both
// complete. The screen shows the 64 level marks, the development line and the pit-stop time.

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

class HUDDinero;
class TextoEscenaDesarrolloEquipo;

class LogicaEscenaDesarrolloEquipo : public engine::Component {
 public:
  static constexpr int numero_areas = 4;
  static constexpr int numero_niveles = DatosGenerales::numero_mejoras_sede;  // per area
  static constexpr int area_ingenieria = 0;
  static constexpr int area_aerodinamica = 1;
  static constexpr int area_formacion_ingenieros = 2;
  static constexpr int area_formacion_mecanicos = 3;
  static constexpr float tiempo_parada_boxes_base = 4.0f;  // seconds, with no training at all
  static constexpr float reduccion_parada_por_nivel = 0.05f;  // seconds per training level

  using MarcasArea = std::array<engine::ui::Image*, numero_niveles>;

  // Finds the click and the purchase sound.
  void Awake() override;
  // Paints the marks and works out the levels, the pit-stop time and the development level.
  void Start() override;

  void BotonMejorarIngenieria();
  void BotonMejorarAerodinamica();
  void BotonMejorarFormacionIngenieros();
  void BotonMejorarFormacionMecanicos();
  // Back to the main menu once the click has been heard.
  void BotonMenuPrincipal();

  // Paints the 64 marks, recomputes and stores the derived values, refreshes the texts.
  void EstablecerMejorasSedeCompletadas();

  int GetNivelIngenieria() const { return contador_siguiente_mejora_ingenieria_a_desbloquear; }
  int GetNivelAerodinamica() const { return contador_siguiente_mejora_aerodinamica_a_desbloquear; }
  int GetNivelFormacionIngenieros() const { return contador_siguiente_mejora_formacion_ingenieros_a_desbloquear; }
  int GetNivelFormacionMecanicos() const { return contador_siguiente_mejora_formacion_mecanicos_a_desbloquear; }
  float GetTiempoParadaBoxes() const { return tiempo_parada_boxes; }
  float GetNivelDesarrolloEquipo() const { return static_cast<float>(nivel_mejora_rendimiento_coche); }

  // ---- The headquarters as the store holds it ----
  // The level of an area: its first level not bought (16 when all are); a level bought after a
  // gap does not count.
  static int NivelArea(int area);
  static bool NivelComprado(int area, int indice);
  // 4 s less 0.05 s per training level of both training areas, in single precision.
  static float CalcularTiempoParadaBoxes(int nivel_formacion_ingenieros, int nivel_formacion_mecanicos);
  // Stores the pit-stop time and the development level that the bought levels give.
  static void GuardarValoresDerivados();
  // The one road to a bought level, for the button, the scripted user and the tests alike: with
  // money at or above the price and the area not complete, charges the price, marks the area's
  // next level bought and stores the derived values. False (nothing changed) otherwise.
  static bool MejorarSede(int area);

  MarcasArea array_hud_desarrollo_ingenieria{};
  MarcasArea array_hud_desarrollo_aerodinamica{};
  MarcasArea array_hud_desarrollo_formacion_ingenieros{};
  MarcasArea array_hud_desarrollo_formacion_mecanicos{};
  int contador_siguiente_mejora_ingenieria_a_desbloquear = -1;
  int contador_siguiente_mejora_aerodinamica_a_desbloquear = -1;
  int contador_siguiente_mejora_formacion_ingenieros_a_desbloquear = -1;
  int contador_siguiente_mejora_formacion_mecanicos_a_desbloquear = -1;
  float tiempo_parada_boxes = tiempo_parada_boxes_base;
  int nivel_mejora_rendimiento_coche = 0;
  engine::Color color_mejorado = engine::Color::White();
  engine::Color color_no_mejorado = engine::Color::White();
  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_comprar_mejora = nullptr;
  HUDDinero* script_hud_dinero = nullptr;
  TextoEscenaDesarrolloEquipo* script_texto_escena_desarrollo_equipo = nullptr;

 private:
  void BotonMejorar(int area);

  std::array<MarcasArea*, numero_areas> marcas_ = {&array_hud_desarrollo_ingenieria, &array_hud_desarrollo_aerodinamica,
                                                   &array_hud_desarrollo_formacion_ingenieros,
                                                   &array_hud_desarrollo_formacion_mecanicos};
  std::array<int*, numero_areas> contadores_ = {&contador_siguiente_mejora_ingenieria_a_desbloquear,
                                                &contador_siguiente_mejora_aerodinamica_a_desbloquear,
                                                &contador_siguiente_mejora_formacion_ingenieros_a_desbloquear,
                                                &contador_siguiente_mejora_formacion_mecanicos_a_desbloquear};
};
