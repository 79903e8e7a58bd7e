// The sponsors screen as a player uses it: the six slots in their three views, the offer pairs the
// cycle counter brings, signing from an offer card with the advance paid at once, and contracts
// ending after their last race with the slot waiting two to four races.

#include <array>
#include <set>
#include <string>

#include "game/Menus/FormatoMenus.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

constexpr const char* kPatrocinadores = "EscenaPatrocinadores";

// Tests set slots and the cycle counter directly in DatosPatrocinadores and then open the screen,
// since it is the opening that turns empty slots into offers and ends finished contracts. Changing
// the data under an open screen would skip that step.
class PatrocinadoresTest : public FixtureEquipo {
 protected:
  // Every slot empty, none waiting, the counter at `ciclo`.
  static void SlotsVacios(int ciclo) {
    // All four fields are cleared together. A leftover wait, for one, would keep a slot empty
    // where a test expects offers.
    for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) {
      DatosPatrocinadores::SetEstadoSlot(s, DatosPatrocinadores::estado_slot_vacio);
      DatosPatrocinadores::SetPatrocinadorActualSlot(s, DatosPatrocinadores::sin_patrocinador);
      DatosPatrocinadores::SetExpiracionContratoSlot(s, 0);
      DatosPatrocinadores::SetContadorAparicionOfertasSlot(s, 0);
    }
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(ciclo);
  }
  static std::string Slot(int s) { return "Slot_" + std::to_string(s); }
  // Names the first of the three views that is showing, or gives an empty string when none is,
  // which matches no expected name.
  std::string Vista(int s) {
    for (const char* vista : {"Vacio", "OfertasDisponibles", "PatrocinadorContratado"}) {
      if (Mostrado(Slot(s) + "/Contenido/" + vista)) return vista;
    }
    return "";
  }
  // Row 1 is the payment per race, row 2 the objective and row 3 its bonus. Rows that don't apply
  // to the kind of slot read "----".
  std::string Contrato(int s, int fila) { return Texto(Slot(s) + "/Contenido/PatrocinadorContratado/ValorFila_" + std::to_string(fila)); }
  std::string Expiracion(int s) { return Texto(Slot(s) + "/Contenido/PatrocinadorContratado/ExpiracionContrato"); }
  // The advance on offer card `i`, which tells which sponsor of the slot's catalogue it holds.
  std::string AdelantoOferta(int i) { return Texto("Oferta_" + std::to_string(i) + "/Contenido/ValorFila_0"); }
  // Formats the amount as the screen does, with a comma for thousands, so the two can be compared
  // as text.
  static std::string Adelanto(int s, int p) { return FormatoMenus::Miles(DatosPatrocinadores::GetAdelanto(s, p)); }
};

TEST_F(PatrocinadoresTest, ANewCareerHasSlotZeroSignedForThreeRacesAndNoOffers) {
  Abrir(kPatrocinadores);
  EXPECT_EQ(Texto("TituloPorCarrera"), "Por carrera");
  EXPECT_EQ(Texto("TituloPorObjetivo"), "Por objetivos");
  EXPECT_EQ(Vista(0), "PatrocinadorContratado");
  EXPECT_EQ(Expiracion(0), "Expira en: 3 carreras");
  EXPECT_EQ(Contrato(0, 0), "4,600");
  EXPECT_EQ(Contrato(0, 1), "6,000");
  EXPECT_EQ(Contrato(0, 2), "----");
  EXPECT_EQ(Contrato(0, 3), "----");
  // The other five slots start empty, and opening the screen in a new career must not bring them
  // offers.
  for (int s = 1; s < 6; ++s) {
    EXPECT_EQ(Vista(s), "Vacio") << s;
    EXPECT_EQ(Texto(Slot(s) + "/Contenido/Vacio/SinOfertas"), "Sin ofertas");
  }
}

TEST_F(PatrocinadoresTest, TheCycleCounterChoosesEachSlotsPair) {
  struct Caso {
    int ciclo;
    int slot;
    std::array<int, 2> par;
  };
  // The counter must exceed a threshold that rises by 3 per slot. At 25, slot 1 (23) has moved on
  // to {1, 2} but slot 2 (26) still has {0, 1}. Slot 2 moves again above 46, so 46 and 47 check
  // both sides of that edge.
  const std::array<Caso, 6> casos = {{
      {25, 0, {1, 2}},  // 25 > 3s + 20
      {25, 1, {1, 2}},
      {25, 2, {0, 1}},
      {25, 5, {0, 1}},
      {47, 2, {2, 3}},  // 47 > 46
      {46, 2, {1, 2}},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << "cycle " << caso.ciclo << " slot " << caso.slot);
    // Opening the screen stores the offers state in the slots, so each case starts again from
    // empty ones.
    SlotsVacios(caso.ciclo);
    Abrir(kPatrocinadores);
    EXPECT_EQ(Vista(caso.slot), "OfertasDisponibles");
    EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(caso.slot), DatosPatrocinadores::estado_slot_ofertas_disponibles);
    ASSERT_TRUE(Pulsar("BotonVerOfertas_" + std::to_string(caso.slot)));
    ASSERT_TRUE(Mostrado("PanelesOfertasDisponibles"));
    EXPECT_EQ(AdelantoOferta(0), Adelanto(caso.slot, caso.par[0]));
    EXPECT_EQ(AdelantoOferta(1), Adelanto(caso.slot, caso.par[1]));
    // Slots 0 to 2 pay per race and slots 3 to 5 pay by objectives.
    EXPECT_EQ(Texto("Oferta_0/Titulo"), caso.slot < 3 ? "Por carrera" : "Por objetivos");
  }
}

TEST_F(PatrocinadoresTest, TheSecondCardSignsTheSecondSponsorOfThePairAndPaysTheAdvanceAtOnce) {
  SlotsVacios(25);
  DatosGenerales::SetDinero(1000);
  Abrir(kPatrocinadores);
  ASSERT_TRUE(Pulsar("BotonVerOfertas_1"));
  EXPECT_EQ(Texto("Oferta_1/Contenido/DuracionContrato"), "Duración del contrato: 4 carreras");
  // The number on this button is the card, 0 or 1, not the slot; the slot is the one whose offers
  // were opened before.
  ASSERT_TRUE(Pulsar("BotonContratar_1"));
  // Slot 1's pair at 25 is sponsors 1 and 2: the second card is sponsor 2, not the catalogue's second.
  EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(1), 2);
  EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(1), DatosPatrocinadores::estado_slot_contratado);
  EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(1), 4);
  // The advance of 6,700 arrives with the signature, before any race: 1,000 becomes 7,700.
  EXPECT_EQ(Dinero(), 1000 + 6700);
  EXPECT_FALSE(Mostrado("PanelesOfertasDisponibles"));
  EXPECT_EQ(Vista(1), "PatrocinadorContratado");
  EXPECT_EQ(Expiracion(1), "Expira en: 4 carreras");
  EXPECT_EQ(Contrato(1, 1), "15,500");

  // An objective slot shows its target and bonus instead of a payment per race.
  ASSERT_TRUE(Pulsar("BotonVerOfertas_4"));
  // Slot 4 needs more than 32 to move on, so at 25 its pair is {0, 1} and the first card is
  // sponsor 0.
  ASSERT_TRUE(Pulsar("BotonContratar_0"));
  EXPECT_EQ(Contrato(4, 1), "----");
  EXPECT_EQ(Contrato(4, 2), "1º o superior");
  EXPECT_EQ(Contrato(4, 3), "10,000");
}

TEST_F(PatrocinadoresTest, ClosingTheOffersSignsNothing) {
  SlotsVacios(25);
  Abrir(kPatrocinadores);
  ASSERT_TRUE(Pulsar("BotonVerOfertas_3"));
  ASSERT_TRUE(Pulsar("BotonCerrarOfertas"));
  EXPECT_FALSE(Mostrado("PanelesOfertasDisponibles"));
  // The offers stay on the slot after closing, so the player can come back to them.
  EXPECT_EQ(Vista(3), "OfertasDisponibles");
  EXPECT_EQ(Dinero(), 50000);
}

TEST_F(PatrocinadoresTest, AContractEndsAfterItsLastRaceAndTheSlotWaitsTwoToFourRaces) {
  std::set<int> esperas;
  for (std::uint64_t semilla = 1; semilla <= 12; ++semilla) {
    SCOPED_TRACE(semilla);
    // Seeded before the contract runs out, so the wait drawn in each pass is repeatable and a
    // failure can be traced to its seed.
    h.engine().random().Seed(semilla);
    // The new career's contract, its three races run without the screen being opened.
    for (int carrera = 0; carrera < 3; ++carrera) DatosPatrocinadores::AvanzarContratosTrasCarrera();
    // Racing only counts the contract down to 0; the slot still says signed until the screen is
    // next opened.
    ASSERT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 0);
    ASSERT_EQ(DatosPatrocinadores::GetEstadoSlot(0), DatosPatrocinadores::estado_slot_contratado);
    Abrir(kPatrocinadores);
    EXPECT_EQ(Vista(0), "Vacio") << "ended as the screen opens, and no offers while it waits";
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(0), DatosPatrocinadores::sin_patrocinador);
    const int espera = DatosPatrocinadores::GetContadorAparicionOfertasSlot(0);
    esperas.insert(espera);
    EXPECT_GE(espera, 2);
    EXPECT_LE(espera, 4);
    // Starts at 1 to run one race fewer than the wait: for a wait of 3, two races here and the
    // third after the check below.
    for (int carrera = 1; carrera < espera; ++carrera) DatosPatrocinadores::AvanzarContratosTrasCarrera();
    Abrir(kPatrocinadores);
    EXPECT_EQ(Vista(0), "Vacio") << "one race short of the wait";
    DatosPatrocinadores::AvanzarContratosTrasCarrera();
    Abrir(kPatrocinadores);
    EXPECT_EQ(Vista(0), "OfertasDisponibles");
    // Puts back the new career's slot 0, sponsor 0 with three races left, so the three races at
    // the top of the next pass end a contract again.
    SlotsVacios(0);
    DatosPatrocinadores::SetEstadoSlot(0, DatosPatrocinadores::estado_slot_contratado);
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, 0);
    DatosPatrocinadores::SetExpiracionContratoSlot(0, 3);
  }
  // Comparing the whole set shows that each wait turned up among the twelve seeds, which the range
  // checks alone would not.
  EXPECT_EQ(esperas, (std::set<int>{2, 3, 4})) << "all three waits come up";
}

}  // namespace
}  // namespace equipo_test
