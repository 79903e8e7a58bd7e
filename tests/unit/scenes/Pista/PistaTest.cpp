// The generated race layouts, walked as the cars walk them: both routes close on "Waypoint_0",
// laps are counted at the start line on either route, the pit lane holds one box per car, the
// nodes face their next and are spaced for the cars' reach, the road lies under every lane and
// grid slot, and a car driven along the lanes at racing speed stays on the road and laps in time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "scenes/Pista/ConstruirPista.hpp"
#include "tests/unit/scenes/Pista/PistaFixture.hpp"

namespace pista_test {
namespace {

using engine::Vec3;

constexpr float kVelocidadVuelta = 70.0f;   // units/s
constexpr float kAlcance = 15.0f;           // units: a car has reached its target below this
constexpr float kVelocidadPitlane = 50.0f;  // units/s
constexpr float kDt = 1.0f / 60.0f;         // s

std::string NombreCoche(int indice_carrera) {
  return indice_carrera == 0 ? "Player" : "PlayerIA_" + std::to_string(indice_carrera - 1);
}

class PistaTest : public EscenaPrueba, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Cargar([this](engine::Scene& e) { datos_ = scenes::ConstruirPista(e, GetParam()); });
    engine::Object* raiz = harness().Find("Waypoints");
    ASSERT_NE(raiz, nullptr);
    for (engine::Transform* hijo : raiz->transform().children()) {
      Waypoint* w = hijo->object().GetComponent<Waypoint>();
      ASSERT_NE(w, nullptr) << hijo->object().name();
      todos_.push_back(w);
    }
    inicio_ = Buscar("Waypoint_0");
    ASSERT_NE(inicio_, nullptr);
  }

  Waypoint* Buscar(const std::string& nombre) {
    engine::Object* o = harness().Find(nombre);
    return o ? o->GetComponent<Waypoint>() : nullptr;
  }

  // One lap as a car with or without a pit request chooses it, from "Waypoint_0" to the node
  // before it comes back; empty when the route does not come back.
  std::vector<Waypoint*> Ruta(bool ir_a_boxes) const {
    std::vector<Waypoint*> ruta{inicio_};
    for (Waypoint* w = inicio_->ActivarSiguienteWaypoint(ir_a_boxes); w != inicio_;
         w = w->ActivarSiguienteWaypoint(ir_a_boxes)) {
      if (w == nullptr || ruta.size() > todos_.size()) return {};
      ruta.push_back(w);
    }
    return ruta;
  }

  // Whether a downward ray from above the point lands on the road.
  bool SobreCarretera(const Vec3& punto) {
    engine::RaycastHit hit;
    const bool toca =
        engine().physics().Raycast(punto + Vec3(0, 50, 0), Vec3(0, -1, 0), 100.0f, engine::LayerBit(6), hit);
    return toca && hit.object->tag() == "Carretera" && hit.object->layer() == 6;
  }

  const Waypoint* NodoPrincipalMasCercano(const Vec3& p) const {
    const Waypoint* mejor = nullptr;
    float d_mejor = 1e30f;
    for (const Waypoint* w : Ruta(false)) {
      const float d = glm::length(w->GetPosicion() - p);
      if (d < d_mejor) {
        d_mejor = d;
        mejor = w;
      }
    }
    return mejor;
  }

  scenes::DatosPista datos_;
  std::vector<Waypoint*> todos_;
  Waypoint* inicio_ = nullptr;
};

TEST_P(PistaTest, LasDosRutasCierranEnLaSalidaYElPitlaneTieneUnBoxPorCoche) {
  const std::vector<Waypoint*> principal = Ruta(false);
  const std::vector<Waypoint*> boxes = Ruta(true);
  ASSERT_FALSE(principal.empty());
  ASSERT_FALSE(boxes.empty());
  for (const Waypoint* w : todos_) EXPECT_NE(w->GetNext(), nullptr) << w->object().name();

  // The main loop runs "Waypoint_0", "Waypoint_1", ... in driving order, off the pit lane.
  ASSERT_EQ(static_cast<int>(principal.size()), datos_.numero_waypoints);
  EXPECT_EQ(datos_.numero_nodos(), static_cast<int>(todos_.size()));
  for (std::size_t i = 0; i < principal.size(); ++i) {
    EXPECT_EQ(principal[i]->object().name(), "Waypoint_" + std::to_string(i));
    EXPECT_FALSE(principal[i]->GetEstamosPitLane());
    // Cars that do not pit never head for the pit exit, so they are never sent to the apron lane.
    EXPECT_FALSE(principal[i]->GetPuntoSalidaPitLane()) << principal[i]->object().name();
  }
  const int entradas = static_cast<int>(
      std::count_if(principal.begin(), principal.end(), [](const Waypoint* w) { return w->GetPuntoEntradaPitLane(); }));
  ASSERT_EQ(entradas, 1);
  const Waypoint* entrada = principal[static_cast<std::size_t>(datos_.indice_entrada_pitlane)];
  EXPECT_TRUE(entrada->GetPuntoEntradaPitLane());

  // The pit route leaves at the entry, runs through pit-lane nodes only, and comes out through
  // the pit-exit node, which is not a pit-lane node.
  const auto en_entrada = std::find(boxes.begin(), boxes.end(), entrada);
  ASSERT_NE(en_entrada, boxes.end());
  auto it = en_entrada + 1;
  ASSERT_NE(it, boxes.end());
  EXPECT_EQ(*it, entrada->waypoint_pitlane);
  std::map<std::string, int> paradas;
  for (; it != boxes.end() && (*it)->GetEstamosPitLane(); ++it) {
    EXPECT_FALSE((*it)->GetPuntoEntradaPitLane());
    if ((*it)->es_punto_parada_pitlane) ++paradas[(*it)->nombre_player_parada];
  }
  ASSERT_NE(it, boxes.end());
  const Waypoint* salida = *it;
  EXPECT_TRUE(salida->GetPuntoSalidaPitLane()) << salida->object().name();
  EXPECT_FALSE(salida->GetEstamosPitLane());
  for (++it; it != boxes.end(); ++it) {
    EXPECT_FALSE((*it)->GetEstamosPitLane()) << (*it)->object().name();
    EXPECT_FALSE((*it)->GetPuntoSalidaPitLane());
  }

  // One box per car name, each answered by exactly one node.
  ASSERT_EQ(paradas.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    const std::string coche = NombreCoche(k);
    EXPECT_EQ(paradas[coche], 1) << coche;
    const int responden = static_cast<int>(std::count_if(
        todos_.begin(), todos_.end(), [&](const Waypoint* w) { return w->GetEsPuntoParadaPitLane(coche); }));
    EXPECT_EQ(responden, 1) << coche;
  }

  // Every node of the track is on one of the two routes.
  std::set<const Waypoint*> visitados(principal.begin(), principal.end());
  visitados.insert(boxes.begin(), boxes.end());
  EXPECT_EQ(visitados.size(), todos_.size());
}

// The progress counter as the cars keep it: it starts at 1 with "Waypoint_0" both active and last
// counted, and rises when a positioning node becomes the active target. The race logic counts a
// lap when it reaches lap × positioning nodes + 1.
TEST_P(PistaTest, CadaRutaCuentaCadaPosicionadorUnaVezYLaVueltaSeCierraEnLaSalida) {
  const int posicionadores = static_cast<int>(
      std::count_if(todos_.begin(), todos_.end(), [](const Waypoint* w) { return w->GetEsPosicionador(); }));
  EXPECT_EQ(posicionadores, datos_.numero_posicionadores);

  // Every node that both routes pass is a positioning node, and no other: the standings follow
  // the cars node by node wherever the routes run together, which is most of the lap.
  const std::vector<Waypoint*> principal = Ruta(false);
  const std::vector<Waypoint*> boxes = Ruta(true);
  const std::set<const Waypoint*> por_boxes(boxes.begin(), boxes.end());
  int compartidos = 0;
  for (const Waypoint* w : principal) {
    const bool compartido = por_boxes.count(w) > 0;
    compartidos += compartido ? 1 : 0;
    EXPECT_EQ(w->GetEsPosicionador(), compartido) << w->object().name();
  }
  EXPECT_EQ(compartidos, posicionadores);
  EXPECT_GT(posicionadores, datos_.numero_waypoints / 2);

  for (bool ir_a_boxes : {false, true}) {
    SCOPED_TRACE(ir_a_boxes ? "ruta por boxes" : "ruta principal");
    const std::vector<Waypoint*> ruta = ir_a_boxes ? boxes : principal;
    ASSERT_FALSE(ruta.empty());
    std::map<const Waypoint*, int> pasos;
    for (const Waypoint* w : ruta) pasos[w] += w->GetEsPosicionador() ? 1 : 0;
    for (const Waypoint* w : todos_) {
      if (w->GetEsPosicionador()) {
        EXPECT_EQ(pasos[w], 1) << w->object().name();
      }
    }

    int distancia_recorrida = 1;
    const Waypoint* anterior = inicio_;
    const Waypoint* activo = inicio_;
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
      for (std::size_t i = 1; i <= ruta.size(); ++i) {
        activo = ruta[i % ruta.size()];
        if (activo != anterior && activo->GetEsPosicionador()) {
          anterior = activo;
          ++distancia_recorrida;
        }
        const bool vuelta_completa = distancia_recorrida >= vuelta * posicionadores + 1;
        EXPECT_EQ(vuelta_completa, activo == inicio_) << "vuelta " << vuelta << " en " << activo->object().name();
      }
    }
    EXPECT_EQ(distancia_recorrida, 2 * posicionadores + 1);
  }
}

TEST_P(PistaTest, LosNodosMiranASuSiguienteYEstanEspaciadosParaElAlcance) {
  for (const Waypoint* w : todos_) {
    const Vec3 hacia = glm::normalize(w->GetNext()->GetPosicion() - w->GetPosicion());
    EXPECT_GT(glm::dot(w->transform().forward(), hacia), 0.9999f) << w->object().name();
  }
  double vuelta = 0.0;
  for (const Waypoint* w : Ruta(false)) {
    const float d = glm::length(w->GetNext()->GetPosicion() - w->GetPosicion());
    EXPECT_GE(d, 25.0f) << w->object().name();
    EXPECT_LE(d, 40.0f) << w->object().name();
    vuelta += d;
  }
  EXPECT_NEAR(vuelta, datos_.longitud_vuelta, 0.01 * datos_.longitud_vuelta);
  EXPECT_GE(vuelta / kVelocidadVuelta, 30.0);
  EXPECT_LE(vuelta / kVelocidadVuelta, 45.0);
  // On the pit route each node lies beyond the reach of the one before, so the boxes are reached
  // one at a time.
  for (const Waypoint* w : Ruta(true)) {
    EXPECT_GT(glm::length(w->ActivarSiguienteWaypoint(true)->GetPosicion() - w->GetPosicion()), kAlcance + 1.0f)
        << w->object().name();
  }
}

TEST_P(PistaTest, LaCarreteraEstaBajoCadaCarrilCadaBoxYCadaPlaza) {
  for (const Waypoint* w : Ruta(false)) {
    for (int carril = 0; carril <= 3; ++carril) {
      EXPECT_TRUE(SobreCarretera(w->PuntoCarril(carril))) << w->object().name() << " carril " << carril;
    }
  }
  for (const Waypoint* w : todos_) EXPECT_TRUE(SobreCarretera(w->GetPosicion())) << w->object().name();
  for (int k = 0; k < 20; ++k) {
    engine::Object* plaza = harness().Find("PuntoInicioPlayers_" + std::to_string(k));
    ASSERT_NE(plaza, nullptr) << k;
    EXPECT_TRUE(SobreCarretera(plaza->transform().position())) << k;
  }
  // One surface for the cars and the pictures: the renderer's three parts (racing surface, pit
  // lane, edge bands) split the same triangles that the ground rays land on.
  engine::Object* carretera = harness().Find("Carretera");
  ASSERT_NE(carretera, nullptr);
  const auto* renderer = carretera->GetComponent<engine::MeshRenderer>();
  const auto* colision = carretera->GetComponent<engine::MeshCollider>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(colision, nullptr);
  ASSERT_TRUE(renderer->mesh->IsValid());
  ASSERT_EQ(renderer->mesh->subMeshCount(), 3);
  ASSERT_EQ(renderer->materials.size(), 3u);
  std::uint32_t siguiente_indice = 0;
  for (int parte = 0; parte < 3; ++parte) {
    const engine::SubMesh sub = renderer->mesh->GetSubMesh(parte);
    EXPECT_EQ(sub.index_start, siguiente_indice);
    EXPECT_GT(sub.index_count, 0u);
    siguiente_indice += sub.index_count;
  }
  EXPECT_EQ(siguiente_indice, renderer->mesh->indices.size());
  EXPECT_EQ(colision->grid().triangleCount(), renderer->mesh->triangleCount());
  // The road is a ribbon, not a slab: the infield beside the start line is bare.
  EXPECT_FALSE(SobreCarretera(inicio_->GetPosicion() - inicio_->GetDerecha() * 60.0f));
  EXPECT_FALSE(SobreCarretera(inicio_->GetPosicion() + inicio_->GetDerecha() * 30.0f));
}

TEST_P(PistaTest, LosBoxesVanParalelosALaRectaPorDentro) {
  int paradas = 0;
  for (const Waypoint* w : todos_) {
    if (!w->es_punto_parada_pitlane) continue;
    ++paradas;
    const Waypoint* cercano = NodoPrincipalMasCercano(w->GetPosicion());
    const float izquierda = glm::dot(w->GetPosicion() - cercano->GetPosicion(), -cercano->GetDerecha());
    EXPECT_GT(izquierda, 18.0f) << w->object().name();
    EXPECT_LT(izquierda, 30.0f) << w->object().name();
    EXPECT_GT(glm::dot(w->GetAdelante(), cercano->GetAdelante()), 0.99f) << w->object().name();
  }
  EXPECT_EQ(paradas, 20);
}

TEST_P(PistaTest, LaParrillaEstaDetrasDeLaSalidaEnElCarrilDeCadaPlaza) {
  const Vec3 adelante = inicio_->GetAdelante();
  float anterior = 0.0f;
  std::map<int, Vec3> ultima_en_carril;
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE("plaza " + std::to_string(k));
    engine::Object* plaza = harness().Find("PuntoInicioPlayers_" + std::to_string(k));
    ASSERT_NE(plaza, nullptr);
    const Vec3 p = plaza->transform().position();
    const int carril = k < 6 ? 0 : (k < 13 ? 1 : 2);
    const Waypoint* cercano = NodoPrincipalMasCercano(p);
    EXPECT_GT(glm::dot(plaza->transform().forward(), cercano->GetAdelante()), 0.99f);
    const float derecha = glm::dot(p - cercano->GetPosicion(), cercano->GetDerecha());
    const float esperado = carril == 0 ? 5.0f : (carril == 1 ? 0.0f : -5.0f);
    EXPECT_NEAR(derecha, esperado, 1.0f);
    // Behind the start line and beyond reach of it, so "Waypoint_0" is the first target.
    const float detras = glm::dot(inicio_->GetPosicion() - p, adelante);
    EXPECT_GT(glm::length(inicio_->PuntoCarril(carril) - p), kAlcance + 1.0f);
    EXPECT_GT(detras, anterior);
    anterior = detras;
    // Out of reach of the forward rays of the car behind while the field stands: 10 units past
    // its nose, 2.4 ahead of its centre, to the tail of this car, 2.3 behind its centre.
    if (ultima_en_carril.count(carril)) {
      EXPECT_GT(glm::length(p - ultima_en_carril[carril]), 10.0f + 2.4f + 2.3f);
    }
    ultima_en_carril[carril] = p;
  }
}

TEST_P(PistaTest, DerrapeEnLasCurvasYFrenadaAntesDeEllas) {
  int derrapes = 0, frenadas = 0;
  for (const Waypoint* w : Ruta(false)) {
    // How far the track turns at this node, degrees.
    const float giro =
        glm::degrees(std::acos(std::clamp(glm::dot(w->GetAdelante(), w->GetNext()->GetAdelante()), -1.0f, 1.0f)));
    if (w->GetWaypointDerrapeTierra()) {
      ++derrapes;
      EXPECT_GT(giro, 5.0f) << w->object().name();
    }
    if (w->GetWaypointPuntoFrenada()) {
      ++frenadas;
      EXPECT_GT(giro, 1.0f) << w->object().name();
      EXPECT_FALSE(w->GetWaypointDerrapeTierra());
    }
  }
  EXPECT_GE(derrapes, 6);
  EXPECT_EQ(frenadas, 2);
}

// A point car that drives as the car controller aims: at its lane target, moving on when nearer
// than the reach distance. Lap 1 on the main loop in lane 2, lap 2 through the pit lane (centre
// lane from the entry, pit-lane speed inside, the apron lane toward the pit exit), lap 3 in lane 0.
TEST_P(PistaTest, UnCocheQueSigueLosCarrilesNoSaleDeLaCarreteraYDaLaVueltaATiempo) {
  engine::Object* plaza = harness().Find("PuntoInicioPlayers_8");
  ASSERT_NE(plaza, nullptr);
  Vec3 posicion = plaza->transform().position() + Vec3(0, 0.3f, 0);
  Waypoint* activo = inicio_;
  const Waypoint* anterior = inicio_;
  int distancia_recorrida = 1;
  int vuelta = 1;
  int carril = 2;
  int boxes_pasados = 0;
  double tiempo = 0.0;
  std::vector<double> tiempos_vuelta;
  double inicio_vuelta = 0.0;
  int fuera = 0;
  for (int fotograma = 0; fotograma < 60 * 200 && vuelta <= 3; ++fotograma) {
    const bool ir_a_boxes = vuelta == 2;
    if (activo->GetPuntoSalidaPitLane()) {
      carril = 3;
    } else if (activo->GetEstamosPitLane() || (ir_a_boxes && activo->GetPuntoEntradaPitLane())) {
      carril = 1;
    } else {
      carril = vuelta == 3 ? 0 : 2;
    }
    const Vec3 objetivo = activo->PuntoCarril(carril);
    const float distancia = glm::length(objetivo - posicion);
    const float velocidad = activo->GetEstamosPitLane() ? kVelocidadPitlane : kVelocidadVuelta;
    if (distancia > 1e-5f) posicion += (objetivo - posicion) / distancia * std::min(velocidad * kDt, distancia);
    posicion.y = 0.3f;
    tiempo += kDt;
    fuera += SobreCarretera(posicion) ? 0 : 1;
    if (distancia < kAlcance) {
      boxes_pasados += activo->es_punto_parada_pitlane ? 1 : 0;
      activo = activo->ActivarSiguienteWaypoint(ir_a_boxes);
      ASSERT_NE(activo, nullptr);
    }
    if (activo != anterior && activo->GetEsPosicionador()) {
      anterior = activo;
      ++distancia_recorrida;
    }
    if (distancia_recorrida >= vuelta * datos_.numero_posicionadores + 1) {
      tiempos_vuelta.push_back(tiempo - inicio_vuelta);
      inicio_vuelta = tiempo;
      ++vuelta;
    }
  }
  EXPECT_EQ(fuera, 0);
  ASSERT_EQ(tiempos_vuelta.size(), 3u);
  EXPECT_EQ(boxes_pasados, 20);
  for (int v : {0, 2}) {
    EXPECT_GE(tiempos_vuelta[static_cast<std::size_t>(v)], 30.0) << "vuelta " << v + 1;
    EXPECT_LE(tiempos_vuelta[static_cast<std::size_t>(v)], 45.0) << "vuelta " << v + 1;
  }
  // The pit lane is slower than racing speed, not a detour.
  EXPECT_GT(tiempos_vuelta[1], tiempos_vuelta[2]);
  EXPECT_LT(tiempos_vuelta[1], tiempos_vuelta[2] + 10.0);
}

INSTANTIATE_TEST_SUITE_P(Trazados, PistaTest, ::testing::Values(0, 1, 2));

TEST(TrazadoPistaTest, LaLineaCentralSeCierraYElGeneradorEsDeterminista) {
  for (int t = 0; t < scenes::kNumeroTrazados; ++t) {
    SCOPED_TRACE(scenes::GetParametrosTrazado(t).nombre);
    const scenes::LineaCentral linea(scenes::GetParametrosTrazado(t));
    const scenes::PoseLinea fin = linea.Evaluar(linea.longitud() - 1e-7);
    const scenes::PoseLinea comienzo = linea.Evaluar(0.0);
    EXPECT_LT(glm::length(fin.posicion - comienzo.posicion), 0.01f);
    EXPECT_GT(glm::dot(fin.adelante, comienzo.adelante), 0.99999f);

    const scenes::PlanPista a = scenes::PlanificarPista(t);
    const scenes::PlanPista b = scenes::PlanificarPista(t);
    ASSERT_EQ(a.nodos.size(), b.nodos.size());
    for (std::size_t i = 0; i < a.nodos.size(); ++i) {
      EXPECT_EQ(a.nodos[i].posicion, b.nodos[i].posicion);
      EXPECT_EQ(a.nodos[i].nombre, b.nodos[i].nombre);
    }
    EXPECT_EQ(a.carretera.vertices, b.carretera.vertices);
    EXPECT_EQ(a.carretera.indices, b.carretera.indices);
  }
  // Three different shapes.
  const float l0 = scenes::CalcularDatosPista(0).longitud_vuelta;
  const float l1 = scenes::CalcularDatosPista(1).longitud_vuelta;
  const float l2 = scenes::CalcularDatosPista(2).longitud_vuelta;
  EXPECT_NE(l0, l1);
  EXPECT_NE(l1, l2);
  EXPECT_NE(l0, l2);
}

}  // namespace
}  // namespace pista_test
