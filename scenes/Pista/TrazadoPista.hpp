#pragma once
// The race layouts, as pure data: an oval centre line from a small table of parameters, and the
// plan of everything a race scene needs on it (the nodes of the main loop and of the pit route
// with their flags and links, the twenty grid slots, the road surface). Nothing here touches a
// scene; ConstruirPista turns a plan into scene objects. The same index always gives the same
// track.
//
// Axes: +X east, +Z north, +Y up. The ovals are driven counter-clockwise seen from above (every
// bend turns left), so the infield, the inner lane and the pit lane are on the drivers' left.
// Distances along a track are measured from the start of the front stretch (the exit of the last
// bend), along the centre line.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/resources/Mesh.hpp"

namespace scenes {

// Layouts: 0 the classic oval ("EscenaJuego_0"), 1 the tri-oval ("EscenaJuego_1"), 2 the long
// paper clip (the minimap's "EscenaJuego_2").
inline constexpr int kNumeroTrazados = 3;
inline constexpr int kNumeroPlazasParrilla = 20;

// One oval: the front stretch (a straight half, an optional left dogleg, a straight half), the
// first pair of bends, the back straight and the last pair of bends. The two pairs of bends are
// equal; the back straight takes the length that closes the loop.
struct ParametrosTrazado {
  const char* nombre;
  float semilargo_recta_principal;  // units, each straight half of the front stretch
  float radio_curvas;               // units, centre-line radius of the bends
  float angulo_quiebro;             // degrees, the dogleg in the middle of the front stretch (0: none)
  float radio_quiebro;              // units, radius of the dogleg
  float inicio_boxes;               // units from the start of the front stretch to the pit-entry node
};

const ParametrosTrazado& GetParametrosTrazado(int indice_trazado);

// A point of the centre line and the directions there (unit, on the ground plane).
struct PoseLinea {
  engine::Vec3 posicion{0.0f};
  engine::Vec3 adelante{0.0f, 0.0f, 1.0f};
  engine::Vec3 izquierda{-1.0f, 0.0f, 0.0f};
  // The point `lateral` units to the left (negative: to the right).
  engine::Vec3 Desplazado(float lateral) const { return posicion + izquierda * lateral; }
};

// The centre line of a layout, centred on the world origin.
class LineaCentral {
 public:
  enum class Tipo { Recta, Quiebro, Curva };
  struct Tramo {
    Tipo tipo;
    double inicio;       // units along the line
    double longitud;     // units
    double curvatura;    // 1/units, positive turning left; 0 on a straight
    double x, z, rumbo;  // start point and heading (radians, 0 east, counter-clockwise)
  };

  explicit LineaCentral(const ParametrosTrazado& parametros);

  double longitud() const { return longitud_; }
  // Any distance, wrapped onto the lap.
  PoseLinea Evaluar(double s) const;
  const std::vector<Tramo>& tramos() const { return tramos_; }
  // Length of the front stretch, from the exit of the last bend to the entry of the first.
  double largo_recta_principal() const;

 private:
  std::vector<Tramo> tramos_;
  double longitud_ = 0.0;
  double centro_x_ = 0.0;
  double centro_z_ = 0.0;
};

// One node to create: main-loop nodes first, in driving order from "Waypoint_0", then the pit
// route. Links are indices into the plan's node list (-1: none).
struct NodoPlan {
  std::string nombre;
  engine::Vec3 posicion{0.0f};
  double distancia = 0.0;  // units along the centre line where the node stands
  int siguiente = -1;
  int pitlane = -1;
  std::string nombre_player_parada;
  bool punto_frenada = false;
  bool entrada_pitlane = false;
  bool salida_pitlane = false;
  bool parada_pitlane = false;
  bool en_pitlane = false;
  bool posicionador = false;
  bool derrape_tierra = false;
};

// A grid slot: where a car starts, facing the driving direction, and the lane it starts in.
struct PlazaParrilla {
  engine::Vec3 posicion{0.0f};
  engine::Vec3 adelante{0.0f, 0.0f, 1.0f};
  int carril = 1;
};

// The road surface, in world space, faces up: the racing surface (both lanes' sides and the
// apron), the pit lane beside it, and the painted edge bands along both sides of the racing
// surface. The three parts are consecutive ranges of the index list, so a renderer can paint each
// with its own material; the ground rays use every triangle.
struct MallaCarretera {
  enum Parte { kAsfalto = 0, kBoxes = 1, kBordes = 2, kNumeroPartes = 3 };
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uvs;  // u across the road, v along it (one repeat every 30 units)
  std::vector<std::uint32_t> indices;
  std::array<engine::SubMesh, kNumeroPartes> partes{};
};

// The figures of a built track, for tests, the minimap and tools.
struct DatosPista {
  int numero_waypoints = 0;        // main-loop nodes, "Waypoint_0" .. "Waypoint_<n - 1>"
  int numero_waypoints_boxes = 0;  // pit-route nodes, "WaypointBoxes_0" .. (the pit-exit node last)
  int numero_posicionadores = 0;   // positioning nodes per lap
  int indice_entrada_pitlane = 0;  // the pit-entry node is "Waypoint_" + this
  float longitud_vuelta = 0.0f;    // units along the centre line
  engine::Vec2 minimo{0.0f};       // bounds of the road on the ground (x, z), units
  engine::Vec2 maximo{0.0f};
  int numero_nodos() const { return numero_waypoints + numero_waypoints_boxes; }
};

// Where one piece of the track-side set stands: its origin on the ground and the way its local
// +Z faces (its +X then runs along `adelante` turned a quarter to the right).
struct PiezaDecorado {
  engine::Vec3 posicion{0.0f};
  engine::Vec3 adelante{0.0f, 0.0f, 1.0f};
};

// The track-side set around a layout: all of it off the racing surface and the pit lane, so no
// car ever meets it (it has no collision shapes either). The pieces are the generated art's
// (assets/TrackMeshes.hpp), each laid out around its own origin.
struct PlanDecorado {
  std::vector<PiezaDecorado> pianos;      // kerb pieces along the inner edge of every bend, facing along it
  std::vector<PiezaDecorado> gradas;      // grandstands outside the front stretch, facing the track
  std::vector<PiezaDecorado> publicidad;  // advertising boards outside the front stretch and the bends
  std::vector<PiezaDecorado> muro_boxes;  // pit-wall pieces between the apron and the pit lane
  PiezaDecorado portico;                  // the start/finish gantry over "Waypoint_0", facing the driving way
  float ancho_portico = 0.0f;             // units between its pillars: the road's width there and a margin
  PiezaDecorado linea_salida;             // the chequered line across the racing surface at "Waypoint_0"
  float ancho_linea_salida = 0.0f;        // units, the racing surface's width
  engine::Vec2 semilado_cesped{0.0f};     // units, half the size of the grass ground (x, z) around the origin
};

struct PlanPista {
  std::vector<NodoPlan> nodos;
  std::array<PlazaParrilla, kNumeroPlazasParrilla> parrilla{};
  MallaCarretera carretera;
  DatosPista datos;
  PlanDecorado decorado;
};

// The whole track of a layout (an index outside 0..2 is taken modulo 3).
PlanPista PlanificarPista(int indice_trazado);
// Only the road surface of a layout.
MallaCarretera GenerarMallaCarretera(int indice_trazado);
// The figures alone.
DatosPista CalcularDatosPista(int indice_trazado);

// The car names whose boxes line the pit lane, in pit-lane order: "Player", then "PlayerIA_0" ..
// "PlayerIA_18".
std::string NombreCocheBox(int indice_box);

}  // namespace scenes
