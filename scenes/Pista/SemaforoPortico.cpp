/*
 * Copies the on-screen start lights onto the gantry's lamps by reading the light images every
 * frame and swapping materials.
 */
#include "scenes/Pista/SemaforoPortico.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace scenes {

void SemaforoPortico::Start() {
  engine::Object* gamelogic = scene().Find(nombre_objeto_gamelogic);
  salida_ = gamelogic ? gamelogic->GetComponent<GestionadorSalida>() : nullptr;
  if (!salida_) {
    SetEnabled(false);
    return;
  }
  // Stores the addresses of the image pointers, not their values, so an image assigned after Start
  // is still picked up.
  luces_ = {&salida_->semaforo_1, &salida_->semaforo_2, &salida_->semaforo_3, &salida_->semaforo_4,
            &salida_->semaforo_5};
}

// A missing or hidden image counts as dark; a visible one is green only with the green sprite, and
// red otherwise.
const std::shared_ptr<engine::Material>& SemaforoPortico::MaterialDeLuz(int luz) const {
  const engine::ui::Image* imagen = *luces_[static_cast<std::size_t>(luz)];
  if (!imagen || !imagen->object().activeInHierarchy()) return material_apagada;
  return imagen->sprite && imagen->sprite == salida_->textura_verde ? material_verde : material_roja;
}

// The switch-off comes after the loop, so the lamps have already gone dark by then.
void SemaforoPortico::Update() {
  bool alguna_encendida = false;
  for (int k = 0; k < numero_lamparas; ++k) {
    engine::MeshRenderer* lampara = lamparas[static_cast<std::size_t>(k)];
    const std::shared_ptr<engine::Material>& material = MaterialDeLuz(k);
    alguna_encendida = alguna_encendida || material != material_apagada;
    if (lampara && !lampara->materials.empty() && lampara->materials[0] != material) lampara->materials[0] = material;
  }
  // The lights never come on again after the release.
  if (salida_->GetSalidaPermitida() && !alguna_encendida) SetEnabled(false);
}

}  // namespace scenes
