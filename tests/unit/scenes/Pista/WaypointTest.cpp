// The node component on its own: branching at the pit entry, the stop-node test, facing the next
// node and the lane targets, and the report of a node left unlinked.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/ControlVehiculos/Waypoint.hpp"
#include "tests/unit/scenes/Pista/PistaFixture.hpp"

namespace pista_test {
namespace {

using engine::Vec3;

Waypoint& Nodo(engine::Scene& escena, const std::string& nombre, const Vec3& posicion) {
  engine::Object& o = escena.CreateObject(nombre);
  o.transform().SetPosition(posicion);
  return o.AddComponent<Waypoint>();
}

void ExpectCerca(const Vec3& a, const Vec3& b, float tolerancia = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerancia);
  EXPECT_NEAR(a.y, b.y, tolerancia);
  EXPECT_NEAR(a.z, b.z, tolerancia);
}

class WaypointTest : public EscenaPrueba {};

TEST_F(WaypointTest, SoloElNodoDeEntradaLlevaAlPitlaneYSoloConPeticion) {
  Waypoint *entrada = nullptr, *otro = nullptr, *siguiente = nullptr, *boxes = nullptr;
  Cargar([&](engine::Scene& e) {
    siguiente = &Nodo(e, "Siguiente", Vec3(0, 0, 60));
    boxes = &Nodo(e, "Boxes", Vec3(-20, 0, 60));
    siguiente->SetNext(boxes);
    boxes->SetNext(siguiente);
    entrada = &Nodo(e, "Entrada", Vec3(0, 0, 0));
    entrada->es_punto_entrada_pitlane = true;
    entrada->waypoint_pitlane = boxes;
    entrada->SetNext(siguiente);
    // A pit branch set on a node that is not the entry must not be taken.
    otro = &Nodo(e, "Otro", Vec3(0, 0, 30));
    otro->waypoint_pitlane = boxes;
    otro->SetNext(siguiente);
  });
  struct Caso {
    Waypoint* nodo;
    bool ir_a_boxes;
    Waypoint* esperado;
  };
  const Caso casos[] = {
      {entrada, true, boxes}, {entrada, false, siguiente}, {otro, true, siguiente}, {otro, false, siguiente}};
  for (const Caso& c : casos) {
    EXPECT_EQ(c.nodo->ActivarSiguienteWaypoint(c.ir_a_boxes), c.esperado)
        << c.nodo->object().name() << " ir_a_boxes=" << c.ir_a_boxes;
  }
}

TEST_F(WaypointTest, ElBoxEsDeUnCocheConNombreExacto) {
  Waypoint *box = nullptr, *sin_marca = nullptr;
  Cargar([&](engine::Scene& e) {
    box = &Nodo(e, "Box", Vec3(0, 0, 0));
    sin_marca = &Nodo(e, "SinMarca", Vec3(0, 0, 20));
    box->SetNext(sin_marca);
    sin_marca->SetNext(box);
    box->es_punto_parada_pitlane = true;
    box->nombre_player_parada = "PlayerIA_10";
    // The name alone does not make a stop node.
    sin_marca->nombre_player_parada = "PlayerIA_10";
  });
  struct Caso {
    const char* coche;
    bool esperado;
  };
  const Caso casos[] = {{"PlayerIA_10", true},  {"PlayerIA_1", false}, {"PlayerIA_100", false},
                        {"playeria_10", false}, {"Player", false},     {"", false}};
  for (const Caso& c : casos) EXPECT_EQ(box->GetEsPuntoParadaPitLane(c.coche), c.esperado) << c.coche;
  EXPECT_FALSE(sin_marca->GetEsPuntoParadaPitLane("PlayerIA_10"));
}

TEST_F(WaypointTest, ElNodoMiraASuSiguienteYLosCarrilesSiguenSuEje) {
  Waypoint *al_norte = nullptr, *al_oeste = nullptr, *suelto = nullptr;
  Cargar([&](engine::Scene& e) {
    al_norte = &Nodo(e, "AlNorte", Vec3(10, 0, 0));
    al_oeste = &Nodo(e, "AlOeste", Vec3(10, 0, 40));
    al_norte->SetNext(al_oeste);
    Waypoint& destino = Nodo(e, "Destino", Vec3(-30, 0, 40));
    al_oeste->SetNext(&destino);
    destino.SetNext(al_norte);
    suelto = &Nodo(e, "Suelto", Vec3(0, 0, -50));
    suelto->transform().SetEulerAngles(Vec3(0, 90, 0));
  });
  ExpectCerca(al_norte->transform().forward(), Vec3(0, 0, 1));
  ExpectCerca(al_oeste->transform().forward(), Vec3(-1, 0, 0));
  // Heading north the right is east; heading west the right is north.
  struct Caso {
    Waypoint* nodo;
    int carril;
    Vec3 esperado;
  };
  const Caso casos[] = {
      {al_norte, 0, Vec3(15, 0, 0)},  {al_norte, 1, Vec3(10, 0, 0)},  {al_norte, 2, Vec3(5, 0, 0)},
      {al_norte, 3, Vec3(-2, 0, 0)},  {al_oeste, 0, Vec3(10, 0, 45)}, {al_oeste, 2, Vec3(10, 0, 35)},
      {al_oeste, 3, Vec3(10, 0, 28)}, {al_oeste, 4, Vec3(0, 0, 0)},   {al_oeste, -1, Vec3(0, 0, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nodo->object().name() + " carril " + std::to_string(c.carril));
    ExpectCerca(c.nodo->PuntoCarril(c.carril), c.esperado);
  }
  ExpectCerca(al_oeste->PuntoDesplazado(Vec3(-4, 0, 2)), Vec3(8, 0, 36));
  // Without a next nothing turns.
  ExpectCerca(suelto->transform().forward(), Vec3(1, 0, 0));
  ExpectCerca(suelto->PuntoCarril(0), Vec3(0, 0, -55));
}

TEST_F(WaypointTest, UnNodoColocadoTrasCrearseMiraASuSiguienteAntesDelPrimerFotograma) {
  Cargar([](engine::Scene&) {});
  // Outside a creation batch the node awakes at once, before it is placed and linked.
  Waypoint& a = Nodo(scene(), "A", Vec3(0));
  Waypoint& b = Nodo(scene(), "B", Vec3(0));
  a.transform().SetPosition(Vec3(0, 0, 10));
  b.transform().SetPosition(Vec3(30, 0, 10));
  a.SetNext(&b);
  b.SetNext(&a);
  harness().Step();
  ExpectCerca(a.transform().forward(), Vec3(1, 0, 0));
  ExpectCerca(a.PuntoCarril(0), Vec3(0, 0, 5));
  ExpectCerca(b.PuntoCarril(1), Vec3(30, 0, 10));
}

// Every car reads its lane target twice a frame, so a node keeps its four targets ready; they
// must be bit for bit what its position and right axis give, also once the node is aligned again.
TEST_F(WaypointTest, LosCarrilesGuardadosSonBitABitLosDeLaPoseDelNodo) {
  Waypoint *inclinado = nullptr, *siguiente = nullptr;
  Cargar([&](engine::Scene& e) {
    inclinado = &Nodo(e, "Inclinado", Vec3(3.7f, 1.25f, -8.1f));
    siguiente = &Nodo(e, "Siguiente", Vec3(-41.3f, 6.5f, 27.9f));
    inclinado->SetNext(siguiente);
    siguiente->SetNext(inclinado);
  });
  auto comprobar = [](const Waypoint& w) {
    const Vec3 p = w.GetPosicion(), d = w.GetDerecha();
    const Vec3 esperados[] = {p + d * Waypoint::desplazamiento_carril_externo, p,
                              p - d * Waypoint::desplazamiento_carril_interno,
                              p - d * Waypoint::desplazamiento_carril_boxes};
    for (int carril = 0; carril < 4; ++carril) {
      const Vec3 punto = w.PuntoCarril(carril);
      EXPECT_EQ(std::memcmp(&punto, &esperados[carril], sizeof punto), 0) << w.object().name() << " " << carril;
    }
  };
  comprobar(*inclinado);
  comprobar(*siguiente);
  inclinado->transform().SetPosition(Vec3(-0.3f, 2.0f, 90.6f));
  inclinado->AlinearWaypoint();
  ExpectCerca(inclinado->GetPosicion(), Vec3(-0.3f, 2.0f, 90.6f));
  comprobar(*inclinado);
}

TEST_F(WaypointTest, UnNodoSinSiguienteSeAnunciaAlCrearse) {
  CapturaLog log;
  Cargar([](engine::Scene& e) {
    Waypoint& suelto = Nodo(e, "Waypoint_7", Vec3(0));
    Waypoint& enlazado = Nodo(e, "Waypoint_6", Vec3(0, 0, -30));
    enlazado.SetNext(&suelto);
  });
  harness().Step(3);
  EXPECT_EQ(log.Contar(engine::LogLevel::Warn, "Waypoint_7: Este waypoint no esta conectado a ningun waypoint!"), 1);
  int avisos = 0;
  for (const auto& [nivel, linea] : log.lineas())
    avisos += linea.find("no esta conectado") != std::string::npos ? 1 : 0;
  EXPECT_EQ(avisos, 1) << "only the unlinked node is reported";
}

}  // namespace
}  // namespace pista_test
