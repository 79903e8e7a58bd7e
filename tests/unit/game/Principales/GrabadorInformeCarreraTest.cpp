// The race report as the race writes it, on the small test oval: which changes of order are
// overtakes, a race that ends by retiring (recorded up to the retirement, and a training run's end
// not taken for a retirement), and a stop still under way at the end recorded as its car counts it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr int kCoches = GameLogic::numero_coches;
using Distancias = std::array<int, kCoches>;
using Pase = std::pair<int, int>;  // who passed whom, by race index

class GrabadorInformeCarreraTest : public FixtureCarrera {
 protected:
  const InformeCarrera& informe() { return InformeCarrera::Actual(); }

  // The race released and its clock started, then frozen as a pause menu freezes it: nothing moves
  // but what a test sets.
  void EmpezarYCongelar(int modo) {
    CargarCarreraPrueba(modo);
    h.Step();
    HastaLaSalida();
    h.Step();
    h.engine().time().SetTimeScale(0.0f);
  }

  // The race logic orders the field by these counts, and a frame runs.
  std::vector<Pase> Ordenar(const Distancias& d) {
    for (int i = 0; i < kCoches; ++i) coche(i).distancia_recorrida = d[static_cast<std::size_t>(i)];
    const std::size_t antes = informe().Eventos().size();
    logica().CalcularPosiciones();
    h.Step();
    std::vector<Pase> pases;
    // (The counts also make the referee count laps, and a lap may bring a computer car's engine
    // failure: only the passes are looked at.)
    for (std::size_t e = antes; e < informe().Eventos().size(); ++e) {
      const EventoCarrera& evento = informe().Eventos()[e];
      if (evento.tipo == TipoEventoCarrera::adelantamiento) pases.emplace_back(evento.indice_carrera, evento.adelantado);
    }
    return pases;
  }
};

TEST_F(GrabadorInformeCarreraTest, AnOvertakeIsAChangeOfOrderBetweenTheUserAndACarOutOfThePits) {
  EmpezarYCongelar(kModoCarrera);
  DatosGenerales::numero_vueltas_circuito = 100;  // the counts set below never end the race
  // The user third behind cars 1 and 2, everybody else behind.
  Distancias base;
  base.fill(10);
  base[1] = 20;
  base[2] = 19;
  base[0] = 18;
  EXPECT_TRUE(Ordenar(base).empty()) << "the first order of the race only replaces the grid's";

  enum class Boxes { no, en_su_box, tras_parada };  // where car `en_boxes` is at the new order
  struct Caso {
    const char* nombre;
    Distancias despues;
    int en_boxes;  // -1 none
    Boxes boxes;
    std::vector<Pase> pases;
  };
  Distancias usuario_delante = base;
  usuario_delante[0] = 21;
  Distancias siete_delante = base;
  siete_delante[7] = 19;  // level with car 2 and ahead of the user
  Distancias doce_delante_de_otros = base;
  doce_delante_de_otros[12] = 15;  // passes cars behind the user, not the user
  const std::vector<Caso> casos = {
      {"the user passes the two ahead", usuario_delante, -1, Boxes::no, {{0, 1}, {0, 2}}},
      {"a car passes the user", siete_delante, -1, Boxes::no, {{7, 0}}},
      {"a car goes ahead as it stands in its box", siete_delante, 7, Boxes::en_su_box, {}},
      {"a car goes ahead with a stop made meanwhile", siete_delante, 7, Boxes::tras_parada, {}},
      {"the user goes ahead with a stop made meanwhile", usuario_delante, 0, Boxes::tras_parada, {}},
      {"an order unchanged around the user", doce_delante_de_otros, -1, Boxes::no, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ordenar(base);
    if (c.boxes == Boxes::en_su_box) coche(c.en_boxes).en_parada = true;
    if (c.boxes == Boxes::tras_parada) ++coche(c.en_boxes).numero_paradas;
    EXPECT_EQ(Ordenar(c.despues), c.pases);
    if (c.en_boxes >= 0) coche(c.en_boxes).en_parada = false;
  }
}

// A race retired after two laps, in each mode: its laps and events end at the retirement, and a
// training run (which ends only so) is not marked as retired.
TEST_F(GrabadorInformeCarreraTest, ARaceEndedByRetiringIsRecordedUpToTheRetirement) {
  for (const int modo : {kModoCarrera, kModoEntrenamiento}) {
    SCOPED_TRACE(modo == kModoCarrera ? "championship" : "training");
    CargarCarreraPrueba(modo);
    h.Step();
    DatosGenerales::numero_vueltas_circuito = 5;
    ASSERT_TRUE(h.RunUntil([this] { return logica().GetLap() == 3; }, 60 * 60));
    h.RunSeconds(2.0f);
    h.engine().time().SetTimeScale(0.0f);  // the pause menu, whose retire button ends the race
    logica().AbandonarCarrera();
    h.Step();
    const double retiro = ahora() - logica().script_cronometro->start_time + informe().Vueltas().back().tiempo_carrera;

    EXPECT_EQ(informe().Entrenamiento(), modo == kModoEntrenamiento);
    EXPECT_EQ(informe().Abandonada(), modo == kModoCarrera);
    ASSERT_EQ(informe().Vueltas().size(), 2u);
    float suma = 0.0f;
    for (std::size_t v = 0; v < 2; ++v) {
      const VueltaInforme& vuelta = informe().Vueltas()[v];
      EXPECT_EQ(vuelta.vuelta, static_cast<int>(v) + 1);
      suma += vuelta.tiempo_vuelta_usuario;
      EXPECT_NEAR(vuelta.tiempo_carrera, suma, 1e-3f) << "the lap times add up to the race time";
      EXPECT_EQ(vuelta.numero_coches_carrera, modo == kModoCarrera ? kCoches : 1);
      const AjustesCoche& ajustes = *coche(0).script_ajustes_coche;
      EXPECT_EQ(vuelta.ajustes, (std::array<int, 4>{ajustes.GetAjustesMotor(), ajustes.GetAjustesTransmision(),
                                                    ajustes.GetAjustesSuspension(), ajustes.GetAjustesAerodinamica()}));
      EXPECT_EQ(vuelta.neumaticos, static_cast<int>(coche(0).script_neumaticos->GetNeumaticosMontados()));
    }
    for (const EventoCarrera& e : informe().Eventos()) {
      EXPECT_LE(e.tiempo, retiro + 1e-3);
      EXPECT_LE(e.vuelta, 3);
    }

    // The cars run on for the 5 s before the next scene; the report has ended.
    const std::size_t eventos = informe().Eventos().size();
    h.RunSeconds(4.0f);
    EXPECT_EQ(informe().Vueltas().size(), 2u);
    EXPECT_EQ(informe().Eventos().size(), eventos);
    h.engine().scenes().LoadNow(scenes::kEscenaVacia);
    Referencias::Limpiar();
    DatosGenerales::abandonar_carrera = false;
  }
}

// A stop counted when the race ends, still under way, is in the report once, with the time drawn
// for it and the compound it fits; the next race's report starts empty.
TEST_F(GrabadorInformeCarreraTest, AStopUnderWayAtTheEndIsRecordedOnceAsItsCarCountsIt) {
  EmpezarYCongelar(kModoCarrera);
  ControlCoche& parado = coche(6);
  parado.numero_paradas = 1;
  parado.en_parada = true;
  parado.tiempo_parada = 4.25f;
  logica().AbandonarCarrera();
  h.Step();
  h.Step();
  int paradas = 0;
  for (const EventoCarrera& e : informe().Eventos()) {
    if (e.tipo != TipoEventoCarrera::parada_boxes) continue;
    ++paradas;
    EXPECT_EQ(e.indice_carrera, 6);
    EXPECT_FLOAT_EQ(e.segundos, 4.25f);
    EXPECT_EQ(e.neumaticos, static_cast<int>(parado.script_neumaticos->GetNeumaticosMontados()));
  }
  EXPECT_EQ(paradas, 1);

  h.engine().scenes().LoadNow(scenes::kEscenaVacia);
  Referencias::Limpiar();
  CargarCarreraPrueba(kModoCarrera);
  h.Step();
  EXPECT_TRUE(informe().Eventos().empty());
  EXPECT_TRUE(informe().Vueltas().empty());
  EXPECT_FALSE(informe().Abandonada());
}

}  // namespace
}  // namespace carrera_test
