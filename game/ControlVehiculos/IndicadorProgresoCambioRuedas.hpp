#pragma once
// The pit-stop progress gauge of the user's car, on the scene object
// "IndicadorProgresoCambioNeumaticos". It waits hidden until the user's car stands in its box;
// then it fills in the stop's drawn time, picture by picture, with the elapsed seconds under it,
// and hides itself about 1 % after the stop is done.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/resources/Sprite.hpp"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

class ControlCoche;
class GUICarrera;

class IndicadorProgresoCambioRuedas : public engine::Component {
 public:
  static constexpr float progreso_completo = 100.0f;                // percent of the stop
  static constexpr float progreso_maximo = 101.0f;                  // percent: past it the gauge hides
  static constexpr float tiempo_parada_sin_player = 0.1f;           // s, when the race has no user's car
  static constexpr int decimas_por_segundo = 10;                    // the elapsed time shows tenths
  static constexpr int decimas_maximas = 30 * decimas_por_segundo;  // the longest time the label shows
  inline static const char* const sufijo_segundos = "\nsec";

  // Writes the label's texts once, so a stop builds no text.
  void Awake() override;
  // One frame of the stop: the gauge fills, the time runs, and past 101 % the gauge hides.
  void Update() override;

  // Resets the gauge to the start of the user's stop and sets it running.
  void Iniciar();
  void DesactivarHUDProgreso();

  // The text shown for a time: rounded to tenths (halves to even), in its shortest form, with the
  // seconds mark: 0 -> "0\nsec", 2.25 -> "2.2\nsec", 3.97 -> "4\nsec".
  static std::string TextoTiempo(int decimas);
  static int Decimas(float segundos);

  engine::ui::Image* guitexture_progreso = nullptr;  // the gauge picture (scene)
  engine::ui::Label* texto_tiempo = nullptr;         // the elapsed time (scene)
  float progreso = 0.0f;                             // percent, 0..101
  float tiempo_progreso = 0.0f;                      // s since the stop began
  float tiempo_parada = 0.0f;                        // s, the stop being shown
  float velocidad_progreso = 0.0f;                   // percent per second
  bool progreso_finalizado = true;
  ControlCoche* script_coche_player = nullptr;  // the user's car (race index 0 of the field)
  GUICarrera* script_gui_carrera = nullptr;     // the race HUD, whose tyre-wear pictures the gauge shows

 private:
  void MostrarProgreso(int numero);

  std::shared_ptr<engine::Sprite> sin_dibujo_;

  std::array<std::string, decimas_maximas + 1> textos_tiempo_;
};
