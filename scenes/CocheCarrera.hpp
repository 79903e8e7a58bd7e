#pragma once
// The race cars: the templates the field setup places for the user and the nineteen computer
// cars of each class — the class's stock-car model with its windows, cockpit, shadow and wheels,
// the contact volume, the race model's components and the car effects — and the look they share.
//
// A car as the template builds it (paths under the car object):
//   "Coche"                          the model; a crash spins it, the dirt drift turns it
//     "GrupoMesh"                    the body, swaying across the car once the field is released
//       "Carroceria" / "Carroceria_0".."_2"   the body renderers the field setup paints
//       "Cristales", "Cabina"        windows and the cockpit seen through them
//     "RuedasAltaCalidad"            the rolling wheels: axle pivots "EjeDelantero", "EjeTrasero",
//       each drawing its pair of wheels and facing the car's back (so the wheels' turn rolls them
//       forward)
//     "RuedasBajaCalidad"            the four wheels as one still model, for the far camera steps
//     "Sombra"                       a soft shadow on the road
//   "HumoFalloMotor"                 smoke of a failed engine or a crash (hidden)
//   "ParticulasDerrapeTierra"        dirt thrown from the rear wheels in a dirt drift (hidden)
//   "ParticulasEstelaTierra", "ParticulasLaterales"   the dirt trail's places; the race never shows it
//   "SonidoMotor"                    tag "SonidoMotor": the looping engine note
//   "VolumenContacto"                the trigger that tells two cars they touched

#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"

namespace engine {
class AudioClip;
class Material;
class Mesh;
class Resources;
class Sprite;
}  // namespace engine

namespace scenes {

// The models of one class: its body renderers (in the field setup's order), windows, cockpit, an
// axle's pair of wheels and the far camera's wheel set, and where the four wheels stand (front
// left, front right, rear left, rear right, in car space).
struct ModeloCoche {
  std::array<std::shared_ptr<engine::Mesh>, InstanciadorPlayers::max_carrocerias> carrocerias;
  std::shared_ptr<engine::Mesh> cristales;
  std::shared_ptr<engine::Mesh> cabina;
  std::shared_ptr<engine::Mesh> eje;
  std::shared_ptr<engine::Mesh> ruedas_lejanas;
  std::array<engine::Vec3, 4> centros_ruedas{};
};

// The look every car of a race shares: the models by class, the computer cars' paint until the
// field setup gives them their team's livery, the user's body materials, the trim, glass, wheel,
// cockpit and shadow materials, the dirt and smoke of the effects and the engine note.
struct AparienciaCoches {
  std::array<ModeloCoche, InstanciadorPlayers::numero_clases_coche> modelos;
  std::shared_ptr<engine::Mesh> sombra;
  std::shared_ptr<engine::Material> carroceria_ia;
  std::shared_ptr<engine::Material> molduras;
  std::shared_ptr<engine::Material> cristales;
  std::shared_ptr<engine::Material> ruedas;
  std::shared_ptr<engine::Material> cabina;
  std::shared_ptr<engine::Material> material_sombra;
  std::shared_ptr<engine::Material> polvo_tierra;
  std::shared_ptr<engine::Material> humo;
  std::array<std::shared_ptr<engine::Material>, InstanciadorPlayers::numero_clases_coche> carroceria_player;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> texturas_neumaticos_hud;
  std::shared_ptr<engine::AudioClip> sonido_motor;
};

std::shared_ptr<const AparienciaCoches> CrearAparienciaCoches(engine::Resources& recursos);

// The model alone of the user's car of a class ("Coche" and its parts, as the template builds
// them, under an object of this name), for a showroom: no race component, nothing that moves.
engine::Object& CrearModeloExposicion(engine::Scene& escena, std::string nombre, engine::Transform* padre, int clase,
                                      const AparienciaCoches& apariencia);

// The car template of a class, the user's (`player`) or a computer car's.
engine::Prefab PlantillaCoche(int clase, bool player, std::shared_ptr<const AparienciaCoches> apariencia);

// The class's car model alone, without anything that drives it: "Coche" (body, windows, cockpit,
// wheels and shadow, as above) under `padre`, painted with the user's body material of the class.
// The show car of a menu screen.
engine::Object& CrearModeloCoche(engine::Scene& escena, engine::Object& padre, int clase,
                                 const AparienciaCoches& apariencia);

}  // namespace scenes
