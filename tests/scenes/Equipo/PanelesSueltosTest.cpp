// Two stand-alone panels: the sound-only maintenance panel (the garage carries it only to hear of
// a video's free repair) and the purchase confirmation with a fixed cost, which no screen places.
// Each is tried on a small screen of its own.

#include "engine/core/Scene.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/MenusContratacion/LogicaPanelValidacion.hpp"
#include "game/Menus/GestionadorPanelMantenimiento.hpp"
#include "scenes/Kit/Kit.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

namespace kit = scenes::kit;

// Neither panel is reached through a game screen here, so the fixture registers a small scene
// holding both and the tests call their button methods directly through the two pointers.
class PanelesSueltosTest : public FixtureEquipo {
 protected:
  void SetUp() override {
    FixtureEquipo::SetUp();
    // The scene must be registered before Abrir asks for it by name. The builder fills the
    // fixture's pointers while it runs, so they are usable only once the scene is open.
    h.engine().scenes().Register("PanelesSueltos", [this](engine::Scene& escena) {
      kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = "PRUEBA"});
      kit::SonidoComprarMejora(escena);
      engine::Object& holder = kit::Nodo(escena, "Paneles", *p.contenido, kit::Lugar::Lleno());
      mantenimiento = &holder.AddComponent<GestionadorPanelMantenimiento>();
      validacion = &holder.AddComponent<LogicaPanelValidacion>();
      validacion->coste_contratacion = 30000;
      validacion->sonido_desplazamiento_botones = &kit::SonidoComprarMejora(escena);
      validacion->panel_informacion = &kit::Panel(escena, "PanelInformacion", *p.contenido, {{0, 0}, {100, 100}}).object();
      // Starts hidden, so seeing it later proves that a refused purchase opened it.
      validacion->panel_informacion->SetActive(false);
      // Ties the confirmation to the top bar's money display, which the second test reads after
      // the charge.
      validacion->script_hud_dinero = p.barra.dinero;
    });
    Abrir("PanelesSueltos");
  }
  // Both components belong to the scene; these are plain pointers to them and are null until it is
  // built.
  GestionadorPanelMantenimiento* mantenimiento = nullptr;
  LogicaPanelValidacion* validacion = nullptr;
};

TEST_F(PanelesSueltosTest, TheSoundOnlyMaintenancePanelRepairsAndChargesNothing) {
  DatosCoches::SetEstadoMantenimiento(2, 4, 0);
  mantenimiento->BotonReparar(2);
  mantenimiento->RepararTodo();
  h.Step();
  // One click and one repair sound in total for the two calls, while the part stays at 4 and the
  // money at its starting 50,000.
  EXPECT_EQ(Sonidos(assets::kClickSound), 1);
  EXPECT_EQ(Sonidos(assets::kRepairSound), 1);
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(2, 0), 4);
  EXPECT_EQ(Dinero(), 50000);
}

TEST_F(PanelesSueltosTest, TheConfirmationChargesItsCostOrSaysTheMoneyFallsShort) {
  // One short of the cost of 30,000, the highest balance that must still be refused.
  DatosGenerales::SetDinero(29999);
  validacion->BotonContratar();
  h.Step();
  EXPECT_EQ(Dinero(), 29999);
  EXPECT_TRUE(Mostrado("PanelInformacion"));
  EXPECT_EQ(Sonidos(assets::kRepairSound), 1) << "its second sound";

  // Exactly the cost: the purchase goes through and leaves 0, so the comparison must accept
  // equality.
  DatosGenerales::SetDinero(30000);
  validacion->BotonContratar();
  h.Step();
  EXPECT_EQ(Dinero(), 0);
  EXPECT_EQ(Texto("BarraSuperior/HUDDinero"), "0");
  validacion->BotonCancelar();
  h.Step();
  EXPECT_EQ(Dinero(), 0);
  // The count runs over the whole test: the refused purchase, the accepted one and the cancel make
  // three clicks.
  EXPECT_EQ(Sonidos(assets::kClickSound), 3);
}

}  // namespace
}  // namespace equipo_test
