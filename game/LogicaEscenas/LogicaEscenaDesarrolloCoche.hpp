#pragma once
// The garage of the class being played. Five panels share the screen, one at a time: the main
// panel with the show car (the class's car on a turntable, wearing the shown team's livery) and
// the top bar, the setup panel, the upgrades panel, the maintenance panel and the livery editor.
// A car with a component below 8 opens the garage on the maintenance panel, since that is what
// the player came back from the race to do.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Material;
class Object;
}  // namespace engine

class LogicaPanelEdicionCoche;
class MenuAjustesCoche;
class MenuMejoras;

class LogicaEscenaDesarrolloCoche : public engine::Component {
 public:
  static constexpr int numero_clases_coche = 3;
  // A component below this state opens the garage on maintenance.
  static constexpr int estado_minimo_sin_mantenimiento = 8;
  static constexpr int equipo_player = 0;

  // Finds the click.
  void Awake() override;
  // Takes the class, dresses the show car in the user's team livery and, with maintenance due,
  // opens the maintenance panel.
  void Start() override;

  void BotonUpgrade();
  void BotonMantenimiento();
  void BotonConfiguracionCoche();
  void BotonPanelEdicionCoches();
  // Back to the main panel, the livery editor and the show car on the user's team again.
  void BotonCerrarPaneles();
  // Straight to the main menu once the click has been heard.
  void BotonMenuPrincipal();

  // Shows one combination of panels: the first request that is true wins (main, setup, upgrades,
  // maintenance, livery editor); none changes nothing. The setup panel leaves the livery editor as
  // it is, every other combination hides what it does not show. The show car stays in sight while
  // the main panel or the livery editor is.
  void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_ajustes, bool activar_menu_mejoras,
                           bool activar_menu_mantenimiento, bool activar_panel_edicion);
  // Dresses the show car of the class in team `contador_piloto`'s livery (its picture and colour).
  void EstablecerMateriales(int contador_piloto);

  // Whether a component of the class is below 8.
  static bool NecesitaMantenimiento(int indice_coche);

  int coche_seleccionado = 0;
  // The show car's body material of each class.
  std::array<std::shared_ptr<engine::Material>, numero_clases_coche> array_materiales_modelo_coche{};
  engine::Object* menu_principal = nullptr;
  engine::Object* menu_ajustes = nullptr;
  engine::Object* menu_mejoras = nullptr;
  engine::Object* menu_mantenimiento = nullptr;
  engine::Object* panel_edicion = nullptr;
  engine::Object* barra_superior = nullptr;
  // The show car on its turntable: seen with the main panel and the livery editor, which paints it.
  engine::Object* expositor_coche = nullptr;
  MenuMejoras* script_menu_mejoras = nullptr;
  MenuAjustesCoche* script_menu_ajustes = nullptr;
  LogicaPanelEdicionCoche* script_panel_edicion = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
};
