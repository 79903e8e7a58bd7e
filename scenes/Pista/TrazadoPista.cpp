#include "scenes/Pista/TrazadoPista.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/TrackMeshes.hpp"

namespace scenes {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The three ovals. Lap lengths at 70 units/s: about 34 s, 33 s and 40 s.
constexpr ParametrosTrazado kTrazados[kNumeroTrazados] = {
    // nombre, semilargo recta, radio curvas, quiebro (grados), radio quiebro, inicio boxes
    {"Ovalo", 320.0f, 180.0f, 0.0f, 0.0f, 10.0f},
    {"Trioval", 200.0f, 170.0f, 40.0f, 500.0f, 60.0f},
    {"Clip", 520.0f, 120.0f, 0.0f, 0.0f, 220.0f},
};

// Main loop: nodes evenly spread along the centre line, about this far apart: twice the 15-unit
// reach distance, so a car heads for each node in turn and the lanes still follow the bends.
constexpr double separacion_objetivo_nodos = 30.0;  // units

// Road cross-section: lane 0 runs 5 units right of the centre line and the apron lane 12 units
// left, so the surface reaches a car's width and a margin beyond both; along the pit lane the
// left edge moves out to take the pit lane beside the apron. A painted band marks each edge of
// the racing surface.
constexpr float borde_derecho = 12.0f;       // units right of the centre line
constexpr float borde_izquierdo = 18.0f;     // units left of the centre line
constexpr float ancho_banda_borde = 1.5f;    // units, each painted edge band
constexpr float ancho_extra_boxes = 13.0f;   // units added on the left along the pit lane
constexpr double paso_malla = 4.0;           // units between road cross-sections
constexpr double repeticion_textura = 30.0;  // units of road per texture repeat

// The pit route, placed by distance past the pit-entry node and by offset to the left of the
// centre line. A car that wants to pit reaches the entry node on the centre line, angles into
// the pit lane, passes the boxes (one per car, in race-index order) and angles back out to the
// pit-exit node, which stands on the centre line; the main loop goes on from there.
struct PuntoBoxes {
  double avance;  // units past the pit-entry node (or past the last box)
  float lateral;  // units left of the centre line
};
constexpr PuntoBoxes entrada_boxes[] = {{25.0, 9.0f}, {50.0, 18.0f}, {75.0, 24.0f}};
constexpr float lateral_pitlane = 24.0f;     // units left of the centre line
constexpr double avance_primer_box = 100.0;  // units past the pit-entry node
// Boxes farther apart than the 15-unit reach distance, so a car reaches them one at a time.
constexpr double separacion_boxes = 19.0;  // units
constexpr int numero_boxes = 20;           // one per car of a championship race
constexpr PuntoBoxes salida_boxes[] = {{25.0, 24.0f}, {50.0, 19.0f}, {75.0, 14.0f}};
constexpr double margen_nodo_salida = 25.0;  // units from the last pit node to the pit-exit node at least
// Where the road widens for the pit lane, relative to the pit-entry node and the last box.
constexpr double ensanche_inicio = 5.0, ensanche_completo = 45.0;           // units past the pit-entry node
constexpr double estrechamiento_inicio = 85.0, estrechamiento_fin = 120.0;  // units past the last box

// The dirt-drift effect applies while a car heads for a node in the middle of a bend.
constexpr double fraccion_derrape_inicio = 0.15, fraccion_derrape_fin = 0.85;

// The grid, behind the start line ("Waypoint_0"), in grid order: slot 0 nearest the line. The
// field setup gives slots 0..5 lane 0, 6..12 lane 1 and 13..19 lane 2, so each slot stands on its
// lane's line, and the field lines up as for a rolling start, one car behind another with room
// between them: two car lengths and more, so that while the field stands every car is beyond the
// forward rays of the car behind (10 units past its nose) and nobody starts by following or by
// pulling out of line. Eight units apart, the field piled up in the first seconds.
constexpr double distancia_primera_plaza = 20.0;  // units from "Waypoint_0" back to slot 0
constexpr double separacion_plazas = 16.0;        // units between consecutive slots
// Lane offsets to the left of the centre line (lane 0 is 5 units to the right).
constexpr float lateral_carril[3] = {-5.0f, 0.0f, 5.0f};

// The track-side set. Kerbs lie on the grass just inside the inner edge of each bend, touching
// the road. Outside the front stretch a row of advertising boards stands a little off the road,
// and the grandstands behind it, the last one ending short of the first bend; more boards line
// the outside of the bends, spaced out. The pit wall runs between the apron and the pit lane
// where the cars going in and coming out are already in the pit lane. The gantry's pillars
// stand off the road on both sides.
constexpr float lateral_pianos = borde_izquierdo + assets::kKerbWidth * 0.5f;
constexpr float lateral_publicidad_recta = -(borde_derecho + 2.5f);   // units left of the centre line
constexpr float lateral_gradas = -(borde_derecho + 7.0f);             // the stands' front
constexpr float lateral_publicidad_curvas = -(borde_derecho + 4.0f);  // units left of the centre line
constexpr int numero_gradas = 5;
constexpr double hueco_gradas = 2.0;             // units between two stands
constexpr double adelanto_gradas = 15.0;         // units the first stand's middle stands past the start line
constexpr double margen_gradas_curva = 5.0;      // units between a stand's end and a bend
constexpr double hueco_publicidad_recta = 0.5;   // units between two boards of the row
constexpr double paso_publicidad_curvas = 24.0;  // units from board to board along a bend's outside
constexpr float lateral_muro_boxes = borde_izquierdo + 0.4f;
constexpr double inicio_muro_boxes = 80.0;  // units past the pit-entry node: the lead-in is in the pit lane
constexpr double fin_muro_boxes = 30.0;     // units past the last box: the lead-out has not left it
constexpr float margen_portico = 2.0f;      // units between the road's edge and a gantry pillar
constexpr float margen_cesped = 250.0f;     // units of ground beyond the road's farthest point

int CarrilPlaza(int plaza) { return plaza < 6 ? 0 : (plaza < 13 ? 1 : 2); }

int IndiceValido(int indice_trazado) {
  const int i = indice_trazado % kNumeroTrazados;
  return i < 0 ? i + kNumeroTrazados : i;
}

double Envolver(double s, double longitud) {
  double w = std::fmod(s, longitud);
  if (w < 0.0) w += longitud;
  return w;
}

// 0 off the pit lane, 1 beside it, linear in between.
double AnchoBoxes(double s, double entrada, double ultimo_box) {
  const auto rampa = [](double x, double a, double b) { return std::clamp((x - a) / (b - a), 0.0, 1.0); };
  const double sube = rampa(s, entrada + ensanche_inicio, entrada + ensanche_completo);
  const double baja = 1.0 - rampa(s, ultimo_box + estrechamiento_inicio, ultimo_box + estrechamiento_fin);
  return std::min(sube, baja);
}

struct ZonaBoxes {
  double entrada;     // distance of the pit-entry node
  double ultimo_box;  // distance of the last box
};

ZonaBoxes Zona(const ParametrosTrazado& p) {
  const double entrada = p.inicio_boxes;
  return {entrada, entrada + avance_primer_box + separacion_boxes * (numero_boxes - 1)};
}

MallaCarretera Malla(const LineaCentral& linea, const ZonaBoxes& zona) {
  // Points of each cross-section, by offset to the left of the centre line; the last one moves
  // out along the pit lane (it is the apron's edge elsewhere).
  constexpr float laterales[] = {-borde_derecho, -borde_derecho + ancho_banda_borde,
                                 borde_izquierdo - ancho_banda_borde, borde_izquierdo};
  constexpr int puntos = static_cast<int>(std::size(laterales)) + 1;
  constexpr float ancho = borde_derecho + borde_izquierdo;

  MallaCarretera malla;
  const int secciones = static_cast<int>(std::ceil(linea.longitud() / paso_malla));
  const double paso = linea.longitud() / secciones;
  std::vector<bool> con_boxes(static_cast<std::size_t>(secciones));
  malla.vertices.reserve(static_cast<std::size_t>(secciones * puntos));
  malla.uvs.reserve(static_cast<std::size_t>(secciones * puntos));
  for (int i = 0; i < secciones; ++i) {
    const double s = paso * i;
    const PoseLinea pose = linea.Evaluar(s);
    const float w = static_cast<float>(AnchoBoxes(s, zona.entrada, zona.ultimo_box));
    con_boxes[static_cast<std::size_t>(i)] = w > 0.0f;
    const float v = static_cast<float>(s / repeticion_textura);
    for (float lateral : laterales) {
      malla.vertices.push_back(pose.Desplazado(lateral));
      malla.uvs.emplace_back((lateral + borde_derecho) / ancho, v);
    }
    const float exterior = borde_izquierdo + ancho_extra_boxes * w;
    malla.vertices.push_back(pose.Desplazado(exterior));
    malla.uvs.emplace_back((exterior + borde_derecho) / ancho, v);
  }

  // A strip between two points of the cross-sections; `izquierda` is the one farther left.
  // Triangles face up.
  const auto d = [](int seccion, int punto) { return static_cast<std::uint32_t>(seccion * puntos + punto); };
  const auto franja = [&](int derecha, int izquierda, std::vector<std::uint32_t>& out) {
    for (int i = 0; i < secciones; ++i) {
      const int j = (i + 1) % secciones;
      out.insert(out.end(), {d(i, izquierda), d(j, derecha), d(i, derecha)});
      out.insert(out.end(), {d(i, izquierda), d(j, izquierda), d(j, derecha)});
    }
  };
  std::vector<std::uint32_t> partes[MallaCarretera::kNumeroPartes];
  franja(1, 2, partes[MallaCarretera::kAsfalto]);
  franja(0, 1, partes[MallaCarretera::kBordes]);
  franja(2, 3, partes[MallaCarretera::kBordes]);
  // The pit lane exists only where the road is widened: no triangle of zero area elsewhere.
  for (int i = 0; i < secciones; ++i) {
    const int j = (i + 1) % secciones;
    auto& boxes = partes[MallaCarretera::kBoxes];
    if (con_boxes[static_cast<std::size_t>(i)]) boxes.insert(boxes.end(), {d(i, 4), d(j, 3), d(i, 3)});
    if (con_boxes[static_cast<std::size_t>(j)]) boxes.insert(boxes.end(), {d(i, 4), d(j, 4), d(j, 3)});
  }
  for (int p = 0; p < MallaCarretera::kNumeroPartes; ++p) {
    malla.partes[static_cast<std::size_t>(p)] = {static_cast<std::uint32_t>(malla.indices.size()),
                                                 static_cast<std::uint32_t>(partes[p].size())};
    malla.indices.insert(malla.indices.end(), partes[p].begin(), partes[p].end());
  }
  return malla;
}

// Pieces spread evenly over [desde, hasta] of the centre line, `largo` units each at `lateral`
// (measured where they stand: a bend's inside is shorter than its centre line), each piece's +Z
// facing along the line or, with `hacia_el_interior`, toward the infield (to the drivers' left).
void Repartir(const LineaCentral& linea, double desde, double hasta, double largo, float lateral, double curvatura,
              bool hacia_el_interior, std::vector<PiezaDecorado>& out) {
  // Along a bend the pieces' own line is 1 - lateral × curvature times as long as the centre line.
  const double escala = 1.0 - lateral * curvatura;
  const int n = static_cast<int>(std::floor((hasta - desde) * escala / largo));
  for (int k = 0; k < n; ++k) {
    const PoseLinea pose = linea.Evaluar(desde + (hasta - desde) * (k + 0.5) / n);
    out.push_back({pose.Desplazado(lateral), hacia_el_interior ? pose.izquierda : pose.adelante});
  }
}

PlanDecorado Decorado(const LineaCentral& linea, const ZonaBoxes& zona, double distancia_salida,
                      const DatosPista& datos) {
  PlanDecorado d;
  for (const LineaCentral::Tramo& t : linea.tramos()) {
    if (t.tipo != LineaCentral::Tipo::Curva) continue;
    Repartir(linea, t.inicio, t.inicio + t.longitud, assets::kKerbLength, lateral_pianos, t.curvatura, false, d.pianos);
    Repartir(linea, t.inicio, t.inicio + t.longitud, paso_publicidad_curvas, lateral_publicidad_curvas, t.curvatura,
             true, d.publicidad);
  }

  // The stands, from the start line back along the front stretch.
  const double largo_grada = assets::kGrandstandLength;
  const double medio = largo_grada / 2.0 + margen_gradas_curva;
  const double primera = std::min(distancia_salida + adelanto_gradas, linea.largo_recta_principal() - medio);
  double ultima = primera;
  for (int k = 0; k < numero_gradas; ++k) {
    const double s = primera - (largo_grada + hueco_gradas) * k;
    if (s < medio) break;
    const PoseLinea pose = linea.Evaluar(s);
    d.gradas.push_back({pose.Desplazado(lateral_gradas), pose.izquierda});
    ultima = s;
  }
  if (!d.gradas.empty()) {
    Repartir(linea, ultima - largo_grada / 2.0, primera + largo_grada / 2.0,
             assets::kAdBoardWidth + hueco_publicidad_recta, lateral_publicidad_recta, 0.0, true, d.publicidad);
  }

  // The wall's pieces run along the road (their +X), so their +Z faces the infield.
  Repartir(linea, zona.entrada + inicio_muro_boxes, zona.ultimo_box + fin_muro_boxes, assets::kPitWallLength,
           lateral_muro_boxes, 0.0, true, d.muro_boxes);

  // The gantry spans the whole road where the start line is (the pit lane too, if it is beside
  // it there); the line spans the racing surface.
  const PoseLinea salida = linea.Evaluar(distancia_salida);
  const auto boxes_al_lado = static_cast<float>(AnchoBoxes(distancia_salida, zona.entrada, zona.ultimo_box));
  const float izquierda = borde_izquierdo + ancho_extra_boxes * boxes_al_lado;
  d.portico = {salida.Desplazado((izquierda - borde_derecho) / 2.0f), salida.adelante};
  d.ancho_portico = izquierda + borde_derecho + 2.0f * margen_portico;
  d.linea_salida = {salida.Desplazado((borde_izquierdo - borde_derecho) / 2.0f), salida.adelante};
  d.ancho_linea_salida = borde_izquierdo + borde_derecho;

  const float semilado = std::max({std::abs(datos.minimo.x), std::abs(datos.maximo.x), std::abs(datos.minimo.y),
                                   std::abs(datos.maximo.y)}) +
                         margen_cesped;
  d.semilado_cesped = engine::Vec2(semilado);
  return d;
}

void Limites(const MallaCarretera& malla, DatosPista& datos) {
  engine::Vec2 mn(std::numeric_limits<float>::max());
  engine::Vec2 mx(std::numeric_limits<float>::lowest());
  for (const engine::Vec3& v : malla.vertices) {
    mn = glm::min(mn, engine::Vec2(v.x, v.z));
    mx = glm::max(mx, engine::Vec2(v.x, v.z));
  }
  datos.minimo = mn;
  datos.maximo = mx;
}

}  // namespace

const ParametrosTrazado& GetParametrosTrazado(int indice_trazado) { return kTrazados[IndiceValido(indice_trazado)]; }

std::string NombreCocheBox(int indice_box) {
  return indice_box == 0 ? std::string("Player") : "PlayerIA_" + std::to_string(indice_box - 1);
}

LineaCentral::LineaCentral(const ParametrosTrazado& p) {
  const double a = p.semilargo_recta_principal;
  const double radio = p.radio_curvas;
  const double quiebro = p.angulo_quiebro * kPi / 180.0;
  const double r = p.radio_quiebro;
  // Each pair of bends turns half a lap less half the dogleg; the back straight closes the loop
  // (the shape is symmetric about the line through the dogleg's apex and the back straight's
  // middle).
  const double curva = kPi - quiebro / 2.0;
  const double recta_opuesta = 2.0 * ((r - radio) * std::sin(quiebro / 2.0) + a * std::cos(quiebro / 2.0));

  const auto anadir = [this](Tipo tipo, double longitud, double curvatura) {
    tramos_.push_back({tipo, longitud_, longitud, curvatura, 0.0, 0.0, 0.0});
    longitud_ += longitud;
  };
  anadir(Tipo::Recta, a, 0.0);
  if (quiebro > 0.0) anadir(Tipo::Quiebro, r * quiebro, 1.0 / r);
  anadir(Tipo::Recta, a, 0.0);
  anadir(Tipo::Curva, radio * curva, 1.0 / radio);
  anadir(Tipo::Recta, recta_opuesta, 0.0);
  anadir(Tipo::Curva, radio * curva, 1.0 / radio);

  // Start points: the front stretch starts heading a little right of east so that the back
  // straight runs due west.
  double x = 0.0, z = 0.0, rumbo = -quiebro / 2.0;
  for (Tramo& t : tramos_) {
    t.x = x;
    t.z = z;
    t.rumbo = rumbo;
    if (t.curvatura == 0.0) {
      x += t.longitud * std::cos(rumbo);
      z += t.longitud * std::sin(rumbo);
    } else {
      const double fin = rumbo + t.curvatura * t.longitud;
      x += (std::sin(fin) - std::sin(rumbo)) / t.curvatura;
      z -= (std::cos(fin) - std::cos(rumbo)) / t.curvatura;
      rumbo = fin;
    }
  }
  // Centre the oval on the origin.
  double min_x = 1e30, max_x = -1e30, min_z = 1e30, max_z = -1e30;
  constexpr int muestras = 2048;
  for (int i = 0; i < muestras; ++i) {
    const PoseLinea pose = Evaluar(longitud_ * i / muestras);
    min_x = std::min(min_x, static_cast<double>(pose.posicion.x));
    max_x = std::max(max_x, static_cast<double>(pose.posicion.x));
    min_z = std::min(min_z, static_cast<double>(pose.posicion.z));
    max_z = std::max(max_z, static_cast<double>(pose.posicion.z));
  }
  centro_x_ = (min_x + max_x) / 2.0;
  centro_z_ = (min_z + max_z) / 2.0;
}

PoseLinea LineaCentral::Evaluar(double s) const {
  s = Envolver(s, longitud_);
  const Tramo* t = &tramos_.front();
  for (const Tramo& candidato : tramos_) {
    if (candidato.inicio <= s) t = &candidato;
  }
  const double u = std::min(s - t->inicio, t->longitud);
  double x, z, rumbo;
  if (t->curvatura == 0.0) {
    rumbo = t->rumbo;
    x = t->x + u * std::cos(rumbo);
    z = t->z + u * std::sin(rumbo);
  } else {
    rumbo = t->rumbo + t->curvatura * u;
    x = t->x + (std::sin(rumbo) - std::sin(t->rumbo)) / t->curvatura;
    z = t->z - (std::cos(rumbo) - std::cos(t->rumbo)) / t->curvatura;
  }
  PoseLinea pose;
  pose.posicion = engine::Vec3(static_cast<float>(x - centro_x_), 0.0f, static_cast<float>(z - centro_z_));
  pose.adelante = engine::Vec3(static_cast<float>(std::cos(rumbo)), 0.0f, static_cast<float>(std::sin(rumbo)));
  pose.izquierda = engine::Vec3(-pose.adelante.z, 0.0f, pose.adelante.x);
  return pose;
}

double LineaCentral::largo_recta_principal() const {
  double largo = 0.0;
  for (const Tramo& t : tramos_) {
    if (t.tipo == Tipo::Curva) break;
    largo += t.longitud;
  }
  return largo;
}

PlanPista PlanificarPista(int indice_trazado) {
  const ParametrosTrazado& p = GetParametrosTrazado(indice_trazado);
  const LineaCentral linea(p);
  const double longitud = linea.longitud();
  const ZonaBoxes zona = Zona(p);
  PlanPista plan;

  // Main loop. The node grid is laid from the pit-entry node; the pit-exit node stands on the
  // first grid node past the pit lane's end, which becomes the last main-loop node, and the node
  // after it is "Waypoint_0", the start line.
  const int n = std::max(3, static_cast<int>(std::lround(longitud / separacion_objetivo_nodos)));
  const double paso = longitud / n;
  const double fin_pitlane = zona.ultimo_box + salida_boxes[std::size(salida_boxes) - 1].avance + margen_nodo_salida;
  const int j_salida = static_cast<int>(std::ceil((fin_pitlane - zona.entrada) / paso - 1e-9));
  const auto distancia_nodo = [&](int i) { return Envolver(zona.entrada + (i + j_salida + 1) * paso, longitud); };
  const int indice_entrada = n - j_salida - 1;

  plan.nodos.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    NodoPlan& nodo = plan.nodos[static_cast<std::size_t>(i)];
    nodo.nombre = "Waypoint_" + std::to_string(i);
    nodo.distancia = distancia_nodo(i);
    nodo.posicion = linea.Evaluar(nodo.distancia).posicion;
    nodo.siguiente = (i + 1) % n;
  }
  plan.nodos[static_cast<std::size_t>(indice_entrada)].entrada_pitlane = true;
  // Positioning nodes: every node of the part of the loop that both routes share, from
  // "Waypoint_0" (so a lap runs from the start line back to it) to the pit-entry node. The race
  // reads its standings from them (a node of deficit is shown as 0.27 s, positions are recomputed
  // as the user's car passes one, a computer car's catch-up grows per node behind), so they stand
  // a node's spacing apart wherever they can: only the stretch beside the pit lane has none.
  for (int i = 0; i <= indice_entrada; ++i) plan.nodos[static_cast<std::size_t>(i)].posicionador = true;
  for (const LineaCentral::Tramo& t : linea.tramos()) {
    if (t.tipo != LineaCentral::Tipo::Curva) continue;
    for (NodoPlan& nodo : plan.nodos) {
      const double u = Envolver(nodo.distancia - t.inicio, longitud);
      if (u >= fraccion_derrape_inicio * t.longitud && u <= fraccion_derrape_fin * t.longitud) {
        nodo.derrape_tierra = true;
      }
      // The last node before a bend is where a driver brakes.
      if (longitud - u < paso) nodo.punto_frenada = true;
    }
  }

  // Pit route: "WaypointBoxes_0" .. in driving order, the pit-exit node last.
  const auto anadir_boxes = [&](double distancia, float lateral) -> NodoPlan& {
    NodoPlan nodo;
    nodo.nombre = "WaypointBoxes_" + std::to_string(plan.nodos.size() - static_cast<std::size_t>(n));
    nodo.distancia = distancia;
    nodo.posicion = linea.Evaluar(distancia).Desplazado(lateral);
    nodo.en_pitlane = true;
    nodo.siguiente = static_cast<int>(plan.nodos.size()) + 1;
    plan.nodos.push_back(std::move(nodo));
    return plan.nodos.back();
  };
  for (const PuntoBoxes& e : entrada_boxes) anadir_boxes(zona.entrada + e.avance, e.lateral);
  for (int b = 0; b < numero_boxes; ++b) {
    NodoPlan& box = anadir_boxes(zona.entrada + avance_primer_box + separacion_boxes * b, lateral_pitlane);
    box.parada_pitlane = true;
    box.nombre_player_parada = NombreCocheBox(b);
  }
  for (const PuntoBoxes& s : salida_boxes) anadir_boxes(zona.ultimo_box + s.avance, s.lateral);
  {
    NodoPlan& salida = anadir_boxes(zona.entrada + j_salida * paso, 0.0f);
    salida.en_pitlane = false;
    salida.salida_pitlane = true;
    salida.siguiente = 0;
  }
  NodoPlan& entrada = plan.nodos[static_cast<std::size_t>(indice_entrada)];
  entrada.pitlane = n;

  // Grid slots behind the start line.
  const double distancia_salida = plan.nodos.front().distancia;
  for (int k = 0; k < kNumeroPlazasParrilla; ++k) {
    const PoseLinea pose = linea.Evaluar(distancia_salida - distancia_primera_plaza - separacion_plazas * k);
    PlazaParrilla& plaza = plan.parrilla[static_cast<std::size_t>(k)];
    plaza.carril = CarrilPlaza(k);
    plaza.posicion = pose.Desplazado(lateral_carril[plaza.carril]);
    plaza.adelante = pose.adelante;
  }

  plan.carretera = Malla(linea, zona);

  DatosPista& datos = plan.datos;
  datos.numero_waypoints = n;
  datos.numero_waypoints_boxes = static_cast<int>(plan.nodos.size()) - n;
  datos.numero_posicionadores = indice_entrada + 1;
  datos.indice_entrada_pitlane = indice_entrada;
  datos.longitud_vuelta = static_cast<float>(longitud);
  Limites(plan.carretera, datos);
  plan.decorado = Decorado(linea, zona, distancia_salida, datos);
  return plan;
}

MallaCarretera GenerarMallaCarretera(int indice_trazado) {
  const ParametrosTrazado& p = GetParametrosTrazado(indice_trazado);
  return Malla(LineaCentral(p), Zona(p));
}

DatosPista CalcularDatosPista(int indice_trazado) { return PlanificarPista(indice_trazado).datos; }

}  // namespace scenes
