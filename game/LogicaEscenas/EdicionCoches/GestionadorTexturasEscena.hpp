#pragma once
// The race scene's own look, set once when the race scene is created (on the scene object
// "Escenario"): the circuit being raced shows its icon and its name on the track-side boards; only
// the scenery car of the class being played stands in the paddock; the floodlights come on for a
// rainy race; and on the dirt-and-asphalt layout ("EscenaJuego_0") the road, its edge, the boards
// and the pit lane take one of their looks — the STANDARD class always races that layout on dirt,
// which the car effects ask about (GetPistaDeTierra) for their dirt spray.
//
// The look's draws come from a generator of their own, seeded from the run's seed: the same seed
// shows the same look, and the race's own random draws are untouched by it.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Material;
class Object;
struct Texture;
}  // namespace engine

class GestionadorTexturasEscena : public engine::Component {
 public:
  using Textura = std::shared_ptr<engine::Texture>;
  using Material = std::shared_ptr<engine::Material>;

  inline static const char* const nombre_escena_variantes = "EscenaJuego_0";
  static constexpr int clase_pista_tierra = 0;  // STANDARD
  static constexpr int numero_clases = 3;
  static constexpr const char* propiedad_textura = "_MainTex";

  void Awake() override;

  bool GetPistaDeTierra() const { return pista_de_tierra; }

  bool pista_de_tierra = false;
  engine::Object* luces_nublado = nullptr;                        // the floodlights of a rainy race
  std::array<engine::Object*, numero_clases> array_coches_escenario{};  // one scenery car per class
  Material material_iconos_circuito_actual;
  std::vector<Textura> array_texturas_circuitos;  // circuit icons, by circuit index
  // The boards that carry the circuit's name, and the pictures of the sixteen names (the name is
  // drawn as a picture on the board's material).
  std::vector<Material> textos_circuito_actual;
  std::vector<Textura> array_texturas_nombres_circuitos;
  Material material_carretera;
  std::vector<Textura> array_texturas_carretera;         // asphalt
  std::vector<Textura> array_texturas_carretera_tierra;  // dirt
  Material material_asfalto_boxes;
  Textura textura_asfalto_boxes;
  Textura textura_tierra_boxes;
  Material material_borde_carretera;
  std::vector<engine::Color> array_colores_borde_carretera;
  Material material_publicidad;
  std::vector<Textura> array_texturas_publicidad;
  int indice_circuito_actual = 0;
};
