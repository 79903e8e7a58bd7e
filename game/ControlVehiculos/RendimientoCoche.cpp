/*
 * Gathers the speed terms of the user's car from the career stores and its setup, and publishes
 * their sum in DatosCoches::velocidad_base_coches. The terms are kept on the car's controller, and
 * the sum reads them from there, so CalcularParametrosRendimientoPlayer fills the upgrade, driver
 * and team terms before it applies the setup. A later setup change can then go through
 * EstablecerModificadoresAjustesCoche alone, which replaces the modifiers and sums again with the
 * terms already stored.
 */
#include "game/ControlVehiculos/RendimientoCoche.hpp"

#include <cstdint>
#include <cstdlib>

#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

int RendimientoCoche::CalcularMejorasTotalesDesbloqueadas(int coche_seleccionado) {
  return DatosCoches::CalcularMejorasTotalesDesbloqueadas(coche_seleccionado);
}

float RendimientoCoche::EstablecerParametroHabilidadesPiloto() {
  // The driver is looked up once, so all three skills belong to the same one.
  const int piloto = DatosPilotos::GetPilotoContratado();
  return ParametroHabilidadesPiloto(DatosPilotos::GetValorHabilidadPilotos(habilidad_rendimiento_motor, piloto),
                                    DatosPilotos::GetValorHabilidadPilotos(habilidad_toma_curvas, piloto),
                                    DatosPilotos::GetValorHabilidadPilotos(habilidad_integridad_vehiculo, piloto));
}

float RendimientoCoche::ParametroHabilidadesPiloto(int rendimiento_motor, int toma_curvas, int integridad_vehiculo) {
  // The driver store keeps skills within 0-100; the sum is still made wide, so no skill whatever
  // can overflow it (the magnitude of the most negative int has no int).
  const std::int64_t puntos = std::abs(std::int64_t{rendimiento_motor}) + std::abs(std::int64_t{toma_curvas}) +
                              std::abs(std::int64_t{integridad_vehiculo});
  // Skills of 80, 60 and 40 add up to 180 points and give 180 x 0.005 = 0.9 units/s. Magnitudes
  // are summed, so a negative skill would count like a positive one.
  return factor_habilidad_piloto * static_cast<float>(puntos);
}

float RendimientoCoche::EstablecerMejorasDesarrolloEquipo() {
  // With 32 steps bought the term is 32 / 64 = 0.5 units/s.
  return static_cast<float>(DatosGenerales::GetNivelDesarrolloEquipo()) * factor_desarrollo_equipo;
}

float RendimientoCoche::MejorasCoche(int mejoras_totales_desbloqueadas) {
  return DatosCoches::factor_mejora_desbloqueada * static_cast<float>(mejoras_totales_desbloqueadas);
}

float RendimientoCoche::VelocidadBaseCoches(float velocidad_base_inicio_coche, float habilidades_piloto,
                                            float desarrollo_equipo, float mejoras_coche,
                                            float modificador_velocidad_maxima, float modificador_aceleracion) {
  return velocidad_base_inicio_coche + habilidades_piloto + desarrollo_equipo + mejoras_coche +
         modificador_velocidad_maxima + modificador_aceleracion;
}

// The class starting speed is read as it stands on the controller and is not filled by any
// operation here, so it has to be set beforehand.
void RendimientoCoche::EstablecerVelocidadBaseCoches(const ControlCoche& coche) {
  DatosCoches::velocidad_base_coches =
      VelocidadBaseCoches(coche.velocidad_base_inicio_coche, coche.habilidades_piloto, coche.desarrollo_equipo,
                          coche.mejoras_coche, coche.modificador_velocidad_maxima, coche.modificador_aceleracion);
}

void RendimientoCoche::EstablecerModificadoresAjustesCoche(ControlCoche& coche, const AjustesCoche& ajustes,
                                                           Neumaticos* neumaticos) {
  const ModificadoresAjustes m = ajustes.CalcularModificadoresAjustes();
  coche.modificador_agarre_curva = m.agarre_curva;
  coche.modificador_aceleracion = m.aceleracion;
  coche.modificador_velocidad_maxima = m.velocidad_maxima;
  coche.modificador_frenos = m.frenos;
  coche.modificador_desgaste_neumaticos = m.desgaste_neumaticos;
  // The new modifiers are already on the car at this point, so a recomputation that reads them
  // sees the new setup and not the previous one.
  if (neumaticos != nullptr) neumaticos->RecalcularParametrosNeumaticos();
  EstablecerVelocidadBaseCoches(coche);
}

void RendimientoCoche::CalcularParametrosRendimientoPlayer(ControlCoche& coche, const AjustesCoche& ajustes,
                                                           Neumaticos* neumaticos) {
  coche.mejoras_totales_desbloqueadas = CalcularMejorasTotalesDesbloqueadas(coche.coche_seleccionado);
  coche.habilidades_piloto = EstablecerParametroHabilidadesPiloto();
  coche.desarrollo_equipo = EstablecerMejorasDesarrolloEquipo();
  // Works from the step count stored on the car above, so that assignment has to stay ahead of
  // this one.
  coche.mejoras_coche = MejorasCoche(coche.mejoras_totales_desbloqueadas);
  EstablecerModificadoresAjustesCoche(coche, ajustes, neumaticos);
  EstablecerVelocidadBaseCoches(coche);
  // Kept as a separate value on the car: the base speed does not include this penalty.
  coche.reduccion_mal_mantenimiento = DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche();
}
