#pragma once
// Start-up component: when its scene is created it builds the twenty team livery records of each
// class, with their saved colours, the class's default body texture and each team's stored
// picture. Created again with its scene, it builds the records again from what is stored.

#include "engine/core/Component.hpp"

class DatosInicializador : public engine::Component {
 public:
  void Awake() override;

  // Builds the records of the three classes (what Awake does), for tools that run without the
  // start-up scene.
  static void CrearModelosCoches();
};
