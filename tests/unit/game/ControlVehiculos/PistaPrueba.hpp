#pragma once
// A small oval for car and race tests: two straights joined by half circles, driven turning left,
// a flat road on layer 6, a handful of positioning nodes and the twenty grid slots on the main
// straight. A lap at 70 units/s takes about ten seconds, so a whole race runs in a few seconds.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"

namespace pista_prueba {

inline constexpr float kRadioCurva = 60.0f;       // units
inline constexpr float kLongitudRecta = 150.0f;   // units
inline constexpr float kSeparacionNodos = 30.0f;  // units, about
inline constexpr float kMedioAnchoCarretera = 20.0f;
inline constexpr int kCadaPosicionador = 6;         // every sixth node counts progress
inline constexpr float kSeparacionParrilla = 9.0f;  // units between two slots of a lane

struct Pista {
  std::vector<Waypoint*> nodos;  // in driving order, nodos[0] is "Waypoint_0"
  int posicionadores = 0;
  float altura = 0.0f;
};

// The centre line, counter-clockwise seen from above: up the straight x = +R heading +z (the
// start), round the far bend to x = -R, down and round the near bend back to the start.
inline std::vector<engine::Vec3> LineaCentral(float altura) {
  std::vector<engine::Vec3> puntos;
  const float medio = kLongitudRecta * 0.5f;
  auto recta = [&](engine::Vec3 desde, engine::Vec3 hasta) {
    const int n = static_cast<int>(std::round(glm::length(hasta - desde) / kSeparacionNodos));
    for (int i = 0; i < n; ++i) puntos.push_back(desde + (hasta - desde) * (static_cast<float>(i) / n));
  };
  auto curva = [&](float cz, float a0) {
    const float arco = glm::pi<float>() * kRadioCurva;
    const int n = static_cast<int>(std::round(arco / kSeparacionNodos));
    for (int i = 0; i < n; ++i) {
      const float a = a0 + glm::pi<float>() * (static_cast<float>(i) / n);
      puntos.emplace_back(kRadioCurva * std::cos(a), altura, cz + kRadioCurva * std::sin(a));
    }
  };
  // From the start (x = R, z = 0) to the end of the straight, the far bend, the back straight,
  // the near bend and the first half of the straight again.
  recta({kRadioCurva, altura, 0.0f}, {kRadioCurva, altura, medio});
  curva(medio, 0.0f);
  recta({-kRadioCurva, altura, medio}, {-kRadioCurva, altura, -medio});
  curva(-medio, glm::pi<float>());
  recta({kRadioCurva, altura, -medio}, {kRadioCurva, altura, 0.0f});
  return puntos;
}

inline void CrearCarretera(engine::Scene& escena, const std::vector<engine::Vec3>& puntos) {
  engine::Object& carretera = escena.CreateObject("Carretera");
  carretera.SetTag("Carretera");
  carretera.SetLayer(6);
  std::vector<engine::Vec3> vertices;
  std::vector<std::uint32_t> indices;
  const auto n = static_cast<std::uint32_t>(puntos.size());
  for (std::uint32_t i = 0; i < n; ++i) {
    const engine::Vec3 adelante = glm::normalize(puntos[(i + 1) % n] - puntos[(i + n - 1) % n]);
    const engine::Vec3 derecha = glm::normalize(glm::cross(engine::Vec3(0.0f, 1.0f, 0.0f), adelante));
    vertices.push_back(puntos[i] - derecha * kMedioAnchoCarretera);
    vertices.push_back(puntos[i] + derecha * kMedioAnchoCarretera);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
    indices.insert(indices.end(), {a, c, b, b, c, d});
  }
  carretera.AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
}

// Grid slot s sits in the lane its computer car starts in, the slots of one lane one behind another
// on the main straight behind the start line.
inline void CrearParrilla(engine::Scene& escena, float altura) {
  int en_carril[3] = {0, 0, 0};
  for (int s = 0; s < InstanciadorPlayers::numero_coches; ++s) {
    const int carril = InstanciadorPlayers::CarrilSegunRanura(s);
    const float x = kRadioCurva + (carril == 0 ? 5.0f : carril == 2 ? -5.0f : 0.0f);
    const float z = -5.0f - kSeparacionParrilla * static_cast<float>(en_carril[carril]++);
    engine::Object& punto = escena.CreateObject(InstanciadorPlayers::prefijo_punto_inicio + std::to_string(s));
    punto.transform().SetPosition({x, altura + 1.0f, z});
  }
}

// Builds the whole track into a scene under construction.
inline Pista ConstruirPistaPrueba(engine::Scene& escena, float altura = 0.0f) {
  Pista pista;
  pista.altura = altura;
  const std::vector<engine::Vec3> puntos = LineaCentral(altura);
  CrearCarretera(escena, puntos);
  engine::Object& raiz = escena.CreateObject("Waypoints");
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    engine::Object& nodo = escena.CreateObject("Waypoint_" + std::to_string(i), &raiz.transform());
    nodo.transform().SetPosition(puntos[i]);
    Waypoint& w = nodo.AddComponent<Waypoint>();
    w.es_posicionador = i % kCadaPosicionador == 0;
    if (w.es_posicionador) ++pista.posicionadores;
    pista.nodos.push_back(&w);
  }
  for (std::size_t i = 0; i < pista.nodos.size(); ++i) pista.nodos[i]->next = pista.nodos[(i + 1) % pista.nodos.size()];
  CrearParrilla(escena, altura);
  return pista;
}

// The main loop of any track in a loaded scene, followed from "Waypoint_0".
inline Pista PistaDesdeEscena(const engine::Scene& escena) {
  Pista pista;
  Waypoint* inicio = escena.Find("Waypoint_0")->GetComponent<Waypoint>();
  for (Waypoint* w = inicio; w && (pista.nodos.empty() || w != inicio); w = w->GetNext()) {
    pista.nodos.push_back(w);
    if (w->GetEsPosicionador()) ++pista.posicionadores;
  }
  return pista;
}

// The node before `w` on the loop.
inline Waypoint* NodoAnterior(const Pista& pista, const Waypoint* w) {
  for (std::size_t i = 0; i < pista.nodos.size(); ++i) {
    if (pista.nodos[i] == w) return pista.nodos[(i + pista.nodos.size() - 1) % pista.nodos.size()];
  }
  return nullptr;
}

// Horizontal distance from p to the segment a-b.
inline float DistanciaHorizontalASegmento(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
  p.y = a.y = b.y = 0.0f;
  const engine::Vec3 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Horizontal distance from p to the line of a lane near a car heading for `activo`: the lane points
// of the two nodes before it and of `activo` itself (a car leaves a node 15 units before it, so it
// may still be short of the node before its target).
inline float DistanciaACarril(const Pista& pista, const Waypoint* activo, int carril, const engine::Vec3& p) {
  const Waypoint* anterior = NodoAnterior(pista, activo);
  const Waypoint* anterior2 = NodoAnterior(pista, anterior);
  return std::min(DistanciaHorizontalASegmento(p, anterior2->PuntoCarril(carril), anterior->PuntoCarril(carril)),
                  DistanciaHorizontalASegmento(p, anterior->PuntoCarril(carril), activo->PuntoCarril(carril)));
}

}  // namespace pista_prueba
