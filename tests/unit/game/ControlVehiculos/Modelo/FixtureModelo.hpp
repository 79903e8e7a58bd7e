#pragma once
// A race on the small test oval whose cars carry their setup, tyres and (the user's car) fuel tank,
// with the performance model and the race weather on "GameLogic" and both in the race registry, as
// a race scene has them. The car controller does not call the model here: a test applies the
// user's car's performance terms itself when it needs them.

#include <gtest/gtest.h>

#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/RendimientoCoche.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace modelo_test {

// The model's components of one car, as a car template carries them; nothing is added to a
// template that has them already.
inline engine::Prefab ConComponentesModelo(engine::Prefab plantilla, bool player) {
  return
      [plantilla = std::move(plantilla), player](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
        engine::Object& coche = plantilla(escena, padre);
        if (!coche.GetComponent<AjustesCoche>()) coche.AddComponent<AjustesCoche>();
        if (!coche.GetComponent<Neumaticos>()) coche.AddComponent<Neumaticos>();
        if (player && !coche.GetComponent<DepositoGasolina>()) coche.AddComponent<DepositoGasolina>();
        return coche;
      };
}

class FixtureModelo : public carrera_test::FixtureCarrera {
 protected:
  void SetUp() override {
    FixtureCarrera::SetUp();
    DatosPilotos::ReiniciarValoresEnMemoria();
  }

  // The test oval in `modo` for class `clase`; awake, before its first frame.
  void CargarCarreraModelo(int modo, int clase = 0) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(clase);
    DatosGenerales::SetCarreraActual(0, clase);
    Cargar([this](engine::Scene& escena) {
      pista = pista_prueba::ConstruirPistaPrueba(escena);
      scenes::ConstruirControladoresCarrera(escena);
      engine::Object* gamelogic = escena.Find(Referencias::nombre_objeto_gamelogic);
      auto* instanciador = gamelogic->GetComponent<InstanciadorPlayers>();
      for (auto& p : instanciador->plantillas_coche_player) p = ConComponentesModelo(p, true);
      for (auto& p : instanciador->plantillas_coche_ia) p = ConComponentesModelo(p, false);
    });
  }

  ClimaCarrera& clima() { return *Referencias::script_clima_carrera; }
  ModificadorVelocidadVehiculos& modelo() { return *Referencias::script_modificador_velocidad; }
  Neumaticos& neumaticos(int indice) { return *coche(indice).GetComponent<Neumaticos>(); }
  AjustesCoche& ajustes() { return *coche(0).GetComponent<AjustesCoche>(); }
  DepositoGasolina& deposito() { return *coche(0).GetComponent<DepositoGasolina>(); }
};

}  // namespace modelo_test
