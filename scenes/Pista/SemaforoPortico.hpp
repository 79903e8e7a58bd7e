#pragma once
// The five lamps of the start/finish gantry repeat the start lights that the race shows on
// screen: dark at first, red one by one, all green at the release, dark again a second later.
// Once the lights are out after the release it switches itself off for the rest of the race.

#include <array>
#include <memory>

#include "engine/core/Component.hpp"
#include "game/Principales/GestionadorSalida.hpp"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace scenes {

class SemaforoPortico : public engine::Component {
 public:
  static constexpr int numero_lamparas = GestionadorSalida::numero_semaforos;
  inline static const char* const nombre_objeto_gamelogic = "GameLogic";

  // The start procedure on "GameLogic"; without it the lamps stay dark.
  void Start() override;
  void Update() override;

  std::array<engine::MeshRenderer*, numero_lamparas> lamparas{};  // in the order the lights come on (scene)
  std::shared_ptr<engine::Material> material_apagada;
  std::shared_ptr<engine::Material> material_roja;
  std::shared_ptr<engine::Material> material_verde;

 private:
  const std::shared_ptr<engine::Material>& MaterialDeLuz(int luz) const;

  GestionadorSalida* salida_ = nullptr;
  std::array<engine::ui::Image**, numero_lamparas> luces_{};
};

}  // namespace scenes
