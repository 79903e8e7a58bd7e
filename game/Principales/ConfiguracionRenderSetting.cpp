/*
 * Start first settles the light and the render settings, keeping links that are already set, then
 * writes the look onto them; a missing light is skipped, while missing settings are created so
 * that the writes below have a target.
 */
#include "game/Principales/ConfiguracionRenderSetting.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"

void ConfiguracionRenderSetting::Start() {
  if (!luz) {
    if (engine::Object* objeto_luz = scene().Find(nombre_objeto_luz)) luz = objeto_luz->GetComponent<engine::Light>();
  }
  if (!render_settings) render_settings = engine::FindRenderSettings(scene());
  if (!render_settings) render_settings = &object().AddComponent<engine::RenderSettings>();

  render_settings->fog_mode = engine::FogMode::Linear;
  render_settings->fog_start_distance = inicio_distancia_niebla;
  render_settings->fog_end_distance = fin_distancia_niebla;
  render_settings->fog_density = densidad_niebla;
  render_settings->fog_color = color_niebla_despejado;
  // The fog's distances and colour are written even when it is switched off.
  render_settings->fog = !desactivar_niebla;
  if (skybox) render_settings->skybox = skybox;
  render_settings->ambient_light = iluminacion_color_despejado;
  if (luz) {
    luz->intensity = intensidad_luz_despejado;
    luz->shadows = engine::LightShadows::None;
  }
}
