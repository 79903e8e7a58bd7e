#pragma once
// The garage and team screens as a player meets them: a fresh career, one screen loaded by its
// name, buttons pressed by their object names and labels read back, with the sounds each press
// plays counted by clip.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/Audio.hpp"
#include "driver/ButtonPress.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "tests/scenes/Menus/ContadorSonidos.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace equipo_test {

class FixtureEquipo : public ::testing::Test {
 protected:
  void SetUp() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    h.engine().audio().SetBackend(std::make_unique<testing_support::ContadorSonidos>(sonidos));
  }
  void TearDown() override {
    h.engine().audio().SetBackend(nullptr);
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  }

  // Loads the screen and runs its first frame.
  void Abrir(std::string_view escena) {
    ASSERT_TRUE(h.Load(escena));
    h.Step();
  }
  // A press, then the frame that follows it.
  bool Pulsar(std::string_view boton) {
    const bool pulsado = testing_support::PressButton(h.engine(), boton);
    h.Step();
    return pulsado;
  }
  // An object by its name, or by a path that starts at a named object ("MenuMejoras/Tarjeta/HUDDinero"),
  // among what is on screen.
  engine::Object* Objeto(std::string_view ruta) {
    const std::size_t barra = ruta.find('/');
    engine::Object* inicio = h.Find(ruta.substr(0, barra));
    if (!inicio || barra == std::string_view::npos) return inicio;
    return inicio->FindChild(ruta.substr(barra + 1));
  }
  // The text of the object's label, or of the first label inside it (a button's caption).
  std::string Texto(std::string_view ruta) {
    engine::Object* objeto = Objeto(ruta);
    const auto* label = objeto ? objeto->GetComponentInChildren<engine::ui::Label>() : nullptr;
    return label ? label->text() : std::string();
  }
  bool Mostrado(std::string_view ruta) {
    engine::Object* objeto = Objeto(ruta);
    return objeto && driver::IsShown(*objeto);
  }
  int Sonidos(std::string_view clip) {
    const auto it = sonidos.find(std::string(clip.substr(clip.rfind('/') + 1)));
    return it == sonidos.end() ? 0 : it->second;
  }
  static int Dinero() { return DatosGenerales::GetDinero(); }

  std::map<std::string, int> sonidos;
  testing_support::Harness h;
};

}  // namespace equipo_test
