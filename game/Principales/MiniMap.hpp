#pragma once
// The race minimap: a top-down map camera drawing into a small square near the top-left of the
// screen, the map of the track layout being raced, and the car markers. Before the first frame it
// places the map camera, shows the one track map that matches the race scene and sizes the markers
// for that map's scale; a race scene it has no map for shows no map and markers of size 0.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
class Object;
}

class MiniMap : public engine::Component {
 public:
  static constexpr int numero_mapas = 3;
  // The screen the game lays out on, pixels: the window shows it letterboxed at this shape.
  static constexpr float ancho_pantalla = 1280.0f;
  static constexpr float alto_pantalla = 720.0f;
  // The map square, as shares of the screen's width: its side, its left edge, and how far its
  // bottom edge sits below the top of the screen in map sides (so a quarter side of margin).
  static constexpr float lado_relativo = 0.14f;
  static constexpr float borde_izquierdo_relativo = 0.23f;
  static constexpr float lados_bajo_borde_superior = 1.25f;
  static constexpr float tamano_ortografico_defecto = 700.0f;  // units, half the view's height
  static constexpr float plano_lejano = 500.0f;                // units
  static constexpr float plano_cercano = 0.2f;                 // units

  // What each race scene shows: the zoom, the marker size and the map of its track layout.
  struct ConfiguracionMapa {
    const char* escena;
    float tamano_ortografico;  // units
    int size_punto;            // units, side of a marker
    int indice_mapa;
  };
  static constexpr std::array<ConfiguracionMapa, numero_mapas> configuraciones_defecto = {{
      {"EscenaJuego_0", 300.0f, 30, 0},
      {"EscenaJuego_1", 300.0f, 30, 1},
      {"EscenaJuego_2", 800.0f, 80, 2},
  }};

  void Start() override;

  // The map square in screen pixels, origin at the bottom-left corner.
  static engine::ViewportRect RectanguloMapa();

  engine::Camera* camara = nullptr;                   // the map camera (scene)
  engine::ViewportRect rect_camera;                   // pixels, origin bottom-left
  std::string escena;                                 // the race scene's name
  std::vector<engine::Object*> array_puntos_minimap;  // the car markers (scene)
  int size_punto = 0;
  std::array<engine::Object*, numero_mapas> circuitos_minimapas{};  // one track map per layout (scene)
  // The zoom and marker size of each race scene; a scene whose track is larger than its zoom
  // takes in widens it (scene).
  std::array<ConfiguracionMapa, numero_mapas> configuraciones = configuraciones_defecto;
};
