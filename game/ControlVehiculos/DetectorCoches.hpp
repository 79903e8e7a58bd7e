#pragma once
// A car's sense of the traffic around it, and its reactions to it.
//
// In a championship race the detector looks for cars in a box around its own car, 15 long and 16
// wide: a car alongside in a neighbouring lane, or close ahead in its own; it looks in every frame
// of the second before the car's next overtaking decision, the one thing that reads the box. A
// computer car stuck behind a slower one pulls out only when that box is empty, so it never
// swerves into a car beside it and never starts an overtake from right on the other's bumper.
// Every car of the field is tried, whatever its race position: cars side by side on the grid are
// six places apart in the race order, and cars level on positioning nodes keep the order of their
// race numbers, so a car beside this one can be any number of places away.
//
// The car controller also hands it its traffic steps: the forward rays that find the car ahead
// in the same lane, the overtaking decision under the race-wide lane-change lock (one car at a
// time changes lanes), a computer car following the car ahead at a minimum gap, and the user's
// car drafting: after five seconds in another car's slipstream it earns five extra units of
// target speed, which it keeps until the drafting timer has run back down to zero.

#include <array>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {
class BoxCollider;
class Object;
class PositionTable;
}

class ControlCoche;

class DetectorCoches : public engine::Component {
 public:
  static constexpr int numero_coches = 20;

  // ---- Nearby-car box ----
  static constexpr float largo_deteccion_defecto = 15.0f;    // units, box length, centred on the car
  static constexpr float tolerancia_lateral_defecto = 8.0f;  // units either side

  // ---- Forward rays ----
  static constexpr float segundos_rayo_por_velocidad = 0.4f;  // ray length per unit/s of speed
  static constexpr float longitud_extra_rayo = 1.0f;          // units
  static constexpr float longitud_minima_rayo = 10.0f;        // units
  static constexpr float longitud_maxima_rayo = 15.0f;        // units
  // The rays are cast only when some car could give them an answer: a car in this car's lane
  // (one in another lane is never followed, and one that hides it from the rays gives "no car
  // ahead" all the same), not farther from this car's centre than the rays' length plus a margin,
  // nor more than a margin behind it (the rays start at the car's nose and a car body lies within
  // a few units of its centre). The same answer, without the rays' cost most of the time.
  static constexpr float margen_alcance_rayos = 10.0f;  // units
  static constexpr float margen_detras_rayos = 5.0f;    // units
  // The rays themselves test only the cars that same distance test keeps (a car farther away
  // cannot meet a ray that starts at this car's nose: it would need a body reaching beyond that
  // margin), as long as the cars' bodies are all the solid volumes on their layer. A car of the
  // field uses the shortcut only when its margin leaves at least this much over (units).
  static constexpr float holgura_rayos_cercanos = 1.0f;
  // Nor do they test the car's own body while both ray points lie at least this far ahead of its
  // front face (units), the car is a root object nearer the world's origin than
  // limite_posicion_cuerpo_propio along every axis, its turn is a unit quaternion to within
  // tolerancia_giro_unidad, and the points and the face lie within limite_largo_cuerpo_propio of
  // the body's centre along the heading: a ray from there along the car's heading moves away from
  // that face, and its entry into the body, worked out in world coordinates, comes out behind its
  // start by far more than the rounding of those coordinates, so it never counts.
  static constexpr float margen_cuerpo_propio = 0.05f;
  static constexpr float limite_posicion_cuerpo_propio = 4096.0f;
  static constexpr float tolerancia_giro_unidad = 1e-5f;
  static constexpr float limite_largo_cuerpo_propio = 100.0f;

  // ---- Overtaking ----
  static constexpr float retardo_decision_adelantamiento = 5.0f;  // s between two decisions of a car
  // The nearby-car box is read by the overtaking decision alone, so it is looked at only from this
  // long before the car's next decision is due until the car takes it (game seconds: more than a
  // frame ever advances the clock, so the box is always fresh from the frame before the decision).
  static constexpr double antelacion_caja_cercanos = 1.0;
  static constexpr int carril_externo = 0;
  static constexpr int carril_central = 1;
  static constexpr int carril_interno = 2;

  // ---- Following and drafting ----
  static constexpr float factor_ritmo_trafico = 10.0f;             // the chase behind a car is 10x the normal one
  static constexpr float separacion_minima = 7.0f;                 // units: closer than this, the car backs off
  static constexpr float margen_velocidad_separacion = 10.0f;      // units/s below the car ahead when too close
  static constexpr float distancia_rebufo_cercano = 10.0f;         // units: within it the car sits in the slipstream
  static constexpr float tiempo_rebufo_maximo = 5.0f;              // s of drafting before the bonus
  static constexpr float potencia_rebufo = 5.0f;                   // units/s of target speed while the bonus lasts
  static constexpr float estado_neumaticos_minimo_rebufo = 20.0f;  // % tyre condition, exclusive
  static constexpr float gasolina_minima_rebufo = 2.0f;            // % fuel, inclusive
  static constexpr float gasolina_minima_lectura = 1.0f;           // % the fuel level is read from
  static constexpr float gasolina_maxima_lectura = 100.0f;

  void Awake() override;
  void Start() override;
  // The nearby-car box (championship races only; in training it stays full), in the
  // frames before the car's next overtaking decision (see antelacion_caja_cercanos).
  void Update() override;

  // The nearby-car box as the detector last looked at it.
  bool GetCochesCerca() const { return vista_pendiente_ ? CajaOcupada(vista_) : coches_cerca_; }

  // ---- Traffic steps of the car controller ----

  // Forward detection of the car ahead in the same lane, then the overtaking decision of a
  // computer car (at most every 5 s, and only while no other car holds the lane-change lock).
  // Runs before the car moves, in championship races only.
  void EvitarColision();
  // Takes the race-wide lane-change lock and moves to lane c; the car's lane to come back to
  // after a stop or a collision does not change.
  void CambioDeCarril(int c);
  // Frees the race-wide lane-change lock.
  void LiberarVariableAdelantamiento();
  // Closer than `distancia` to the car ahead, the car drops toward 10 below that car's speed.
  void SeparacionMinimaVehiculos(float distancia);
  // A computer car with a car ahead in its lane: it takes that car's speed and keeps its gap.
  void ModoSeguimiento();
  // The user's car with a car ahead in its lane: drafting, when the car is fit for it (tyres
  // above 20 % and fuel at least 2 %) or is faster than the car ahead; otherwise the normal
  // chase of the target speed and the drafting timer running down. Tyre condition and fuel level
  // are the car's percentages.
  void ModoRebufo(float estado_neumaticos, float gasolina);
  // The user's car out of any slipstream: the drafting timer runs down; at 0 the bonus is gone.
  // The speed chase itself is the controller's normal one.
  void SinRebufo();
  // In the pit lane both drafting indicators are hidden; the timer is left alone.
  void OcultarIndicadoresRebufo();

  // What the user's car last asked the race HUD to show.
  bool GetHUDRebufoVisible() const { return hud_rebufo_visible_; }
  bool GetIconoPotenciaRebufoVisible() const { return icono_potencia_rebufo_visible_; }

  // ---- Fields ----
  float largoDeteccion = largo_deteccion_defecto;
  float toleranciaLateral = tolerancia_lateral_defecto;
  // The twenty car objects of the field setup (only the user's car in training).
  std::array<engine::Object*, numero_coches> array_players{};
  ControlCoche* script_este_coche = nullptr;
  // Their controllers, by the same race index.
  std::array<ControlCoche*, numero_coches> array_scripts_players{};
  // The two points at the front of the car the forward rays start from, in the car's own axes
  // (scene). The defaults sit on the nose of a 4.6-unit body, near its two front corners.
  std::array<engine::Vec3, 2> array_puntos_raycast_frontales{engine::Vec3(-0.6f, 0.7f, 2.4f),
                                                             engine::Vec3(0.6f, 0.7f, 2.4f)};

 private:
  // What the nearby-car box depends on, as it stood when the detector looked: every car's
  // position (the field's copy), this car's position and turn, and the box's size. The box
  // itself is worked out from it only when something reads it - the overtaking decision of a
  // computer car with a car ahead, a few times a race - rather than in every frame of the second
  // before each decision. The look keeps it only while every car of the field is in the race
  // (active, its body in the physics world) and has a copy of its position; otherwise it works
  // the box out there and then.
  struct VistaCaja {
    std::array<float, numero_coches> x{}, y{}, z{};
    engine::Vec3 origen{0.0f};
    engine::Quat giro = engine::QuatIdentity();
    float largo = largo_deteccion_defecto;
    float tolerancia = tolerancia_lateral_defecto;
  };

  // One bit per race index: the cars that may lie within this squared distance of the point. The
  // field's copy of every car's position (InstanciadorPlayers::GetPosicionesCoches) turns the
  // others away with the very test the scans make; a car without a copy stays in.
  std::uint32_t CochesPosibles(const engine::Vec3& origen, float distancia_cuadrado) const;
  static std::uint32_t CochesPosiblesEn(const float* xs, const float* ys, const float* zs, const engine::Vec3& origen,
                                        float distancia_cuadrado);
  // Update's look at the box, once the car's decision is near.
  void Mirar();
  // The nearby-car box from what the detector kept, every car of the field taken as in the race.
  bool CajaOcupada(const VistaCaja& vista) const;
  // Whether a car among `posibles` (other than this one, and in the race) lies inside the box of
  // this length and half width around `origen`, turned by `giro`; `posicion` gives a car's position.
  template <class EnCarrera, class Posicion>
  bool CajaEntre(std::uint32_t posibles, const engine::Vec3& origen, const engine::Quat& giro, float largo,
                 float tolerancia, EnCarrera en_carrera, Posicion posicion) const;
  // The box as the last look left it, worked out now if the look only kept what it needs.
  bool CochesCerca();
  // Whether every car of the field is in the race: all active, with their bodies enabled and in
  // the physics world (checked with the shapes, see RayosEntreCercanos; a car that goes out of
  // the race, or comes back, takes its body out of the world or puts it back, which changes them).
  bool CampoEnCarrera();
  // The speed chases `objetivo` at `factor` times the controller's normal rate.
  void Perseguir(float objetivo, float factor);
  // The forward rays from the points of the car's nose, the second only when the first finds
  // nothing, along the car's heading `adelante`; `cercanos` are the cars the distance test of
  // CocheAlAlcance kept. The answer, or its absence, is left in impacto_frontal_.
  bool RayosFrontales(float longitud, std::uint32_t cercanos, const engine::Vec3& adelante);
  // Whether a car of this car's lane is near enough ahead for a forward ray of this length;
  // `cercanos` gets the cars near enough in any lane, and `adelante` the car's heading when the
  // answer is yes.
  bool CocheAlAlcance(float longitud, std::uint32_t& cercanos, engine::Vec3& adelante) const;
  // Whether the forward rays may test the cars near this one alone (see holgura_rayos_cercanos),
  // checked again whenever the physics world's shapes change (a volume joins or leaves, changes
  // its layer or its size).
  bool RayosEntreCercanos();
  // The checks of the bodies made whenever the physics world's shapes change.
  void ComprobarCuerpos();
  // Whether the forward rays may leave this car's own body out now (see margen_cuerpo_propio).
  bool RayosSinCuerpoPropio() const;
  // The race HUD's drafting indicator and extra-power icon.
  void MostrarHUDRebufo(bool b);
  void MostrarIconoPotenciaRebufo(bool b);

  const engine::PositionTable* posiciones_coches_ = nullptr;
  // The body volume of every car, by race index (the box on the car's own object).
  std::array<engine::BoxCollider*, numero_coches> cuerpos_{};
  std::uint32_t bit_propio_ = 0;  // this car's own bit among the field's (none outside the field)
  std::uint64_t sello_cuerpos_ = 0;  // the physics world's shapes when last checked (shapesStamp)
  bool cuerpos_comprobados_ = false;
  bool rayos_entre_cercanos_ = false;
  bool campo_en_carrera_ = false;
  bool coches_cerca_ = true;
  bool vista_pendiente_ = false;
  VistaCaja vista_;
  // The own body lies behind the ray points by margen_cuerpo_propio for these points and this
  // scale of the car (checked with the shapes, whenever RayosEntreCercanos checks them).
  bool cuerpo_propio_detras_ = false;
  std::array<engine::Vec3, 2> puntos_comprobados_{};
  engine::Vec3 escala_comprobada_{0.0f};
  engine::RaycastHit impacto_frontal_;
  bool hud_rebufo_visible_ = false;
  bool icono_potencia_rebufo_visible_ = false;
};
