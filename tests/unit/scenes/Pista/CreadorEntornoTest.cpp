// The track-building tools: laying nodes by tapping the road, reversing a set of nodes, and
// removing the nodes' markers.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/CreadorEntorno/CreadorWaypoints.hpp"
#include "game/CreadorEntorno/EliminarEsferaWaypoint.hpp"
#include "game/CreadorEntorno/InvertirWaypointsEscena.hpp"
#include "scenes/Pista/EscenaCreadorPista.hpp"
#include "scenes/Pista/TrazadoPista.hpp"
#include "tests/unit/scenes/Pista/PistaFixture.hpp"

namespace pista_test {
namespace {

using engine::Vec3;

class CreadorEntornoTest : public EscenaPrueba {};

// Nodes are created under the parent in call order, and that order of children is what the
// inversion test numbers and relinks by.
Waypoint& NodoHijo(engine::Scene& e, engine::Object& padre, const std::string& nombre, const Vec3& p) {
  engine::Object& o = e.CreateObject(nombre, &padre.transform());
  o.transform().SetPosition(p);
  return o.AddComponent<Waypoint>();
}

TEST_F(CreadorEntornoTest, InvertirRenombraDesdeElFinalYEnlazaCadaNodoConElAnterior) {
  Waypoint* nodos[4] = {};
  InvertirWaypointsEscena* inversor = nullptr;
  Cargar([&](engine::Scene& e) {
    engine::Object& raiz = e.CreateObject("Waypoints");
    const Vec3 posiciones[4] = {{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}};
    for (int k = 0; k < 4; ++k) nodos[k] = &NodoHijo(e, raiz, "Waypoint_" + std::to_string(k), posiciones[k]);
    // Closes the loop 0, 1, 2, 3 and back to 0, so that each node has an old link which the
    // inversion must replace or keep.
    for (int k = 0; k < 4; ++k) nodos[k]->SetNext(nodos[(k + 1) % 4]);
    inversor = &e.CreateObject("Inversor").AddComponent<InvertirWaypointsEscena>();
    inversor->waypoints = &raiz;
  });
  harness().Step();
  EXPECT_EQ(inversor->numero_waypoints, 4);
  // Child k ends up with number 3 - k, so the first child becomes "Waypoint_3". The objects keep
  // their places under the parent; only names and links change.
  const char* nombres[4] = {"Waypoint_3", "Waypoint_2", "Waypoint_1", "Waypoint_0"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(nodos[k]->object().name(), nombres[k]);
  EXPECT_EQ(nodos[3]->GetNext(), nodos[2]);
  EXPECT_EQ(nodos[2]->GetNext(), nodos[1]);
  EXPECT_EQ(nodos[1]->GetNext(), nodos[0]);
  // The first child, now the last node, keeps its old link until the author closes the loop.
  EXPECT_EQ(nodos[0]->GetNext(), nodos[1]);
  // The relinked nodes face their new next: child 1 at (0, 0, 30) now looks south.
  EXPECT_NEAR(nodos[1]->transform().forward().z, -1.0f, 1e-4f);
  // Lanes are laid out from the way a node faces. This one stands at x = 0, so lane 0 lies 5 units
  // to its side; a node relinked without turning would have its lanes in the wrong place.
  EXPECT_NEAR(nodos[1]->PuntoCarril(0).x, -5.0f, 1e-4f);
}

TEST_F(CreadorEntornoTest, EliminarEsferaQuitaSoloElMarcadorDeSuNodo) {
  engine::Object* nodo = nullptr;
  Cargar([&](engine::Scene& e) {
    nodo = &e.CreateObject("Nodo");
    e.CreateObject("Sphere", &nodo->transform());
    e.CreateObject("Etiqueta", &nodo->transform());
    nodo->AddComponent<EliminarEsferaWaypoint>();
    // Has the same name but no parent, so a removal that searched the whole scene by name could
    // take it as well.
    e.CreateObject("Sphere");  // another object's marker, not this node's
    e.CreateObject("SinMarcador").AddComponent<EliminarEsferaWaypoint>();
  });
  harness().Step();
  EXPECT_EQ(nodo->FindChild("Sphere"), nullptr);
  EXPECT_NE(nodo->FindChild("Etiqueta"), nullptr);
  // The node's own sphere is gone by now, so the one found here must be the loose one.
  EXPECT_NE(harness().Find("Sphere"), nullptr);
  EXPECT_NE(harness().Find("SinMarcador"), nullptr);
}

// Where a world point shows on the reference canvas through the editing camera.
engine::Vec2 PuntoEnLienzo(const engine::Object& camara, const Vec3& p) {
  const float ancho = CreadorWaypoints::ancho_lienzo, alto = CreadorWaypoints::alto_lienzo;
  // The aspect ratio has to be that of the reference canvas, or the point would be off sideways.
  const Vec3 vista = camara.GetComponent<engine::Camera>()->WorldToViewportPoint(p, ancho / alto);
  // The viewport runs from 0 to 1 with y upwards, while the canvas counts y downwards from the
  // top: a viewport y of 0.25 lands at 0.75 * alto.
  return {vista.x * ancho, (1.0f - vista.y) * alto};
}

TEST_F(CreadorEntornoTest, CadaToqueSobreLaCarreteraPoneYEnlazaElSiguienteNodo) {
  scenes::RegistrarEscenaCreadorPista(engine().scenes());
  ASSERT_TRUE(harness().Load(scenes::kEscenaCreadorPista));
  engine::Object* contenedor = harness().Find("Waypoints");
  engine::Object* camara = harness().Find("CamaraEditor");
  ASSERT_NE(contenedor, nullptr);
  ASSERT_NE(camara, nullptr);
  // Taps aim at nodes of the track plan, which gives points known to lie on the road; 5 and 6 are
  // neighbours, so the second tap continues the first.
  const scenes::PlanPista plan = scenes::PlanificarPista(0);
  const Vec3 primero = plan.nodos[5].posicion;
  const Vec3 segundo = plan.nodos[6].posicion;

  CapturaLog log;
  engine().input().PushTap(PuntoEnLienzo(*camara, primero));
  harness().Step();
  ASSERT_EQ(contenedor->transform().childCount(), 1);
  engine::Object& nodo_0 = contenedor->transform().GetChild(0)->object();
  EXPECT_EQ(nodo_0.name(), "Waypoint_0");
  // The tap goes from the world to the canvas and back to the road, so the node is only expected
  // within half a unit.
  EXPECT_LT(glm::length(nodo_0.transform().position() - primero), 0.5f);
  EXPECT_NE(nodo_0.FindChild("Sphere"), nullptr);
  EXPECT_EQ(log.Contar(engine::LogLevel::Info, "Carretera"), 1);
  EXPECT_EQ(log.Contar(engine::LogLevel::Info, "HOLA"), 1);
  // The camera looks straight down on the new node from 100 units up.
  EXPECT_LT(glm::length(camara->transform().position() - (nodo_0.transform().position() + Vec3(0, 100, 0))), 1e-3f);
  EXPECT_NEAR(camara->transform().forward().y, -1.0f, 1e-4f);

  // Worked out again with the camera where it now is: the first tap moved it over the new node, so
  // a canvas point computed earlier would hit another place.
  engine().input().PushTap(PuntoEnLienzo(*camara, segundo));
  harness().Step();
  ASSERT_EQ(contenedor->transform().childCount(), 2);
  engine::Object& nodo_1 = contenedor->transform().GetChild(1)->object();
  EXPECT_EQ(nodo_1.name(), "Waypoint_1");
  EXPECT_LT(glm::length(nodo_1.transform().position() - segundo), 0.5f);
  Waypoint* w0 = nodo_0.GetComponent<Waypoint>();
  Waypoint* w1 = nodo_1.GetComponent<Waypoint>();
  EXPECT_EQ(w0->GetNext(), w1);
  // A node gets its link when the following one is laid, so the newest stays open.
  EXPECT_EQ(w1->GetNext(), nullptr);
  const Vec3 hacia = glm::normalize(w1->GetPosicion() - w0->GetPosicion());
  // A cosine above 0.9999 allows the first node to be about 0.8 degrees off the direction to the
  // second.
  EXPECT_GT(glm::dot(nodo_0.transform().forward(), hacia), 0.9999f);

  // A tap on the infield finds no road and lays nothing.
  const Vec3 adelante = glm::normalize(plan.nodos[7].posicion - segundo);
  // Swapping x and z with one sign changed gives a level direction at right angles to the road:
  // (0, 0, 1) becomes (-1, 0, 0). The point is thus 40 units to the side of the second node.
  const Vec3 infield = segundo + Vec3(-adelante.z, 0.0f, adelante.x) * 40.0f;
  engine().input().PushTap(PuntoEnLienzo(*camara, infield));
  harness().Step();
  EXPECT_EQ(contenedor->transform().childCount(), 2);
  CreadorWaypoints* creador = harness().Find("CreadorPista")->GetComponent<CreadorWaypoints>();
  // The missed tap must leave the tool's state alone too: the count stays at 2 and w1 remains the
  // current node, the one a further tap would link from.
  EXPECT_EQ(creador->contador, 2);
  EXPECT_EQ(creador->script_waypoint, w1);
  EXPECT_EQ(creador->array_scripts_waypoints[1], w1);
}

}  // namespace
}  // namespace pista_test
