#pragma once
// The menu screens as a player meets them: a fresh installation (its own data folder), the game
// installed, scenes loaded by name or reached by presses, with what the player sees read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace menus_test {

class FixtureMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    TextoTutoriales::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  }
  void TearDown() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    TextoTutoriales::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  }

  const std::string& Activa() { return h.engine().scenes().ActiveName(); }
  bool Pulsar(const std::string& boton) { return testing_support::PressButton(h.engine(), boton); }
  bool Visible(const std::string& objeto) { return testing_support::IsShown(h.engine(), objeto); }
  std::string Texto(const std::string& objeto) { return testing_support::LabelText(h.engine(), objeto); }
  // A descendant of a shown object, by its path below it ("BotonModoJuego_0", "CuadroSeleccion").
  engine::Object* Hijo(const std::string& objeto, const std::string& ruta) {
    engine::Object* o = h.Find(objeto);
    return o ? o->FindChild(ruta) : nullptr;
  }
  bool VisibleHijo(const std::string& objeto, const std::string& ruta) {
    engine::Object* o = Hijo(objeto, ruta);
    return o && o->activeInHierarchy();
  }
  std::string TextoHijo(const std::string& objeto, const std::string& ruta) {
    engine::Object* o = Hijo(objeto, ruta);
    const engine::ui::Label* label = o ? o->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
    return label ? label->text() : std::string();
  }

  // Frames until `escena` is the active scene, at most `segundos` of game time.
  bool Hasta(const std::string& escena, float segundos = 6.0f) {
    const int fotogramas = static_cast<int>(segundos / h.engine().time().fixedDelta()) + 1;
    return h.RunUntil([&] { return Activa() == escena; }, fotogramas);
  }
  // Frames until the active scene is built again (a screen that loads itself).
  bool HastaRecarga(float segundos = 2.0f) {
    const long antes = h.engine().scenes().LoadCount();
    const int fotogramas = static_cast<int>(segundos / h.engine().time().fixedDelta()) + 1;
    return h.RunUntil([&] { return h.engine().scenes().LoadCount() != antes; }, fotogramas);
  }
  // Any object of the active scene by name, shown or hidden (a label on a panel not on screen).
  engine::Object* Buscar(const std::string& nombre) {
    std::vector<engine::Object*> raices;
    h.engine().scenes().active()->RootObjects(raices);
    for (engine::Object* raiz : raices) {
      if (engine::Object* o = BuscarEn(*raiz, nombre)) return o;
    }
    return nullptr;
  }
  std::string TextoDe(const std::string& nombre) {
    engine::Object* o = Buscar(nombre);
    const engine::ui::Label* label = o ? o->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
    return label ? label->text() : std::string();
  }
  // Loads the main menu with the language chosen and the welcome tip already seen, as on any start
  // after the first.
  void AbrirMenuPrincipal() {
    DatosGenerales::SetIdiomaEstablecido();
    DatosGenerales::SetConsejosMostrados(1);
    ASSERT_TRUE(h.Load(NombresEscenas::menu_principal));
    h.Step();
  }

  testing_support::Harness h;

 private:
  static engine::Object* BuscarEn(engine::Object& o, const std::string& nombre) {
    if (o.name() == nombre) return &o;
    for (engine::Transform* hijo : o.transform().children()) {
      if (engine::Object* encontrado = BuscarEn(hijo->object(), nombre)) return encontrado;
    }
    return nullptr;
  }
};

}  // namespace menus_test
