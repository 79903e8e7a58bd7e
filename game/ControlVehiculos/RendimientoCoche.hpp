#pragma once
// The base speed of the field: what the career has made of the user's car. It is computed on the
// user's car before its first frame and again whenever the user changes the setup during the race,
// and stored in the car store, where every car of the race reads it: the computer cars have no base
// of their own, only their catch-up term on top of it.
//
//   base = class starting speed + driver skills + team development + upgrades
//          + the setup's top-speed and acceleration modifiers
//
// The terms live on the user's car controller; these operations fill them from the stores.

class AjustesCoche;
class ControlCoche;
class Neumaticos;

class RendimientoCoche {
 public:
  RendimientoCoche() = delete;

  // Units/s per facility step bought (64 steps: one unit).
  static constexpr float factor_desarrollo_equipo = 1.0f / 64.0f;
  // Units/s per skill point of the hired driver in engine performance, cornering and vehicle
  // integrity (a fully trained driver: 1.5). Tyre wear is the fourth skill; it acts on the tyres.
  static constexpr float factor_habilidad_piloto = 0.005f;
  static constexpr int habilidad_rendimiento_motor = 0;
  static constexpr int habilidad_toma_curvas = 1;
  static constexpr int habilidad_integridad_vehiculo = 3;

  // Upgrade steps bought in the class, 0-96.
  static int CalcularMejorasTotalesDesbloqueadas(int coche_seleccionado);
  // The driver-skill term of the hired driver.
  static float EstablecerParametroHabilidadesPiloto();
  static float ParametroHabilidadesPiloto(int rendimiento_motor, int toma_curvas, int integridad_vehiculo);
  // The team-development term: facility steps bought / 64.
  static float EstablecerMejorasDesarrolloEquipo();
  // The upgrade term: 0.051 per step bought.
  static float MejorasCoche(int mejoras_totales_desbloqueadas);
  static float VelocidadBaseCoches(float velocidad_base_inicio_coche, float habilidades_piloto, float desarrollo_equipo,
                                   float mejoras_coche, float modificador_velocidad_maxima,
                                   float modificador_aceleracion);

  // Stores the base speed of the field from the car's terms.
  static void EstablecerVelocidadBaseCoches(const ControlCoche& coche);
  // Applies the setup to the car's five modifiers, lets the tyres recompute their wear rate (when
  // the car has tyres) and recomputes the base speed.
  static void EstablecerModificadoresAjustesCoche(ControlCoche& coche, const AjustesCoche& ajustes,
                                                  Neumaticos* neumaticos);
  // Everything the user's car computes before its first frame, in order: upgrade steps, driver
  // term, team term, upgrade term, the setup (which ends by recomputing the base), the base once
  // more, and the maintenance penalty.
  static void CalcularParametrosRendimientoPlayer(ControlCoche& coche, const AjustesCoche& ajustes,
                                                  Neumaticos* neumaticos);
};
