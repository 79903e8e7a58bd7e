#pragma once
// The setup of the user's car during a race: the setting (0-2, "SET 1".."SET 3") of each of its
// four adjustable areas. It starts from the setup saved for the class being played; a change made
// in the in-race setup menu is saved at once, and the car then re-applies the setup to its
// modifiers. The race logic records the four settings with each training lap.
//
// Every car template carries one; only the user's car's matters.

#include "engine/core/Component.hpp"

// What a setup does to the car, summed over the four areas. Only top speed and acceleration
// change the speed; grip and braking are shown to the user; tyre wear feeds the wear rate.
struct ModificadoresAjustes {
  float agarre_curva = 0.0f;
  float aceleracion = 0.0f;
  float velocidad_maxima = 0.0f;
  float frenos = 0.0f;
  float desgaste_neumaticos = 0.0f;
};

class AjustesCoche : public engine::Component {
 public:
  // Reads the class being played and its saved setup.
  void Awake() override;

  int GetAjustesMotor() const { return indice_ajustes_motor; }
  int GetAjustesTransmision() const { return indice_ajustes_transmision; }
  int GetAjustesSuspension() const { return indice_ajustes_suspension; }
  int GetAjustesAerodinamica() const { return indice_ajustes_aerodinamica; }
  // Each sets one area's setting and saves it for the class being played; a setting outside 0-2
  // is ignored.
  void SetAjustesMotor(int indice);
  void SetAjustesTransmision(int indice);
  void SetAjustesSuspension(int indice);
  void SetAjustesAerodinamica(int indice);

  // The five modifiers of the current setup.
  ModificadoresAjustes CalcularModificadoresAjustes() const;
  // The five modifiers of any setup, from the car store's modifier tables; a setting outside 0-2
  // counts as the default setting.
  static ModificadoresAjustes CalcularModificadoresAjustes(int motor, int transmision, int suspension,
                                                           int aerodinamica);

  int coche_seleccionado = 0;
  int indice_ajustes_motor = 1;
  int indice_ajustes_transmision = 1;
  int indice_ajustes_suspension = 1;
  int indice_ajustes_aerodinamica = 1;
};
