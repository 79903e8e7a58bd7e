#pragma once
// The field setup of a race scene. At creation, before any other race component takes its first
// frame, it creates the cars — the user's car and nineteen computer cars in a championship race,
// the user's car alone in training — names them, puts them on their grid slots and starting lanes
// and paints the computer cars in the liveries of the rival teams. Afterwards it only answers
// look-ups of the cars, their controllers and tyres by race index.
//
// Race index 0 is the user's car "Player"; race index k >= 1 is "PlayerIA_" + (k - 1).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace engine {
class Material;
}

class ControlCoche;
class Neumaticos;
class Piloto;

class InstanciadorPlayers : public engine::Component {
 public:
  static constexpr int numero_coches = 20;
  static constexpr int numero_coches_ia = numero_coches - 1;
  static constexpr int numero_clases_coche = 3;
  // The bit of each race index, for loops over the field that gather one bit per car (a compiler
  // widens an `|= bit & mask` loop, not a shift by the index).
  static constexpr std::array<std::uint32_t, numero_coches> bits_indices = [] {
    std::array<std::uint32_t, numero_coches> b{};
    for (std::size_t k = 0; k < b.size(); ++k) b[k] = 1u << k;
    return b;
  }();
  // The user starts 7th to 10th on the grid.
  static constexpr int ranura_player_minima = 6;
  static constexpr int ranura_player_maxima = 9;
  // Grid slots of the computer cars by lane: slots 0-5 outer lane, 6-12 centre, 13-19 inner.
  static constexpr int ultima_ranura_carril_externo = 5;
  static constexpr int ultima_ranura_carril_central = 12;
  static constexpr int carril_player = 1;
  inline static const char* const nombre_player = "Player";
  inline static const char* const prefijo_nombre_ia = "PlayerIA_";
  inline static const char* const prefijo_punto_inicio = "PuntoInicioPlayers_";
  inline static const char* const prefijo_material_ia = "MaterialesIA/MaterialIA_";
  // The body renderers of each class's car, by path under the car object, and the material slot
  // of each that carries the team's livery (the first slot of class 2's "Carroceria_0" keeps its
  // own material).
  struct CarroceriaLibrea {
    const char* ruta;
    int ranura_material;
  };
  static constexpr int max_carrocerias = 3;
  static constexpr std::array<std::array<CarroceriaLibrea, max_carrocerias>, numero_clases_coche> carrocerias_clase = {{
      {{{"Coche/GrupoMesh/Carroceria", 0}, {nullptr, 0}, {nullptr, 0}}},
      {{{"Coche/GrupoMesh/Carroceria_0", 0}, {"Coche/GrupoMesh/Carroceria_1", 0}, {nullptr, 0}}},
      {{{"Coche/GrupoMesh/Carroceria_0", 1}, {"Coche/GrupoMesh/Carroceria_1", 0}, {"Coche/GrupoMesh/Carroceria_2", 0}}},
  }};
  // The livery properties of a body material: the team's picture and its body colour.
  inline static const char* const propiedad_textura_librea = "_DecTex";
  inline static const char* const propiedad_color_librea = "_Color";

  void Awake() override;

  const std::array<engine::Object*, numero_coches>& GetPlayers() const { return array_coches_carrera; }
  const std::array<ControlCoche*, numero_coches>& GetScriptsCochesPlayers() const { return array_scripts_coches; }
  const std::array<Neumaticos*, numero_coches>& GetScriptsNeumaticosPlayers() const { return array_scripts_neumaticos; }
  // Every car's position by race index, which each car's transform keeps up to date at every
  // change (not a number where there is no car): the nearby-car scans read the field from here.
  const engine::PositionTable* GetPosicionesCoches() const { return posiciones_coches_; }
  // The controller of the car whose object has this instance identifier; none when no car has it.
  ControlCoche* GetScriptCocheSegunIDObjeto(int id_car) const;

  // The grid slot of the car at a race index once the user's car is on `ranura_player`: the
  // computer cars fill the other slots in race-index order.
  static int RanuraSalida(int indice_carrera, int ranura_player);
  // The starting lane of a computer car on a grid slot.
  static int CarrilSegunRanura(int ranura);

  int coche_seleccionado = 0;
  // The car templates of each class (scene): the user's carries the tag "Player".
  std::array<engine::Prefab, numero_clases_coche> plantillas_coche_player;
  std::array<engine::Prefab, numero_clases_coche> plantillas_coche_ia;
  // The user's body material of each class, which its template already wears (scene).
  std::array<std::shared_ptr<engine::Material>, numero_clases_coche> array_materiales_modelo_coche_player;
  // The body material of each computer car: element q belongs to race index q + 1.
  std::array<std::shared_ptr<engine::Material>, numero_coches_ia> array_materiales_coches_ia;
  int indice_posicion_salida_player = 0;
  std::array<engine::Object*, numero_coches> array_coches_carrera{};
  std::array<ControlCoche*, numero_coches> array_scripts_coches{};
  std::array<Neumaticos*, numero_coches> array_scripts_neumaticos{};
  std::array<Piloto*, numero_coches> array_scripts_pilotos{};
  std::array<std::string, numero_coches> array_nombres_coches;
  std::array<int, numero_coches> array_id_coches{};
  std::array<engine::Object*, numero_coches> array_punto_inicio_players{};

 private:
  void CrearCoche(int indice_carrera, const engine::Prefab& plantilla, std::string nombre);

  engine::PositionTable* posiciones_coches_ = nullptr;
  void ColocarCoche(int indice_carrera, int ranura, int carril);
  void ColocarCochesParrilla();
  void AplicarLibreas();
};
