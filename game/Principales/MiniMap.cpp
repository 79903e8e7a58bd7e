/*
 * Sets the minimap up once in Start: the square computed in pixels becomes the camera's viewport,
 * then the scene's name picks the zoom, the track map and the marker size.
 */
#include "game/Principales/MiniMap.hpp"

#include <string_view>

#include "engine/core/Engine.hpp"

engine::ViewportRect MiniMap::RectanguloMapa() {
  const float lado = lado_relativo * ancho_pantalla;
  // The side is 0.14 * 1280 = 179.2 pixels, and the bottom edge 720 - 1.25 * 179.2 = 496, leaving
  // 44.8 above the square.
  return {borde_izquierdo_relativo * ancho_pantalla, alto_pantalla - lados_bajo_borde_superior * lado, lado, lado};
}

void MiniMap::Start() {
  rect_camera = RectanguloMapa();
  if (camara) {
    // The camera takes shares of the screen, not pixels: y becomes 496 / 720, about 0.69.
    camara->rect = {rect_camera.x / ancho_pantalla, rect_camera.y / alto_pantalla, rect_camera.width / ancho_pantalla,
                    rect_camera.height / alto_pantalla};
    camara->orthographic = true;
    camara->orthographic_size = tamano_ortografico_defecto;
    camara->far_clip_plane = plano_lejano;
    camara->near_clip_plane = plano_cercano;
  }

  // All maps are hidden first, so at most the matching one ends up shown.
  for (engine::Object* mapa : circuitos_minimapas) {
    if (mapa) mapa->SetActive(false);
  }
  escena = scene().name();
  size_punto = 0;
  for (const ConfiguracionMapa& c : configuraciones) {
    if (escena != std::string_view(c.escena)) continue;
    if (camara) camara->orthographic_size = c.tamano_ortografico;
    size_punto = c.size_punto;
    if (engine::Object* mapa = circuitos_minimapas[static_cast<std::size_t>(c.indice_mapa)]) mapa->SetActive(true);
    break;
  }

  const auto lado = static_cast<float>(size_punto);
  for (engine::Object* punto : array_puntos_minimap) {
    if (!punto) continue;
    engine::Transform& t = punto->transform();
    t.SetLocalScale(engine::Vec3(lado, t.localScale().y, lado));
  }
}
