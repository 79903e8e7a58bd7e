#pragma once
// The weather forecast of the race-preparation screen. When the screen opens it draws the weather
// of the next race (one race in three is rainy; a rainy one either rains from the start or after a
// delay), writes it to the general store for the race scene, and shows it beside the tyre and
// driving-style choice: the current and the coming weather as pictures, the minutes until the
// change (announced five times longer than real) and the track temperature.
//
// The race HUD shows the same forecast; CalcularPrevisionTiempo and TextoMinutosPrevision give
// both screens the same pictures and text.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
struct Sprite;
class Random;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class ClimaCarreraPrevia : public engine::Component {
 public:
  // ---- The draw: whole numbers, upper bound excluded ----
  static constexpr int sorteo_clima_maximo = 3;  // 0..2; 2 is a rainy race
  static constexpr int sorteo_clima_lluvioso = 2;
  static constexpr int sorteo_lluvia_inicio_maximo = 2;  // 0 rain to come, 1 rain from the start
  static constexpr int tiempo_inicio_lluvia_minimo = 60, tiempo_inicio_lluvia_maximo = 240;             // s
  static constexpr int duracion_lluvia_minima = 120, duracion_lluvia_maxima = 480;                      // s
  static constexpr int temperatura_lluvia_minima = 20, temperatura_lluvia_maxima = 30;                  // °C
  static constexpr int duracion_no_lluvia_lluvia_minima = 180, duracion_no_lluvia_lluvia_maxima = 240;  // s
  static constexpr int temperatura_seco_minima = 25, temperatura_seco_maxima = 40;                      // °C
  static constexpr int duracion_no_lluvia_seco_minima = 200, duracion_no_lluvia_seco_maxima = 300;      // s
  static constexpr float porcentaje_pista_mojada_lluvia_inicio = 50.0f;  // % of a track wet from the start
  static constexpr float factor_tiempo_anunciado = 5.0f;                 // announced minutes per real minute

  // ---- The weather pictures ----
  static constexpr int indice_imagen_despejado = 0;
  static constexpr int indice_imagen_nublado = 1;
  static constexpr int indice_imagen_lluvia = 2;
  static constexpr int numero_imagenes_tiempo = 3;

  // What a forecast shows: the current and the coming weather's pictures and the announced minutes
  // until the change.
  struct PrevisionTiempo {
    int indice_tiempo_actual = indice_imagen_despejado;
    int indice_tiempo_previsto = indice_imagen_despejado;
    int minutos = 0;
  };
  // The forecast of a weather state; none for a Clima value that is neither dry nor rainy.
  static std::optional<PrevisionTiempo> CalcularPrevisionTiempo(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                                                float tiempo_inicio, float duracion,
                                                                float duracion_no_lluvia);
  // The forecast label: "En 10 min" / "In 10 min".
  static std::string TextoMinutosPrevision(int minutos);
  // The temperature label: "Temperatura pista 27º C".
  static std::string TextoTemperaturaPista(float temperatura);

  // Draws the weather of the next race into the general store (values a draw leaves out keep what
  // they had, except the initial wetness, which is 0 unless it rains from the start).
  static void SortearClimaCarrera(engine::Random& random);

  void Awake() override;

  void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_terminada, float tiempo_inicio,
                                           float duracion, float duracion_no_lluvia);
  void ActualizarHUDTemperaturaPista(float temperatura);

  bool lluvia_finalizada = false;  // the rain of a race still to come has never ended

  // ---- Widgets and pictures (scene) ----
  engine::ui::Label* guitext_temperatura_pista = nullptr;
  engine::ui::Label* guitext_tiempo_actual = nullptr;
  engine::ui::Label* guitext_tiempo_previsto = nullptr;
  engine::ui::Image* icono_tiempo_actual = nullptr;
  engine::ui::Image* icono_tiempo_previsto = nullptr;
  // 0 clear, 1 overcast, 2 rain.
  std::array<std::shared_ptr<engine::Sprite>, numero_imagenes_tiempo> array_texturas_tiempo_meteorologico{};
};
