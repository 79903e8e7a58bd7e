#pragma once
// The lighting of a scene without race weather (menus, garage, showroom): before its first frame
// it gives the scene its clear-sky ambient colour, its sun's intensity, an optional sky and a
// faint linear fog, and switches the sun's shadows off.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Light;
class Material;
class RenderSettings;
}  // namespace engine

class ConfiguracionRenderSetting : public engine::Component {
 public:
  static constexpr float densidad_niebla = 0.0001f;  // per unit
  inline static const char* const nombre_objeto_luz = "Luz";

  void Start() override;

  // ---- Look of the scene (scene) ----
  engine::Color iluminacion_color_despejado = engine::Color(0.55f, 0.55f, 0.6f);
  engine::Color color_niebla_despejado = engine::Color(0.7f, 0.8f, 0.9f);
  float intensidad_luz_despejado = 1.0f;
  float inicio_distancia_niebla = 0.0f;  // units
  float fin_distancia_niebla = 1000.0f;  // units
  bool desactivar_niebla = false;
  std::shared_ptr<engine::Material> skybox;  // none: the scene keeps the sky it has

  // ---- Scene links ----
  engine::Light* luz = nullptr;  // the sun of "Luz", found before the first frame
  // The scene's lighting; one is added to this object when the scene has none.
  engine::RenderSettings* render_settings = nullptr;
};
