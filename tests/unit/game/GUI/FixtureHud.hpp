#pragma once
// A race on the small test oval with its interface: the race controllers, the cars with their
// tyres and (the user's car) fuel tank, the race weather, and the HUD built by the race
// interface's builder, awake and before the first frame. The tyres and the tank stand still
// (their wear is switched off) so a test sets their state itself.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/EfectoMensajesCarrera.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/GestionadorHUDPlayer.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Hud/ConstruirHudCarrera.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace hud_test {

using carrera_test::kModoCarrera;
using carrera_test::kModoEntrenamiento;
inline constexpr int kIdiomaEspanol = TextoJuego::indice_idioma_espanol;
inline constexpr int kIdiomaIngles = TextoJuego::indice_idioma_ingles;

class FixtureHud : public carrera_test::FixtureCarrera {
 protected:
  void SetUp() override {
    FixtureCarrera::SetUp();
    DatosPilotos::ReiniciarValoresEnMemoria();
    TextoJuego::EstablecerIdioma(kIdiomaEspanol);
  }
  void TearDown() override {
    FixtureCarrera::TearDown();
    TextoJuego::EstablecerIdioma(kIdiomaEspanol);
  }

  // The test oval with its interface in `modo`, texts in `idioma`.
  void CargarHud(int modo, int idioma = kIdiomaEspanol) {
    TextoJuego::EstablecerIdioma(idioma);
    // The warnings are what these tests look at: nothing closes them but the tests.
    cerrar_avisos = false;
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(0, 0);
    Cargar([this](engine::Scene& escena) {
      pista = pista_prueba::ConstruirPistaPrueba(escena);
      scenes::ConstruirControladoresCarrera(escena);
      engine::Object* gamelogic = escena.Find(Referencias::nombre_objeto_gamelogic);
      auto* instanciador = gamelogic->GetComponent<InstanciadorPlayers>();
      for (auto& p : instanciador->plantillas_coche_player) p = modelo_test::ConComponentesModelo(p, true);
      for (auto& p : instanciador->plantillas_coche_ia) p = modelo_test::ConComponentesModelo(p, false);
    });
    engine::Object* gamelogic = h.Find(Referencias::nombre_objeto_gamelogic);
    gui_ = gamelogic->GetComponent<GUICarrera>();
    mensajes_ = gamelogic->GetComponent<MensajesCarrera>();
    controles_ = gamelogic->GetComponent<ControlCocheUsuario>();
    central_ = gamelogic->GetComponent<MensajeCentralInformacion>();
    avisos_ = gamelogic->GetComponent<GestionadorHUDPlayer>();
    ASSERT_TRUE(gui_ && mensajes_ && controles_ && central_ && avisos_);
    gui_->efecto_cuentakilometros_activado = false;
    ControlCoche& player = coche(0);
    neumaticos_ = player.GetComponent<Neumaticos>();
    deposito_ = player.GetComponent<DepositoGasolina>();
    ASSERT_TRUE(neumaticos_ && deposito_);
    neumaticos_->SetEnabled(false);
    deposito_->SetEnabled(false);
  }

  GUICarrera& gui() { return *gui_; }
  MensajesCarrera& mensajes() { return *mensajes_; }
  ControlCocheUsuario& controles() { return *controles_; }
  MensajeCentralInformacion& central() { return *central_; }
  GestionadorHUDPlayer& avisos() { return *avisos_; }
  Neumaticos& neumaticos() { return *neumaticos_; }
  DepositoGasolina& deposito() { return *deposito_; }
  ControlCoche& player() { return coche(0); }

  std::string Texto(const char* objeto) { return testing_support::LabelText(h.engine(), objeto); }
  bool Visible(const char* objeto) { return testing_support::IsShown(h.engine(), objeto); }
  bool Pulsar(const char* objeto) { return testing_support::PressButton(h.engine(), objeto); }
  float EscalaTiempo() { return h.engine().time().timeScale(); }

 private:
  GUICarrera* gui_ = nullptr;
  MensajesCarrera* mensajes_ = nullptr;
  ControlCocheUsuario* controles_ = nullptr;
  MensajeCentralInformacion* central_ = nullptr;
  GestionadorHUDPlayer* avisos_ = nullptr;
  Neumaticos* neumaticos_ = nullptr;
  DepositoGasolina* deposito_ = nullptr;
};

}  // namespace hud_test
