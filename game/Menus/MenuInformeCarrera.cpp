/*
 * Turns the last race's report into charts, a scrolling log and a lap table. Abrir picks the race
 * or training view, fills the visible charts and lists, and shows the panel last. The lists are
 * kept as prepared text, and the Mostrar methods copy the window given by each list's scroll state
 * into a fixed set of labels. Arrows and drags change only that scroll state and then redraw the
 * window, so scrolling never goes back to the report.
 */
#include "game/Menus/MenuInformeCarrera.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/FormatoInformeCarrera.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

using engine::ui::LineChart;

// Compared with race indices in both the charts and the log, so it must match the index the report
// gives the user's car.
constexpr int kUsuario = 0;  // the user's race index
constexpr float kHolguraTiempos = 0.08f;  // share of the lap times' spread left above and below them
constexpr float kHolguraTiemposMinima = 0.5f;  // seconds
constexpr std::array<float, 5> kMarcasLugares = {1.0f, 5.0f, 10.0f, 15.0f, 20.0f};

// Scene links may be missing; this and Texto let the callers fill a partly linked panel without
// testing each one.
void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

void Texto(engine::ui::Label* etiqueta, std::string_view texto) {
  if (etiqueta) etiqueta->SetText(texto);
}

// The row of `vueltas` of lap `vuelta` (the lap an event happened on ends at that row); -1 when the
// lap was never completed.
int FilaDeVuelta(std::span<const VueltaInforme> vueltas, int vuelta) {
  for (std::size_t i = 0; i < vueltas.size(); ++i) {
    if (vueltas[i].vuelta == vuelta) return static_cast<int>(i);
  }
  // A valid answer is a row index, not a lap number, since chart markers refer to points by index.
  return -1;
}

// The laps along a chart: from the first lap completed to the last, ticked at a round step from the
// first lap on.
LineChart::Axis EjeVueltas(std::span<const VueltaInforme> vueltas) {
  // Needs at least one lap, as front and back of an empty span are undefined; Abrir fills the
  // charts only when there are laps.
  const float primera = static_cast<float>(vueltas.front().vuelta);
  const float ultima = static_cast<float>(vueltas.back().vuelta);
  std::vector<float> marcas = LineChart::RoundTicks(primera, ultima, MenuInformeCarrera::marcas_vueltas);
  // Makes the first lap carry a tick even when the round ones start later. If the first lap were 4
  // and the round ticks 5, 10 and 15, inserting 4 leaves a gap of 1 against a normal gap of 5;
  // being under half of it, the 5 is dropped.
  if (marcas.empty() || marcas.front() > primera) marcas.insert(marcas.begin(), primera);
  // The first lap's tick would sit on a round one next to it.
  if (marcas.size() > 2 && marcas[1] - marcas[0] < (marcas[2] - marcas[1]) * 0.5f) marcas.erase(marcas.begin() + 1);
  // A single lap would give an axis of zero length, so lap 1 is shown on an axis from 0.5 to 1.5.
  if (ultima <= primera) return {primera - 0.5f, primera + 0.5f, false, std::move(marcas)};
  return {primera, ultima, false, std::move(marcas)};
}

// The pit stops of car `coche`, as the rows of the laps they happened on.
std::vector<int> ParadasDe(const InformeCarrera& informe, int coche) {
  std::vector<int> filas;
  for (const EventoCarrera& e : informe.Eventos()) {
    if (e.tipo != TipoEventoCarrera::parada_boxes || e.indice_carrera != coche) continue;
    const int fila = FilaDeVuelta(informe.Vueltas(), e.vuelta);
    // A stop on a lap that was never completed has no point on the chart, so it gets no mark.
    if (fila >= 0) filas.push_back(fila);
  }
  return filas;
}

// The sample is a small chart of its own: on axes from 0 to 1, two points at half height make a
// level line across its full width.
void PintarMuestraLinea(LineChart* muestra, const engine::Color& color, float ancho) {
  if (!muestra) return;
  muestra->SetAxes({0.0f, 1.0f}, {0.0f, 1.0f});
  LineChart::Series linea;
  linea.points = {{0.0f, 0.5f}, {1.0f, 0.5f}};
  linea.color = color;
  linea.width = ancho;
  muestra->SetSeries({std::move(linea)});
}

// A single centred point with marker index 0, which refers to that point, leaves just the mark to
// be seen.
void PintarMuestraMarca(LineChart* muestra, const engine::Color& color, float lado) {
  if (!muestra) return;
  muestra->SetAxes({0.0f, 1.0f}, {0.0f, 1.0f});
  LineChart::Series marca;
  marca.points = {{0.5f, 0.5f}};
  marca.markers = {0};
  marca.marker_color = color;
  marca.marker_size = lado;
  muestra->SetSeries({std::move(marca)});
}

void Rotular(MenuInformeCarrera::Grafico& g, std::string_view titulo, std::string_view eje_x, std::string_view eje_y) {
  Texto(g.titulo, titulo);
  Texto(g.eje_x, eje_x);
  Texto(g.eje_y, eje_y);
}

std::string TextoCifra(float valor, int decimales) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, static_cast<double>(valor));
  return texto;
}

}  // namespace

// Looks at the whole hierarchy, so a panel inside a hidden parent counts as closed.
bool MenuInformeCarrera::Abierto() const { return panel && panel->activeInHierarchy(); }

void MenuInformeCarrera::Abrir() {
  const InformeCarrera& informe = InformeCarrera::Actual();
  const bool entrenamiento = DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
  // The fillers of both charts read the first lap, so they run only when this is true; otherwise
  // the message takes the charts' place.
  const bool con_vueltas = !informe.Vueltas().empty();
  // The names must be loaded before the log is filled, because its lines are written with them.
  nombres_.Cargar();
  RellenarTextos(entrenamiento);

  Mostrar(vista_carrera, !entrenamiento);
  Mostrar(vista_entrenamiento, entrenamiento);
  if (entrenamiento) {
    Mostrar(vueltas.raiz, con_vueltas);
    Mostrar(tiempos_entrenamiento.raiz, con_vueltas);
    Mostrar(sin_vueltas_entrenamiento ? &sin_vueltas_entrenamiento->object() : nullptr, !con_vueltas);
    if (con_vueltas) {
      RellenarVueltas(informe);
      RellenarTiempos(informe, tiempos_entrenamiento, leyenda_tiempos_entrenamiento);
    }
  } else {
    Mostrar(posiciones.raiz, con_vueltas);
    Mostrar(tiempos_carrera.raiz, con_vueltas);
    Mostrar(sin_vueltas_carrera ? &sin_vueltas_carrera->object() : nullptr, !con_vueltas);
    if (con_vueltas) {
      RellenarPosiciones(informe);
      RellenarTiempos(informe, tiempos_carrera, leyenda_tiempos_carrera);
    }
    // Runs even without completed laps, since events or a retirement can still have something to
    // tell.
    RellenarRegistro(informe);
  }
  // A drag left over from an earlier opening must not scroll the freshly filled lists.
  arrastrando_registro_ = arrastrando_vueltas_ = false;
  Mostrar(panel, true);
}

void MenuInformeCarrera::BotonCerrarInformeCarrera() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  Mostrar(panel, false);
}

void MenuInformeCarrera::RellenarTextos(bool entrenamiento) {
  Texto(titulo, TextoJuego::informe_carrera);
  Rotular(posiciones, TextoJuego::informe_posiciones, TextoJuego::vuelta, TextoJuego::posicion);
  // Only the lap-time chart of the view being shown is captioned; each view has its own.
  Grafico& tiempos = entrenamiento ? tiempos_entrenamiento : tiempos_carrera;
  Rotular(tiempos, TextoJuego::informe_tiempos_vuelta, TextoJuego::vuelta, TextoJuego::informe_eje_segundos);
  Texto(leyenda_posiciones[0].texto, TextoJuego::informe_leyenda_usuario);
  Texto(leyenda_posiciones[1].texto, TextoJuego::informe_leyenda_resto);
  Texto(leyenda_posiciones[2].texto, TextoJuego::informe_leyenda_parada);
  PintarMuestraLinea(leyenda_posiciones[0].muestra, color_usuario, ancho_usuario);
  PintarMuestraLinea(leyenda_posiciones[1].muestra, color_resto, ancho_resto);
  PintarMuestraMarca(leyenda_posiciones[2].muestra, color_parada, lado_parada);
  Texto(sin_vueltas_carrera, TextoJuego::informe_sin_vueltas);
  Texto(sin_vueltas_entrenamiento, TextoJuego::informe_sin_vueltas);
  Texto(registro.titulo, TextoJuego::informe_registro);
  Texto(vueltas.titulo, TextoJuego::vueltas);
  const auto cabeceras = MenuListadoEntrenamiento::Cabeceras();
  // Relies on there being no more headings than heading labels, as the index is taken from the
  // headings.
  for (std::size_t c = 0; c < cabeceras.size(); ++c) Texto(cabeceras_vueltas[c], *cabeceras[c]);
}

void MenuInformeCarrera::RellenarPosiciones(const InformeCarrera& informe) {
  if (!posiciones.grafico) return;
  const std::span<const VueltaInforme> v = informe.Vueltas();
  // The place axis is the one that passes true, which puts place 1 at the top; its range stays 1
  // to 20 even with fewer cars.
  posiciones.grafico->SetAxes(EjeVueltas(v),
                              {1.0f, static_cast<float>(lugares), true, {kMarcasLugares.begin(), kMarcasLugares.end()}});
  // The upper bound keeps the car index inside the per-lap places array; the lower bound of 1
  // keeps the remainder below from dividing by zero.
  const int coches = std::clamp(v.front().numero_coches_carrera, 1, VueltaInforme::numero_coches);
  std::vector<LineChart::Series> series;
  series.reserve(static_cast<std::size_t>(coches));
  // The field first, the user's car last: its line on top of theirs.
  for (int n = 1; n <= coches; ++n) {
    // With 20 cars, n from 1 to 19 gives cars 1 to 19, and n = 20 gives 0, the user. With one car,
    // 1 % 1 is 0 as well.
    const int coche = n % coches;
    const bool usuario = coche == kUsuario;
    LineChart::Series s;
    s.points.reserve(v.size());
    for (const VueltaInforme& vuelta : v) {
      // Places are stored from 0, so a stored 0 is drawn at place 1.
      s.points.push_back({static_cast<float>(vuelta.vuelta),
                          static_cast<float>(vuelta.posiciones[static_cast<std::size_t>(coche)] + 1)});
    }
    s.color = usuario ? color_usuario : color_resto;
    s.width = usuario ? ancho_usuario : ancho_resto;
    s.markers = ParadasDe(informe, coche);
    s.marker_color = usuario ? color_parada : color_parada_resto;
    s.marker_size = usuario ? lado_parada : lado_parada_resto;
    // A race of one lap has no lines to draw: each car's one place shows as a dot.
    if (v.size() < 2) s.dot_size = usuario ? lado_parada * 0.5f : lado_parada_resto * 0.5f;
    series.push_back(std::move(s));
  }
  posiciones.grafico->SetSeries(std::move(series));
}

// One pass over the laps gathers the points, the fastest and slowest time, the colour stretches
// and the compounds used; the axis and the legend are then derived from them. The caller chooses
// which view's chart and legend receive the result, and must pass a report with at least one lap.
void MenuInformeCarrera::RellenarTiempos(const InformeCarrera& informe, Grafico& grafico,
                                         std::array<Leyenda, numero_neumaticos>& leyenda) {
  const std::span<const VueltaInforme> v = informe.Vueltas();
  LineChart::Series s;
  s.width = ancho_tiempos;
  s.dot_size = lado_punto_tiempos;
  s.color = color_resto;
  s.markers = ParadasDe(informe, kUsuario);
  s.marker_color = color_parada;
  s.marker_size = lado_parada;
  float menor = 0.0f, mayor = 0.0f;
  std::vector<int> usados;  // the compounds in the order they were first run
  for (std::size_t i = 0; i < v.size(); ++i) {
    const float t = v[i].tiempo_vuelta_usuario;
    s.points.push_back({static_cast<float>(v[i].vuelta), t});
    // The first lap seeds both extremes; otherwise the initial 0 would remain the minimum for
    // ordinary lap times.
    if (i == 0 || t < menor) menor = t;
    if (i == 0 || t > mayor) mayor = t;
    const int n = v[i].neumaticos;
    const bool conocido = n >= 0 && n < numero_neumaticos;
    // A new colour stretch starts only where the compound changes. Ten laps on compound 2 followed
    // by laps on 3 give stretches starting at rows 0 and 10. A compound number outside the table
    // takes the field's colour instead of indexing past it.
    if (i == 0 || n != v[i - 1].neumaticos) {
      s.ranges.push_back({static_cast<int>(i), conocido ? colores_neumaticos[static_cast<std::size_t>(n)] : color_resto});
    }
    // Each known compound enters once, so the list can't outgrow the legend, and going back to an
    // earlier compound adds no second entry.
    if (conocido && std::find(usados.begin(), usados.end(), n) == usados.end()) usados.push_back(n);
  }
  // Times from 90 to 110 s leave 20 × 0.08 = 1.6 s on each side; from 90 to 92 s the share is only
  // 0.16, so the minimum of 0.5 applies. The minimum also keeps the axis from collapsing when all
  // the times are equal.
  const float holgura = std::max((mayor - menor) * kHolguraTiempos, kHolguraTiemposMinima);
  const float bajo = menor - holgura, alto = mayor + holgura;
  std::vector<float> marcas = LineChart::RoundTicks(bajo, alto, marcas_tiempos);
  // Measured before the ticks are moved into the axis below; with fewer than two ticks a step of 1
  // is assumed.
  const float paso = marcas.size() > 1 ? marcas[1] - marcas[0] : 1.0f;
  if (grafico.grafico) {
    // The number of decimals is captured by value because the chart keeps this function after the
    // method returns. A step of 0.5 labels a tick "90.5", a step of 5 labels it "90".
    grafico.grafico->y_tick_text = [decimales = paso < 1.0f ? 1 : 0](float t) { return TextoCifra(t, decimales); };
    grafico.grafico->SetAxes(EjeVueltas(v), {bajo, alto, false, std::move(marcas)});
    grafico.grafico->SetSeries({std::move(s)});
  }
  // Entries follow the order of first use, and those left over are hidden, which also clears
  // compounds shown by an earlier report. This runs even when the chart itself isn't linked.
  for (std::size_t k = 0; k < leyenda.size(); ++k) {
    const bool usada = k < usados.size();
    Mostrar(leyenda[k].raiz, usada);
    if (!usada) continue;
    const auto n = static_cast<std::size_t>(usados[k]);
    Texto(leyenda[k].texto, TextoJuego::GetNombreNeumaticoSeleccionado(usados[k]));
    PintarMuestraLinea(leyenda[k].muestra, colores_neumaticos[n], ancho_tiempos);
  }
}

void MenuInformeCarrera::RellenarRegistro(const InformeCarrera& informe) {
  // Text and user flag live in two vectors sharing an index, so each line added to one needs its
  // flag added to the other.
  lineas_registro_.clear();
  lineas_usuario_.clear();
  for (const EventoCarrera& e : informe.Eventos()) {
    lineas_registro_.push_back(FormatoInformeCarrera::LineaEvento(e, nombres_));
    // An overtaking counts as the user's whether their car made the pass or was passed.
    lineas_usuario_.push_back(e.indice_carrera == kUsuario || e.adelantado == kUsuario);
  }
  if (informe.Abandonada()) {
    // The retirement belongs to the lap after the last completed one: after 12 full laps it is lap
    // 13, with none it is lap 1.
    const int vuelta = informe.Vueltas().empty() ? 1 : informe.Vueltas().back().vuelta + 1;
    lineas_registro_.push_back(FormatoInformeCarrera::LineaAbandono(vuelta, nombres_));
    lineas_usuario_.push_back(true);
  }
  // The placeholder keeps the log from being empty, so the scroll counter has a row to count.
  if (lineas_registro_.empty()) {
    lineas_registro_.push_back(TextoJuego::informe_sin_eventos);
    lineas_usuario_.push_back(false);
  }
  // Set once the number of lines is final, and before the redraw, which asks it for the first
  // visible row.
  desplazamiento_registro_.Reiniciar(static_cast<int>(lineas_registro_.size()), numero_filas_registro);
  MostrarRegistro();
}

void MenuInformeCarrera::RellenarVueltas(const InformeCarrera& informe) {
  filas_vueltas_.clear();
  mejor_vuelta_ = -1;
  const std::span<const VueltaInforme> v = informe.Vueltas();
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::array<std::string, numero_columnas_vueltas> fila;
    fila[0] = std::to_string(v[i].vuelta);
    fila[1] = Cronometro::FormatearTiempo(v[i].tiempo_vuelta_usuario);
    fila[2] = TextoJuego::GetNombreNeumaticoSeleccionado(v[i].neumaticos);
    // Setup levels are stored from 0 and shown from 1, in the columns after lap, time and
    // compound; a stored 2 appears as 3 after the prefix.
    for (std::size_t a = 0; a < v[i].ajustes.size(); ++a) fila[3 + a] = MenuListadoEntrenamiento::prefijo_ajuste + std::to_string(v[i].ajustes[a] + 1);
    filas_vueltas_.push_back(std::move(fila));
    // The strict comparison keeps the earlier lap when two share the best time.
    if (mejor_vuelta_ < 0 || v[i].tiempo_vuelta_usuario < v[static_cast<std::size_t>(mejor_vuelta_)].tiempo_vuelta_usuario) {
      mejor_vuelta_ = static_cast<int>(i);
    }
  }
  desplazamiento_vueltas_.Reiniciar(static_cast<int>(filas_vueltas_.size()), numero_filas_vueltas);
  MostrarVueltas();
}

void MenuInformeCarrera::MostrarRegistro() {
  for (int f = 0; f < numero_filas_registro; ++f) {
    engine::ui::Label* etiqueta = filas_registro[static_cast<std::size_t>(f)];
    if (!etiqueta) continue;
    const auto i = static_cast<std::size_t>(desplazamiento_registro_.Primera() + f);
    // Rows past the end are blanked so no text from a previous fill or scroll position remains;
    // the same test guards the flag lookup below.
    const bool hay = i < lineas_registro_.size();
    etiqueta->SetText(hay ? lineas_registro_[i] : std::string());
    etiqueta->SetColor(hay && lineas_usuario_[i] ? color_texto : color_texto_resto);
  }
  MostrarDesplazamiento(registro, desplazamiento_registro_);
}

void MenuInformeCarrera::MostrarVueltas() {
  for (int f = 0; f < numero_filas_vueltas; ++f) {
    const auto fila = static_cast<std::size_t>(f);
    const int i = desplazamiento_vueltas_.Primera() + f;
    const bool hay = static_cast<std::size_t>(i) < filas_vueltas_.size();
    for (std::size_t c = 0; c < numero_columnas_vueltas; ++c) {
      Texto(celdas_vueltas[fila][c], hay ? filas_vueltas_[static_cast<std::size_t>(i)][c] : std::string());
    }
    if (engine::ui::Image* fondo = fondos_vueltas[fila]) {
      // Striping follows the lap's index, not the screen row, so a lap keeps its shade while
      // scrolling: with 7 as the first visible index, the top row is odd.
      fondo->color = hay && i == mejor_vuelta_ ? color_fila_resaltada : (i % 2 == 0 ? color_fila_par : color_fila_impar);
    }
  }
  MostrarDesplazamiento(vueltas, desplazamiento_vueltas_);
}

// Scroll positions count from 0, so a first row of 13 and a last of 25 become 14 and 26 in the
// counter.
void MenuInformeCarrera::MostrarDesplazamiento(Lista& lista, const DesplazamientoLista& d) {
  if (lista.boton_subir) lista.boton_subir->interactable = d.PuedeSubir();
  if (lista.boton_bajar) lista.boton_bajar->interactable = d.PuedeBajar();
  // "14-26 / 57": the rows in view, of all of them.
  Texto(lista.indicador, std::to_string(d.Primera() + 1) + "-" + std::to_string(d.Ultima() + 1) + " / " +
                             std::to_string(d.Total()));
}

void MenuInformeCarrera::BotonSubirRegistro() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // The click sounds on each press, but the rows are rewritten only if the page moved.
  if (desplazamiento_registro_.Subir()) MostrarRegistro();
}

void MenuInformeCarrera::BotonBajarRegistro() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (desplazamiento_registro_.Bajar()) MostrarRegistro();
}

void MenuInformeCarrera::BotonSubirVueltas() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (desplazamiento_vueltas_.Subir()) MostrarVueltas();
}

void MenuInformeCarrera::BotonBajarVueltas() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (desplazamiento_vueltas_.Bajar()) MostrarVueltas();
}

void MenuInformeCarrera::Update() {
  if (!Abierto()) {
    // Hiding the panel in the middle of a drag ends it, so reopening doesn't resume the scroll.
    arrastrando_registro_ = arrastrando_vueltas_ = false;
    return;
  }
  SeguirArrastre(registro, desplazamiento_registro_, arrastrando_registro_, true);
  SeguirArrastre(vueltas, desplazamiento_vueltas_, arrastrando_vueltas_, false);
}

void MenuInformeCarrera::SeguirArrastre(Lista& lista, DesplazamientoLista& desplazamiento, bool& arrastrando,
                                        bool es_registro) {
  // The list of the view not in use is hidden; its drag is dropped and its area ignored.
  if (!lista.filas || !lista.filas->activeInHierarchy()) {
    arrastrando = false;
    return;
  }
  const engine::Input& entrada = engine().input();
  const engine::ui::Rect zona = engine::ui::RectLayout::RectOf(*lista.filas);
  for (const engine::Vec2& toque : entrada.taps()) {
    // Only a tap inside the area starts a drag; once started, it goes on even if the pointer
    // leaves the area.
    if (zona.Contains(toque)) arrastrando = true;
  }
  // Tested after the taps, so a press already released within the same frame doesn't leave a drag
  // running.
  if (!entrada.pointer_held()) arrastrando = false;
  // The movement is passed on only during a drag, and the labels are rewritten only when the
  // scroll state reports a change.
  if (!arrastrando || !desplazamiento.Arrastrar(entrada.drag().y, lista.alto_fila)) return;
  if (es_registro) {
    MostrarRegistro();
  } else {
    MostrarVueltas();
  }
}
