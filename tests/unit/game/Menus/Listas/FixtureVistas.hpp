#pragma once
// A race on the small test oval (or on a real layout) with the race views, sounds and pause menu
// built on top of the race controllers, as the race scenes will carry them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "scenes/Hud/ConstruirListasCarrera.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace vistas_test {

using carrera_test::kModoCarrera;
using carrera_test::kModoEntrenamiento;

// Seconds of every sound the race views load, long enough that none ends during a test.
inline constexpr float kDuracionSonidosPrueba = 30.0f;

// Sounds of silence under the paths the race views load, where the generated ones are not there.
inline void RegistrarSonidosPrueba(engine::Resources& recursos) {
  for (std::string_view ruta : {assets::kStartSequenceSound, assets::kSkidSound, assets::kCrowdSound,
                                assets::kWindSound, assets::kClickSound, assets::kMusicLoop, assets::kEngineSound}) {
    if (recursos.Has<engine::AudioClip>(ruta)) continue;
    recursos.Register<engine::AudioClip>(
        std::string(ruta), [ruta] { return engine::AudioClip::Silence(std::string(ruta), kDuracionSonidosPrueba); });
  }
}

class FixtureVistas : public carrera_test::FixtureCarrera {
 protected:
  void SetUp() override {
    FixtureCarrera::SetUp();
    RegistrarSonidosPrueba(h.engine().resources());
    h.engine().time().SetTimeScale(1.0f);
  }

  // The race controllers on the test oval, views included, in a scene of this name (the
  // minimap picks its map by the scene's name).
  void CargarCarreraVistas(int modo, const std::string& nombre = carrera_test::kEscenaPrueba,
                           std::function<void(engine::Scene&)> extra = {}) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(0, 0);
    Cargar(
        [this, extra](engine::Scene& escena) {
          pista = pista_prueba::ConstruirPistaPrueba(escena);
          scenes::ConstruirControladoresCarrera(escena);
          if (extra) extra(escena);
        },
        nombre);
  }

  engine::Object& Objeto(std::string_view nombre) {
    engine::Object* o = h.Find(nombre);
    EXPECT_NE(o, nullptr) << nombre;
    return *o;
  }
  template <class T>
  T& Componente(std::string_view nombre) {
    T* c = Objeto(nombre).GetComponent<T>();
    EXPECT_NE(c, nullptr) << nombre;
    return *c;
  }
  bool Pulsar(std::string_view boton) { return testing_support::PressButton(h.engine(), boton); }
};

}  // namespace vistas_test
