#pragma once
// The championship standings of the car class being played: twenty drivers with their points at
// each of the sixteen circuits of the season and their total, best total first, the user's row
// highlighted. The table is filled again every time the panel is shown.
//
// The user's row is found by a marker: while the table fills, the stored user name carries a code
// that no edited name has, so a computer driver who was given the user's name is not mistaken for
// the user. The stored name is given back unchanged when the fill ends.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class MenuListadoClasificacion : public engine::Component {
 public:
  static constexpr int numero_filas = 20;
  static constexpr int numero_circuitos = 16;
  static constexpr int numero_columnas = numero_circuitos + 3;  // position, driver, 16 circuits, total
  static constexpr int columna_posicion = 0;
  static constexpr int columna_piloto = 1;
  static constexpr int columna_primer_circuito = 2;
  static constexpr int columna_total = numero_columnas - 1;
  inline static const char* const texto_cabecera_posicion = "Pos";
  inline static const char* const texto_cabecera_total = "Total";

  using TextosFila = std::array<std::string, numero_columnas>;

  // Takes the header and row labels from the children of `cabecera` and of each row when the
  // scene has not set them, and writes the header.
  void Awake() override;
  // Fills and sorts the table.
  void OnEnable() override;

  // The texts of every row as shown, top row first (for the screen's tests and tools).
  void LeerFilas(std::array<TextosFila, numero_filas>& out) const;

  engine::Object* cabecera = nullptr;  // (scene)
  std::array<engine::ui::Label*, numero_columnas> textos_cabecera{};
  std::array<engine::ui::Image*, numero_filas> array_filas{};  // (scene)
  std::array<std::array<engine::ui::Label*, numero_columnas>, numero_filas> matriz_textos_filas{};
  std::array<int, numero_filas> array_puntuaciones_totales{};
  engine::Color color_casilla_player = engine::Color::FromBytes(230, 170, 30);  // (scene)
  engine::Color color_casilla_ia = engine::Color::FromBytes(40, 44, 56);        // (scene)
  std::string codigo_comprobador = "665544";
  std::string nombre_piloto_player;
  int coche_seleccionado = 0;
  engine::ui::Label* guitext_titulo = nullptr;  // (scene)

 private:
  void RellenarTabla();
  // Scratch of one fill: the cell texts before they go to the labels.
  std::array<TextosFila, numero_filas> textos_filas_;
};
