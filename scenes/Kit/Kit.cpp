/*
 * Turns short descriptions of widgets into scene objects with their layout, image, label and
 * button components attached. Most builders start from Nodo, which creates the object under its
 * parent and has Colocar give it a RectLayout; the larger ones (cards, tabs, lists, dialogs,
 * charts) then combine the smaller ones and adjust the layouts they got. The structs they return
 * hold plain pointers to objects that live in the scene, so a copy of a struct refers to the same
 * widgets. Pictures and clips are checked for before they are loaded, so a screen can still be
 * built without its art or sound. Sounds are shared through their object's name.
 */
#include "scenes/Kit/Kit.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/resources/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/RecursosMenus.hpp"

namespace scenes::kit {

namespace ui = engine::ui;

namespace {

// How much of a button's height its picture takes when it shares the button with a caption.
constexpr float kFraccionIconoBoton = 0.7f;
// How fast the money display's animation shrinks back (font-size points per second): from three
// times the size to the size in about half a second.
constexpr float kVelocidadAnimacionDinero = 120.0f;

// Side of a plain picture standing in for missing art, pixels.
constexpr int kLadoDibujoRespaldo = 4;

// A chart's room round its plot: the y labels on the left, the y title above, the x labels and
// the x title below (canvas units).
constexpr float kMargenGraficoIzquierda = 52.0f;
constexpr float kMargenGraficoDerecha = 16.0f;
// Must clear the y title, which CrearGrafico puts 4 units from the top with a height of 22: it
// ends at 26, inside these 30.
constexpr float kMargenGraficoArriba = 30.0f;
// Holds the x tick labels (22), the chart's label_gap and the x title (22). 52 - 44 leaves 8 units
// for the gap; a larger gap or taller text needs a larger margin, or the title leaves the
// backdrop.
constexpr float kMargenGraficoAbajo = 52.0f;
constexpr Vec2 kEtiquetaEje{64.0f, 22.0f};   // a tick label's box
constexpr float kAltoTituloEje = 22.0f;
constexpr float kAnchoMuestraLeyenda = 28.0f;

}  // namespace

// Asks Has before Load, so an unregistered path gives null here instead of a load request. The
// empty path, which callers use for "no picture", gives null without touching the resources.
std::shared_ptr<engine::Sprite> DibujoSiExiste(engine::Scene& escena, std::string_view ruta) {
  if (ruta.empty()) return nullptr;
  engine::Resources& recursos = escena.engine().resources();
  return recursos.Has<engine::Sprite>(ruta) ? recursos.Load<engine::Sprite>(ruta) : nullptr;
}

std::shared_ptr<engine::Sprite> Dibujo(engine::Scene& escena, std::string_view ruta, const Color& respaldo) {
  if (std::shared_ptr<engine::Sprite> sprite = DibujoSiExiste(escena, ruta)) return sprite;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::string(ruta);
  sprite->texture = engine::Texture::Solid(std::string(ruta), kLadoDibujoRespaldo, kLadoDibujoRespaldo, respaldo);
  // The sprite's rect must match the side of the texture made above, so that it covers the whole
  // of it.
  sprite->w = sprite->h = static_cast<float>(kLadoDibujoRespaldo);
  return sprite;
}

// An object already named `nombre` is reused, and if it has an AudioSource that one is returned
// unchanged: `ruta_clip` and the two flags below count only when the source is first made.
engine::AudioSource& SonidoEscena(engine::Scene& escena, const char* nombre, std::string_view ruta_clip) {
  engine::Object* objeto = escena.Find(nombre);
  if (!objeto) objeto = &escena.CreateObject(nombre);
  if (auto* fuente = objeto->GetComponent<engine::AudioSource>()) return *fuente;
  engine::Resources& recursos = escena.engine().resources();
  // An unregistered clip leaves this null and the source is still created, so the function has a
  // reference to return either way.
  std::shared_ptr<engine::AudioClip> clip =
      recursos.Has<engine::AudioClip>(ruta_clip) ? recursos.Load<engine::AudioClip>(ruta_clip) : nullptr;
  auto& fuente = objeto->AddComponent<engine::AudioSource>(std::move(clip));
  fuente.play_on_awake = false;
  // Needed because the race menus are used while the race is paused, and their clicks have to be
  // heard then.
  fuente.ignore_listener_pause = true;
  return fuente;
}

namespace {

// Adds a RectLayout rather than looking for one, so it is meant for freshly created objects, as in
// Nodo. To place a widget again, change the layout it already has, as ColocarEnFila does.
void Colocar(engine::Object& objeto, const Lugar& lugar) {
  auto& layout = objeto.AddComponent<ui::RectLayout>();
  if (lugar.llenar) {
    layout.Stretch(Vec2(lugar.margen), Vec2(lugar.margen));
  } else {
    layout.Pin(lugar.ancla, lugar.pivote, lugar.tamano, lugar.posicion);
  }
}

// Puts the label on `objeto` itself, not on a child, so the text box is the object's own rect.
// Parrafo relies on being able to change the vertical alignment afterwards.
ui::Label& AnadirTexto(engine::Object& objeto, std::string_view texto, const tema::EstiloTexto& estilo,
                       ui::HorizontalAlignment alineacion) {
  auto& label = objeto.AddComponent<ui::Label>(texto, estilo.color);
  label.font_size = estilo.letra;
  label.horizontal_alignment = alineacion;
  label.vertical_alignment = ui::VerticalAlignment::Middle;
  return label;
}

}  // namespace

std::string Manejador::NombreObjeto() const {
  std::string nombre_objeto(nombre);
  // Zero is a real index: {"BotonModoJuego", 0} gives "BotonModoJuego_0"; only a negative index
  // leaves the name bare.
  if (indice >= 0) nombre_objeto += "_" + std::to_string(indice);
  return nombre_objeto;
}

engine::Object& Nodo(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar) {
  engine::Object& objeto = escena.CreateObject(std::move(nombre), &padre.transform());
  Colocar(objeto, lugar);
  return objeto;
}

void ColocarEnFila(engine::Object& widget, int indice, int cuantos, float hueco) {
  // A widget placed earlier keeps its layout component but loses its placement: all five fields
  // are overwritten below. CrearPestanas depends on this, as it first builds its tabs with
  // Lugar::Lleno().
  auto* layout = widget.GetComponent<ui::RectLayout>();
  if (!layout) layout = &widget.AddComponent<ui::RectLayout>();
  // Counts below 1 are taken as 1, which keeps the divisions by n valid.
  const float n = static_cast<float>(cuantos < 1 ? 1 : cuantos);
  const float i = static_cast<float>(indice);
  layout->anchor_min = {i / n, 0.0f};
  layout->anchor_max = {(i + 1.0f) / n, 1.0f};
  layout->pivot = {0.5f, 0.5f};
  // Each share gives up the same part of its width to the gaps; the shares then move so that
  // every gap is the same.
  layout->size = {-(n - 1.0f) * hueco / n, 0.0f};
  // With three shares, a gap of 12 and a parent 300 wide, each anchor share is 100 and gives up 2
  // * 12 / 3 = 8, leaving 92. The shifts are -4, 0 and 4, so the widgets cover 0 to 92, 104 to 196
  // and 208 to 300: both gaps are 12 and the outer edges touch the parent's.
  layout->position = {hueco * (2.0f * i - (n - 1.0f)) / (2.0f * n), 0.0f};
}

engine::Object& Lienzo(engine::Scene& escena, std::string nombre, int orden) {
  engine::Object& objeto = escena.CreateObject(std::move(nombre));
  objeto.AddComponent<ui::Canvas>(orden);
  return objeto;
}

engine::AudioSource& SonidoPulsacion(engine::Scene& escena) {
  return SonidoEscena(escena, RecursosMenus::nombre_sonido_pulsacion, assets::kClickSound);
}

engine::AudioSource& SonidoContratar(engine::Scene& escena) {
  // The name comes from HUDDinero, the class of the money display, so both use one spelling.
  // CrearDinero calls this before it adds that component.
  return SonidoEscena(escena, HUDDinero::nombre_sonido_cajero, assets::kPurchaseSound);
}

engine::AudioSource& SonidoComprarMejora(engine::Scene& escena) {
  return SonidoEscena(escena, RecursosMenus::nombre_sonido_comprar_mejora, assets::kRepairSound);
}

ui::Label& Etiqueta(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                    std::string_view texto, const tema::EstiloTexto& estilo, ui::HorizontalAlignment alineacion) {
  return AnadirTexto(Nodo(escena, std::move(nombre), padre, lugar), texto, estilo, alineacion);
}

ui::Label& Parrafo(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                   std::string_view texto, const tema::EstiloTexto& estilo) {
  ui::Label& label = Etiqueta(escena, std::move(nombre), padre, lugar, texto, estilo);
  // Replaces the middle alignment that AnadirTexto gives every label; a wrapped block would
  // otherwise be centred in its box instead of starting at the top.
  label.vertical_alignment = ui::VerticalAlignment::Top;
  label.word_wrap = true;
  return label;
}

ui::Image& Icono(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                 std::string_view ruta, const Color& sin_dibujo) {
  return Imagen(escena, std::move(nombre), padre, lugar, DibujoSiExiste(escena, ruta), sin_dibujo);
}

ui::Image& Imagen(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                  std::shared_ptr<engine::Sprite> dibujo, const Color& sin_dibujo) {
  auto& imagen = Nodo(escena, std::move(nombre), padre, lugar).AddComponent<ui::Image>(sin_dibujo);
  // `sin_dibujo` is the colour of the empty box and would tint a picture, so it becomes white once
  // there is one. With a null `dibujo` the colour stays `sin_dibujo`; a controller that sets the
  // sprite later has to set the colour as well, above all after Color::Clear().
  if (dibujo) {
    imagen.sprite = std::move(dibujo);
    imagen.color = Color::White();
  }
  imagen.preserve_aspect = true;
  imagen.raycast_target = false;
  return imagen;
}

ui::Image& Panel(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                 const Color& color) {
  // Unlike Imagen, this leaves raycast_target at its default, because a panel is meant to stop
  // taps.
  return Nodo(escena, std::move(nombre), padre, lugar).AddComponent<ui::Image>(color);
}

Tarjeta CrearTarjeta(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                     std::string_view titulo, const tema::EstiloTarjeta& estilo) {
  Tarjeta t;
  t.raiz = &Nodo(escena, std::move(nombre), padre, lugar);
  t.raiz->AddComponent<ui::Image>(estilo.fondo);
  // A style whose band is fully transparent gets no "Banda" object at all.
  if (estilo.banda.a > 0.0f) {
    engine::Object& banda = escena.CreateObject("Banda", &t.raiz->transform());
    banda.AddComponent<ui::RectLayout>(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.5f, 0.0f),
                                       Vec2(0.0f, tema::grosor_banda), Vec2(0.0f, 0.0f));
    banda.AddComponent<ui::Image>(estilo.banda).raycast_target = false;
  }
  const float borde = tema::margen * 0.5f;
  // Running top inset of the content: half the margin without a title, and the title's height more
  // with one.
  float arriba = borde;
  if (!titulo.empty()) {
    engine::Object& o = escena.CreateObject("Titulo", &t.raiz->transform());
    // In line with the content below it, clear of a close button on the card's corner.
    auto& layout = o.AddComponent<ui::RectLayout>();
    // Stretch comes first because it sets the whole layout. The lines after it turn the result
    // into a strip along the top edge: anchor_max brings the lower anchor up to the top, and
    // size.y then becomes the strip's real height, while the left and right insets stay.
    layout.Stretch({borde, borde}, {borde + tema::lado_boton_cerrar + tema::separacion, 0.0f});
    layout.anchor_max = {1.0f, 0.0f};
    layout.pivot = {0.5f, 0.0f};
    layout.size.y = tema::alto_titulo_tarjeta;
    t.titulo = &AnadirTexto(o, titulo, estilo.titulo, ui::HorizontalAlignment::Left);
    arriba += tema::alto_titulo_tarjeta;
  }
  engine::Object& contenido = escena.CreateObject("Contenido", &t.raiz->transform());
  contenido.AddComponent<ui::RectLayout>().Stretch({borde, arriba}, {borde, borde});
  t.contenido = &contenido;
  return t;
}

namespace {

// A button; its caption label exists when `con_texto` (a tab whose caption a binder writes later).
Boton CrearBotonBase(engine::Scene& escena, engine::Object& padre, const Manejador& manejador, const Lugar& lugar,
                     std::string_view texto, bool con_texto, std::function<void()> al_pulsar,
                     const tema::EstiloBoton& estilo) {
  Boton b;
  b.objeto = &Nodo(escena, manejador.NombreObjeto(), padre, lugar);
  b.cara = &b.objeto->AddComponent<ui::Image>(estilo.cara);
  b.boton = &b.objeto->AddComponent<ui::Button>();
  // The button's state colours act as tints over the face, which already has the style's colour.
  // White leaves it as it is, so PintarPestanas can recolour a tab through `cara` alone.
  b.boton->normal_color = Color::White();
  b.boton->disabled_color = tema::tinte_deshabilitado;
  // An empty std::function throws when it is called, so it is never registered as a listener.
  if (al_pulsar) b.boton->AddListener(std::move(al_pulsar));
  // Without a caption `b.texto` stays null; code that uses it has to know that the button was made
  // with text.
  if (con_texto) {
    engine::Object& o = escena.CreateObject("Texto", &b.objeto->transform());
    o.AddComponent<ui::RectLayout>().Stretch({tema::separacion, 0.0f}, {tema::separacion, 0.0f});
    b.texto = &AnadirTexto(o, texto, {estilo.letra, estilo.texto}, ui::HorizontalAlignment::Center);
  }
  return b;
}

}  // namespace

Boton CrearBoton(engine::Scene& escena, engine::Object& padre, const Manejador& manejador, const Lugar& lugar,
                 std::string_view texto, std::function<void()> al_pulsar, const tema::EstiloBoton& estilo) {
  // An empty text means no label here. Tabs call CrearBotonBase directly because they need the
  // label even while its text is empty.
  return CrearBotonBase(escena, padre, manejador, lugar, texto, !texto.empty(), std::move(al_pulsar), estilo);
}

Boton CrearBotonIcono(engine::Scene& escena, engine::Object& padre, const Manejador& manejador, const Lugar& lugar,
                      std::string_view ruta_icono, std::string_view texto, std::function<void()> al_pulsar,
                      const tema::EstiloBoton& estilo) {
  Boton b = CrearBoton(escena, padre, manejador, lugar, texto, std::move(al_pulsar), estilo);
  // A place that fills its parent has no height of its own to read (Lugar::Lleno sets `tamano` to
  // zero), so the theme's button height stands in for it when the picture is sized.
  const float alto = lugar.llenar ? tema::alto_boton : lugar.tamano.y;
  if (texto.empty()) {
    // The margin is half of the height the picture leaves free: for a button 56 high, 56 * 0.3 *
    // 0.5 = 8.4 on each side, which leaves a picture 39.2 high.
    Icono(escena, "Icono", *b.objeto, Lugar::Lleno(alto * (1.0f - kFraccionIconoBoton) * 0.5f), ruta_icono,
          estilo.texto);
    return b;
  }
  const float lado = alto * kFraccionIconoBoton;
  Icono(escena, "Icono", *b.objeto, {{tema::separacion, 0.0f}, {lado, lado}, {0.0f, 0.5f}, {0.0f, 0.5f}}, ruta_icono,
        estilo.texto);
  // The caption takes the room right of the picture.
  auto* layout = b.texto->object().GetComponent<ui::RectLayout>();
  // Replaces the insets CrearBotonBase gave the caption. The left one is the gap before the
  // picture, the picture's side and a gap after it. `b.texto` exists here because the empty
  // caption returned above.
  layout->Stretch({2.0f * tema::separacion + lado, 0.0f}, {tema::separacion, 0.0f});
  return b;
}

Boton CrearBotonCerrar(engine::Scene& escena, engine::Object& padre, const Manejador& manejador,
                       std::function<void()> al_pulsar) {
  // Anchor and pivot are both the top-right corner, so the negative x and positive y move the
  // button inwards from that corner.
  const Lugar lugar{{-tema::separacion, tema::separacion},
                    {tema::lado_boton_cerrar, tema::lado_boton_cerrar},
                    {1.0f, 0.0f},
                    {1.0f, 0.0f}};
  // The picture decides the style too: with it the face is the flat one, without it the button has
  // to say "X" on the danger style by itself.
  if (DibujoSiExiste(escena, assets::kCloseIcon)) {
    // The picture is the red round sign itself, on a face that only shows it is a button.
    return CrearBotonIcono(escena, padre, manejador, lugar, assets::kCloseIcon, {}, std::move(al_pulsar),
                           tema::boton_plano);
  }
  return CrearBoton(escena, padre, manejador, lugar, "X", std::move(al_pulsar), tema::boton_peligro);
}

std::vector<Boton> CrearPestanas(engine::Scene& escena, engine::Object& padre, std::string_view manejador,
                                 const Lugar& lugar, std::span<const std::string> textos,
                                 std::function<void(int)> al_pulsar, const tema::EstiloPestana& estilo) {
  engine::Object& fila = Nodo(escena, std::string(manejador) + "Pestanas", padre, lugar);
  std::vector<Boton> pestanas;
  const int n = static_cast<int>(textos.size());
  // The row object has already been created at this point, so an empty list of texts still leaves
  // an empty "...Pestanas" object in the scene.
  if (n == 0) return pestanas;
  pestanas.reserve(textos.size());
  for (int i = 0; i < n; ++i) {
    Boton b = CrearBotonBase(escena, fila, {manejador, i}, Lugar::Lleno(), textos[static_cast<std::size_t>(i)], true,
                             al_pulsar ? std::function<void()>([al_pulsar, i] { al_pulsar(i); }) : std::function<void()>(),
                             {estilo.cara_inactiva, estilo.texto_inactivo, estilo.letra});
    ColocarEnFila(*b.objeto, i, n, tema::separacion_pequena);
    pestanas.push_back(b);
  }
  PintarPestanas(pestanas, 0, estilo);
  return pestanas;
}

void PintarPestanas(std::span<const Boton> pestanas, int activa, const tema::EstiloPestana& estilo) {
  for (std::size_t i = 0; i < pestanas.size(); ++i) {
    // An index outside the row, such as -1, matches no tab and paints them all inactive.
    const bool es_activa = static_cast<int>(i) == activa;
    if (pestanas[i].cara) pestanas[i].cara->color = es_activa ? estilo.cara_activa : estilo.cara_inactiva;
    if (pestanas[i].texto) pestanas[i].texto->SetColor(es_activa ? estilo.texto_activo : estilo.texto_inactivo);
  }
}

Lista CrearLista(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar, int filas,
                 std::span<const Columna> columnas, float alto_fila, const tema::EstiloLista& estilo) {
  Lista lista;
  lista.raiz = &Nodo(escena, std::move(nombre), padre, lugar);
  // A negative row count becomes an empty list instead of wrapping round to a huge unsigned size.
  const auto n = static_cast<std::size_t>(std::max(filas, 0));
  lista.filas.reserve(n);
  lista.fondos.reserve(n);
  lista.celdas.resize(n);
  for (std::size_t f = 0; f < n; ++f) {
    engine::Object& fila = escena.CreateObject("Fila_" + std::to_string(f), &lista.raiz->transform());
    // Rows start `alto_fila` apart but are 2 units shorter, which leaves a thin line between them:
    // with a height of 40, rows start at 0, 40 and 80 and are 38 tall.
    fila.AddComponent<ui::RectLayout>(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, alto_fila - 2.0f),
                                      Vec2(0.0f, static_cast<float>(f) * alto_fila));
    auto& fondo = fila.AddComponent<ui::Image>(f % 2 == 0 ? estilo.fila_par : estilo.fila_impar);
    fondo.raycast_target = false;
    lista.filas.push_back(&fila);
    lista.fondos.push_back(&fondo);
    float x = tema::separacion;
    for (std::size_t c = 0; c < columnas.size(); ++c) {
      ui::Label& celda = Etiqueta(escena, "Celda_" + std::to_string(c), fila,
                                  {{x, 0.0f}, {columnas[c].ancho - tema::separacion, alto_fila - 2.0f}}, "",
                                  estilo.celda, columnas[c].alineacion);
      lista.celdas[f].push_back(&celda);
      x += columnas[c].ancho;
    }
  }
  return lista;
}

// Repaints every row, so the earlier highlight goes away without being remembered. A list built
// with its own style has to pass that style here too, or its rows take the default shades.
void ResaltarFila(Lista& lista, int fila, const tema::EstiloLista& estilo) {
  for (std::size_t f = 0; f < lista.fondos.size(); ++f) {
    const bool resaltada = static_cast<int>(f) == fila;
    lista.fondos[f]->color = resaltada ? estilo.fila_resaltada : (f % 2 == 0 ? estilo.fila_par : estilo.fila_impar);
  }
}

BarraProgreso CrearBarraProgreso(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                                 float valor, float ancho_cifra, const tema::EstiloBarra& estilo) {
  BarraProgreso barra;
  engine::Object& grupo = Nodo(escena, std::move(nombre), padre, lugar);
  barra.fondo = &escena.CreateObject("Fondo", &grupo.transform());
  // The background stops `ancho_cifra` short of the right edge. The fill is a child of the
  // background, so its share is measured on the bar alone, not on the room of the figure.
  barra.fondo->AddComponent<ui::RectLayout>().Stretch({0.0f, 0.0f}, {ancho_cifra, 0.0f});
  barra.fondo->AddComponent<ui::Image>(estilo.fondo).raycast_target = false;
  engine::Object& relleno = escena.CreateObject("Relleno", &barra.fondo->transform());
  relleno.AddComponent<ui::RectLayout>().Stretch();
  barra.relleno = &relleno.AddComponent<ui::Image>(estilo.relleno);
  barra.relleno->raycast_target = false;
  EstablecerValor(barra, valor);
  if (ancho_cifra > 0.0f) {
    barra.cifra = &Etiqueta(escena, "Cifra", grupo,
                            {{0.0f, 0.0f}, {ancho_cifra - tema::separacion, tema::alto_fila}, {1.0f, 0.5f}, {1.0f, 0.5f}},
                            "", estilo.cifra, ui::HorizontalAlignment::Right);
  }
  return barra;
}

void EstablecerValor(BarraProgreso& barra, float valor) {
  // Moves only the fill. The figure starts empty and is not written here, so the caller has to
  // update `barra.cifra` along with the value.
  if (barra.relleno) barra.relleno->SetFillAmount(valor);
}

HUDDinero& CrearDinero(engine::Scene& escena, engine::Object& padre, const Lugar& lugar, float letra) {
  // Called for its effect: the scene has the cash sound before the display that uses it is added.
  SonidoContratar(escena);
  engine::Object& objeto = Nodo(escena, "HUDDinero", padre, lugar);
  // The label goes on the same object as HUDDinero and is added before it; its text stays empty
  // until the display writes the amount.
  AnadirTexto(objeto, "", {letra, tema::dinero_normal}, ui::HorizontalAlignment::Right);
  auto& dinero = objeto.AddComponent<HUDDinero>();
  dinero.color_normal = tema::dinero_normal;
  dinero.color_numeros_rojos = tema::dinero_numeros_rojos;
  dinero.smooth = kVelocidadAnimacionDinero;
  return dinero;
}

engine::Object& CrearMarcoSeleccion(engine::Scene& escena, std::string nombre, engine::Object& padre,
                                    const Color& color, float grosor) {
  engine::Object& marco = Nodo(escena, std::move(nombre), padre, Lugar::Lleno());
  struct Borde {
    Vec2 ancla_min, ancla_max, pivote, tamano;
  };
  // In order: top, bottom, left and right. Each one stretches along its edge and has its pivot on
  // that edge, so it grows inwards by `grosor`. The side borders run the full height and overlap
  // the other two in the corners, which shows if the colour is translucent.
  const Borde bordes[] = {
      {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, grosor}},
      {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, grosor}},
      {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {grosor, 0.0f}},
      {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {grosor, 0.0f}},
  };
  int i = 0;
  for (const Borde& b : bordes) {
    engine::Object& o = escena.CreateObject("Borde_" + std::to_string(i++), &marco.transform());
    o.AddComponent<ui::RectLayout>(b.ancla_min, b.ancla_max, b.pivote, b.tamano, Vec2(0.0f, 0.0f));
    // The frame object has no image and its borders ignore taps, so the framed widget can still be
    // pressed.
    o.AddComponent<ui::Image>(color).raycast_target = false;
  }
  return marco;
}

Dialogo CrearDialogo(engine::Scene& escena, std::string nombre, engine::Object& padre, Vec2 tamano,
                     std::string_view titulo, bool visible, const tema::EstiloTarjeta& estilo) {
  Dialogo d;
  d.raiz = &Nodo(escena, std::move(nombre), padre, Lugar::Lleno());
  d.raiz->AddComponent<ui::Image>(tema::velo);
  d.tarjeta = CrearTarjeta(escena, "Tarjeta", *d.raiz, Lugar::Centro(tamano), titulo, estilo);
  // Done last, once the card is built. Hiding the veil hides the card with it, as the card is its
  // child.
  if (!visible) d.raiz->SetActive(false);
  return d;
}

engine::Object& CrearBarraInferior(engine::Scene& escena, engine::Object& padre, float alto) {
  engine::Object& barra = Nodo(escena, "BarraInferior", padre, Lugar::Lleno());
  // Lugar can express a fixed box or a filled parent, but not full width with a fixed height, so
  // the layout is rewritten. Both anchors and the pivot are on the bottom edge, and the bar grows
  // upwards by `alto`.
  auto* layout = barra.GetComponent<ui::RectLayout>();
  layout->anchor_min = {0.0f, 1.0f};
  layout->anchor_max = {1.0f, 1.0f};
  layout->pivot = {0.5f, 1.0f};
  layout->size = {0.0f, alto};
  layout->position = {0.0f, 0.0f};
  barra.AddComponent<ui::Image>(tema::barra_superior);
  return barra;
}

namespace {

// A chart's look from the theme.
void Pintar(ui::LineChart& grafico, const tema::EstiloGrafico& estilo) {
  grafico.grid_color = estilo.rejilla;
  grafico.axis_color = estilo.eje;
  grafico.grid_width = estilo.grosor_rejilla;
  grafico.axis_width = estilo.grosor_eje;
  grafico.marker_outline = estilo.borde_marca;
  grafico.marker_outline_width = estilo.grosor_borde_marca;
}

}  // namespace

Grafico CrearGrafico(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                     int etiquetas_x, int etiquetas_y, const tema::EstiloGrafico& estilo) {
  Grafico g;
  g.raiz = &Nodo(escena, std::move(nombre), padre, lugar);
  g.raiz->AddComponent<ui::Image>(estilo.fondo).raycast_target = false;
  engine::Object& trazado = Nodo(escena, "Trazado", *g.raiz, Lugar::Lleno());
  // The four margins differ, which Lugar's single `margen` cannot express, so the filled layout is
  // stretched again.
  trazado.GetComponent<ui::RectLayout>()->Stretch({kMargenGraficoIzquierda, kMargenGraficoArriba},
                                                  {kMargenGraficoDerecha, kMargenGraficoAbajo});
  g.grafico = &trazado.AddComponent<ui::LineChart>();
  Pintar(*g.grafico, estilo);
  // The chart moves each label to its tick; here they only get their box and alignment.
  for (int i = 0; i < etiquetas_x; ++i) {
    // Labels are children of the plot and are added in index order, so position i in x_labels is
    // "EtiquetaX_<i>". A count of zero or less makes none.
    g.grafico->x_labels.push_back(&Etiqueta(escena, "EtiquetaX_" + std::to_string(i), trazado, {{}, kEtiquetaEje}, "",
                                            estilo.etiquetas, ui::HorizontalAlignment::Center));
  }
  for (int i = 0; i < etiquetas_y; ++i) {
    g.grafico->y_labels.push_back(&Etiqueta(escena, "EtiquetaY_" + std::to_string(i), trazado, {{}, kEtiquetaEje}, "",
                                            estilo.etiquetas, ui::HorizontalAlignment::Right));
  }
  // Hangs from the middle of the plot's bottom edge, below the tick labels: 22 for their box plus
  // the gap. label_gap is read once here, so changing it on the chart later does not move this
  // title.
  g.titulo_x = &Etiqueta(escena, "TituloX", trazado, {{0.0f, kEtiquetaEje.y + g.grafico->label_gap}, {300.0f, kAltoTituloEje},
                                                     {0.5f, 1.0f}, {0.5f, 0.0f}},
                         "", estilo.etiquetas, ui::HorizontalAlignment::Center);
  g.titulo_y = &Etiqueta(escena, "TituloY", *g.raiz, {{tema::separacion_pequena, 4.0f}, {400.0f, kAltoTituloEje}}, "",
                         estilo.etiquetas);
  return g;
}

EntradaLeyenda CrearEntradaLeyenda(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar,
                                   const tema::EstiloGrafico& estilo) {
  EntradaLeyenda e;
  e.raiz = &Nodo(escena, std::move(nombre), padre, lugar);
  // As in CrearBotonIcono, a filling place has no height to read, so the sample takes that of a
  // title line.
  const float alto = lugar.llenar ? kAltoTituloEje : lugar.tamano.y;
  engine::Object& muestra = Nodo(escena, "Muestra", *e.raiz, {{0.0f, 0.0f}, {kAnchoMuestraLeyenda, alto}});
  e.muestra = &muestra.AddComponent<ui::LineChart>();
  Pintar(*e.muestra, estilo);
  // Has to follow Pintar, which sets the axis colour from the style.
  e.muestra->axis_color = Color::Clear();  // a sample has no axes
  e.texto = &Etiqueta(escena, "Texto", *e.raiz, Lugar::Lleno(), "", estilo.etiquetas);
  // Starts the caption after the sample's 28 units and a small gap, in place of the full-width
  // layout it was created with.
  e.texto->object().GetComponent<ui::RectLayout>()->Stretch({kAnchoMuestraLeyenda + tema::separacion_pequena, 0.0f});
  return e;
}

}  // namespace scenes::kit
