// The scripted team manager between two races: from the main menu (or the garage a race result
// sends it to) it repairs what is due, spends the experience, buys what it can afford above the
// next race's bills and signs the better offers, all through the screens' buttons, and ends on
// the main menu.

#include <algorithm>

#include "driver/GestorEquipo.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloEquipo.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

class GestorEquipoTest : public FixtureEquipo {
 protected:
  driver::InformeGestor Gestionar() {
    driver::InformeGestor informe;
    driver::GestionarEquipo(h.engine(), [this] { h.Step(); }, informe);
    return informe;
  }
  static int Reserva() { return DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado()) + 6 * DatosCoches::GetCosteReparacionCoche(0); }
};

TEST_F(GestorEquipoTest, BetweenRacesItRepairsSpendsBuysAndSignsThroughTheScreens) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  DatosGenerales::SetDinero(120000);
  DatosCoches::SetEstadoMantenimiento(1, 6, 0);
  DatosCoches::SetEstadoMantenimiento(3, 9, 0);
  DatosPilotos::SetExperienciaDisponiblePiloto(0, 3);
  DatosPilotos::SetValorHabilidadPilotos(0, 0, 5);
  DatosPatrocinadores::SetReseteoCicloPatrocinadores(25);  // slots 1-5 offer
  DatosGenerales::posicion_player_ultima_carrera = 0;       // objectives within reach
  Abrir("EscenaMenuPrincipal");

  const driver::InformeGestor informe = Gestionar();
  EXPECT_TRUE(informe.errores.empty()) << informe.ToJson().dump();
  EXPECT_EQ(h.scene().name(), "EscenaMenuPrincipal");

  EXPECT_EQ(std::count(informe.reparaciones.begin(), informe.reparaciones.end(), 1), 4) << "the due part back to 10";
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(1, 0), 10);
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 9) << "a part at 9 is not due";

  EXPECT_EQ(informe.habilidades.size(), 3u);
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 0);
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 0), 5) << "the weakest skills first";
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(1, 0) + DatosPilotos::GetValorHabilidadPilotos(2, 0) +
                DatosPilotos::GetValorHabilidadPilotos(3, 0),
            3);

  EXPECT_EQ(static_cast<int>(informe.mejoras.size()), DatosCoches::CalcularMejorasTotalesDesbloqueadas(0));
  EXPECT_EQ(static_cast<int>(informe.niveles_sede.size()), DatosGenerales::GetNivelDesarrolloEquipo());
  EXPECT_FALSE(informe.mejoras.empty());

  // Five slots offered; each is signed with the better of its pair.
  ASSERT_EQ(informe.patrocinadores.size(), 5u);
  for (const auto& [slot, patrocinador] : informe.patrocinadores) {
    EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(slot), DatosPatrocinadores::estado_slot_contratado) << slot;
  }
  EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(1), 1) << "14,000 a race for 6 races beats 15,500 for 4";
  EXPECT_EQ(informe.dinero_despues, Dinero());
  // Whatever it bought, the money left (before the advances came in) covers the next race.
  int adelantos = 0;
  for (const auto& [slot, patrocinador] : informe.patrocinadores) adelantos += DatosPatrocinadores::GetAdelanto(slot, patrocinador);
  EXPECT_GE(Dinero() - adelantos, Reserva());
}

TEST_F(GestorEquipoTest, SentToTheGarageByTheResultItStartsThereAndWithNothingToDoItOnlyGoesHome) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  DatosGenerales::SetDinero(9000);  // enough for two repair steps and nothing else
  DatosCoches::SetEstadoMantenimiento(0, 7, 0);
  Abrir("EscenaDesarrolloCoche");
  driver::InformeGestor informe;
  driver::GestionarTaller(h.engine(), [this] { h.Step(); }, informe);
  EXPECT_EQ(h.scene().name(), "EscenaDesarrolloCoche") << "the workshop leaves the garage to its caller";
  EXPECT_TRUE(Mostrado("MenuPrincipal"));
  driver::GestionarEquipo(h.engine(), [this] { h.Step(); }, informe);
  EXPECT_TRUE(informe.errores.empty()) << informe.ToJson().dump();
  EXPECT_EQ(h.scene().name(), "EscenaMenuPrincipal");
  EXPECT_EQ(informe.reparaciones.size(), 3u) << "three steps, never into debt";
  EXPECT_EQ(informe.dinero_antes, 9000);
  EXPECT_EQ(Dinero(), 9000 - 3 * 2500);
  EXPECT_TRUE(informe.mejoras.empty());
  EXPECT_TRUE(informe.niveles_sede.empty());
}

}  // namespace
}  // namespace equipo_test
