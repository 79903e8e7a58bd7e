#pragma once
// The car-setup menu: for each of four areas (engine, transmission, suspension, aerodynamics) one of
// three settings, "SET 1" to "SET 3", each trading top speed, acceleration, grip, braking and tyre
// wear against each other. A table shows each setting's trades as signed percentages, green where
// the car gains and red where it loses, and the saved setting of each area is marked.
//
// It serves two scenes. In the car-development scene a choice is only saved for the class, for the
// next race. In the race (`escena_carrera`) it is saved too and changes the user's car at once: its
// setup modifiers and the base speed of the whole field are recomputed, and once the start has
// been given in a championship race every computer car's next speed recomputation is put off.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class AjustesCoche;
class ControlCoche;
class GestionadorSalida;

class MenuAjustesCoche : public engine::Component {
 public:
  static constexpr int numero_paneles = 4;   // areas: 0 engine, 1 transmission, 2 suspension, 3 aerodynamics
  static constexpr int numero_ajustes = 3;   // settings of an area
  static constexpr int numero_columnas = 3;  // effects shown per area, tyre wear last
  static constexpr int numero_coches = 20;
  static constexpr int panel_motor = 0;
  static constexpr int panel_transmision = 1;
  static constexpr int panel_suspension = 2;
  static constexpr int panel_aerodinamica = 3;
  // The tyre-wear column shows its modifier five times over.
  static constexpr float factor_desgaste_mostrado = 5.0f;
  static constexpr int decimales_modificador = 1;

  using Etiquetas = std::array<engine::ui::Label*, numero_columnas>;
  using Imagenes = std::array<engine::ui::Image*, numero_ajustes>;
  using EtiquetasAjustes = std::array<engine::ui::Label*, numero_ajustes>;

  // Finds the button sound and fills the table.
  void Awake() override;
  // Outside the race: the class's car picture.
  void OnEnable() override;
  // Shows the class's car picture and marks its saved settings; in the race takes the user's setup
  // and car, the field and the start procedure; opens on the engine tab.
  void Start() override;

  // A tab: shows area `indice_panel`'s panel.
  void BotonAbrirPanel(int indice_panel);
  // A setting button: chooses setting `indice_ajuste` (0-2) for the open area.
  void BotonSeleccionAjuste(int indice_ajuste);
  // Marks the saved setting of each area of class `indice_coche`.
  void ActualizarAjustesCocheMenu(int indice_coche);
  // Marks setting `indice_boton_activado` as the active one of area `indice_panel`.
  void EstablecerAparienciaBotonActivado(int indice_panel, int indice_boton_activado);
  // Writes every cell of the table.
  void EstablecerGuitextPorcentajesAjustes();

  // The value of column `columna` (0-2) of area `panel` at setting `ajuste`, as the table shows it
  // (the tyre-wear column already multiplied).
  static float ValorModificador(int panel, int ajuste, int columna);
  // A cell's text: one decimal and "%", with "+" in front unless the value is below 0.
  static std::string TextoModificador(float valor);

  int coche_seleccionado = 0;
  engine::ui::Image* icono_coche = nullptr;
  std::array<engine::Object*, numero_paneles> array_paneles_ajustes{};
  std::array<engine::ui::Image*, numero_paneles> array_botones_abrir_paneles{};
  std::array<engine::ui::Label*, numero_paneles> array_textos_botones_abrir_paneles{};

  // The table: for each area and setting, its three columns.
  Etiquetas array_guitext_modificador_motor_set_1{};
  Etiquetas array_guitext_modificador_motor_set_2{};
  Etiquetas array_guitext_modificador_motor_set_3{};
  Etiquetas array_guitext_modificador_transmision_set_1{};
  Etiquetas array_guitext_modificador_transmision_set_2{};
  Etiquetas array_guitext_modificador_transmision_set_3{};
  Etiquetas array_guitext_modificador_suspension_set_1{};
  Etiquetas array_guitext_modificador_suspension_set_2{};
  Etiquetas array_guitext_modificador_suspension_set_3{};
  Etiquetas array_guitext_modificador_aerodinamica_set_1{};
  Etiquetas array_guitext_modificador_aerodinamica_set_2{};
  Etiquetas array_guitext_modificador_aerodinamica_set_3{};

  // Per area: the marks of the active setting, their captions and the setting buttons' faces.
  Imagenes array_set_activo_motor{};
  Imagenes array_set_activo_transmision{};
  Imagenes array_set_activo_suspension{};
  Imagenes array_set_activo_aerodinamica{};
  EtiquetasAjustes array_textos_set_activo_motor{};
  EtiquetasAjustes array_textos_set_activo_transmision{};
  EtiquetasAjustes array_textos_set_activo_suspension{};
  EtiquetasAjustes array_textos_set_activo_aerodinamica{};
  Imagenes array_botones_seleccionados_motor{};
  Imagenes array_botones_seleccionados_transmision{};
  Imagenes array_botones_seleccionados_suspension{};
  Imagenes array_botones_seleccionados_aerodinamica{};

  engine::Color color_aumenta_rendimiento = engine::Color::White();
  engine::Color color_rendimiento_neutro = engine::Color::White();
  engine::Color color_disminuye_rendimiento = engine::Color::White();
  engine::Color color_texto_boton_activado = engine::Color::White();
  engine::Color color_texto_boton_desactivado = engine::Color::White();
  engine::Color color_boton_panel_activado = engine::Color::White();
  engine::Color color_boton_panel_desactivado = engine::Color::White();
  engine::Color color_boton_set_activado = engine::Color::White();
  engine::Color color_boton_set_desactivado = engine::Color::White();

  int indice_panel_actual = 0;
  bool escena_carrera = false;

  // Race scene only (found before the first frame when not linked).
  AjustesCoche* script_ajustes_coche = nullptr;
  ControlCoche* script_coche_player = nullptr;
  std::array<ControlCoche*, numero_coches> array_scripts_coches{};
  GestionadorSalida* script_gestionador_salida = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void VincularCarrera();
  // The colour of a cell: gains, none or losses; in the tyre-wear column less wear is the gain.
  engine::Color ColorModificador(float valor, bool columna_desgaste) const;
  void GuardarAjuste(int panel, int ajuste);
  void AplicarAjusteCarrera(int panel, int ajuste);
  void MostrarPestanas(int indice_activa);
  // Shows area `indice_panel`'s panel alone, its tab marked.
  void MostrarPanel(int indice_panel);

  // The named arrays above by area (and setting), so the menu walks them without copying.
  std::array<std::array<Etiquetas*, numero_ajustes>, numero_paneles> tabla_guitext_ = {{
      {&array_guitext_modificador_motor_set_1, &array_guitext_modificador_motor_set_2,
       &array_guitext_modificador_motor_set_3},
      {&array_guitext_modificador_transmision_set_1, &array_guitext_modificador_transmision_set_2,
       &array_guitext_modificador_transmision_set_3},
      {&array_guitext_modificador_suspension_set_1, &array_guitext_modificador_suspension_set_2,
       &array_guitext_modificador_suspension_set_3},
      {&array_guitext_modificador_aerodinamica_set_1, &array_guitext_modificador_aerodinamica_set_2,
       &array_guitext_modificador_aerodinamica_set_3},
  }};
  std::array<Imagenes*, numero_paneles> tabla_set_activo_ = {&array_set_activo_motor, &array_set_activo_transmision,
                                                             &array_set_activo_suspension,
                                                             &array_set_activo_aerodinamica};
  std::array<EtiquetasAjustes*, numero_paneles> tabla_textos_set_activo_ = {
      &array_textos_set_activo_motor, &array_textos_set_activo_transmision, &array_textos_set_activo_suspension,
      &array_textos_set_activo_aerodinamica};
  std::array<Imagenes*, numero_paneles> tabla_botones_seleccionados_ = {
      &array_botones_seleccionados_motor, &array_botones_seleccionados_transmision,
      &array_botones_seleccionados_suspension, &array_botones_seleccionados_aerodinamica};
};
