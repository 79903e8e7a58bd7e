/*
 * Builds the dialog's whole object tree once and hands pointers to its widgets to a single
 * MenuInformeCarrera component, which the buttons then call back. CrearPanelInformeCarrera makes
 * the canvas, the dialog and that component, copies the theme's colours and sizes into it, and
 * then has the race view and the training view built over the same content area. The component has
 * to exist before the views, because their builders write into its fields and their buttons keep a
 * reference to it. Both views share the helpers for a captioned chart, a lap time chart with its
 * legend and a list's caption row.
 */
#include "scenes/PanelInformeCarrera.hpp"

#include <array>
#include <string>

#include "engine/ui/BackHandler.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/MenuInformeCarrera.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
using kit::Lugar;
using kit::Vec2;

// Over the whole screen, its top bar included, and under the advertisements.
constexpr int kOrdenLienzo = 10;

// ---- Layout (reference canvas units, inside the dialog's card) ----
const Vec2 kTarjeta{1248.0f, 696.0f};
constexpr float kAltoTitulo = 30.0f;  // a chart's or a list's caption row
constexpr float kAltoLeyenda = 24.0f;
// The race: the two charts on the left, the log on the right.
constexpr float kAnchoIzquierda = 680.0f;
// Starts 24 units right of the charts, which end at 680; with the log's 520 it ends at 1224 of the
// card's 1248.
constexpr float kXRegistro = 704.0f;
constexpr float kAnchoRegistro = 520.0f;
constexpr float kAltoPosiciones = 300.0f;
// The positions chart ends at 300, so 40 units stay free between the charts. The lower one runs to
// 624 and is 284 high, caption included.
constexpr float kYTiempos = 340.0f;
constexpr float kAnchoLeyendaTiempos = 176.0f;  // the compounds' column right of the lap times
// The widths sum to 370, so in a 680-wide caption row the legend starts at x = 310 and the
// caption's text has to end before that.
const std::array<float, 3> kAnchosLeyendaPosiciones = {86.0f, 104.0f, 180.0f};  // you, the field, a pit stop
constexpr float kAltoFilaRegistro = 40.0f;  // two lines of the smallest type
const Vec2 kFlecha{96.0f, tema::alto_boton_pequeno};
// Training: the lap table across the top, the lap times under it.
constexpr float kAltoTituloTabla = tema::alto_boton_pequeno;
constexpr float kAltoCabecera = 24.0f;
constexpr float kAltoFilaVueltas = 34.0f;
// The title row, a small gap, the header and the table's rows of 34 all have to fit above this y,
// or the last rows run into the chart.
constexpr float kYTiemposEntrenamiento = 330.0f;
// The widths sum to 1220, and the table is kTarjeta.x - tema::margen wide, so widening one column
// means narrowing another. If numero_columnas_vueltas grows without a new entry here, the code
// still compiles and the extra column gets a width of 0.
constexpr std::array<float, MenuInformeCarrera::numero_columnas_vueltas> kColumnasVueltas = {
    100.0f, 180.0f, 260.0f, 170.0f, 170.0f, 170.0f, 170.0f};

constexpr int kEtiquetasX = 10;  // more than a chart's lap ticks
constexpr int kEtiquetasY = 7;

const tema::EstiloTexto kTextoTitulo{tema::letra_cuerpo, tema::texto};

// A chart with its caption row above it, at `lugar` (caption included).
MenuInformeCarrera::Grafico CrearGraficoConTitulo(engine::Scene& escena, std::string nombre, engine::Object& padre,
                                                  const Lugar& lugar) {
  engine::Object& zona = kit::Nodo(escena, std::move(nombre), padre, lugar);
  MenuInformeCarrera::Grafico g;
  g.raiz = &zona;
  g.titulo = &kit::Etiqueta(escena, "Titulo", zona, {{0.0f, 0.0f}, {lugar.tamano.x, kAltoTitulo}}, "", kTextoTitulo);
  // The plot gets the height that the caption row leaves: 270 of the positions chart's 300.
  kit::Grafico grafico = kit::CrearGrafico(escena, "Grafico", zona,
                                           {{0.0f, kAltoTitulo}, {lugar.tamano.x, lugar.tamano.y - kAltoTitulo}},
                                           kEtiquetasX, kEtiquetasY);
  g.grafico = grafico.grafico;
  g.eje_x = grafico.titulo_x;
  g.eje_y = grafico.titulo_y;
  return g;
}

// The lap times, coloured by compound, with the compounds' legend in a column on their right.
MenuInformeCarrera::Grafico CrearTiempos(engine::Scene& escena, engine::Object& padre, const Lugar& lugar,
                                         std::array<MenuInformeCarrera::Leyenda, MenuInformeCarrera::numero_neumaticos>& leyenda) {
  // A narrowed copy, so that the chart's own node ends where the legend's column begins: in the
  // race view 680 - 176 = 504.
  Lugar grafico = lugar;
  grafico.tamano.x -= kAnchoLeyendaTiempos;
  MenuInformeCarrera::Grafico g = CrearGraficoConTitulo(escena, "Tiempos", padre, grafico);
  for (std::size_t k = 0; k < leyenda.size(); ++k) {
    // Starts two caption heights down, at 60, which is 30 below the plot's top edge; each next
    // entry is 24 plus the small gap lower.
    const float y = kAltoTitulo * 2.0f + static_cast<float>(k) * (kAltoLeyenda + tema::separacion_pequena);
    // The entries are children of the chart's node but lie past its right edge, so their x counts
    // from that node's left side.
    kit::EntradaLeyenda e = kit::CrearEntradaLeyenda(
        escena, "LeyendaNeumatico_" + std::to_string(k), *g.raiz,
        {{grafico.tamano.x + tema::separacion, y}, {kAnchoLeyendaTiempos - tema::separacion, kAltoLeyenda}});
    leyenda[k] = {e.raiz, e.muestra, e.texto};
  }
  return g;
}

// A list's caption row: the caption on the left, "14-26 / 57" and the two arrows on the right.
void CrearCabeceraLista(engine::Scene& escena, engine::Object& zona, float ancho, float alto, const char* subir,
                        const char* bajar, MenuInformeCarrera::Lista& lista, MenuInformeCarrera& menu,
                        void (MenuInformeCarrera::*al_subir)(), void (MenuInformeCarrera::*al_bajar)()) {
  // Fills every field of the list that belongs to the caption row. The caller still has to set
  // filas and alto_fila once it has made the rows.
  lista.raiz = &zona;
  lista.titulo = &kit::Etiqueta(escena, "Titulo", zona, {{0.0f, 0.0f}, {ancho * 0.5f, alto}}, "", kTextoTitulo);
  // The {1, 0} pairs tie the button to the row's top right corner, so this one sits at offset 0
  // and those left of it take negative offsets. The callback holds the menu by reference and the
  // member pointer by value: the menu must live as long as the button.
  kit::Boton b = kit::CrearBoton(escena, zona, {bajar}, {{0.0f, 0.0f}, {kFlecha.x, alto}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                                 "▼", [&menu, al_bajar] { (menu.*al_bajar)(); });
  lista.boton_bajar = b.boton;
  // The variable b is reused, so the down button's pointer has to be stored before this line.
  b = kit::CrearBoton(escena, zona, {subir},
                      {{-kFlecha.x - tema::separacion_pequena, 0.0f}, {kFlecha.x, alto}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "▲",
                      [&menu, al_subir] { (menu.*al_subir)(); });
  lista.boton_subir = b.boton;
  // Shifted by two arrows and their gaps, with the text aligned right, so it stays next to the up
  // arrow whatever its length.
  lista.indicador = &kit::Etiqueta(escena, "Indicador", zona,
                                   {{-2.0f * (kFlecha.x + tema::separacion_pequena), 0.0f}, {160.0f, alto}, {1.0f, 0.0f},
                                    {1.0f, 0.0f}},
                                   "", tema::texto_detalle, ui::HorizontalAlignment::Right);
}

void CrearVistaCarrera(engine::Scene& escena, engine::Object& contenido, MenuInformeCarrera& menu) {
  engine::Object& vista = kit::Nodo(escena, "VistaCarrera", contenido, Lugar::Lleno());
  menu.vista_carrera = &vista;

  menu.posiciones = CrearGraficoConTitulo(escena, "Posiciones", vista, {{0.0f, 0.0f}, {kAnchoIzquierda, kAltoPosiciones}});
  float x = kAnchoIzquierda;
  // Placed from right to left, since the legend is flush with the chart's right edge: entry 2
  // lands at 680 - 180 = 500, entry 1 at 396 and entry 0 at 310. Testing before the decrement lets
  // the unsigned index finish at 0 without the body seeing a wrapped value.
  for (std::size_t k = menu.leyenda_posiciones.size(); k-- > 0;) {
    x -= kAnchosLeyendaPosiciones[k];
    kit::EntradaLeyenda e = kit::CrearEntradaLeyenda(escena, "Leyenda_" + std::to_string(k), *menu.posiciones.raiz,
                                                     {{x, (kAltoTitulo - kAltoLeyenda) * 0.5f}, {kAnchosLeyendaPosiciones[k], kAltoLeyenda}});
    menu.leyenda_posiciones[k] = {e.raiz, e.muestra, e.texto};
  }
  menu.tiempos_carrera = CrearTiempos(escena, vista, {{0.0f, kYTiempos}, {kAnchoIzquierda, 624.0f - kYTiempos}},
                                      menu.leyenda_tiempos_carrera);
  // This box spans y 240 to 360, across the end of the upper chart and the start of the lower one.
  ui::Label& vacio = kit::Parrafo(escena, "SinVueltas", vista, {{0.0f, 240.0f}, {kAnchoIzquierda, 120.0f}}, "",
                                  tema::texto_subtitulo);
  vacio.horizontal_alignment = ui::HorizontalAlignment::Center;
  menu.sin_vueltas_carrera = &vacio;

  // The race log: rows of two lines of the smallest type, the player's own events brighter.
  engine::Object& zona = kit::Nodo(escena, "RegistroCarrera", vista, {{kXRegistro, 0.0f}, {kAnchoRegistro, 624.0f}});
  CrearCabeceraLista(escena, zona, kAnchoRegistro, tema::alto_boton_pequeno, "BotonSubirRegistro", "BotonBajarRegistro",
                     menu.registro, menu, &MenuInformeCarrera::BotonSubirRegistro, &MenuInformeCarrera::BotonBajarRegistro);
  const std::array<kit::Columna, 1> columna = {kit::Columna{kAnchoRegistro, ui::HorizontalAlignment::Left}};
  // A copy, so that the smaller text applies to the log alone and the theme's list style stays as
  // it is for other lists.
  tema::EstiloLista estilo = tema::lista;
  estilo.celda = {tema::letra_detalle, tema::texto};
  kit::Lista filas = kit::CrearLista(
      escena, "Filas", zona,
      {{0.0f, tema::alto_boton_pequeno + tema::separacion_pequena},
       {kAnchoRegistro, kAltoFilaRegistro * MenuInformeCarrera::numero_filas_registro}},
      MenuInformeCarrera::numero_filas_registro, columna, kAltoFilaRegistro, estilo);
  // The list was made with numero_filas_registro rows, so filas_registro must have that same
  // length. There is one column, hence cell 0.
  for (std::size_t f = 0; f < menu.filas_registro.size(); ++f) {
    ui::Label* celda = filas.celdas[f][0];
    // Without wrapping, a long entry could not use the second line that the 40-unit row leaves for
    // it.
    celda->word_wrap = true;
    menu.filas_registro[f] = celda;
  }
  menu.registro.filas = filas.raiz;
  menu.registro.alto_fila = kAltoFilaRegistro;
}

void CrearVistaEntrenamiento(engine::Scene& escena, engine::Object& contenido, MenuInformeCarrera& menu) {
  engine::Object& vista = kit::Nodo(escena, "VistaEntrenamiento", contenido, Lugar::Lleno());
  menu.vista_entrenamiento = &vista;
  const float ancho = kTarjeta.x - tema::margen;

  engine::Object& tabla = kit::Nodo(escena, "TablaVueltas", vista, {{0.0f, 0.0f}, {ancho, kYTiemposEntrenamiento}});
  CrearCabeceraLista(escena, tabla, ancho, kAltoTituloTabla, "BotonSubirVueltas", "BotonBajarVueltas", menu.vueltas, menu,
                     &MenuInformeCarrera::BotonSubirVueltas, &MenuInformeCarrera::BotonBajarVueltas);
  std::array<kit::Columna, MenuInformeCarrera::numero_columnas_vueltas> columnas{};
  // The headers are laid out by hand, apart from the list's cells, so this start and the full
  // column step below have to agree with where the list puts its columns.
  float x = tema::separacion;
  const float y_cabecera = kAltoTituloTabla + tema::separacion_pequena;
  for (std::size_t c = 0; c < columnas.size(); ++c) {
    // Fills the column definitions in the same pass as the headers; the list below reads them, so
    // it must be created after this loop.
    columnas[c] = {kColumnasVueltas[c], ui::HorizontalAlignment::Center};
    menu.cabeceras_vueltas[c] =
        &kit::Etiqueta(escena, "Cabecera_" + std::to_string(c), tabla, {{x, y_cabecera}, {kColumnasVueltas[c] - tema::separacion, kAltoCabecera}},
                       "", tema::texto_detalle, ui::HorizontalAlignment::Center);
    x += kColumnasVueltas[c];
  }
  kit::Lista filas = kit::CrearLista(
      escena, "Filas", tabla,
      {{0.0f, y_cabecera + kAltoCabecera}, {ancho, kAltoFilaVueltas * MenuInformeCarrera::numero_filas_vueltas}},
      MenuInformeCarrera::numero_filas_vueltas, columnas, kAltoFilaVueltas);
  // The row backgrounds are kept as well as the cells, which the race log does not do.
  for (std::size_t f = 0; f < menu.celdas_vueltas.size(); ++f) {
    menu.fondos_vueltas[f] = filas.fondos[f];
    for (std::size_t c = 0; c < columnas.size(); ++c) menu.celdas_vueltas[f][c] = filas.celdas[f][c];
  }
  menu.vueltas.filas = filas.raiz;
  menu.vueltas.alto_fila = kAltoFilaVueltas;

  menu.tiempos_entrenamiento = CrearTiempos(escena, vista, {{0.0f, kYTiemposEntrenamiento}, {ancho, 624.0f - kYTiemposEntrenamiento}},
                                            menu.leyenda_tiempos_entrenamiento);
  ui::Label& vacio = kit::Parrafo(escena, "SinVueltas", vista, Lugar::Centro({ancho, 120.0f}), "", tema::texto_subtitulo);
  vacio.horizontal_alignment = ui::HorizontalAlignment::Center;
  menu.sin_vueltas_entrenamiento = &vacio;
}

}  // namespace

MenuInformeCarrera& CrearPanelInformeCarrera(engine::Scene& escena, engine::AudioSource* sonido_boton) {
  engine::Object& lienzo = kit::Lienzo(escena, "CanvasInformeCarrera", kOrdenLienzo);
  // The title is only a blank at this point; its label goes to the menu below.
  kit::Dialogo d = kit::CrearDialogo(escena, "PanelInformeCarrera", lienzo, kTarjeta, " ", false, tema::tarjeta_opaca);
  auto& menu = d.raiz->AddComponent<MenuInformeCarrera>();
  menu.panel = d.raiz;
  menu.titulo = d.tarjeta.titulo;
  menu.sonido_boton = sonido_boton;
  kit::CrearBotonCerrar(escena, *d.tarjeta.raiz, {"BotonCerrarInformeCarrera"}, [&menu] { menu.BotonCerrarInformeCarrera(); });
  // The back action runs the same method as the close button, so both ways out behave alike.
  d.raiz->AddComponent<ui::BackHandler>().on_back = [&menu] { menu.BotonCerrarInformeCarrera(); };

  // The look of the lines, from the theme.
  menu.color_usuario = tema::linea_usuario;
  menu.color_resto = tema::linea_resto;
  menu.color_parada = tema::marca_parada;
  menu.color_parada_resto = tema::marca_parada_resto;
  menu.colores_neumaticos = tema::colores_neumaticos;
  menu.color_texto = tema::texto;
  menu.color_texto_resto = tema::texto_secundario;
  menu.color_fila_par = tema::lista.fila_par;
  menu.color_fila_impar = tema::lista.fila_impar;
  menu.color_fila_resaltada = tema::lista.fila_resaltada;
  menu.ancho_usuario = tema::ancho_linea_usuario;
  menu.ancho_resto = tema::ancho_linea_resto;
  menu.ancho_tiempos = tema::ancho_linea_tiempos;
  menu.lado_parada = tema::lado_marca_parada;
  menu.lado_parada_resto = tema::lado_marca_parada_resto;
  menu.lado_punto_tiempos = tema::lado_punto_tiempos;

  // Both views fill the same content node, so they overlap and only one should be visible at a
  // time; the menu has a pointer to each.
  CrearVistaCarrera(escena, *d.tarjeta.contenido, menu);
  CrearVistaEntrenamiento(escena, *d.tarjeta.contenido, menu);
  return menu;
}

}  // namespace scenes
