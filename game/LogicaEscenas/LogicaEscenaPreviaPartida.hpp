#pragma once
// The race-preparation screen ("EscenaPreviaPartida"), between the main menu and a race, in both
// game modes. It shows which race comes next (or the training circuit), the season map, the laps
// and the weather forecast, and lets the player choose the compound and the driving style, the
// difficulty (championship only) and start the race. Opening it in championship mode after the
// season's last race starts the next season.
//
// The way through the screen: the main panel (next race, map, forecast, the chosen compound and
// style) → continue → the difficulty panel (championship) → continue → the race controls' help
// with the start button; in training continue leads straight to the help and the start button.
//
// What opening the screen does to the career (PrepararCarrera) is also what a race started
// directly does (the simulator's race, a race opened by name), so both run exactly the same race.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Menus/ReceptorMenusEstrategia.hpp"

namespace engine {
class AudioSource;
class Object;
class Random;
struct Sprite;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class IluminacionPeriodicaGUITexture;
class TextoEscenaPreviaPartida;

class LogicaEscenaPreviaPartida : public engine::Component, public ReceptorMenusEstrategia {
 public:
  static constexpr int numero_circuitos = 16;
  static constexpr int ultima_carrera = numero_circuitos - 1;

  // What opening the screen in championship mode does before anything is shown: a season past its
  // last race starts again (position 0, the class's points cleared, the season's wins counted
  // afresh), and the race's laps are set for the season position.
  static void PrepararTemporada(int clase);
  // The whole preparation of the next championship race as the screen makes it, in its order:
  // the season, the weather forecast drawn (the forecast panel's draw), the default compound for
  // it (the tyre menu's). The driving style carries over from the last race.
  static void PrepararCarrera(engine::Random& random, int clase);

  // The class, the tutorial's car pictures, the title, the season map and the laps.
  void Awake() override;
  // The tutorial panel starts hidden; the default compound for the forecast (drawn by the forecast
  // panel as the scene woke) and the current style are shown.
  void Start() override;

  // ---- Buttons ----
  void BotonAbrirMenuEstrategiaNeumaticos();
  void BotonAbrirMenuEstrategiaConduccion();
  void BotonCerrarPaneles();
  void BotonContinuar();
  void BotonMenuDificultad();
  void BotonIniciarCarrera();
  void BotonEncenaDesarrolloCoche();

  // ---- From the strategy menus ----
  void EstablecerNeumaticoSeleccionado(int indice_neumatico) override;
  void EstablecerConduccionSeleccionada(int indice_conduccion) override;

  // The first true argument wins; none true changes nothing.
  void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_estrategia_neumaticos,
                           bool activar_menu_estrategia_conduccion, bool activar_menu_tutorial,
                           bool activar_menu_dificultad);

  int coche_seleccionado = 0;

  // ---- Scene ----
  engine::Object* menu_principal = nullptr;
  engine::Object* menu_estrategia_neumaticos = nullptr;
  engine::Object* menu_estrategia_conduccion = nullptr;
  engine::Object* menu_tutorial = nullptr;
  engine::Object* menu_dificultad = nullptr;
  engine::Object* barra_superior = nullptr;
  engine::Object* barra_inferior = nullptr;
  engine::Object* boton_continuar = nullptr;
  engine::Object* boton_menu_dificultad = nullptr;
  engine::Object* boton_iniciar_carrera = nullptr;
  engine::Object* mensaje_loading = nullptr;
  engine::ui::Label* titulo_proxima_carrera = nullptr;
  engine::ui::Label* guitext_numero_vueltas = nullptr;
  engine::ui::Image* icono_neumatico_actual = nullptr;
  engine::ui::Image* icono_conduccion_actual = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> array_texturas_neumaticos{};
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_conduccion> array_texturas_conduccion{};
  std::array<engine::ui::Image*, numero_circuitos> array_iconos_mapa{};
  std::shared_ptr<engine::Sprite> textura_icono;
  std::shared_ptr<engine::Sprite> textura_icono_completado;
  std::vector<engine::ui::Image*> iconos_coches_menu_tutorial;
  TextoEscenaPreviaPartida* script_texto_escena = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void MostrarMapaCampeonato();
  void MostrarMapaEntrenamiento();
  static void Mostrar(engine::Object* objeto, bool visible);
  static IluminacionPeriodicaGUITexture* Parpadeo(engine::ui::Image* icono);
  static bool EsEntrenamiento();
};
