/*
 * Draws a race report as one SVG picture: a chart of places lap by lap, then a chart of the user's
 * lap times with a legend. The constructor goes through the report once for what the parts share,
 * namely the length of the lap axis, the wet spells and the compounds used. Escribir then lays the
 * panels out from top to bottom, and a training run leaves out the chart of places. XVuelta and
 * XTiempo put laps and race times on the same horizontal scale, so stops, crashes and wet spells
 * line up with the laps. What is drawn later lies on top, so the order of calls matters.
 */
#include "corvanta-sim/InformeSvg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Tema.hpp"

namespace sim {
namespace {

namespace tema = scenes::tema;
using engine::Color;

constexpr int kCoches = DatosInformeSvg::numero_coches;
constexpr std::size_t kIngles = TextoJuego::indice_idioma_ingles;

// ---- Layout, in user units (pixels as the file opens) ----
constexpr float kMargen = 20.0f;          // from the picture's edge to a panel
constexpr float kDentro = 20.0f;          // from a panel's edge to what it holds
constexpr float kAltoCabecera = 84.0f;    // the title and subtitle
constexpr float kAltoTituloPanel = 40.0f;
constexpr float kSeparacionPaneles = 16.0f;
constexpr float kAnchoEjeY = 56.0f;       // the place or seconds labels left of a chart
constexpr float kAnchoNombres = 170.0f;   // the names right of the position chart
constexpr float kAltoPuesto = 22.0f;      // one place of the position chart
constexpr float kAltoEjeX = 40.0f;        // lap numbers and the axis title under a chart
constexpr float kAltoTiempos = 220.0f;    // the lap-time chart
constexpr float kAltoAjustes = 22.0f;     // training: the setup row under the lap numbers
constexpr float kAltoLeyenda = 30.0f;

constexpr float kLetraTitulo = 26.0f;
constexpr float kLetraSubtitulo = 16.0f;
constexpr float kLetraPanel = 18.0f;
constexpr float kLetraEje = 13.0f;
constexpr float kLetraNombre = 13.0f;
constexpr float kLetraMarca = 11.0f;

constexpr float kGrosorUsuario = 4.0f;
constexpr float kGrosorCampo = 1.6f;
constexpr float kRadioParadaUsuario = 7.0f;
constexpr float kRadioParadaCampo = 4.0f;
constexpr float kHuecoBarra = 0.12f;  // of a lap's width, either side of a lap's bar

constexpr Color kRejilla{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kCampo{0.63f, 0.67f, 0.75f, 0.38f};  // the field's faint lines: the secondary text, see-through
constexpr Color kBordeParada{0.05f, 0.07f, 0.11f, 1.0f};
// The wet track: the rain picture's blue, faint behind the charts.
constexpr Color kMojado{tema::colores_tiempo[2].r, tema::colores_tiempo[2].g, tema::colores_tiempo[2].b, 0.18f};

// A number that is no known compound gets a neutral colour instead of reading outside the table.
Color ColorNeumatico(int neumatico) {
  return EsTipoNeumaticoValido(neumatico) ? tema::colores_neumaticos[static_cast<std::size_t>(neumatico)]
                                          : tema::texto_secundario;
}

// The y of a line of points at `x`, between the two points around it.
float YEnLinea(const std::vector<EscritorSvg::Punto>& linea, float x) {
  // The points must run from left to right. An empty line gives 0, so callers check for that
  // first.
  if (linea.empty()) return 0.0f;
  // Left of the first point the line is taken as level, so a stop during lap 1 sits at the place
  // held at the end of that lap.
  if (x <= linea.front().x) return linea.front().y;
  for (std::size_t i = 1; i < linea.size(); ++i) {
    const EscritorSvg::Punto& a = linea[i - 1];
    const EscritorSvg::Punto& b = linea[i];
    // Between (100, 50) and (200, 94), x = 150 gives 50 + 44 * 50 / 100 = 72. Two points at the
    // same x would divide by zero, so the second one's y is taken.
    if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
  }
  return linea.back().y;
}

// The mark of a crash: a red cross.
void Cruz(EscritorSvg& svg, float x, float y) {
  constexpr float brazo = 6.0f;
  constexpr float grosor = 3.0f;
  svg.Linea(x - brazo, y - brazo, x + brazo, y + brazo, tema::peligro, grosor);
  svg.Linea(x - brazo, y + brazo, x + brazo, y - brazo, tema::peligro, grosor);
}

std::string Segundos(float s, int decimales) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.*f s", decimales, static_cast<double>(s));
  return texto;
}

}  // namespace

// The table is indexed by the compound's number, so its order has to follow the compound types.
// The empty name is static because the function returns a reference.
const std::string& NombreNeumatico(int neumatico) {
  static const std::array<const TextoJuego::TextosIdiomas*, numero_tipos_neumatico> nombres = {
      &TextoJuego::array_titulo_neumaticos_super_blandos,     &TextoJuego::array_titulo_neumaticos_blandos,
      &TextoJuego::array_titulo_neumaticos_medios,            &TextoJuego::array_titulo_neumaticos_duros,
      &TextoJuego::array_titulo_neumaticos_lluvia_intermedios, &TextoJuego::array_titulo_neumaticos_lluvia_extrema};
  static const std::string ninguno;
  return EsTipoNeumaticoValido(neumatico) ? (*nombres[static_cast<std::size_t>(neumatico)])[kIngles] : ninguno;
}

InformeSvg::InformeSvg(const InformeCarrera& informe, const DatosInformeSvg& datos) : informe_(informe), datos_(datos) {
  const int vueltas = static_cast<int>(informe_.Vueltas().size());
  // At least 1, as XVuelta divides by it. A race planned for 10 laps and left after 7 keeps an
  // axis of 10; a training run is as long as the laps driven.
  vueltas_eje_ = std::max({1, vueltas, informe_.Entrenamiento() ? 0 : informe_.VueltasPrevistas()});
  bool mojada = false;
  float desde = 0.0f;
  for (const EventoCarrera& e : informe_.Eventos()) {
    // A second wet event before a dry one changes nothing: wet at 100 s and 250 s, dry at 300 s,
    // make one spell from 100 to 300.
    if (e.tipo == TipoEventoCarrera::pista_mojada && !mojada) {
      mojada = true;
      desde = e.tiempo;
    } else if (e.tipo == TipoEventoCarrera::pista_seca && mojada) {
      mojada = false;
      tramos_mojados_.push_back({desde, e.tiempo});
    } else if (e.tipo == TipoEventoCarrera::parada_boxes && EsTipoNeumaticoValido(e.neumaticos)) {
      // Compounds fitted at a stop count too, the field's included, because the stop marks use
      // their colours even if the user completed no lap on them.
      neumaticos_usados_[static_cast<std::size_t>(e.neumaticos)] = true;
    }
  }
  // Still wet at the end: the spell runs to the end of the chart.
  if (mojada) tramos_mojados_.push_back({desde, -1.0f});
  for (const VueltaInforme& v : informe_.Vueltas()) {
    if (EsTipoNeumaticoValido(v.neumaticos)) neumaticos_usados_[static_cast<std::size_t>(v.neumaticos)] = true;
  }
}

// Includes the gap below the panel, so the lap-time panel can start right after it; 0 in training
// moves that panel up under the heading. N places need only N - 1 rows between their lines.
float InformeSvg::AltoPosiciones() const {
  return informe_.Entrenamiento() ? 0.0f
                                  : kAltoTituloPanel + kAltoPuesto * (kCoches - 1) + kAltoEjeX + kAltoLeyenda +
                                        kDentro * 2.0f + kSeparacionPaneles;
}

float InformeSvg::AltoTiempos() const {
  return kAltoTituloPanel + kAltoTiempos + kAltoEjeX + kAltoLeyenda + kDentro +
         (informe_.Entrenamiento() ? kAltoAjustes : 0.0f);
}

// Has to equal what Escribir lays out, since it sets both the size of the document and its
// background.
float InformeSvg::Alto() const { return kAltoCabecera + AltoPosiciones() + AltoTiempos() + kMargen; }

// Lap 0 is the left edge and the end of lap n lies n steps along: on an axis of 10 laps, 2.5 is a
// quarter of the way across. Clamping keeps marks inside the chart.
float InformeSvg::XVuelta(const Area& area, float vuelta) const {
  return area.izquierda + (area.derecha - area.izquierda) * std::clamp(vuelta, 0.0f, static_cast<float>(vueltas_eje_)) /
                              static_cast<float>(vueltas_eje_);
}

// Finds the lap that holds the race time and goes as far into it as the time had run. With laps
// ending at 90 s and 180 s, 135 s is halfway through lap 2 and so lies at 1.5.
float InformeSvg::XTiempo(const Area& area, float tiempo) const {
  const auto vueltas = informe_.Vueltas();
  // Before the first lap is timed there is nothing to measure a lap by: a lap of a minute.
  constexpr float segundos_vuelta_supuesta = 60.0f;
  if (vueltas.empty()) return XVuelta(area, tiempo / segundos_vuelta_supuesta);
  float anterior = 0.0f;
  for (const VueltaInforme& v : vueltas) {
    if (tiempo <= v.tiempo_carrera) {
      const float duracion = v.tiempo_carrera - anterior;
      // A lap of no length would divide by zero; its events go to the end of the lap.
      const float fraccion = duracion > 0.0f ? (tiempo - anterior) / duracion : 1.0f;
      return XVuelta(area, static_cast<float>(v.vuelta - 1) + std::max(fraccion, 0.0f));
    }
    anterior = v.tiempo_carrera;
  }
  // In the lap being driven when the report ended: at the pace of the last lap, within that lap.
  const VueltaInforme& ultima = vueltas.back();
  // If the last lap ended at 900 s and took 90 s, an event at 945 s lies half a lap further on;
  // the clamp below stops a later one at a full lap.
  const float fraccion =
      ultima.tiempo_vuelta_usuario > 0.0f ? (tiempo - ultima.tiempo_carrera) / ultima.tiempo_vuelta_usuario : 0.0f;
  return XVuelta(area, static_cast<float>(ultima.vuelta) + std::clamp(fraccion, 0.0f, 1.0f));
}

// Takes the place counted from 0 and gives the height of its line: the leader at 84 + 40 + 20 =
// 144, the fourth car (3) at 144 + 66 = 210.
float InformeSvg::YPuesto(int posicion) const {
  return kAltoCabecera + kAltoTituloPanel + kDentro + kAltoPuesto * static_cast<float>(posicion);
}

void InformeSvg::Cabecera(EscritorSvg& svg) const {
  // The background covers the whole picture, so it has to be drawn before anything else.
  svg.Rectangulo(0.0f, 0.0f, ancho, Alto(), tema::fondo);
  svg.Texto(kMargen, 40.0f, datos_.titulo, kLetraTitulo, tema::texto, EscritorSvg::Anclaje::inicio, true);
  svg.Texto(kMargen, 68.0f, datos_.subtitulo, kLetraSubtitulo, tema::texto_secundario);
}

// Draws only the frame, the accent band along its top edge and the title. It has to come before
// the panel's contents, which it would otherwise cover.
void InformeSvg::Panel(EscritorSvg& svg, float arriba, float alto, std::string_view titulo) const {
  svg.Rectangulo(kMargen, arriba, ancho - 2.0f * kMargen, alto, tema::superficie);
  svg.Rectangulo(kMargen, arriba, ancho - 2.0f * kMargen, tema::grosor_banda, tema::acento);
  svg.Texto(kMargen + kDentro, arriba + 28.0f, titulo, kLetraPanel, tema::texto, EscritorSvg::Anclaje::inicio, true);
}

void InformeSvg::TramosMojados(EscritorSvg& svg, const Area& area) const {
  for (const Tramo& t : tramos_mojados_) {
    const float x0 = XTiempo(area, t.desde);
    // A negative end marks a spell that was still going when the report ended, so it reaches the
    // right edge.
    const float x1 = t.hasta < 0.0f ? area.derecha : XTiempo(area, t.hasta);
    svg.Rectangulo(x0, area.arriba, x1 - x0, area.abajo - area.arriba, kMojado);
  }
}

void InformeSvg::EjeVueltas(EscritorSvg& svg, const Area& area) const {
  // Every lap numbered on a short race, every fifth on a long one.
  const int paso = vueltas_eje_ <= 30 ? 1 : 5;
  for (int l = 0; l <= vueltas_eje_; ++l) {
    const float x = XVuelta(area, static_cast<float>(l));
    svg.Linea(x, area.arriba, x, area.abajo, kRejilla, 1.0f);
    // The last lap gets its number even between steps: an axis of 52 laps shows 50 and then 52.
    if (l % paso == 0 || l == vueltas_eje_) {
      svg.Texto(x, area.abajo + 16.0f, std::to_string(l), kLetraEje, tema::texto_secundario,
                EscritorSvg::Anclaje::centro);
    }
  }
  svg.Texto((area.izquierda + area.derecha) * 0.5f, area.abajo + 34.0f, "Lap", kLetraEje, tema::texto_secundario,
            EscritorSvg::Anclaje::centro);
}

void InformeSvg::GraficoPosiciones(EscritorSvg& svg) const {
  // AltoPosiciones counts the gap to the next panel, which must stay outside this one.
  Panel(svg, kAltoCabecera, AltoPosiciones() - kSeparacionPaneles, "Positions");
  // The top and bottom edges are the lines of the first and last place. The space on the right is
  // kept for the names.
  const Area area{kMargen + kDentro + kAnchoEjeY, YPuesto(0), ancho - kMargen - kDentro - kAnchoNombres,
                  YPuesto(kCoches - 1)};
  TramosMojados(svg, area);
  for (int p = 0; p < kCoches; ++p) {
    const float y = YPuesto(p);
    svg.Linea(area.izquierda, y, area.derecha, y, kRejilla, 1.0f);
    // SVG places text by its baseline, so the small shift down centres the number on its line.
    svg.Texto(area.izquierda - 12.0f, y + 4.5f, std::to_string(p + 1), kLetraEje, tema::texto_secundario,
              EscritorSvg::Anclaje::fin);
  }
  EjeVueltas(svg, area);

  // Each car's line: its place at the end of every lap.
  const auto vueltas = informe_.Vueltas();
  // Kept after drawing, because the stops, crashes and failures below look up their height on
  // these lines.
  std::array<std::vector<Punto>, kCoches> lineas;
  for (int i = 0; i < kCoches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    std::vector<Punto>& linea = lineas[k];
    for (const VueltaInforme& v : vueltas) {
      const int p = v.posiciones[k];
      // A place outside the chart adds no point, so the line runs straight from the lap before to
      // the lap after.
      if (p >= 0 && p < kCoches) linea.push_back({XVuelta(area, static_cast<float>(v.vuelta)), YPuesto(p)});
    }
  }
  // Runs down to car 1 and leaves out car 0, the user's, which is drawn afterwards so that it lies
  // on top.
  for (int i = kCoches - 1; i >= 1; --i) {
    const auto k = static_cast<std::size_t>(i);
    svg.Polilinea(lineas[k], kCampo, kGrosorCampo, datos_.nombres[k]);
  }
  svg.Polilinea(lineas[0], tema::acento, kGrosorUsuario, datos_.nombres[0] + " (you)");

  // The stops, on each car's line where it made them; the user's over the field's.
  for (int pasada = 0; pasada < 2; ++pasada) {
    for (const EventoCarrera& e : informe_.Eventos()) {
      // The range check also protects the lookups by car below, as an event's index may be
      // negative.
      if (e.tipo != TipoEventoCarrera::parada_boxes || e.indice_carrera < 0 || e.indice_carrera >= kCoches) continue;
      const bool usuario = e.indice_carrera == 0;
      // The first pass draws only the field's stops and the second only the user's, so the user's
      // marks end up on top.
      if (usuario != (pasada == 1)) continue;
      const auto k = static_cast<std::size_t>(e.indice_carrera);
      // A car without a recorded place has no line to put the mark on.
      if (lineas[k].empty()) continue;
      const float x = XTiempo(area, e.tiempo);
      const std::string titulo = datos_.nombres[k] + ": pit stop on lap " + std::to_string(e.vuelta) + ", " +
                                 NombreNeumatico(e.neumaticos) + ", " +
                                 Segundos(e.segundos, 1);
      svg.Circulo(x, YEnLinea(lineas[k], x), usuario ? kRadioParadaUsuario : kRadioParadaCampo,
                  ColorNeumatico(e.neumaticos), usuario ? tema::texto : kBordeParada, usuario ? 2.0f : 1.0f, titulo);
    }
  }

  // The user's crashes and engine failures, on the user's line: where the places went.
  for (const EventoCarrera& e : informe_.Eventos()) {
    // Keeps only the events of car 0, and none before the user has a line.
    if (e.indice_carrera != 0 || lineas[0].empty()) continue;
    const float x = XTiempo(area, e.tiempo);
    const float yl = YEnLinea(lineas[0], x);
    if (e.tipo == TipoEventoCarrera::accidente) {
      Cruz(svg, x, yl);
    } else if (e.tipo == TipoEventoCarrera::fallo_motor) {
      svg.Circulo(x, yl, kRadioParadaUsuario, Color::Clear(), tema::peligro, 2.5f, "engine failure");
    }
  }

  LeyendaMarcas(svg, area.izquierda, area.abajo + kAltoEjeX + kAltoLeyenda - 6.0f);

  // The names in their final order, the user's in the user's colour.
  if (!vueltas.empty()) {
    // The names take the places of the last completed lap. They stand at the right edge even when
    // the lines end earlier because the race stopped short.
    const VueltaInforme& ultima = vueltas.back();
    for (int i = 0; i < kCoches; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const int p = ultima.posiciones[k];
      if (p < 0 || p >= kCoches) continue;
      const bool usuario = i == 0;
      svg.Texto(area.derecha + 12.0f, YPuesto(p) + 4.5f, datos_.nombres[k], kLetraNombre,
                usuario ? tema::acento : tema::texto_secundario, EscritorSvg::Anclaje::inicio, usuario);
    }
  }
}

void InformeSvg::GraficoTiempos(EscritorSvg& svg, const Area& area) const {
  TramosMojados(svg, area);
  const auto vueltas = informe_.Vueltas();
  // These values hold only when there are no laps; they give the empty chart a scale. The first
  // lap replaces both.
  float minimo = 0.0f;
  float maximo = 1.0f;
  int mejor = -1;
  for (std::size_t i = 0; i < vueltas.size(); ++i) {
    const float t = vueltas[i].tiempo_vuelta_usuario;
    if (i == 0 || t < minimo) minimo = t;
    if (i == 0 || t > maximo) maximo = t;
    // Only a strictly faster lap takes over, so of two equal laps the earlier is the best.
    if (mejor < 0 || t < vueltas[static_cast<std::size_t>(mejor)].tiempo_vuelta_usuario) mejor = static_cast<int>(i);
  }
  // A scale of whole steps a little beyond the fastest and the slowest lap.
  const float rango = std::max(maximo - minimo, 1.0f);
  float paso = 1.0f;
  for (const float candidato : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f}) {
    paso = candidato;
    // Takes the smallest step that fits the range into five. Beyond 500 s the last candidate, 100,
    // stays and the chart gets more lines.
    if (rango / candidato <= 5.0f) break;
  }
  // With laps from 83.4 s to 91.2 s the range is 7.8, so the step is 2: the bottom is floor(82.4 /
  // 2) * 2 = 82 and the top is ceil(91.7 / 2) * 2 = 92.
  const float abajo = std::floor((minimo - paso * 0.5f) / paso) * paso;
  const float arriba = std::ceil((maximo + paso * 0.25f) / paso) * paso;
  // Heights in SVG grow downwards, so slower laps give taller bars. The margins added to both ends
  // keep the top above the bottom, so this cannot divide by zero. The base is the scale's bottom,
  // not 0 s, so bars compare differences between laps.
  auto y = [&](float t) { return area.abajo - (area.abajo - area.arriba) * (t - abajo) / (arriba - abajo); };
  // The small tolerance keeps the top line when adding up steps overshoots it by a rounding error.
  for (float t = abajo; t <= arriba + 1e-3f; t += paso) {
    svg.Linea(area.izquierda, y(t), area.derecha, y(t), kRejilla, 1.0f);
    svg.Texto(area.izquierda - 10.0f, y(t) + 4.5f, Segundos(t, paso < 1.0f ? 1 : 0), kLetraEje,
              tema::texto_secundario, EscritorSvg::Anclaje::fin);
  }
  EjeVueltas(svg, area);

  // What slowed the user's laps down: its stops, crashes and engine failures, named over the lap.
  auto marcas = [this](int vuelta) {
    // Three slots are enough, as each of the three types adds its word at most once.
    std::array<const char*, 3> textos{};
    std::size_t n = 0;
    for (const auto& [tipo, texto] : {std::pair{TipoEventoCarrera::parada_boxes, "PIT"},
                                      std::pair{TipoEventoCarrera::accidente, "CRASH"},
                                      std::pair{TipoEventoCarrera::fallo_motor, "ENGINE"}}) {
      for (const EventoCarrera& e : informe_.Eventos()) {
        if (e.indice_carrera == 0 && e.tipo == tipo && e.vuelta == vuelta) {
          textos[n++] = texto;
          // One word per type is enough: two crashes in a lap still give a single CRASH.
          break;
        }
      }
    }
    return std::pair{textos, n};
  };
  for (std::size_t i = 0; i < vueltas.size(); ++i) {
    const VueltaInforme& v = vueltas[i];
    // Lap 3 runs from 2 to 3 on the axis, so its bar goes from 2.12 to 2.88 and leaves a gap to
    // its neighbours.
    const float x0 = XVuelta(area, static_cast<float>(v.vuelta - 1) + kHuecoBarra);
    const float x1 = XVuelta(area, static_cast<float>(v.vuelta) - kHuecoBarra);
    const float yt = y(v.tiempo_vuelta_usuario);
    svg.Rectangulo(x0, yt, x1 - x0, area.abajo - yt, ColorNeumatico(v.neumaticos));
    const float centro = (x0 + x1) * 0.5f;
    const auto [textos, n] = marcas(v.vuelta);
    for (std::size_t m = 0; m < n; ++m) {
      // Further words stack upwards, 12.65 units apart. PIT comes first in the search, so it can
      // only be the lowest word.
      svg.Texto(centro, yt - 5.0f - kLetraMarca * 1.15f * static_cast<float>(m), textos[m], kLetraMarca,
                m == 0 && std::string_view(textos[m]) == "PIT" ? tema::texto : tema::peligro,
                EscritorSvg::Anclaje::centro, true);
    }
    // The best time uses the spot of the first word, so it is shown only over a lap without marks.
    if (n == 0 && static_cast<int>(i) == mejor) {
      svg.Texto(centro, yt - 5.0f, "best " + Segundos(v.tiempo_vuelta_usuario, 2), kLetraMarca, tema::acento,
                EscritorSvg::Anclaje::centro, true);
    }
    if (informe_.Entrenamiento()) {
      // SET 1..3 of engine, transmission, suspension and aerodynamics.
      std::string ajustes;
      for (std::size_t a = 0; a < v.ajustes.size(); ++a) {
        if (a > 0) ajustes += '-';
        // The settings are stored from 0 and shown from 1: 0, 2, 1, 0 reads "1-3-2-1".
        ajustes += std::to_string(v.ajustes[a] + 1);
      }
      // Falls in the extra row that AltoTiempos adds for a training run.
      svg.Texto(centro, area.abajo + kAltoEjeX + 14.0f, ajustes, kLetraMarca, tema::texto_secundario,
                EscritorSvg::Anclaje::centro);
    }
  }
}

// Entries run from left to right, each moving `x` on by an estimated text width, since the writer
// cannot measure text. Only the compounds marked by the constructor appear.
void InformeSvg::Leyenda(EscritorSvg& svg, float x, float y) const {
  constexpr float lado = 12.0f;
  constexpr float separacion = 26.0f;
  constexpr float ancho_letra = 7.6f;  // a character of the legend's type, roughly
  for (int n = 0; n < numero_tipos_neumatico; ++n) {
    if (!neumaticos_usados_[static_cast<std::size_t>(n)]) continue;
    svg.Rectangulo(x, y - lado + 2.0f, lado, lado, ColorNeumatico(n));
    const std::string& nombre = NombreNeumatico(n);
    svg.Texto(x + lado + 6.0f, y, nombre, kLetraEje, tema::texto);
    // A name of six letters moves on by 12 + 6 + 45.6 + 26 = 89.6 units.
    x += lado + 6.0f + ancho_letra * static_cast<float>(nombre.size()) + separacion;
  }
  if (!tramos_mojados_.empty()) {
    // More opaque than the spells in the charts, 0.5 against 0.18, so the small swatch stands out
    // from the panel.
    svg.Rectangulo(x, y - lado + 2.0f, lado * 2.0f, lado, Color(kMojado.r, kMojado.g, kMojado.b, 0.5f));
    svg.Texto(x + lado * 2.0f + 6.0f, y, "wet track", kLetraEje, tema::texto);
    // 9 is the number of characters in "wet track" and has to follow that text if it changes.
    x += lado * 2.0f + 6.0f + ancho_letra * 9.0f + separacion;
  }
  if (informe_.Entrenamiento()) {
    svg.Texto(x, y, "under each lap: the setup of engine, transmission, suspension, aerodynamics (SET 1-3)",
              kLetraEje, tema::texto);
  }
}

void InformeSvg::LeyendaMarcas(EscritorSvg& svg, float x, float y) const {
  constexpr float separacion = 26.0f;
  constexpr float ancho_letra = 7.6f;
  svg.Circulo(x + 6.0f, y - 4.0f, kRadioParadaCampo + 1.0f, tema::texto_secundario, kBordeParada, 1.0f);
  svg.Texto(x + 18.0f, y, "pit stop, in the colour of the compound fitted", kLetraEje, tema::texto);
  // 46 is the length of the text just written, as 10 is for "your crash" below; a new wording
  // needs a new count, or the next mark moves out of step.
  x += 18.0f + ancho_letra * 46.0f + separacion;
  Cruz(svg, x + 6.0f, y - 4.0f);
  svg.Texto(x + 18.0f, y, "your crash", kLetraEje, tema::texto);
  x += 18.0f + ancho_letra * 10.0f + separacion;
  svg.Circulo(x + 6.0f, y - 4.0f, kRadioParadaCampo + 1.0f, Color::Clear(), tema::peligro, 2.0f);
  svg.Texto(x + 18.0f, y, "your engine failure", kLetraEje, tema::texto);
}

void InformeSvg::Escribir(std::ostream& out) const {
  // The height goes into the document's head, so it has to be known before anything is drawn.
  EscritorSvg svg(out, ancho, Alto());
  Cabecera(svg);
  if (!informe_.Entrenamiento()) GraficoPosiciones(svg);
  const float arriba = kAltoCabecera + AltoPosiciones();
  const float alto = AltoTiempos();
  Panel(svg, arriba, alto, "Your lap times");
  // The left and right edges match those of the chart of places, so a lap stands at the same x in
  // both. The extra 14 units keep the plot clear of the title and leave it 206 high.
  const Area area{kMargen + kDentro + kAnchoEjeY, arriba + kAltoTituloPanel + 14.0f,
                  ancho - kMargen - kDentro - kAnchoNombres, arriba + kAltoTituloPanel + kAltoTiempos};
  GraficoTiempos(svg, area);
  // Drawn against the panel's bottom edge, below the lap numbers and, in training, the setup row.
  Leyenda(svg, area.izquierda, arriba + alto - kDentro + 2.0f);
  svg.Cerrar();
}

}  // namespace sim
