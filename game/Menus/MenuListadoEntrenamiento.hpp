#pragma once
// The lap table of the last training run: each lap with its time, the tyre compound and the four
// setup choices it was driven with, fastest first; laps that were not driven follow with "--" in
// their cells. Filled every time the panel is shown, the first time before its first frame, so the
// pause menu of a training run lists the laps driven up to that moment.

#include <array>
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class MenuListadoEntrenamiento : public engine::Component {
 public:
  static constexpr int numero_filas = 20;
  static constexpr int numero_columnas = 7;  // lap, time, compound, engine, transmission, suspension, aerodynamics
  static constexpr int columna_vuelta = 0;
  static constexpr int columna_tiempo = 1;
  static constexpr int columna_neumatico = 2;
  static constexpr int columna_primer_ajuste = 3;
  static constexpr int numero_ajustes = 4;
  static constexpr float clave_vuelta_no_realizada = 100000.0f;  // sorts after every driven lap
  inline static const char* const texto_vacio = "--";
  inline static const char* const prefijo_ajuste = "SET ";

  using TextosFila = std::array<std::string, numero_columnas>;

  // The current captions of the columns, in column order (read when a screen fills its headings).
  static std::array<const std::string*, numero_columnas> Cabeceras();

  // Takes the row labels from each row's children when the scene has not set them.
  void Awake() override;
  void OnEnable() override;

  void LeerFilas(std::array<TextosFila, numero_filas>& out) const;

  std::array<engine::ui::Image*, numero_filas> array_filas{};  // (scene)
  std::array<std::array<engine::ui::Label*, numero_columnas>, numero_filas> matriz_textos_filas{};
  std::array<float, numero_filas> array_tiempos{};  // the sort key of each row

 private:
  std::array<TextosFila, numero_filas> textos_filas_;
};
