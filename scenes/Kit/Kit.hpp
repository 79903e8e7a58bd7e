#pragma once
// The building kit of the menu screens: the few builders every screen builder uses, so that a
// screen's file reads as its layout (which panels, where, bound to which handler) and takes its
// look from the theme (Tema.hpp). Everything is laid out on the 1280 × 720 reference canvas, in
// canvas units, relative to the parent's rect.
//
// A menu screen, in four lines:
//
//   scenes::kit::PantallaMenu p = scenes::kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_logros});
//   auto& logica = p.gui_escena->AddComponent<LogicaEscenaLogros>();
//   kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaLogros", *p.contenido, {{24, 24}, {600, 400}}, "…");
//   kit::CrearBoton(escena, *t.contenido, {"BotonVerLogro", 3}, {{16, 16}, {200, 56}}, "…",
//                   [&logica] { logica.BotonVerLogro(3); });
//
// Conventions the builders keep (tests, `corvanta --press` and `corvanta-sim ui` rely on them):
// - A button object is named after the handler it calls, with the index appended when the handler
//   takes one ("BotonModoJuego_2"); `Manejador` makes that name. Its caption is a child "Texto".
// - Every menu screen has the click "SonidoPulsacion" and the cash sound "SonidoContratar", the
//   root of its own widgets "GUIEscena" (hidden by the top bar while its tutorial or shop panel is
//   open) and, when it has one, the top bar "BarraSuperior" with the money display.
// - Widgets that only show something let taps through; panels, cards and buttons stop them, so a
//   dialog shields what lies beneath it.
// - Nothing here looks a widget up by name later: builders hand back typed references.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "scenes/Kit/Tema.hpp"

namespace engine {
class AudioSource;
struct Sprite;
namespace ui {
class LineChart;
}  // namespace ui
}  // namespace engine

class HUDDinero;
class LogicaBarraSuperiorMenus;
class MenuTutorial;
class TextoBarraSuperior;
class TextoMenuTutorial;

namespace scenes::kit {

using engine::Color;
using engine::Vec2;

// ---- Placing ----

// Where a widget sits in its parent. By default a box of `tamano` whose top-left corner is
// `posicion` from the parent's top-left corner: Lugar{{x, y}, {w, h}}. `ancla` is the point of the
// parent the position counts from and `pivote` the point of the widget put there, both as fractions
// (0,0 top-left, 1,1 bottom-right): Lugar{{-24, 0}, {200, 56}, {1, 0.5f}, {1, 0.5f}} sits 24 units
// from the parent's right edge, centred in its height.
struct Lugar {
  Vec2 posicion{0.0f, 0.0f};
  Vec2 tamano{100.0f, 100.0f};
  Vec2 ancla{0.0f, 0.0f};
  Vec2 pivote{0.0f, 0.0f};
  // Fills the parent, `margen` inside each edge (ignores the fields above).
  bool llenar = false;
  float margen = 0.0f;

  static Lugar Lleno(float margen = 0.0f) { return {{}, {}, {}, {}, true, margen}; }
  // Centred in the parent, moved by `desplazamiento`.
  static Lugar Centro(Vec2 tamano, Vec2 desplazamiento = {0.0f, 0.0f}) {
    return {desplazamiento, tamano, {0.5f, 0.5f}, {0.5f, 0.5f}};
  }
};

// An empty widget (a group, a holder for a controller) at `lugar` inside `padre`.
engine::Object& Nodo(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar);
// Lays `widget` out as share `indice` of `cuantos` equal shares of its parent's width, side by
// side with `hueco` between neighbours, over the parent's whole height.
void ColocarEnFila(engine::Object& widget, int indice, int cuantos, float hueco = tema::separacion);
// A root object with a Canvas of this sort order (a higher one draws on top and gets taps first).
engine::Object& Lienzo(engine::Scene& escena, std::string nombre, int orden = 0);

// ---- Sounds ----

// The scene's button click ("SonidoPulsacion") and cash sound ("SonidoContratar"), made on first
// use and found afterwards. Neither plays on its own.
engine::AudioSource& SonidoPulsacion(engine::Scene& escena);
engine::AudioSource& SonidoContratar(engine::Scene& escena);
// Any other sound of the scene's interface by object name (a race's message sound), made on first
// use with the clip of `ruta_clip` and found afterwards; heard while the game is paused.
engine::AudioSource& SonidoEscena(engine::Scene& escena, const char* nombre, std::string_view ruta_clip);

// ---- Pictures ----

// The picture registered under `ruta`; null when there is none.
std::shared_ptr<engine::Sprite> DibujoSiExiste(engine::Scene& escena, std::string_view ruta);
// The same, or a plain picture of `respaldo` while the art is missing: for the pictures a screen's
// controller swaps in (a compound, a weather), which must still tell apart without the art.
std::shared_ptr<engine::Sprite> Dibujo(engine::Scene& escena, std::string_view ruta, const Color& respaldo);
// The workshop's sound of the screens that sell car or team improvements ("SonidoComprarMejora":
// an upgrade step, a repair, a headquarters level), made on first use like the two above.
engine::AudioSource& SonidoComprarMejora(engine::Scene& escena);

// ---- Widgets ----

// A line of text; middle-aligned in its box, left unless said otherwise.
engine::ui::Label& Etiqueta(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                            std::string_view texto, const tema::EstiloTexto& estilo = tema::texto_cuerpo,
                            engine::ui::HorizontalAlignment alineacion = engine::ui::HorizontalAlignment::Left);
// A block of text that wraps at its box's width, from the top.
engine::ui::Label& Parrafo(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                           std::string_view texto, const tema::EstiloTexto& estilo = tema::texto_cuerpo);

// A picture loaded by resource path, fitted in its box keeping its aspect; a plain box of
// `sin_dibujo` while nothing is registered under the path (or the path is empty). Lets taps through.
engine::ui::Image& Icono(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                         std::string_view ruta, const Color& sin_dibujo = tema::icono_sin_dibujo);

// The same with a picture in hand: `dibujo`, or a plain box of `sin_dibujo` while it is null (a
// controller gives it its picture later; Color::Clear() shows nothing until then).
engine::ui::Image& Imagen(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                          std::shared_ptr<engine::Sprite> dibujo, const Color& sin_dibujo = tema::icono_sin_dibujo);

// A flat panel that stops taps (a backdrop, a box inside a card).
engine::ui::Image& Panel(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                         const Color& color = tema::superficie);

// A card: a panel with an accent line on its top edge and a title; `contenido` is the area under
// the title (the whole card when the title is empty), kept tema::margen / 2 from the edges.
struct Tarjeta {
  engine::Object* raiz = nullptr;
  engine::ui::Label* titulo = nullptr;  // null without a title
  engine::Object* contenido = nullptr;
};
Tarjeta CrearTarjeta(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                     std::string_view titulo, const tema::EstiloTarjeta& estilo = tema::tarjeta);

// The handler a button calls, which names its object: {"BotonModoJuego", 2} → "BotonModoJuego_2",
// {"BotonCerrarMenus"} → "BotonCerrarMenus".
struct Manejador {
  std::string_view nombre;
  int indice = -1;  // none
  std::string NombreObjeto() const;
};

// A button with a caption (a child "Texto"; empty text: no caption). `al_pulsar` may be empty
// when the caller adds its listeners itself.
struct Boton {
  engine::Object* objeto = nullptr;
  engine::ui::Button* boton = nullptr;
  engine::ui::Image* cara = nullptr;
  engine::ui::Label* texto = nullptr;
};
Boton CrearBoton(engine::Scene& escena, engine::Object& padre, const Manejador& manejador, const Lugar& lugar,
                 std::string_view texto, std::function<void()> al_pulsar,
                 const tema::EstiloBoton& estilo = tema::boton_normal);
// The same with a picture (resource path) on the left of the caption, or filling the button when
// the caption is empty.
Boton CrearBotonIcono(engine::Scene& escena, engine::Object& padre, const Manejador& manejador, const Lugar& lugar,
                      std::string_view ruta_icono, std::string_view texto, std::function<void()> al_pulsar,
                      const tema::EstiloBoton& estilo = tema::boton_normal);
// The round-cornered "×" of a dialog, on the top-right corner of `padre`.
Boton CrearBotonCerrar(engine::Scene& escena, engine::Object& padre, const Manejador& manejador,
                       std::function<void()> al_pulsar);

// A row of tabs side by side filling `lugar`, named manejador + "_" + index; `al_pulsar(i)` for
// tab i. Every tab has its caption label, also for an empty text (a binder fills it). Paint them
// with PintarPestanas (the first one starts active).
std::vector<Boton> CrearPestanas(engine::Scene& escena, engine::Object& padre, std::string_view manejador,
                                 const Lugar& lugar, std::span<const std::string> textos,
                                 std::function<void(int)> al_pulsar, const tema::EstiloPestana& estilo = tema::pestana);
void PintarPestanas(std::span<const Boton> pestanas, int activa, const tema::EstiloPestana& estilo = tema::pestana);

// A list of `filas` rows, one under another from the top of `lugar`, each `alto_fila` high and
// divided into columns; every cell is a label (empty) that the screen fills. Rows alternate their
// shade; Resaltar paints one row as the player's.
struct Columna {
  float ancho = 100.0f;
  engine::ui::HorizontalAlignment alineacion = engine::ui::HorizontalAlignment::Left;
};
struct Lista {
  engine::Object* raiz = nullptr;
  std::vector<engine::Object*> filas;                    // "Fila_<i>"
  std::vector<engine::ui::Image*> fondos;                // the rows' faces
  std::vector<std::vector<engine::ui::Label*>> celdas;   // [row][column], "Celda_<c>"
};
Lista CrearLista(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar, int filas,
                 std::span<const Columna> columnas, float alto_fila = tema::alto_fila,
                 const tema::EstiloLista& estilo = tema::lista);
// Paints row `fila` highlighted and the others in their shade (−1: none highlighted).
void ResaltarFila(Lista& lista, int fila, const tema::EstiloLista& estilo = tema::lista);

// A progress bar: its background and, inside it, the fill (a child "Relleno" stretched to the left
// share `valor` 0..1 of the width), with the figure to its right when `ancho_cifra` > 0.
struct BarraProgreso {
  engine::Object* fondo = nullptr;
  engine::ui::Image* relleno = nullptr;
  engine::ui::Label* cifra = nullptr;  // null without a figure
};
BarraProgreso CrearBarraProgreso(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                                 float valor, float ancho_cifra = 0.0f,
                                 const tema::EstiloBarra& estilo = tema::barra_progreso);
// Sets the fill to `valor` (kept within 0..1).
void EstablecerValor(BarraProgreso& barra, float valor);

// The money display (HUDDinero): the stored money with thousands separators, red in debt, with its
// cash-register animation and the scene's "SonidoContratar". The label is right-aligned in `lugar`.
HUDDinero& CrearDinero(engine::Scene& escena, engine::Object& padre, const Lugar& lugar,
                       float letra = tema::letra_cifra);

// A selection frame: four thin borders on the edges of `padre` (hidden or shown as one object).
engine::Object& CrearMarcoSeleccion(engine::Scene& escena, std::string nombre, engine::Object& padre,
                                    const Color& color = tema::acento, float grosor = tema::grosor_borde);

// A dialog over the whole screen: a veil that dims and shields what is under it and a centred card
// of `tamano`; hidden when `visible` is false.
struct Dialogo {
  engine::Object* raiz = nullptr;  // the veil: show or hide this
  Tarjeta tarjeta;
};
Dialogo CrearDialogo(engine::Scene& escena, std::string nombre, engine::Object& padre, Vec2 tamano,
                     std::string_view titulo, bool visible = false, const tema::EstiloTarjeta& estilo = tema::tarjeta);

// The bar along the bottom edge of `padre` (the whole width, `alto` tall, in the top bar's shade)
// that carries a screen's way on: continue, start. Its buttons are placed in it by the screen.
engine::Object& CrearBarraInferior(engine::Scene& escena, engine::Object& padre, float alto = tema::alto_barra_inferior);

// ---- Charts ----

// A line chart (engine::ui::LineChart) on the theme's backdrop filling `lugar`: the plot inside it
// keeps room on the left for the y axis' labels, above for the y axis' title and below for the x
// axis' labels and title. `etiquetas_x` and `etiquetas_y` tick labels are made for the chart to
// place at its ticks. The data comes later, from the screen's controller.
struct Grafico {
  engine::Object* raiz = nullptr;  // the backdrop
  engine::ui::LineChart* grafico = nullptr;  // on "Trazado", the plot
  engine::ui::Label* titulo_x = nullptr;  // centred under the x labels
  engine::ui::Label* titulo_y = nullptr;  // over the y labels, at the top-left corner
};
Grafico CrearGrafico(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                     int etiquetas_x, int etiquetas_y, const tema::EstiloGrafico& estilo = tema::grafico);

// One entry of a chart's legend in `lugar`: a sample drawn as the chart draws it (a short line or a
// diamond, painted by the controller through `muestra`) and its caption to the right.
struct EntradaLeyenda {
  engine::Object* raiz = nullptr;
  engine::ui::LineChart* muestra = nullptr;
  engine::ui::Label* texto = nullptr;
};
EntradaLeyenda CrearEntradaLeyenda(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                                   const tema::EstiloGrafico& estilo = tema::grafico);

// ---- Menu screens ----

// The top bar of the menu screens (LogicaBarraSuperiorMenus): back and home on the left, the
// screen's title in the middle, the money, the tutorial and the shop on the right. The tutorial
// and shop panels it opens are built with it. The back and home buttons are made non-interactable
// by the bar itself in the main menu and the race result.
struct BarraSuperior {
  engine::Object* barra = nullptr;  // "BarraSuperior"
  LogicaBarraSuperiorMenus* logica = nullptr;
  TextoBarraSuperior* textos = nullptr;
  MenuTutorial* tutorial = nullptr;
  TextoMenuTutorial* textos_tutorial = nullptr;
  HUDDinero* dinero = nullptr;
  engine::ui::Label* titulo = nullptr;
};
// Builds the bar on `lienzo`, for a scene whose own widgets hang under `gui_escena`.
BarraSuperior CrearBarraSuperior(engine::Scene& escena, engine::Object& lienzo, engine::Object& gui_escena,
                                 std::string_view titulo = {});

struct OpcionesPantalla {
  std::string_view titulo = {};  // in the top bar's middle
  bool barra_superior = true;
  bool musica = true;  // the menus' background music (one player for the whole run)
  // The canvas backdrop; a screen that shows a 3D view behind its widgets (the car on show)
  // leaves it out and lets its camera clear to the same colour.
  bool fondo = true;
};
// The frame of a menu screen: the canvas "CanvasMenu" with the backdrop, the sounds, "GUIEscena"
// (the whole canvas) with "Contenido" (the area under the top bar: 1280 × 648 with the bar, the
// whole canvas without it), the top bar and the menu music.
struct PantallaMenu {
  engine::Object* lienzo = nullptr;
  engine::Object* gui_escena = nullptr;
  engine::Object* contenido = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
  BarraSuperior barra;  // empty without the top bar
};
PantallaMenu CrearPantallaMenu(engine::Scene& escena, const OpcionesPantalla& opciones = {});

}  // namespace scenes::kit
