// The sponsor store: catalogue, offer schedule, the counters a championship race advances,
// signing and ending contracts, and what the contracts pay.

#include <array>
#include <optional>
#include <ostream>
#include <set>

#include "tests/unit/game/Principales/DatosPersistentes/FixtureAlmacenes.hpp"

namespace {

using almacenes_test::FixtureAlmacenes;
using DatosPatrocinadoresTest = FixtureAlmacenes;
using P = DatosPatrocinadores;

// State 0, sponsor -1 and no races left make a slot empty. Slot 0 needs this, because a new career
// starts with it already signed. The count of races to wait for offers is not touched.
void VaciarSlot(int slot) {
  P::SetEstadoSlot(slot, 0);
  P::SetPatrocinadorActualSlot(slot, -1);
  P::SetExpiracionContratoSlot(slot, 0);
}

TEST_F(DatosPatrocinadoresTest, Catalogue) {
  using Fila = std::array<int, 6>;
  struct Slot {
    // One figure per sponsor in each row: advance, pay per race, target place, bonus for reaching
    // it, and contract length in races.
    Fila adelanto, por_carrera, objetivo, prima, duracion;
  };
  const Fila ceros = {0, 0, 0, 0, 0, 0};
  // Slots 0 to 2 pay per race and have no target; slots 3 to 5 pay nothing per race but give a
  // bonus for a target place. Slot 5, sponsor 2, for example, advances 7,700, asks for 2nd place,
  // pays 16,000 for it and lasts 5 races.
  const std::array<Slot, 6> catalogo = {{
      {{4600, 5800, 6700, 7400, 6000, 6000}, {6000, 4000, 7500, 8000, 9700, 7000}, ceros, ceros, {3, 4, 5, 6, 5, 8}},
      {{5000, 4000, 6700, 6400, 6000, 8300},
       {10000, 14000, 15500, 12000, 8500, 7000},
       ceros,
       ceros,
       {5, 6, 4, 8, 5, 4}},
      {{5000, 6000, 8000, 5500, 7200, 6700}, {10000, 7000, 8400, 9000, 13500, 6000}, ceros, ceros, {4, 6, 5, 8, 5, 8}},
      {{5000, 10000, 8000, 7500, 6200, 5800},
       ceros,
       {3, 2, 2, 1, 2, 3},
       {10000, 10000, 8000, 6000, 8000, 12000},
       {4, 3, 5, 4, 5, 4}},
      {{6000, 8000, 10000, 6000, 8000, 7100},
       ceros,
       {1, 2, 3, 2, 3, 2},
       {10000, 14000, 10000, 9000, 16000, 14000},
       {6, 4, 5, 8, 5, 8}},
      {{5000, 5000, 7700, 7400, 8000, 9200},
       ceros,
       {2, 3, 2, 1, 2, 1},
       {12000, 9000, 16000, 14000, 12000, 7000},
       {3, 3, 5, 4, 5, 5}},
  }};
  for (int s = 0; s < 6; ++s) {
    for (int p = 0; p < 6; ++p) {
      SCOPED_TRACE(testing::Message() << "slot " << s << " sponsor " << p);
      EXPECT_EQ(P::GetAdelanto(s, p), catalogo[s].adelanto[p]);
      EXPECT_EQ(P::GetRecompensasEtapa(s, p), catalogo[s].por_carrera[p]);
      EXPECT_EQ(P::GetObjetivosPatrocinadores(s, p), catalogo[s].objetivo[p]);
      EXPECT_EQ(P::GetRecompensasObjetivoCumplido(s, p), catalogo[s].prima[p]);
      EXPECT_EQ(P::GetTiempoExpiracionContratoPatrocinador(s, p), catalogo[s].duracion[p]);
    }
  }
  // Slots and sponsors both run from 0 to 5; a number outside either range gives 0.
  for (const auto& [s, p] : {std::pair{0, -1}, std::pair{3, 6}, std::pair{6, 0}, std::pair{-1, 2}}) {
    EXPECT_EQ(P::GetAdelanto(s, p), 0);
    EXPECT_EQ(P::GetRecompensasObjetivoCumplido(s, p), 0);
    EXPECT_EQ(P::GetTiempoExpiracionContratoPatrocinador(s, p), 0);
  }
}

struct CasoOferta {
  int slot;
  int ciclo;
  // The two sponsors on offer, or nothing when the slot has no offers at that point of the cycle.
  std::optional<std::pair<int, int>> par;
};
void PrintTo(const CasoOferta& caso, std::ostream* os) { *os << "slot " << caso.slot << " cycle " << caso.ciclo; }

class ParOfertas : public FixtureAlmacenes, public ::testing::WithParamInterface<CasoOferta> {};

TEST_P(ParOfertas, FollowsTheCycleCounter) {
  const CasoOferta& caso = GetParam();
  P::SetReseteoCicloPatrocinadores(caso.ciclo);
  const auto par = P::GetOfertasDisponiblesSlot(caso.slot);
  // Has to be an ASSERT: if only the store returned a pair, going on would dereference the empty
  // expected one.
  ASSERT_EQ(par.has_value(), caso.par.has_value()) << "slot " << caso.slot << " at " << caso.ciclo;
  if (par) {
    EXPECT_EQ(std::pair(par->oferta_0, par->oferta_1), *caso.par) << "slot " << caso.slot << " at " << caso.ciclo;
  }
}

// The cases fit one schedule that starts 3 races later for each slot. With 3 x slot taken off the
// counter, up to 20 gives sponsors 0 and 1, up to 40 gives 1 and 2, up to 80 gives 2 and 3, up to
// 100 gives 3 and 4, and beyond that 4 and 5; below 0 there is nothing. Slot 2 at 47 counts as 41
// and so offers 2 and 3.
INSTANTIATE_TEST_SUITE_P(DatosPatrocinadores, ParOfertas,
                         ::testing::Values(CasoOferta{2, 47, std::pair{2, 3}}, CasoOferta{2, 46, std::pair{1, 2}},
                                           CasoOferta{0, 25, std::pair{1, 2}}, CasoOferta{1, 25, std::pair{1, 2}},
                                           CasoOferta{2, 25, std::pair{0, 1}}, CasoOferta{5, 25, std::pair{0, 1}},
                                           CasoOferta{0, 0, std::pair{0, 1}}, CasoOferta{1, 2, std::nullopt},
                                           CasoOferta{1, 3, std::pair{0, 1}}, CasoOferta{5, 14, std::nullopt},
                                           CasoOferta{5, 15, std::pair{0, 1}}, CasoOferta{0, 20, std::pair{0, 1}},
                                           CasoOferta{0, 21, std::pair{1, 2}}, CasoOferta{0, 80, std::pair{2, 3}},
                                           CasoOferta{0, 81, std::pair{3, 4}}, CasoOferta{0, 100, std::pair{3, 4}},
                                           CasoOferta{0, 101, std::pair{4, 5}}, CasoOferta{5, 115, std::pair{3, 4}},
                                           CasoOferta{5, 116, std::pair{4, 5}}, CasoOferta{5, 120, std::pair{4, 5}}));

TEST_F(DatosPatrocinadoresTest, AWaitingSlotOffersNothing) {
  // Well past race 9, where slot 3 begins to have offers, so only the waiting count can hide them.
  P::SetReseteoCicloPatrocinadores(60);
  P::SetContadorAparicionOfertasSlot(3, 1);
  EXPECT_FALSE(P::GetOfertasDisponiblesSlot(3).has_value());
  P::SetContadorAparicionOfertasSlot(3, 0);
  EXPECT_TRUE(P::GetOfertasDisponiblesSlot(3).has_value());
}

TEST_F(DatosPatrocinadoresTest, MenuBadgeCountsFreeSlotsWithOffers) {
  // A new career: slot s has offers once 3s championship races have been run.
  const std::array<int, 16> esperado = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
  for (int carreras = 0; carreras < 16; ++carreras) {
    EXPECT_EQ(P::ComprobarOfertasDisponibles(), esperado[carreras]) << carreras << " races";
    // Advances after the check, so that the index equals the number of races already run.
    P::AvanzarCicloPatrocinadores();
  }
  P::SetEstadoSlot(2, 1);                    // showing offers still counts
  P::SetEstadoSlot(3, 2);                    // signed does not
  P::SetContadorAparicionOfertasSlot(4, 2);  // waiting does not
  // Slots 1, 2 and 5 remain: 0 and 3 are signed and 4 is waiting.
  EXPECT_EQ(P::ComprobarOfertasDisponibles(), 3);
}

TEST_F(DatosPatrocinadoresTest, CycleCounterWrapsAfter120) {
  P::SetReseteoCicloPatrocinadores(119);
  P::AvanzarCicloPatrocinadores();
  EXPECT_EQ(P::GetReseteoCicloPatrocinadores(), 120);
  P::AvanzarCicloPatrocinadores();
  EXPECT_EQ(P::GetReseteoCicloPatrocinadores(), 0);

  // The counter takes the 121 values from 0 to 120, so 121 steps from 0 come back to 0.
  for (int carrera = 0; carrera < 121; ++carrera) P::AvanzarCicloPatrocinadores();
  EXPECT_EQ(P::GetReseteoCicloPatrocinadores(), 0) << "the 121st race takes 120 back to 0";
}

TEST_F(DatosPatrocinadoresTest, AfterARaceCountersMoveOnByState) {
  // slot 0: signed, 1 race left (the new career's contract after two races)
  P::SetExpiracionContratoSlot(0, 1);
  // slot 1: empty, waiting 2 races
  P::SetContadorAparicionOfertasSlot(1, 2);
  // slot 2: showing offers with a waiting count (not counted down: only empty slots wait)
  P::SetEstadoSlot(2, 1);
  P::SetContadorAparicionOfertasSlot(2, 2);
  // slot 3: signed with 0 races left, waiting for the sponsor screen to end it
  P::SetEstadoSlot(3, 2);
  P::SetPatrocinadorActualSlot(3, 1);
  // slot 4: empty with races left on it (only signed slots count races down)
  P::SetExpiracionContratoSlot(4, 3);
  // At its last value, so the same call also has to take the cycle counter back to 0.
  P::SetReseteoCicloPatrocinadores(120);

  P::AvanzarContratosTrasCarrera();

  EXPECT_EQ(P::GetExpiracionContratoSlot(0), 0);
  EXPECT_EQ(P::GetContadorAparicionOfertasSlot(1), 1);
  EXPECT_EQ(P::GetContadorAparicionOfertasSlot(2), 2);
  // A contract already at 0 stays there and does not go to -1.
  EXPECT_EQ(P::GetExpiracionContratoSlot(3), 0);
  EXPECT_EQ(P::GetExpiracionContratoSlot(4), 3);
  EXPECT_EQ(P::GetReseteoCicloPatrocinadores(), 0);

  // The wait in slot 1 runs 2, 1, 0 and then stays at 0, however many races follow.
  P::AvanzarContratosTrasCarrera();
  EXPECT_EQ(P::GetContadorAparicionOfertasSlot(1), 0);
  P::AvanzarContratosTrasCarrera();
  EXPECT_EQ(P::GetContadorAparicionOfertasSlot(1), 0);
}

TEST_F(DatosPatrocinadoresTest, SigningAndEndingAContract) {
  DatosGenerales::SetDinero(1000);
  VaciarSlot(0);
  // Signing does four things at once: it pays the advance of 7,700, marks the slot as signed,
  // records the sponsor and sets the length to that sponsor's 5 races.
  P::FirmarContratoSlot(5, 2);
  EXPECT_EQ(DatosGenerales::GetDinero(), 1000 + 7700);
  EXPECT_EQ(P::GetEstadoSlot(5), 2);
  EXPECT_EQ(P::GetPatrocinadorActualSlot(5), 2);
  EXPECT_EQ(P::GetExpiracionContratoSlot(5), 5);

  std::set<int> esperas;
  // The wait differs from call to call, so it is collected over many of them. If the three values
  // are equally likely, the chance of missing one in 200 draws is practically nil. From the second
  // round on the slot is already empty, and ending it again still sets a new wait.
  for (int intento = 0; intento < 200; ++intento) {
    P::FinalizarContratoSlot(5);
    EXPECT_EQ(P::GetEstadoSlot(5), 0);
    EXPECT_EQ(P::GetPatrocinadorActualSlot(5), -1);
    esperas.insert(P::GetContadorAparicionOfertasSlot(5));
  }
  // Comparing the whole set also fails on a wait outside 2 to 4.
  EXPECT_EQ(esperas, (std::set<int>{2, 3, 4}));
}

TEST_F(DatosPatrocinadoresTest, AnAdvanceNearTheTopOfTheMoneyStopsAtTheTopAndAfterwardsStillCounts) {
  // Slot 5, sponsor 2 advances 7,700. The money never reads above 1,000,000,000; the store keeps
  // exactly what reads back, so the next payment or expense counts from there.
  struct Caso {
    int dinero;
    int despues;
  };
  // 999,990,000 + 7,700 fits below the top. 999,995,000 + 7,700 would be 1,000,002,700 and is cut
  // to 1,000,000,000, and money already at the top stays there.
  for (const Caso& caso : {Caso{999990000, 999997700}, Caso{999995000, 1000000000}, Caso{1000000000, 1000000000}}) {
    SCOPED_TRACE(caso.dinero);
    DatosGenerales::SetDinero(caso.dinero);
    P::FirmarContratoSlot(5, 2);
    EXPECT_EQ(DatosGenerales::GetDinero(), caso.despues);
    EXPECT_EQ(prefs().GetInt("Money", 0), caso.despues) << "stored as it reads";
  }
  DatosGenerales::SumarDinero(-2500);  // a repair after it
  // Counts down from exactly 1,000,000,000: the part of the advance that was cut off is not
  // remembered.
  EXPECT_EQ(DatosGenerales::GetDinero(), 999997500);
}

TEST_F(DatosPatrocinadoresTest, ContractLengthIsResetOnlyWhenNoRacesAreLeft) {
  P::SetExpiracionContratoSlot(1, 2);
  // The arguments are (slot, sponsor). With 2 races left the call changes nothing, so it cannot
  // extend a running contract.
  P::ResetearTiempoExpiracionContratoSlot(1, 3);
  EXPECT_EQ(P::GetExpiracionContratoSlot(1), 2);
  P::SetExpiracionContratoSlot(1, 0);
  P::ResetearTiempoExpiracionContratoSlot(1, 3);
  // The length listed for slot 1, sponsor 3.
  EXPECT_EQ(P::GetExpiracionContratoSlot(1), 8);
}

TEST_F(DatosPatrocinadoresTest, PaymentsOfTheContractsHeld) {
  // slot 0: its new-career sponsor 0 (6000 per race); slot 2: sponsor 4 (13500 per race);
  // slot 4: sponsor 1 (target 2nd, bonus 14000); slot 5: sponsor 3 (target 1st, bonus 14000).
  P::SetPatrocinadorActualSlot(2, 4);
  // Only the sponsor number is set, not the signed state. The payments follow the sponsor held in
  // a slot, so slots 2, 4 and 5 pay all the same.
  P::SetPatrocinadorActualSlot(4, 1);
  P::SetPatrocinadorActualSlot(5, 3);
  EXPECT_EQ(P::GetDineroEtapaPatrocinadores(), 6000 + 13500);
  // The finishing position counts from 0 while the targets count from 1. Position 0 is a win,
  // which meets the target of 1st and also that of 2nd, so both bonuses are paid.
  EXPECT_EQ(P::GetDineroObjetivoPatrocinadores(0), 14000 + 14000);
  EXPECT_EQ(P::GetDineroObjetivoPatrocinadores(1), 14000);  // 2nd place
  EXPECT_EQ(P::GetDineroObjetivoPatrocinadores(2), 0);      // 3rd place
  EXPECT_EQ(P::GetDineroObjetivoPatrocinadores(19), 0);

  // An expired contract the sponsor screen has not ended yet keeps paying.
  P::SetExpiracionContratoSlot(0, 0);
  EXPECT_EQ(P::GetDineroEtapaPatrocinadores(), 6000 + 13500);
  VaciarSlot(0);
  // What stops the pay is clearing the sponsor, not running out of races.
  EXPECT_EQ(P::GetDineroEtapaPatrocinadores(), 13500);
}

}  // namespace
