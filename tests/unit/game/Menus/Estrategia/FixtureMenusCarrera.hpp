#pragma once
// A race on the small test oval with the race model on its cars, a bare HUD on "GameLogic" (no
// widgets but its driving-style picture) and the in-race menus built by their scene builder, as a
// race scene has them. Also a small fixture scene for the menus outside the race, and a stand-in
// for the race-preparation screen that records what the strategy menus tell it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/resources/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Menus/MenuAjustesCoche.hpp"
#include "game/Menus/MenuEstadoCoche.hpp"
#include "game/Menus/MenuEstrategiaConduccion.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/Menus/ReceptorMenusEstrategia.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "scenes/Kit/Tema.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace menus_test {

// The colours the menu builder gives a card, tab or setting at rest and a chosen one.
inline const engine::Color kColorCara = scenes::tema::boton_normal.cara;
inline const engine::Color kColorSeleccion = scenes::tema::seleccion;

// What the race-preparation screen would be told, in order.
class ReceptorPrueba : public engine::Component, public ReceptorMenusEstrategia {
 public:
  void EstablecerNeumaticoSeleccionado(int indice_neumatico) override { neumaticos.push_back(indice_neumatico); }
  void EstablecerConduccionSeleccionada(int indice_conduccion) override { conducciones.push_back(indice_conduccion); }
  std::vector<int> neumaticos;
  std::vector<int> conducciones;
};

class FixtureMenusCarrera : public modelo_test::FixtureModelo {
 protected:
  void TearDown() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    FixtureModelo::TearDown();
  }

  // The test oval in `modo` for class `clase` with the HUD and the menus; awake, before its first
  // frame.
  void CargarCarreraMenus(int modo, int clase = 0) {
    // The menus under test stay open until a test closes them.
    cerrar_menu_neumaticos = false;
    CargarCarreraModelo(modo, clase);
    menus = scenes::BuscarMenusCarrera(h.scene());
  }

  GUICarrera& gui() { return *Referencias::script_gui_carrera; }
  float escala() { return h.engine().time().timeScale(); }
  bool Pulsar(std::string_view boton) { return testing_support::PressButton(h.engine(), boton); }
  bool Mostrado(std::string_view objeto) { return testing_support::IsShown(h.engine(), objeto); }
  std::string Texto(std::string_view objeto) { return testing_support::LabelText(h.engine(), objeto); }

  scenes::MenusCarrera menus;
};

}  // namespace menus_test
