#pragma once
// The game-mode panel of the main menu: the three championships (STANDARD, ENDURANCE, HIGH
// SPEED), each a car class with its own season, upgrades and statistics. A class the team owns is
// picked with its select button; one still locked shows its price and is bought with money — if
// the team has it: a purchase the money does not cover does nothing. Buying selects the class at
// once. The menu's car, progress bars and next race follow the choice.

#include <array>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class GestionadorCocheMenu;
class HUDDinero;
class LogicaEscenaMenuInicio;

class MenuModoJuego : public engine::Component {
 public:
  static constexpr int numero_modos = 3;
  // Top speed, laps and tyre wear of each class, written the same in both languages.
  static constexpr std::array<std::string_view, numero_modos> datos_velocidad = {"+250 mph", "+250 mph", "+270 mph"};
  static constexpr std::array<std::string_view, numero_modos> datos_vueltas = {"10 - 24", "24 - 35", "10 - 30"};
  static constexpr std::array<std::string_view, numero_modos> datos_desgaste = {"Standard", "Standard", "+ 10%"};

  void Awake() override;

  void BotonModoJuego(int indice_modo);
  void BotonDesbloquearCoche(int indice_modo);
  void BotonMenuPrincipal();
  void ActualizarEstadoBotones();
  void ActualizarDatosModo(int indice_modo);

  std::array<engine::ui::Image*, numero_modos> array_iconos_coches_modo_juego{};
  std::array<engine::Object*, numero_modos> cuadro_seleccion_modo{};
  std::array<engine::ui::Button*, numero_modos> botones_modo_juego{};
  std::array<engine::Object*, numero_modos> botones_comprar_coches{};
  std::array<engine::ui::Label*, numero_modos> array_guitext_precio_botones_comprar_coche{};
  engine::ui::Label* guitext_datos_velocidad_modo = nullptr;
  engine::ui::Label* guitext_datos_vuelta_modo = nullptr;
  engine::ui::Label* guitext_datos_desagaste_neumaticos_modo = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
  GestionadorCocheMenu* script_gestionador_coche_menu = nullptr;
  LogicaEscenaMenuInicio* script_logica_escena_menu_principal = nullptr;
  HUDDinero* script_hud_dinero = nullptr;

 private:
  void Seleccionar(int indice_modo);
};
