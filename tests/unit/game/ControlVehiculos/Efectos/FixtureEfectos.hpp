#pragma once
// A race on the small test oval whose car templates carry the car effects as a race template
// does: the body sway on "Coche/GrupoMesh", the dirt drift on the body model "Coche" with its
// dirt spray, the unused dirt trail, the wheel pivots, the engine-sound child tagged
// "SonidoMotor" and a minimap marker riding 50 units over the car. Most tests switch the cars'
// controllers off after the first frame and set the state the effects read (speed, lane, active
// node, pit stop, start flag) themselves.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/AudioClip.hpp"
#include "game/ControlVehiculos/EfectoDerrapeTierra.hpp"
#include "game/ControlVehiculos/EfectoEstelaTierra.hpp"
#include "game/ControlVehiculos/EfectosCoche.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/PosicionadorIndicadorMinimap.hpp"
#include "game/ControlVehiculos/Ruedas.hpp"
#include "game/ControlVehiculos/SonidoCoche.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace efectos_test {

inline constexpr float kRango = 0.2f;             // units, the sway half-width
inline constexpr float kAlturaIndicador = 50.0f;  // units, the marker over its car
inline constexpr float kDt = 1.0f / 60.0f;
inline constexpr const char* kEscenaTierra = "EscenaJuego_0";
inline constexpr const char* kEscenaAsfalto = "EscenaJuego_1";

// The effects of one car, as a template carries them; nothing is added to a template that has
// them already. The minimap marker is always added: the race scene's own markers follow the cars
// from outside them.
inline void AnadirEfectos(engine::Object& coche) {
  engine::Scene& escena = coche.scene();
  engine::Object& marcador = escena.CreateObject("IndicadorMinimap", &coche.transform());
  marcador.transform().SetLocalPosition(engine::Vec3(0.0f, kAlturaIndicador, 0.0f));
  coche.AddComponent<PosicionadorIndicadorMinimap>().indicador = &marcador;
  if (coche.GetComponent<EfectosCoche>()) return;
  engine::Object* modelo = coche.FindChild("Coche");
  auto& vaiven = coche.AddComponent<EfectosCoche>();
  vaiven.carroceria = coche.FindChild("Coche/GrupoMesh");
  vaiven.rango = kRango;

  engine::Object& polvo = escena.CreateObject("ParticulasDerrapeTierra", &coche.transform());
  polvo.AddComponent<engine::ParticleSystem>();
  polvo.SetActive(false);
  auto& derrape = coche.AddComponent<EfectoDerrapeTierra>();
  derrape.mesh_coche = modelo;
  derrape.particulas_derrape_tierra = &polvo;

  // Shown in the template, so that hiding them is seen.
  auto& estela = coche.AddComponent<EfectoEstelaTierra>();
  estela.particulas_estela_tierra = &escena.CreateObject("ParticulasEstelaTierra", &coche.transform());
  estela.particulas_laterales = &escena.CreateObject("ParticulasLaterales", &coche.transform());

  // The axle pivots face the car's back (see Ruedas).
  engine::Transform* ruedas_alta = &coche.FindChild("Coche/RuedasAltaCalidad")->transform();
  auto& ruedas = coche.AddComponent<Ruedas>();
  ruedas.ruedas_delanteras = &escena.CreateObject("EjeDelantero", ruedas_alta);
  ruedas.ruedas_traseras = &escena.CreateObject("EjeTrasero", ruedas_alta);
  for (engine::Object* eje : {ruedas.ruedas_delanteras, ruedas.ruedas_traseras}) {
    eje->transform().SetLocalEulerAngles(engine::Vec3(0.0f, 180.0f, 0.0f));
  }
  ruedas.ruedas_delanteras->transform().SetLocalPosition(engine::Vec3(0.0f, 0.35f, 1.4f));
  ruedas.ruedas_traseras->transform().SetLocalPosition(engine::Vec3(0.0f, 0.35f, -1.4f));

  engine::Object& motor = escena.CreateObject("SonidoMotor", &coche.transform());
  motor.SetTag("SonidoMotor");
  auto& fuente = motor.AddComponent<engine::AudioSource>(engine::AudioClip::Silence("Motor", 1.0f));
  fuente.loop = true;
  motor.AddComponent<SonidoCoche>();
}

class FixtureEfectos : public carrera_test::FixtureCarrera {
 protected:
  // The race controllers on the test oval in scene `nombre`, every car with its effects. The start
  // lights are switched off and one frame is run, so every component has started and no car has
  // moved; the field is released by Salida().
  void CargarCarreraEfectos(int modo, int clase = 0, const char* nombre = kEscenaTierra) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(clase);
    DatosGenerales::SetCarreraActual(0, clase);
    Cargar(
        [this](engine::Scene& escena) {
          pista = pista_prueba::ConstruirPistaPrueba(escena);
          scenes::ConstruirControladoresCarrera(escena);
          AmpliarPlantillasCoches(escena, AnadirEfectos);
        },
        nombre);
    salida().SetEnabled(false);
    h.Step();
  }

  // Switches off every car's controller: the test sets the state the effects read.
  void CongelarCoches() {
    for (ControlCoche* c : instanciador().GetScriptsCochesPlayers()) {
      if (c) c->SetEnabled(false);
    }
  }
  void Salida() { salida().salida_permitida = true; }

  engine::Object& objeto(int i) { return coche(i).object(); }
  EfectosCoche& vaiven(int i) { return *objeto(i).GetComponent<EfectosCoche>(); }
  EfectoDerrapeTierra& derrape(int i) { return *objeto(i).GetComponent<EfectoDerrapeTierra>(); }
  Ruedas& ruedas(int i) { return *objeto(i).GetComponent<Ruedas>(); }
  SonidoCoche& sonido(int i) { return *objeto(i).FindChild("SonidoMotor")->GetComponent<SonidoCoche>(); }
  engine::Transform& carroceria(int i) { return objeto(i).FindChild("Coche")->transform(); }
  engine::Transform& grupo_mesh(int i) { return objeto(i).FindChild("Coche/GrupoMesh")->transform(); }

  // The body model's yaw relative to the car, degrees in -180..180 (negative: nose to the left).
  float GuinadaCarroceria(int i) {
    const engine::Quat relativa = glm::inverse(objeto(i).transform().rotation()) * carroceria(i).rotation();
    const float y = engine::EulerFromQuat(relativa).y;
    return y > 180.0f ? y - 360.0f : y;
  }
};

}  // namespace efectos_test
