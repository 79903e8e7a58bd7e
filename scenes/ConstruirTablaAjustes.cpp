/*
 * Builds the tabs and the per-area setup tables, and wires each widget into the menu that drives
 * it. The colours are set first, then the tabs are made, and then a loop over the areas creates a
 * table of headings, rows, marks, buttons and value labels. Small lookup tables turn an area's
 * index into the menu or binder member that receives its widgets, so one loop serves all the
 * areas. Headings and values start empty, and presses go back to the menu by index.
 */
#include "scenes/ConstruirTablaAjustes.hpp"

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/MenuAjustesCoche.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuAjustes.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
using Menu = MenuAjustesCoche;

constexpr float kAnchoMarca = 10.0f;
constexpr tema::EstiloTexto kTextoValor{tema::letra_cifra, tema::texto};

// The effect each column of an area's table shows, in the menu's column order (tyre wear last);
// its heading joins that effect's group of the binder.
using Efecto = std::vector<ui::Label*> TextoMenuAjustes::*;
// Row a belongs to area a, and a heading is appended to the group its cell names. The maximum
// speed group, for example, ends up with the headings of areas 0, 1 and 3, while tyre wear gets
// one from each area.
constexpr std::array<std::array<Efecto, Menu::numero_columnas>, Menu::numero_paneles> kEfectosPorArea = {{
    {&TextoMenuAjustes::array_textos_velocidad_maxima, &TextoMenuAjustes::array_textos_aceleracion,
     &TextoMenuAjustes::array_textos_desgaste_neumaticos},
    {&TextoMenuAjustes::array_textos_velocidad_maxima, &TextoMenuAjustes::array_textos_aceleracion,
     &TextoMenuAjustes::array_textos_desgaste_neumaticos},
    {&TextoMenuAjustes::array_textos_agarre, &TextoMenuAjustes::array_textos_frenada,
     &TextoMenuAjustes::array_textos_desgaste_neumaticos},
    {&TextoMenuAjustes::array_textos_velocidad_maxima, &TextoMenuAjustes::array_textos_agarre,
     &TextoMenuAjustes::array_textos_desgaste_neumaticos},
}};

// Only stores colours in the menu. The tab colours and the neutral one come from the caller's
// measures, so they can differ between screens; the others are taken straight from the theme.
void PintarMenu(Menu& menu, const MedidasTablaAjustes& m) {
  menu.color_aumenta_rendimiento = tema::exito;
  menu.color_rendimiento_neutro = m.color_neutro;
  menu.color_disminuye_rendimiento = tema::peligro;
  menu.color_texto_boton_activado = m.estilo_pestanas.texto_activo;
  menu.color_texto_boton_desactivado = m.estilo_pestanas.texto_inactivo;
  menu.color_boton_panel_activado = m.estilo_pestanas.cara_activa;
  menu.color_boton_panel_desactivado = m.estilo_pestanas.cara_inactiva;
  menu.color_boton_set_activado = tema::seleccion;
  menu.color_boton_set_desactivado = tema::boton_normal.cara;
}

}  // namespace

void ConstruirTablaAjustes(engine::Scene& escena, engine::Object& padre, MenuAjustesCoche& menu,
                           TextoMenuAjustes& textos, const MedidasTablaAjustes& m) {
  PintarMenu(menu, m);
  // The button callbacks keep this pointer after the function has returned, so the menu must live
  // as long as its buttons can be pressed.
  Menu* const menu_ajustes = &menu;

  // The binder writes the tabs' captions.
  const std::array<std::string, Menu::numero_paneles> sin_texto{};
  const std::vector<kit::Boton> pestanas = kit::CrearPestanas(
      escena, padre, "BotonAbrirPanel", m.pestanas, sin_texto,
      [menu_ajustes](int a) { menu_ajustes->BotonAbrirPanel(a); }, m.estilo_pestanas);
  // Each caption is handed over twice, to the binder that writes it and to the menu that colours
  // it. The index runs over the tabs returned, which must not outnumber the areas these arrays are
  // sized for.
  for (std::size_t a = 0; a < pestanas.size(); ++a) {
    menu.array_botones_abrir_paneles[a] = pestanas[a].cara;
    menu.array_textos_botones_abrir_paneles[a] = pestanas[a].texto;
    textos.array_textos_botones_paneles[a] = pestanas[a].texto;
  }

  // This and the next three tables are indexed by area, so they must keep one order: engine,
  // transmission, suspension, aerodynamics. Swapping entries in just one would show an area's data
  // on another area's widgets.
  const std::array<Menu::Imagenes*, Menu::numero_paneles> marcas = {
      &menu.array_set_activo_motor, &menu.array_set_activo_transmision, &menu.array_set_activo_suspension,
      &menu.array_set_activo_aerodinamica};
  const std::array<Menu::EtiquetasAjustes*, Menu::numero_paneles> textos_sets = {
      &menu.array_textos_set_activo_motor, &menu.array_textos_set_activo_transmision,
      &menu.array_textos_set_activo_suspension, &menu.array_textos_set_activo_aerodinamica};
  const std::array<Menu::Imagenes*, Menu::numero_paneles> botones = {
      &menu.array_botones_seleccionados_motor, &menu.array_botones_seleccionados_transmision,
      &menu.array_botones_seleccionados_suspension, &menu.array_botones_seleccionados_aerodinamica};
  // Indexed by area, then by setting; the array it points to is indexed by effect column.
  const std::array<std::array<Menu::Etiquetas*, Menu::numero_ajustes>, Menu::numero_paneles> valores = {{
      {&menu.array_guitext_modificador_motor_set_1, &menu.array_guitext_modificador_motor_set_2,
       &menu.array_guitext_modificador_motor_set_3},
      {&menu.array_guitext_modificador_transmision_set_1, &menu.array_guitext_modificador_transmision_set_2,
       &menu.array_guitext_modificador_transmision_set_3},
      {&menu.array_guitext_modificador_suspension_set_1, &menu.array_guitext_modificador_suspension_set_2,
       &menu.array_guitext_modificador_suspension_set_3},
      {&menu.array_guitext_modificador_aerodinamica_set_1, &menu.array_guitext_modificador_aerodinamica_set_2,
       &menu.array_guitext_modificador_aerodinamica_set_3},
  }};

  const float ancho_tabla = m.tabla.tamano.x;
  // A table 1200 wide with a settings column of 300 leaves 300 for each of three effects, which
  // start at x 300, 600 and 900.
  const float ancho_columna = (ancho_tabla - m.ancho_columna_ajustes) / Menu::numero_columnas;
  auto x_columna = [&](int c) { return m.ancho_columna_ajustes + static_cast<float>(c) * ancho_columna; };
  // Centres the button in its row: a row of 128 and a button of 84 give 22 above and below.
  const float y_boton = (m.alto_fila - m.boton.y) * 0.5f;
  const float x_boton = m.x_marca + kAnchoMarca + m.hueco_marca;
  for (int a = 0; a < Menu::numero_paneles; ++a) {
    const auto k = static_cast<std::size_t>(a);
    // All the area tables occupy the same place, so just one may be active at a time.
    engine::Object& area = kit::Nodo(escena, "PanelAjustes_" + std::to_string(a), padre, m.tabla);
    menu.array_paneles_ajustes[k] = &area;
    for (int c = 0; c < Menu::numero_columnas; ++c) {
      ui::Label& cabecera = kit::Etiqueta(escena, "Cabecera_" + std::to_string(c), area,
                                          {{x_columna(c), 0.0f}, {ancho_columna, m.alto_cabecera}}, "",
                                          m.texto_cabecera, ui::HorizontalAlignment::Center);
      (textos.*kEfectosPorArea[k][static_cast<std::size_t>(c)]).push_back(&cabecera);
    }
    for (int s = 0; s < Menu::numero_ajustes; ++s) {
      const auto j = static_cast<std::size_t>(s);
      ui::Image& fondo_fila =
          kit::Panel(escena, "Fila_" + std::to_string(s), area,
                     {{0.0f, m.inicio_filas + static_cast<float>(s) * m.paso_fila}, {ancho_tabla, m.alto_fila}},
                     tema::superficie_elevada);
      fondo_fila.raycast_target = false;
      engine::Object& fila = fondo_fila.object();

      // Shares the button's top and height so that the two line up, and starts in the inactive
      // colour.
      ui::Image& marca = kit::Panel(escena, "MarcaAjuste", fila, {{m.x_marca, y_boton}, {kAnchoMarca, m.boton.y}},
                                    m.estilo_pestanas.cara_inactiva);
      marca.raycast_target = false;
      (*marcas[k])[j] = &marca;

      // The callback passes the setting but not the area, so the menu has to know from its own
      // state which area is open.
      const kit::Boton boton =
          kit::CrearBoton(escena, fila, {"BotonSeleccionAjuste", s}, {{x_boton, y_boton}, m.boton},
                          "SET " + std::to_string(s + 1), [menu_ajustes, s] { menu_ajustes->BotonSeleccionAjuste(s); });
      (*botones[k])[j] = boton.cara;
      (*textos_sets[k])[j] = boton.texto;

      // The cells are children of the row but reuse the headings' x, which works because the row
      // starts at the table's left edge and is as wide.
      for (int c = 0; c < Menu::numero_columnas; ++c) {
        (*valores[k][j])[static_cast<std::size_t>(c)] = &kit::Etiqueta(
            escena, "Valor_" + std::to_string(c), fila, {{x_columna(c), 0.0f}, {ancho_columna, m.alto_fila}}, "",
            kTextoValor, ui::HorizontalAlignment::Center);
      }
    }
    // The engine's table is the one shown when the menu first opens.
    if (a != Menu::panel_motor) area.SetActive(false);
  }
}

}  // namespace scenes
