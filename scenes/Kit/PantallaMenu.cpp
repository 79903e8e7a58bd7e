// The frame of every menu screen: backdrop, sounds, music, "GUIEscena" and the top bar with its
// tutorial and shop panels (see Kit.hpp).

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"
#include "game/Menus/MenuTienda.hpp"
#include "game/Menus/MenuTutorial.hpp"
#include "game/Principales/MusicaFondo.hpp"
#include "game/TextosJuego/TextoEscenas/TextoBarraSuperior.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuTutorial.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes::kit {

namespace ui = engine::ui;

namespace {

// ---- Top bar layout ----
constexpr Vec2 kBotonAtras{170.0f, 48.0f};
constexpr Vec2 kBotonHome{236.0f, 48.0f};
// The bar's widgets have to fit the 1280-unit canvas. On the left, the two buttons and their gaps
// end at 12 + 170 + 12 + 236 = 430, exactly where this centred title begins (640 - 210). On the
// right, the money's left edge is at 1280 - 398 = 882, past the title's end at 850. Widening any
// of them uses up that slack.
constexpr Vec2 kTitulo{420.0f, 48.0f};
constexpr Vec2 kDinero{250.0f, 48.0f};
constexpr Vec2 kBotonIconoBarra{56.0f, 48.0f};

// ---- Tutorial and shop panels ----
constexpr Vec2 kTarjetaTutorial{1200.0f, 660.0f};
constexpr Vec2 kTarjetaTienda{1100.0f, 560.0f};
constexpr Vec2 kCartaClase{330.0f, 320.0f};
constexpr Vec2 kIconoClase{290.0f, 150.0f};
constexpr float kLadoCandado = 40.0f;
constexpr float kAnchoPrecio = 180.0f;  // "2,000,000" at the figure size
constexpr Vec2 kBotonModoJuego{360.0f, 56.0f};

// Holds addresses, not copies, so each title is read when the shop is built rather than when this
// array is initialised. The order must match the numbering of the game-mode icons, because one
// index picks both.
const std::array<const std::string*, MenuTienda::numero_clases> kTitulosClases = {
    &TextoJuego::subtitulo_campeonato, &TextoJuego::subtitulo_campeonato_resistencia,
    &TextoJuego::subtitulo_campeonato_alta_velocidad};

// A button of the bar, vertically centred, `x` from the bar's left edge (or its right edge, for
// `derecha`).
Lugar EnBarra(float x, Vec2 tamano, bool derecha = false) {
  // Anchor and pivot move to the same edge together, so `x` is the gap between that edge and the
  // widget's near side. For `derecha` the sign flips to point inwards: x = 12 with a width of 56
  // covers the strip from 12 to 68 units left of the bar's right edge.
  return {{derecha ? -x : x, 0.0f}, tamano, {derecha ? 1.0f : 0.0f, 0.5f}, {derecha ? 1.0f : 0.0f, 0.5f}};
}

// Needs `b.logica` already set: it is written to here and captured by the close button. The lambda
// copies the pointer instead of referring to `b`, which is a local of the caller and is gone by
// the time a button is pressed.
void CrearTutorial(engine::Scene& escena, engine::Object& lienzo, BarraSuperior& b) {
  Dialogo d = CrearDialogo(escena, "PanelTutorial", lienzo, kTarjetaTutorial, {});
  b.logica->gui_tutorial = d.raiz;
  b.tutorial = &d.raiz->AddComponent<MenuTutorial>();
  b.textos_tutorial = &d.raiz->AddComponent<TextoMenuTutorial>();
  b.tutorial->color_boton_panel_activado = tema::pestana.cara_activa;
  b.tutorial->color_boton_panel_desactivado = tema::pestana.cara_inactiva;
  b.tutorial->color_texto_boton_activado = tema::pestana.texto_activo;
  b.tutorial->color_texto_boton_desactivado = tema::pestana.texto_inactivo;
  CrearBotonCerrar(escena, *d.tarjeta.raiz, {"CodigoBotonCerrar"},
                   [logica = b.logica] { logica->CodigoBotonCerrar(); });

  engine::Object& contenido = *d.tarjeta.contenido;
  // One blank caption per panel. The loop below indexes the returned tabs up to `numero_paneles`,
  // so the two counts must agree.
  const std::array<std::string, MenuTutorial::numero_paneles> sin_texto{};
  MenuTutorial* menu = b.tutorial;
  // The tab strip stops short of the close button in the card's corner: 1200 - 2 × 24 - 52 = 1100
  // units wide.
  std::vector<Boton> pestanas =
      CrearPestanas(escena, contenido, "BotonAbrirPanel",
                    {{0.0f, 0.0f}, {kTarjetaTutorial.x - 2.0f * tema::margen - tema::lado_boton_cerrar, tema::alto_pestana}},
                    sin_texto, [menu](int i) { menu->BotonAbrirPanel(i); });
  for (int i = 0; i < MenuTutorial::numero_paneles; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The tab captions come from the binder.
    const Boton& p = pestanas[k];
    menu->array_botones_abrir_paneles[k] = p.cara;
    menu->array_textos_botones_abrir_paneles[k] = p.texto;
    b.textos_tutorial->array_titulos_pestanas[k] = p.texto;

    // The page starts under the tabs at 52 + 24 = 76 and is 660 - 48 - 52 - 24 = 536 tall, so it
    // ends at 612, the card's height less two margins.
    engine::Object& pagina = Nodo(escena, "PaginaTutorial_" + std::to_string(i), contenido,
                                  {{0.0f, tema::alto_pestana + tema::margen},
                                   {kTarjetaTutorial.x - tema::margen, kTarjetaTutorial.y - 2.0f * tema::margen -
                                                                           tema::alto_pestana - tema::margen}});
    b.textos_tutorial->array_textos_paginas[k] =
        &Parrafo(escena, "Texto", pagina, Lugar::Lleno(tema::separacion), "", tema::texto_cuerpo);
    menu->array_paneles_tutorial[k] = &pagina;
    // Page 0 alone stays active, in step with the first tab. The text is a child of its page, so
    // it is hidden along with it.
    if (i > 0) pagina.SetActive(false);
  }
}

// Uses both `b.logica` and `b.textos`, so they must exist before this call. The captions stored in
// `b.textos` are the ones already filled from `TextoJuego` here.
void CrearTienda(engine::Scene& escena, engine::Object& lienzo, BarraSuperior& b) {
  Dialogo d = CrearDialogo(escena, "MenuTienda", lienzo, kTarjetaTienda, TextoJuego::dinero);
  b.textos->guitext_titulo_tienda = d.tarjeta.titulo;
  b.logica->menu_tienda = d.raiz;
  auto& tienda = d.raiz->AddComponent<MenuTienda>();
  CrearBotonCerrar(escena, *d.tarjeta.raiz, {"BotonCerrarTienda"},
                   [logica = b.logica] { logica->BotonCerrarTienda(); });
  // The money, beside the title: the bar that shows it is hidden while the shop is open.
  CrearDinero(escena, *d.tarjeta.raiz,
              {{-(tema::margen + tema::lado_boton_cerrar), tema::margen * 0.5f}, kDinero, {1.0f, 0.0f}, {1.0f, 0.0f}});

  engine::Object& contenido = *d.tarjeta.contenido;
  const float ancho = kTarjetaTienda.x - tema::margen;
  // Shares the leftover width equally between the cards and the two sides, hence one more gap than
  // cards. With three classes: (1076 - 990) / 4 = 21.5, which puts the cards at 21.5, 373 and
  // 724.5, the last ending at 1054.5. Wider cards or a fourth class would make the gap negative
  // and the cards overlap.
  const float hueco = (ancho - MenuTienda::numero_clases * kCartaClase.x) / (MenuTienda::numero_clases + 1);
  for (int i = 0; i < MenuTienda::numero_clases; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Tarjeta carta = CrearTarjeta(escena, "ClaseTienda_" + std::to_string(i), contenido,
                                 {{hueco + static_cast<float>(i) * (kCartaClase.x + hueco), tema::separacion}, kCartaClase},
                                 *kTitulosClases[k], tema::tarjeta_interior);
    b.textos->array_titulos_clases_tienda[k] = carta.titulo;
    Icono(escena, "IconoClase", *carta.contenido, {{0.0f, 0.0f}, kIconoClase, {0.5f, 0.0f}, {0.5f, 0.0f}},
          assets::IndexedPath(assets::kGameModeIconPrefix, i));
    // The lock, then the price, as one line centred under the picture.
    engine::Object& candado =
        Icono(escena, "Candado", *carta.contenido,
              {{-kAnchoPrecio * 0.5f, -tema::separacion}, {kLadoCandado, kLadoCandado}, {0.5f, 1.0f}, {0.5f, 1.0f}},
              assets::kLockIcon, tema::texto_secundario)
            .object();
    tienda.array_candados[k] = &candado;
    // The price starts blank, and its text widget is handed to the shop component under the same
    // index as the lock.
    tienda.array_guitext_precios[k] = &Etiqueta(
        escena, "Precio", *carta.contenido,
        {{(kLadoCandado + tema::separacion) * 0.5f, -tema::separacion}, {kAnchoPrecio, kLadoCandado}, {0.5f, 1.0f},
         {0.5f, 1.0f}},
        "", {tema::letra_cifra, tema::acento}, ui::HorizontalAlignment::Center);
  }
  b.textos->guitext_boton_modo_juego_tienda =
      CrearBoton(escena, contenido, {"BotonTiendaModoJuego"},
                 {{0.0f, -tema::separacion}, kBotonModoJuego, {0.5f, 1.0f}, {0.5f, 1.0f}}, TextoJuego::boton_modo_juego,
                 [logica = b.logica] { logica->BotonTiendaModoJuego(); }, tema::boton_principal)
          .texto;
}

engine::Object& CrearMusicaFondo(engine::Scene& escena) {
  engine::Object& objeto = escena.CreateObject("MusicaFondo");
  objeto.SetTag(MusicaFondo::tag_objeto_musica_fondo);
  auto& fuente = objeto.AddComponent<engine::AudioSource>();
  // Creating the source must not start any sound by itself.
  fuente.play_on_awake = false;
  engine::Resources& recursos = escena.engine().resources();
  auto& musica = objeto.AddComponent<MusicaFondo>();
  // A missing music file is tolerated: the clip is left unset and the screen is still built.
  if (recursos.Has<engine::AudioClip>(assets::kMusicLoop)) musica.sound_clip = recursos.Load<engine::AudioClip>(assets::kMusicLoop);
  return objeto;
}

}  // namespace

// Order matters: the controller and the text binder come first, because the bar's buttons and both
// panels store pointers to them or write into them. The result is a set of plain pointers to
// objects made in the scene, so it must not be used after they are destroyed.
BarraSuperior CrearBarraSuperior(engine::Scene& escena, engine::Object& lienzo, engine::Object& gui_escena,
                                 std::string_view titulo) {
  BarraSuperior b;
  SonidoPulsacion(escena);
  // The controller sits beside the bar, not on it: the bar hides while a panel is open, and the
  // panels' buttons still need their controller's timed loads.
  engine::Object& holder = Nodo(escena, "LogicaBarraSuperiorMenus", lienzo, Lugar::Lleno());
  b.logica = &holder.AddComponent<LogicaBarraSuperiorMenus>();
  b.textos = &holder.AddComponent<TextoBarraSuperior>();
  b.logica->gui_escena = &gui_escena;

  b.barra = &Nodo(escena, "BarraSuperior", lienzo,
                  {{0.0f, 0.0f}, {0.0f, tema::alto_barra_superior}, {0.0f, 0.0f}, {0.0f, 0.0f}});
  auto* layout = b.barra->GetComponent<ui::RectLayout>();
  // Anchoring to both top corners makes the bar as wide as the canvas; the width of 0 given above
  // is then what is added to that span, and the height stays 72.
  layout->anchor_max = {1.0f, 0.0f};
  layout->pivot = {0.5f, 0.0f};
  b.barra->AddComponent<ui::Image>(tema::barra_superior);
  b.logica->gui_barra_superior = b.barra;
  LogicaBarraSuperiorMenus* logica = b.logica;

  // Running left edge: each button moves it on by its own width plus a gap, so the second one
  // starts at 12 + 170 + 12 = 194.
  float x = tema::separacion;
  Boton atras = CrearBotonIcono(escena, *b.barra, {"CodigoBotonAtras"}, EnBarra(x, kBotonAtras), assets::kArrowLeft,
                                TextoJuego::boton_atras, [logica] { logica->CodigoBotonAtras(); }, tema::boton_plano);
  x += kBotonAtras.x + tema::separacion;
  Boton home = CrearBoton(escena, *b.barra, {"CodigoBotonMenuPrincipal"}, EnBarra(x, kBotonHome),
                          TextoJuego::boton_menu_principal, [logica] { logica->CodigoBotonMenuPrincipal(); },
                          tema::boton_plano);
  b.logica->boton_atras = atras.boton;
  b.logica->boton_home = home.boton;
  // The same two captions go to the controller, with the disabled colour, and to the text binder
  // below, so both components act on one widget.
  b.logica->guitext_boton_atras = atras.texto;
  b.logica->guitext_boton_home = home.texto;
  b.logica->color_texto_deshabilitado = tema::texto_deshabilitado;
  b.textos->guitext_boton_atras = atras.texto;
  b.textos->guitext_boton_menu_principal = home.texto;

  b.titulo = &Etiqueta(escena, "TituloEscena", *b.barra, Lugar::Centro(kTitulo), titulo, tema::texto_subtitulo,
                       ui::HorizontalAlignment::Center);

  // A second running offset, measured from the right edge, so the widgets are created from right
  // to left: shop at 12, tutorial at 80, money at 148.
  float xd = tema::separacion;
  Boton tienda = CrearBoton(escena, *b.barra, {"CodigoBotonTienda"}, EnBarra(xd, kBotonIconoBarra, true), "$",
                            [logica] { logica->CodigoBotonTienda(); }, tema::boton_plano);
  tienda.texto->SetColor(tema::acento);
  b.logica->boton_tienda = tienda.objeto;
  xd += kBotonIconoBarra.x + tema::separacion;
  CrearBoton(escena, *b.barra, {"BotonTutorial"}, EnBarra(xd, kBotonIconoBarra, true), "?",
             [logica] { logica->BotonTutorial(); }, tema::boton_plano);
  xd += kBotonIconoBarra.x + tema::separacion;
  b.dinero = &CrearDinero(escena, *b.barra, EnBarra(xd, kDinero, true));

  // The panels hang from the canvas rather than from the bar, so hiding the bar does not hide
  // them.
  CrearTutorial(escena, lienzo, b);
  CrearTienda(escena, lienzo, b);
  return b;
}

// Builds from back to front: backdrop, then the scene's own content, then the bar with its panels.
// `gui_escena` and the bar are siblings under the canvas, so either can be hidden without the
// other.
PantallaMenu CrearPantallaMenu(engine::Scene& escena, const OpcionesPantalla& opciones) {
  PantallaMenu p;
  p.sonido_boton = &SonidoPulsacion(escena);
  SonidoContratar(escena);
  if (opciones.musica) CrearMusicaFondo(escena);
  p.lienzo = &Lienzo(escena, "CanvasMenu");
  if (opciones.fondo) {
    // The backdrop: two shades of night blue, lighter towards the bottom.
    Panel(escena, "Fondo", *p.lienzo, Lugar::Lleno(), tema::fondo).raycast_target = false;
    engine::Object& degradado = Nodo(escena, "FondoInferior", *p.lienzo, Lugar::Lleno());
    auto* layout = degradado.GetComponent<ui::RectLayout>();
    // Raising only the top anchor leaves the lower 45% covered: from 396 to 720 on a canvas 720
    // units high.
    layout->anchor_min = {0.0f, 0.55f};
    degradado.AddComponent<ui::Image>(tema::fondo_degradado).raycast_target = false;
  }

  // Takes its name from the controller's constant, so the object and the name the controller
  // declares cannot drift apart.
  p.gui_escena = &Nodo(escena, LogicaBarraSuperiorMenus::nombre_gui_escena, *p.lienzo, Lugar::Lleno());
  p.contenido = &Nodo(escena, "Contenido", *p.gui_escena, Lugar::Lleno());
  if (opciones.barra_superior) {
    // Keeps the content clear of the bar: 72 units off the top leave 648 of the 720.
    p.contenido->GetComponent<ui::RectLayout>()->Stretch({0.0f, tema::alto_barra_superior}, {0.0f, 0.0f});
    p.barra = CrearBarraSuperior(escena, *p.lienzo, *p.gui_escena, opciones.titulo);
  } else if (!opciones.titulo.empty()) {
    // Without a bar the title goes inside the content, which still fills the whole canvas, so a
    // builder must leave room for it: it takes up 24 to 72 from the top. `p.barra` keeps its
    // default value here, and an empty title creates no label.
    Etiqueta(escena, "TituloEscena", *p.contenido,
             {{0.0f, tema::margen}, {kTitulo.x * 2.0f, tema::alto_titulo_tarjeta}, {0.5f, 0.0f}, {0.5f, 0.0f}},
             opciones.titulo, tema::texto_titulo, ui::HorizontalAlignment::Center);
  }
  return p;
}

}  // namespace scenes::kit
