// The user's pit stop in a season race scene, played as a player plays it: through the HUD's
// buttons, the tyre menu the stop opens, and the lane buttons once the car is back on track.

#include <gtest/gtest.h>

#include "engine/ui/Image.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr int kMinutoDeFotogramas = 60 * 60;

class ParadaUsuarioTest : public FixtureCarrera {
 protected:
  bool Pulsar(std::string_view boton) { return testing_support::PressButton(h.engine(), boton); }
  bool Mostrado(std::string_view objeto) { return testing_support::IsShown(h.engine(), objeto); }
  float Escala() { return h.engine().time().timeScale(); }
  ControlCocheUsuario& controles() { return *Referencias::script_control_coche_usuario; }
  GUICarrera& gui() { return *Referencias::script_gui_carrera; }
};

TEST_F(ParadaUsuarioTest, ThePitButtonBringsTheCarInTheTyreMenuChoosesWhatItMountsAndTheLanesUnlockAfter) {
  DatosGenerales::modo = kModoCarrera;
  DatosCoches::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::medios);
  cerrar_menu_neumaticos = false;  // the menu of the stop is what this test answers
  RegistrarEscenasCarrera();
  ASSERT_TRUE(h.Load("EscenaJuego_0"));
  HastaLaSalida();
  h.RunSeconds(3.0f);
  ControlCoche& coche_usuario = coche(0);

  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  EXPECT_TRUE(coche_usuario.ir_a_boxes);
  // On the way in, the pit lane locks the lane buttons: a press leaves the car on the apron lane.
  ASSERT_TRUE(h.RunUntil([this] { return controles().GetBotonesBloqueados(); }, 2 * kMinutoDeFotogramas));
  Pulsar("BotonExterior");
  h.Step();
  EXPECT_NE(coche_usuario.carril_actual, 0);

  // In its box the car stops and the tyre menu holds the race.
  ASSERT_TRUE(h.RunUntil([this] { return Mostrado(scenes::kPanelEstrategiaNeumaticos); }, kMinutoDeFotogramas));
  EXPECT_TRUE(coche_usuario.en_parada);
  EXPECT_EQ(Escala(), 0.0f);
  const double reloj = h.engine().time().now();
  h.Step(20);
  EXPECT_EQ(h.engine().time().now(), reloj) << "the stop waits while the menu is open";

  const int intermedios = static_cast<int>(TipoNeumatico::lluvia_intermedios);
  ASSERT_TRUE(Pulsar(scenes::kPrefijoBotonNeumaticos + std::to_string(intermedios)));
  ASSERT_TRUE(Pulsar(scenes::kBotonCerrarMenus));
  EXPECT_EQ(Escala(), 1.0f);
  ASSERT_TRUE(h.RunUntil([&] { return !coche_usuario.en_parada; }, kMinutoDeFotogramas));
  const Neumaticos& neumaticos = *coche_usuario.GetComponent<Neumaticos>();
  EXPECT_EQ(static_cast<int>(neumaticos.GetNeumaticosMontados()), intermedios);
  EXPECT_EQ(gui().icono_neumaticos_montados->sprite, gui().array_texturas_neumaticos[intermedios]);
  EXPECT_EQ(coche_usuario.GetNumeroParadas(), 1);

  // Leaving the pit lane, the car waits on the apron for a lane; the buttons take presses again.
  ASSERT_TRUE(h.RunUntil([this] { return !controles().GetBotonesBloqueados(); }, kMinutoDeFotogramas));
  ASSERT_TRUE(Pulsar("BotonExterior"));
  EXPECT_EQ(coche_usuario.carril_actual, 0);
}

}  // namespace
}  // namespace carrera_test
