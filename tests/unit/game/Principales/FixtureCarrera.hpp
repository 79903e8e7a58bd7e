#pragma once
// A fresh engine with the career stores bound to it, as at the start of a run, and helpers to load
// a race scene on the small test oval (or any builder) and read its controllers.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "scenes/EscenaJuego.hpp"
#include "scenes/Registry.hpp"
#include "tests/support/AvisosCarrera.hpp"
#include "tests/support/Harness.hpp"
#include "tests/unit/game/ControlVehiculos/PistaPrueba.hpp"

namespace carrera_test {

inline constexpr int kModoCarrera = 0;
inline constexpr int kModoEntrenamiento = 1;
inline constexpr const char* kEscenaPrueba = "EscenaCarreraPrueba";

class FixtureCarrera : public ::testing::Test {
 protected:
  void SetUp() override {
    AlmacenDatos::Vincular(h.engine());
    DatosGenerales::ReiniciarValoresEnMemoria();
    DatosEstadisticos::ReiniciarValoresEnMemoria();
    DatosCoches::ReiniciarValoresEnMemoria();
    Utilidades::cargando_escena = false;
    Referencias::Limpiar();
  }
  void TearDown() override {
    // The race scene goes while the stores are still bound: its components may use them as they go.
    h.engine().scenes().LoadNow(scenes::kEscenaVacia);
    Utilidades::cargando_escena = false;
    AlmacenDatos::Desvincular();
  }

  // Registers a scene built by `construir`. Unless `cerrar_avisos` was turned off, the scene closes
  // the central warnings and the tyre menu as soon as they pause the race, as a player would (the
  // tyre menu unless `cerrar_menu_neumaticos` was turned off): race tests whose subject is not the
  // interface run on undisturbed.
  void Registrar(const std::string& nombre, std::function<void(engine::Scene&)> construir) {
    h.engine().scenes().Register(nombre, [this, construir = std::move(construir)](engine::Scene& escena) {
      construir(escena);
      if (!cerrar_avisos) return;
      escena.CreateObject("CerradorAvisos").AddComponent<testing_support::CerradorAvisosCarrera>().cerrar_menu_neumaticos =
          cerrar_menu_neumaticos;
    });
  }
  // Registers the scene and loads it at once (outside a frame).
  void Cargar(std::function<void(engine::Scene&)> construir, const std::string& nombre = kEscenaPrueba) {
    Registrar(nombre, std::move(construir));
    ASSERT_TRUE(h.Load(nombre));
  }
  // Wraps every car template of the scene's field setup, so that `anadir(coche)` runs on each car
  // it places: a test adds the components it looks at to the cars of the race.
  template <class Anadir>
  static void AmpliarPlantillasCoches(engine::Scene& escena, Anadir anadir) {
    auto* campo = escena.Find(Referencias::nombre_objeto_gamelogic)->GetComponent<InstanciadorPlayers>();
    for (auto* plantillas : {&campo->plantillas_coche_player, &campo->plantillas_coche_ia}) {
      for (engine::Prefab& plantilla : *plantillas) {
        plantilla = [base = plantilla, anadir](engine::Scene& s, engine::Transform* padre) -> engine::Object& {
          engine::Object& coche = base(s, padre);
          anadir(coche);
          return coche;
        };
      }
    }
  }

  // The season's race scenes, registered as Registrar does.
  void RegistrarEscenasCarrera() {
    for (int trazado = 0; trazado < scenes::kNumeroEscenasCarrera; ++trazado) {
      Registrar(scenes::kPrefijoEscenaCarrera + std::to_string(trazado),
                [trazado](engine::Scene& escena) { scenes::ConstruirEscenaCarrera(escena, trazado); });
    }
  }
  // The race controllers on the test oval, in the given mode.
  void CargarCarreraPrueba(int modo, int clase = 0, int circuito = 0) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(clase);
    DatosGenerales::SetCarreraActual(circuito, clase);
    Cargar([this](engine::Scene& escena) {
      pista = pista_prueba::ConstruirPistaPrueba(escena);
      scenes::ConstruirControladoresCarrera(escena);
    });
  }

  GameLogic& logica() { return *Referencias::script_gamelogic; }
  InstanciadorPlayers& instanciador() { return *Referencias::script_instanciador_players; }
  GestionadorSalida& salida() { return *Referencias::script_gestionar_salida; }
  ControlCoche& coche(int indice) {
    return *instanciador().GetScriptsCochesPlayers()[static_cast<std::size_t>(indice)];
  }
  double ahora() { return h.engine().time().now(); }

  // Runs until the start lights release the field.
  void HastaLaSalida() {
    ASSERT_TRUE(h.RunUntil([this] { return salida().salida_permitida; }, 60 * 10));
  }

  testing_support::Harness h;
  pista_prueba::Pista pista;
  bool cerrar_avisos = true;
  bool cerrar_menu_neumaticos = true;
};

}  // namespace carrera_test
