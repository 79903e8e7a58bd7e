#pragma once
// A championship race on the small test oval whose cars carry the traffic components (the
// nearby-car detector, the contact handler on the contact volume, the impact effect and the body
// straightening), with a skid sound in the scene. A test keeps the few cars it needs, parks the
// rest out of the race, and puts its cars where it wants them on the main straight.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/resources/AudioClip.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace trafico_test {

inline constexpr float kXRectaPrincipal = pista_prueba::kRadioCurva;  // the main straight runs along +z here
inline constexpr float kAlturaCoche = 0.3f;                           // a car sits this high over the road
inline constexpr float kDt = 1.0f / 60.0f;

// The traffic components of one car, as a car template carries them; nothing is added to a
// template that has them already.
inline void AnadirTrafico(engine::Object& coche) {
  if (coche.GetComponent<DetectorCoches>()) return;
  ControlCoche* control = coche.GetComponent<ControlCoche>();
  coche.AddComponent<DetectorCoches>();
  auto& efecto = coche.AddComponent<EfectoImpacto>();
  efecto.mesh_coche = coche.FindChild("Coche");
  efecto.humo = coche.FindChild("HumoFalloMotor");
  auto& enderezar = coche.AddComponent<EnderezarCoche>();
  enderezar.mesh_coche = efecto.mesh_coche;
  control->colider->object().AddComponent<GestionadorColisiones>();
}

class FixtureTrafico : public carrera_test::FixtureCarrera {
 protected:
  // The race on the test oval; the start lights are switched off, so no car drives until a test
  // releases the field itself.
  void CargarCarreraTrafico(int modo = carrera_test::kModoCarrera) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(0, 0);
    Cargar([this](engine::Scene& escena) {
      pista = pista_prueba::ConstruirPistaPrueba(escena);
      scenes::ConstruirControladoresCarrera(escena);
      AmpliarPlantillasCoches(escena, AnadirTrafico);
      if (!escena.Find(EfectoImpacto::nombre_sonido_frenada)) {
        auto& sonido = escena.CreateObject(EfectoImpacto::nombre_sonido_frenada)
                           .AddComponent<engine::AudioSource>(engine::AudioClip::Silence("Frenada", 1.0f));
        sonido.play_on_awake = false;
        sonido.loop = true;
      }
    });
    salida().SetEnabled(false);
    h.Step();
  }

  // Keeps only the listed cars in the race.
  void SoloCoches(std::initializer_list<int> indices) {
    for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
      bool mantener = false;
      for (int k : indices) mantener = mantener || k == i;
      if (!mantener) coche(i).object().SetActive(false);
    }
  }

  // Puts a car on the main straight, in lane `carril` (also its lane to come back to), `z` units
  // along it, heading up the straight at `velocidad`.
  void Colocar(int indice, int carril, float z, float velocidad) {
    ControlCoche& c = coche(indice);
    const float x = kXRectaPrincipal + (carril == 0 ? 5.0f : carril == 2 ? -5.0f : carril == 3 ? -12.0f : 0.0f);
    c.transform().SetPosition({x, kAlturaCoche, z});
    c.transform().SetRotation(engine::QuatIdentity());
    c.SetCarrilActual(carril);
    c.velocidad = velocidad;
  }

  DetectorCoches& detector(int i) { return *coche(i).GetComponent<DetectorCoches>(); }
  GestionadorColisiones& gestionador(int i) {
    return *coche(i).colider->object().GetComponent<GestionadorColisiones>();
  }
  EfectoImpacto& efecto(int i) { return *coche(i).GetComponent<EfectoImpacto>(); }
  EnderezarCoche& enderezar(int i) { return *coche(i).GetComponent<EnderezarCoche>(); }
  engine::Transform& carroceria(int i) { return efecto(i).mesh_coche->transform(); }
};

}  // namespace trafico_test
