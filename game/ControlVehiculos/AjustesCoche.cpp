/*
 * Holds the setting of each of a car's four areas and turns them into five modifier totals by
 * table lookup. Awake fills the members from the saved data, the setters change one member and its
 * saved value together, and the totals are summed from the members on request. No total is cached,
 * so after a setter the caller has to ask for the modifiers again.
 */
#include "game/ControlVehiculos/AjustesCoche.hpp"

#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace {

bool EsAjusteValido(int indice) { return indice >= 0 && indice < DatosCoches::numero_ajustes; }

// An index of -1 or 3 reads the default setting's element. Awake copies the saved settings without
// checking them here, so this fallback also covers those; ajuste_predeterminado itself goes
// unchecked and must be a valid index.
float Elemento(const DatosCoches::ModificadorAjuste& tabla, int indice) {
  const int i = EsAjusteValido(indice) ? indice : DatosCoches::ajuste_predeterminado;
  return tabla[static_cast<std::size_t>(i)];
}

}  // namespace

void AjustesCoche::Awake() {
  // Has to come first, since the four reads below use it as their key. The setters later save
  // under this copy, not under whatever class is selected by then.
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  indice_ajustes_motor = DatosCoches::GetAjustesMotorGuardado(coche_seleccionado);
  indice_ajustes_transmision = DatosCoches::GetAjustesTransmisionGuardado(coche_seleccionado);
  indice_ajustes_suspension = DatosCoches::GetAjustesSuspensionGuardado(coche_seleccionado);
  indice_ajustes_aerodinamica = DatosCoches::GetAjustesAerodinamicaGuardado(coche_seleccionado);
}

void AjustesCoche::SetAjustesMotor(int indice) {
  // Leaves before both writes, so the member and the saved value keep the previous setting.
  if (!EsAjusteValido(indice)) return;
  indice_ajustes_motor = indice;
  // The setting goes first and the class second; both are ints, so swapping them would still
  // compile.
  DatosCoches::SetAjustesMotorGuardado(indice, coche_seleccionado);
}

void AjustesCoche::SetAjustesTransmision(int indice) {
  if (!EsAjusteValido(indice)) return;
  indice_ajustes_transmision = indice;
  DatosCoches::SetAjustesTransmisionGuardado(indice, coche_seleccionado);
}

void AjustesCoche::SetAjustesSuspension(int indice) {
  if (!EsAjusteValido(indice)) return;
  indice_ajustes_suspension = indice;
  DatosCoches::SetAjustesSuspensionGuardado(indice, coche_seleccionado);
}

void AjustesCoche::SetAjustesAerodinamica(int indice) {
  if (!EsAjusteValido(indice)) return;
  indice_ajustes_aerodinamica = indice;
  DatosCoches::SetAjustesAerodinamicaGuardado(indice, coche_seleccionado);
}

ModificadoresAjustes AjustesCoche::CalcularModificadoresAjustes() const {
  return CalcularModificadoresAjustes(indice_ajustes_motor, indice_ajustes_transmision, indice_ajustes_suspension,
                                      indice_ajustes_aerodinamica);
}

// Uses no member, so a setup can be evaluated without being fitted or saved.
ModificadoresAjustes AjustesCoche::CalcularModificadoresAjustes(int motor, int transmision, int suspension,
                                                                int aerodinamica) {
  using D = DatosCoches;
  ModificadoresAjustes m;
  // With settings 2, 0, 1, 1 this adds element 2 of the engine table, 0 of the transmission's, and
  // 1 of the suspension's and of the aerodynamics'. The other four sums use the same indices on
  // their own tables.
  m.agarre_curva = Elemento(D::array_modificador_motor_agarre_curva, motor) +
                   Elemento(D::array_modificador_transmision_agarre_curva, transmision) +
                   Elemento(D::array_modificador_suspension_agarre_curva, suspension) +
                   Elemento(D::array_modificador_aerodinamica_agarre_curva, aerodinamica);
  m.aceleracion = Elemento(D::array_modificador_motor_aceleracion, motor) +
                  Elemento(D::array_modificador_transmision_aceleracion, transmision) +
                  Elemento(D::array_modificador_suspension_aceleracion, suspension) +
                  Elemento(D::array_modificador_aerodinamica_aceleracion, aerodinamica);
  m.velocidad_maxima = Elemento(D::array_modificador_motor_velocidad_maxima, motor) +
                       Elemento(D::array_modificador_transmision_velocidad_maxima, transmision) +
                       Elemento(D::array_modificador_suspension_velocidad_maxima, suspension) +
                       Elemento(D::array_modificador_aerodinamica_velocidad_maxima, aerodinamica);
  m.frenos = Elemento(D::array_modificador_motor_frenos, motor) +
             Elemento(D::array_modificador_transmision_frenos, transmision) +
             Elemento(D::array_modificador_suspension_frenos, suspension) +
             Elemento(D::array_modificador_aerodinamica_frenos, aerodinamica);
  m.desgaste_neumaticos = Elemento(D::array_modificador_motor_desgaste_neumaticos, motor) +
                          Elemento(D::array_modificador_transmision_desgaste_neumaticos, transmision) +
                          Elemento(D::array_modificador_suspension_desgaste_neumaticos, suspension) +
                          Elemento(D::array_modificador_aerodinamica_desgaste_neumaticos, aerodinamica);
  return m;
}
