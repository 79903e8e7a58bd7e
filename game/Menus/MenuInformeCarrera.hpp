#pragma once
// The race report of the results screen: how the last race went, lap by lap. After a championship
// race: the places of the twenty cars at the end of every lap (the user's line bold over the field's
// faint ones, the leader on top, the pit stops marked), the user's lap times coloured by the compound
// of each stint, and the race log, every event in words, which scrolls. After a training run: the
// table of the laps with the time, compound and setup of each, and the lap times. A race in which no
// lap was completed says so where the charts would be.
//
// Everything is filled when the panel opens, from the last race's report (InformeCarrera) and in the
// language then current, and stays as it is while the panel is open: the charts' geometry is worked
// out once, and a drawn frame only draws it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/Menus/DesplazamientoLista.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Principales/NombresPilotosCarrera.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Button;
class Image;
class Label;
class LineChart;
}  // namespace ui
}  // namespace engine

class InformeCarrera;

class MenuInformeCarrera : public engine::Component {
 public:
  static constexpr int numero_filas_registro = 13;
  static constexpr int numero_filas_vueltas = 7;
  // The lap table's columns: lap, time, compound, engine, transmission, suspension, aerodynamics.
  static constexpr int numero_columnas_vueltas = MenuListadoEntrenamiento::numero_columnas;
  static constexpr int numero_neumaticos = 6;
  static constexpr int lugares = 20;  // places 1-20 down the position chart
  static constexpr int marcas_vueltas = 8;  // lap ticks along a chart, at most
  static constexpr int marcas_tiempos = 6;  // lap-time ticks up the chart, at most

  // An entry of a chart's legend: its sample (drawn as the chart draws its line or mark) and caption.
  struct Leyenda {
    engine::Object* raiz = nullptr;
    engine::ui::LineChart* muestra = nullptr;
    engine::ui::Label* texto = nullptr;
  };
  // A chart with its captions.
  struct Grafico {
    engine::Object* raiz = nullptr;
    engine::ui::Label* titulo = nullptr;
    engine::ui::LineChart* grafico = nullptr;
    engine::ui::Label* eje_x = nullptr;
    engine::ui::Label* eje_y = nullptr;
  };
  // A list of fixed rows over a longer one, with its arrows and the rows it shows ("14-26 / 57").
  struct Lista {
    engine::Object* raiz = nullptr;
    engine::ui::Label* titulo = nullptr;
    engine::Object* filas = nullptr;  // the rows' area, where a drag scrolls them
    engine::ui::Button* boton_subir = nullptr;
    engine::ui::Button* boton_bajar = nullptr;
    engine::ui::Label* indicador = nullptr;
    float alto_fila = 40.0f;  // canvas units, a drag of this much moves a row
  };

  // Fills the panel from the last race's report and shows it.
  void Abrir();
  // The close button, and Esc.
  void BotonCerrarInformeCarrera();
  // The race log's and the lap table's arrows: a page back or on.
  void BotonSubirRegistro();
  void BotonBajarRegistro();
  void BotonSubirVueltas();
  void BotonBajarVueltas();
  bool Abierto() const;

  // A drag over a list scrolls it while the panel is open.
  void Update() override;

  // What the panel shows, for its tests: the race log's lines in order, the lap table's rows.
  const std::vector<std::string>& LineasRegistro() const { return lineas_registro_; }
  const std::vector<std::array<std::string, numero_columnas_vueltas>>& FilasVueltas() const { return filas_vueltas_; }
  const DesplazamientoLista& DesplazamientoRegistro() const { return desplazamiento_registro_; }

  // ---- Scene ----
  engine::Object* panel = nullptr;  // shown while the report is open
  engine::ui::Label* titulo = nullptr;
  engine::Object* vista_carrera = nullptr;
  engine::Object* vista_entrenamiento = nullptr;
  // The race: places and lap times on the left, the log on the right; what is said instead of the
  // two charts when no lap was completed.
  Grafico posiciones;
  std::array<Leyenda, 3> leyenda_posiciones{};  // the user, the field, a pit stop
  Grafico tiempos_carrera;
  std::array<Leyenda, numero_neumaticos> leyenda_tiempos_carrera{};
  engine::ui::Label* sin_vueltas_carrera = nullptr;
  Lista registro;
  std::array<engine::ui::Label*, numero_filas_registro> filas_registro{};
  // Training: the lap table over the lap times.
  Lista vueltas;
  std::array<engine::ui::Label*, numero_columnas_vueltas> cabeceras_vueltas{};
  std::array<std::array<engine::ui::Label*, numero_columnas_vueltas>, numero_filas_vueltas> celdas_vueltas{};
  std::array<engine::ui::Image*, numero_filas_vueltas> fondos_vueltas{};
  Grafico tiempos_entrenamiento;
  std::array<Leyenda, numero_neumaticos> leyenda_tiempos_entrenamiento{};
  engine::ui::Label* sin_vueltas_entrenamiento = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

  // ---- Look (scene) ----
  engine::Color color_usuario = engine::Color::White();
  engine::Color color_resto = engine::Color(1.0f, 1.0f, 1.0f, 0.4f);
  engine::Color color_parada = engine::Color::White();
  engine::Color color_parada_resto = engine::Color(1.0f, 1.0f, 1.0f, 0.6f);
  std::array<engine::Color, numero_neumaticos> colores_neumaticos{};
  engine::Color color_texto = engine::Color::White();
  engine::Color color_texto_resto = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);  // the field's lines of the log
  engine::Color color_fila_par = engine::Color::Black();
  engine::Color color_fila_impar = engine::Color::Black();
  engine::Color color_fila_resaltada = engine::Color::Black();  // the best lap's row
  float ancho_usuario = 4.0f;  // canvas units
  float ancho_resto = 1.5f;
  float ancho_tiempos = 3.0f;
  float lado_parada = 16.0f;
  float lado_parada_resto = 8.0f;
  float lado_punto_tiempos = 6.0f;

 private:
  void RellenarTextos(bool entrenamiento);
  void RellenarPosiciones(const InformeCarrera& informe);
  void RellenarTiempos(const InformeCarrera& informe, Grafico& grafico, std::array<Leyenda, numero_neumaticos>& leyenda);
  void RellenarRegistro(const InformeCarrera& informe);
  void RellenarVueltas(const InformeCarrera& informe);
  void MostrarRegistro();
  void MostrarVueltas();
  void MostrarDesplazamiento(Lista& lista, const DesplazamientoLista& desplazamiento);
  // A tap on a list starts a drag there that lasts while the pointer is held.
  void SeguirArrastre(Lista& lista, DesplazamientoLista& desplazamiento, bool& arrastrando, bool es_registro);

  NombresPilotosCarrera nombres_;
  std::vector<std::string> lineas_registro_;
  std::vector<bool> lineas_usuario_;  // the line is about the user's car
  std::vector<std::array<std::string, numero_columnas_vueltas>> filas_vueltas_;
  int mejor_vuelta_ = -1;  // the fastest lap's row
  DesplazamientoLista desplazamiento_registro_;
  DesplazamientoLista desplazamiento_vueltas_;
  bool arrastrando_registro_ = false;
  bool arrastrando_vueltas_ = false;
};
