/*
 * Builds the main menu: championship, training and game mode on the left, four cards on the right,
 * a bar of buttons below, and the panels that open from it. ConstruirMenuPrincipal makes one logic
 * component and one text component, and the helpers store in them pointers to the labels, icons
 * and objects they create. Presses travel the other way, through callbacks that call a member
 * function of the logic component. Logic and texts must therefore exist before any column or panel
 * is built, and the tips component can only be filled in once the information panel exists.
 */
#include "scenes/EscenaMenuPrincipal.hpp"

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/GUI/LogicaIconoAlertaExperienciaPiloto.hpp"
#include "game/GUI/LogicaIconoAlertaMantenimiento.hpp"
#include "game/LogicaEscenas/BarrasProgresionMenuPrincipal.hpp"
#include "game/LogicaEscenas/GestionadorIndicadorRutaCampeonato.hpp"
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"
#include "game/LogicaEscenas/LogicaEscenaMenuInicio.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/Principales/GestionadorConsejosMenuPrincipal.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaMenuPrincipal.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEditorNombres.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/EscaparateCoches.hpp"
#include "scenes/Kit/Kit.hpp"
#include "scenes/PanelesMenuPrincipal.hpp"

namespace scenes {

namespace {

using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;

// ---- Layout of the main panel (content area: 1280 × 648 under the top bar) ----
constexpr float kAnchoColumna = 380.0f;
// Both columns keep the same margin from their edge, so the space between them runs from 380 +
// margen to 900 - margen and its middle is 640, the x of kPuntoCoche.
constexpr float kXDerecha = 1280.0f - tema::margen - kAnchoColumna;
constexpr float kAltoBarraInferior = 76.0f;
// 648 - 76 puts the top of the bar at 572. The last card on the left takes its height from this
// value, but the cards on the right are of fixed height and must fit by themselves: 16 + 4 × 126
// is 520, which leaves 52 for the three gaps between them.
constexpr float kYBarraInferior = 648.0f - kAltoBarraInferior;
constexpr float kArriba = 16.0f;
constexpr float kAltoTarjetaCampeonato = 248.0f;
constexpr float kAltoTarjetaEntrenamiento = 150.0f;
constexpr float kAltoTarjetaDerecha = 126.0f;
constexpr float kAnchoInterior = kAnchoColumna - tema::margen;  // inside a card
constexpr Vec2 kIconoCircuito{kAnchoInterior, 104.0f};
constexpr float kLadoMarcaPatrocinador = 26.0f;
constexpr float kLadoInsignia = 34.0f;
constexpr float kLadoAlerta = 40.0f;
constexpr Vec2 kIconoCocheBoton{150.0f, 76.0f};
// The car on show stands in the middle column, above the bottom bar.
constexpr Vec2 kPuntoCoche{640.0f, 372.0f};

// Bottom bar: the panels' buttons, then the links.
constexpr float kLetraBarraInferior = 18.0f;
constexpr float kAltoBotonBarra = 52.0f;
constexpr float kLadoBotonEnlace = 48.0f;

// The link buttons' signs: the community, the photos, the videos, the social page.
constexpr std::array<const char*, 4> kSignosEnlaces = {"\u263A", "\u25C9", "\u25B6", "\u2665"};

// The references shared by the helpers that fill the main panel. It is a local of
// ConstruirMenuPrincipal and ends with it, so nothing that runs later, such as a button's
// callback, may keep a reference to it.
struct Construccion {
  engine::Scene& escena;
  kit::PantallaMenu& pantalla;
  LogicaEscenaMenuInicio& logica;
  TextoEscenaMenuPrincipal& textos;
};

// A card of the main panel that is a button as a whole, with its caption as its title.
kit::Boton TarjetaBoton(Construccion& c, engine::Object& padre, const kit::Manejador& manejador, const Lugar& lugar,
                        void (LogicaEscenaMenuInicio::*accion)(), ui::Label*& titulo) {
  // Taking the address first lets the lambda capture the component by value; capturing `c` would
  // leave a dangling reference by the time of the first press.
  LogicaEscenaMenuInicio* logica = &c.logica;
  // The button's own caption is left empty because the title is a separate label, set at the top
  // left of the card and returned through `titulo`.
  kit::Boton b = kit::CrearBoton(c.escena, padre, manejador, lugar, {}, [logica, accion] { (logica->*accion)(); },
                                 tema::boton_tarjeta);
  // The accent line down the card's left edge.
  ui::Image& banda = kit::Panel(c.escena, "Banda", *b.objeto, {{}, {tema::grosor_banda, 0.0f}}, tema::acento);
  banda.raycast_target = false;
  // With the anchors spanning the parent's whole height, the band is as tall as the card plus its
  // own size of 0, so it suits the fixed cards and the computed game-mode card alike.
  banda.object().GetComponent<ui::RectLayout>()->anchor_max = {0.0f, 1.0f};
  titulo = &kit::Etiqueta(c.escena, "Titulo", *b.objeto,
                          {{tema::margen * 0.75f, tema::separacion}, {kAnchoInterior, 32.0f}}, "",
                          tema::texto_subtitulo);
  titulo->font_size = tema::letra_cuerpo + 2.0f;
  return b;
}

// The caption "Progreso", the bar and its percentage, in a card at height `y`.
void BarraDesarrollo(Construccion& c, engine::Object& tarjeta, float y, ui::Label*& progreso,
                     ui::RectLayout*& fondo, ui::RectLayout*& relleno, ui::Label*& cifra) {
  progreso = &kit::Etiqueta(c.escena, "TituloProgreso", tarjeta, {{tema::margen * 0.75f, y}, {200.0f, 28.0f}}, "",
                            tema::texto_detalle);
  kit::BarraProgreso barra = kit::CrearBarraProgreso(
      c.escena, "BarraProgreso", tarjeta, {{tema::margen * 0.75f, y + 32.0f}, {kAnchoInterior - 8.0f, 16.0f}}, 1.0f,
      80.0f);
  // The bar grows in length from nothing (BarrasProgresionMenuPrincipal), pinned to the left.
  relleno = barra.relleno->object().GetComponent<ui::RectLayout>();
  // Both anchors lie on the left edge and span the full height, so size.x alone is the length of
  // the fill, and the left pivot makes it grow to the right. Anchors at opposite edges would turn
  // size.x into a difference from the full width.
  relleno->anchor_min = {0.0f, 0.0f};
  relleno->anchor_max = {0.0f, 1.0f};
  relleno->pivot = {0.0f, 0.5f};
  relleno->size = {0.0f, 0.0f};
  relleno->position = {0.0f, 0.0f};
  // The parameters are references to the caller's pointers, so these assignments write straight
  // into the fields of the progress and text components.
  fondo = barra.fondo->GetComponent<ui::RectLayout>();
  cifra = barra.cifra;
  cifra->font_size = tema::letra_cifra - 4.0f;
  cifra->SetColor(tema::acento);
}

// Stacks three cards from the top down, each placed from the height of the one before. The labels
// and the circuit icon are created blank, and the logic and text components receive pointers to
// them.
void CrearColumnaIzquierda(Construccion& c, engine::Object& panel) {
  engine::Scene& e = c.escena;
  engine::Resources& recursos = e.engine().resources();
  LogicaEscenaMenuInicio* logica = &c.logica;

  // The championship: the next race and the way to it.
  kit::Tarjeta campeonato = kit::CrearTarjeta(e, "TarjetaCampeonato", panel,
                                              {{tema::margen, kArriba}, {kAnchoColumna, kAltoTarjetaCampeonato}}, {});
  c.logica.guitext_proxima_carrera = &kit::Etiqueta(e, "TextoProximaCarrera", *campeonato.contenido,
                                                    {{0.0f, 0.0f}, {kAnchoInterior, 32.0f}}, "", tema::texto_cifra);
  c.logica.guitext_proxima_carrera->font_size = tema::letra_cuerpo + 2.0f;
  c.logica.icono_proxima_carrera =
      &kit::Icono(e, "IconoProximaCarrera", *campeonato.contenido, {{0.0f, 40.0f}, kIconoCircuito}, {});
  // Entry k belongs to circuit k. A circuit without a sprite leaves its entry untouched, so the
  // others keep their positions.
  for (int k = 0; k < LogicaEscenaMenuInicio::numero_circuitos; ++k) {
    const std::string ruta = assets::IndexedPath(assets::kCircuitIconPrefix, k);
    if (recursos.Has<engine::Sprite>(ruta)) {
      c.logica.array_texturas_carreras[static_cast<std::size_t>(k)] = recursos.Load<engine::Sprite>(ruta);
    }
  }
  c.logica.icono_proxima_carrera->color = engine::Color::White();
  // The last two pairs, (0, 1), pin the button to the bottom-left corner of the card's content,
  // clear of the icon above, which ends at 40 + 104 = 144.
  kit::Boton boton_campeonato =
      kit::CrearBoton(e, *campeonato.contenido, {"BotonEscenaCampeonato"},
                      {{0.0f, 0.0f}, {kAnchoInterior, tema::alto_boton}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                      TextoJuego::boton_continuar_mundial,
                      [logica] { logica->BotonEscenaCampeonato(); }, tema::boton_principal);
  c.textos.guitext_boton_continuar_mundial = boton_campeonato.texto;

  // The guide mark of a new career: it points at the championship until the first one starts.
  engine::Object& indicador = kit::Nodo(e, "IndicadorRutaCampeonato", *boton_campeonato.objeto,
                                        {{8.0f, -8.0f}, {kLadoInsignia, kLadoInsignia}, {1.0f, 0.0f}, {1.0f, 0.0f}});
  // The mark sticks out 8 units past the button's top right corner and covers part of it; not
  // being a raycast target, this image does not take the presses meant for the button.
  indicador.AddComponent<ui::Image>(tema::peligro).raycast_target = false;
  kit::Etiqueta(e, "Signo", indicador, Lugar::Lleno(), "!", {tema::letra_cuerpo, tema::texto},
                ui::HorizontalAlignment::Center);
  auto& guia = indicador.AddComponent<GestionadorIndicadorRutaCampeonato>();
  guia.indice_indicador = 0;
  auto& pulso = indicador.AddComponent<IluminacionPeriodicaGUITexture>();
  pulso.alfa_minimo = 0.45f;
  pulso.alfa_reposo = 1.0f;
  // This is a second listener, beside the callback that opens the championship. `guia` refers to
  // the component on the mark and not to a local object, so the captured reference outlives this
  // function.
  boton_campeonato.boton->AddListener([&guia] { guia.IndicadorMostrado(); });

  // Training.
  const float y_entrenamiento = kArriba + kAltoTarjetaCampeonato + tema::separacion;
  kit::Tarjeta entrenamiento =
      kit::CrearTarjeta(e, "TarjetaEntrenamiento", panel,
                        {{tema::margen, y_entrenamiento}, {kAnchoColumna, kAltoTarjetaEntrenamiento}}, {},
                        tema::tarjeta_sin_banda);
  c.textos.guitext_info_panel_entrenamiento =
      &kit::Parrafo(e, "InfoEntrenamiento", *entrenamiento.contenido, {{0.0f, 0.0f}, {kAnchoInterior, 60.0f}}, "",
                    tema::texto_detalle);
  // Of the finished button only the label is kept, for the text component; the press is already
  // bound to the logic.
  c.textos.guitext_boton_entrenamiento =
      kit::CrearBoton(e, *entrenamiento.contenido, {"BotonEscenaEntrenamiento"},
                      {{0.0f, 0.0f}, {kAnchoInterior, tema::alto_boton_pequeno + 4.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                      TextoJuego::boton_entrenamiento, [logica] { logica->BotonEscenaEntrenamiento(); })
          .texto;

  // The game mode: the championship being played, its car, and the way to change it.
  const float y_modo = y_entrenamiento + kAltoTarjetaEntrenamiento + tema::separacion;
  // The game-mode card takes whatever height is left above the bar. It starts at 16 + 248 + 150 =
  // 414 plus two gaps and stops one gap short of 572, so it is 158 minus three gaps high. Making
  // either card above it taller shrinks it by the same amount.
  const float alto_modo = kYBarraInferior - tema::separacion - y_modo;
  ui::Label* titulo_modo = nullptr;
  kit::Boton modo = TarjetaBoton(c, panel, {"BotonMenuModoJuego"}, {{tema::margen, y_modo}, {kAnchoColumna, alto_modo}},
                                 &LogicaEscenaMenuInicio::BotonMenuModoJuego, titulo_modo);
  c.textos.guitext_boton_modo_juego = titulo_modo;
  // Offsets from the bottom-right corner are negative to move the icon inwards.
  ui::Image& icono_boton =
      kit::Icono(e, "IconoCoche", *modo.objeto,
                 {{-tema::separacion, -tema::separacion}, kIconoCocheBoton, {1.0f, 1.0f}, {1.0f, 1.0f}}, {});
  // The icon joins a list, unlike the single pointers around it, so adding another car icon
  // elsewhere does not replace this one.
  c.logica.icono_coche_botones.push_back(&icono_boton);
  c.logica.guitext_clase_seleccionada =
      &kit::Etiqueta(e, "TextoClaseSeleccionada", *modo.objeto,
                     {{tema::margen * 0.75f, -tema::separacion}, {230.0f, 40.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}}, "",
                     tema::texto_cifra);
}

// Stacks four cards of equal height, moving `y` down by 126 plus a gap between one and the next.
// The progress component sits on the panel and serves both the car's bar and the headquarters'
// bar, so it has to exist before the first call to BarraDesarrollo, which writes into its fields.
void CrearColumnaDerecha(Construccion& c, engine::Object& panel) {
  engine::Scene& e = c.escena;
  auto& barras = panel.AddComponent<BarrasProgresionMenuPrincipal>();
  c.logica.script_barras_progresion = &barras;
  float y = kArriba;
  const float paso = kAltoTarjetaDerecha + tema::separacion;

  // Car development, with the maintenance alert on its corner.
  ui::Label* titulo = nullptr;
  kit::Boton coche = TarjetaBoton(c, panel, {"BotonEscenaCoche"}, {{kXDerecha, y}, {kAnchoColumna, kAltoTarjetaDerecha}},
                                  &LogicaEscenaMenuInicio::BotonEscenaCoche, titulo);
  // The next call to TarjetaBoton overwrites `titulo`, so each caption has to be stored in its own
  // field before another card is made.
  c.textos.guitext_boton_desarrollo_coche = titulo;
  // Index 0 of array_progreso is the car's caption and index 1 the headquarters'. With y at 52 the
  // caption takes 52 to 80 and the bar 84 to 100, inside the card's 126.
  BarraDesarrollo(c, *coche.objeto, 52.0f, c.textos.array_progreso[0], barras.fondo_barra_desarrollo_coche,
                  barras.barra_desarrollo_coche, barras.guitext_porcentaje_desarrollo_coche);
  engine::Object& alerta =
      kit::Icono(e, "IconoAlertaMantenimiento", *coche.objeto,
                 {{-tema::separacion, tema::separacion}, {kLadoAlerta, kLadoAlerta}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                 assets::kEngineWarningIcon, tema::peligro)
          .object();
  // The component goes on the card and not on the icon it points to, so switching the icon's
  // object off does not switch its logic off with it.
  auto& logica_alerta = coche.objeto->AddComponent<LogicaIconoAlertaMantenimiento>();
  logica_alerta.icono_atencion_mantenimiento = &alerta;
  c.logica.script_icono_alerta_mantenimiento = &logica_alerta;
  y += paso;

  // Headquarters.
  kit::Boton sede = TarjetaBoton(c, panel, {"BotonEscenaInfraestructura"},
                                 {{kXDerecha, y}, {kAnchoColumna, kAltoTarjetaDerecha}},
                                 &LogicaEscenaMenuInicio::BotonEscenaInfraestructura, titulo);
  c.textos.guitext_boton_desarrollo_sede = titulo;
  BarraDesarrollo(c, *sede.objeto, 52.0f, c.textos.array_progreso[1], barras.fondo_barra_desarrollo_equipo,
                  barras.barra_desarrollo_equipo, barras.guitext_porcentaje_desarrollo_equipo);
  y += paso;

  // Sponsors: one mark per contract running, and the offers waiting.
  kit::Boton sponsors = TarjetaBoton(c, panel, {"BotonEscenaSponsors"},
                                     {{kXDerecha, y}, {kAnchoColumna, kAltoTarjetaDerecha}},
                                     &LogicaEscenaMenuInicio::BotonEscenaSponsors, titulo);
  c.textos.guitext_boton_patrocinadores = titulo;
  for (int i = 0; i < LogicaEscenaMenuInicio::numero_slots_patrocinadores; ++i) {
    // Slots run to the right from the title's left edge: slot 1 starts 26 plus one small gap after
    // slot 0.
    const float x = tema::margen * 0.75f + static_cast<float>(i) * (kLadoMarcaPatrocinador + tema::separacion_pequena);
    engine::Object& hueco = kit::Panel(e, "HuecoPatrocinador_" + std::to_string(i), *sponsors.objeto,
                                       {{x, 60.0f}, {kLadoMarcaPatrocinador, kLadoMarcaPatrocinador}}, tema::fondo_barra)
                                .object();
    hueco.GetComponent<ui::Image>()->raycast_target = false;
    ui::Image& marca = kit::Panel(e, "MarcaPatrocinador", hueco, Lugar::Lleno(3.0f), tema::exito);
    marca.raycast_target = false;
    // The logic gets the inner mark and not the slot, so switching a mark off leaves the empty
    // slot showing in its place.
    c.logica.array_marcas_progreso_sponsors[static_cast<std::size_t>(i)] = &marca.object();
  }
  c.logica.guitext_patrocinadores_activos =
      &kit::Etiqueta(e, "TextoPatrocinadoresActivos", *sponsors.objeto,
                     {{-tema::separacion, 60.0f}, {150.0f, kLadoMarcaPatrocinador}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "",
                     tema::texto_cuerpo, ui::HorizontalAlignment::Right);
  engine::Object& insignia =
      kit::Icono(e, "HudOfertasDisponibles", *sponsors.objeto,
                 {{-tema::separacion, tema::separacion}, {kLadoInsignia, kLadoInsignia}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                 assets::kDot, tema::peligro)
          .object();
  insignia.GetComponent<ui::Image>()->color = tema::peligro;
  c.logica.hud_ofertas_disponibles = &insignia;
  // The count is a child of the badge and fills it, so hiding or moving the badge takes the count
  // along.
  c.logica.guitext_ofertas_disponibles = &kit::Etiqueta(e, "TextoOfertas", insignia, Lugar::Lleno(), "",
                                                        {tema::letra_detalle, tema::texto},
                                                        ui::HorizontalAlignment::Center);
  y += paso;

  // Drivers, with the alert of experience waiting to be spent on its corner.
  kit::Boton pilotos = TarjetaBoton(c, panel, {"BotonEscenaPilotos"},
                                    {{kXDerecha, y}, {kAnchoColumna, kAltoTarjetaDerecha}},
                                    &LogicaEscenaMenuInicio::BotonEscenaPilotos, titulo);
  c.textos.guitext_boton_pilotos = titulo;
  c.textos.guitext_info_panel_pilotos =
      &kit::Parrafo(e, "InfoPilotos", *pilotos.objeto, {{tema::margen * 0.75f, 50.0f}, {kAnchoInterior - 8.0f, 64.0f}},
                    "", tema::texto_detalle);
  engine::Object& experiencia =
      kit::Icono(e, "IconoExperienciaDisponible", *pilotos.objeto,
                 {{-tema::separacion, tema::separacion}, {kLadoAlerta, kLadoAlerta}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                 assets::kExperienceAlert)
          .object();
  // As with the maintenance alert, the component lives on the card and is only given the icon's
  // object.
  pilotos.objeto->AddComponent<LogicaIconoAlertaExperienciaPiloto>().icono_experiencia_disponible_piloto = &experiencia;
}

// Places six buttons from the left edge of the strip and four links from the right. The buttons'
// widths add up to 984 and the links take 4 × 48 = 192, so 104 of the 1280 are left for both
// margins, the eight small gaps inside the two groups and the space between them. Check that sum
// before widening a button or adding one.
void CrearBarraInferior(Construccion& c, engine::Object& panel_padre) {
  engine::Scene& e = c.escena;
  LogicaEscenaMenuInicio* logica = &c.logica;
  engine::Object& barra = kit::Nodo(e, "BarraInferior", panel_padre,
                                    {{0.0f, kYBarraInferior}, {1280.0f, kAltoBarraInferior}});
  barra.AddComponent<ui::Image>(tema::barra_superior);
  c.logica.barra_inferior = &barra;

  // One row of the table below. `accion` and `texto` are pointers to members, applied in the loop
  // to the logic and text components, and `texto_actual` points at the string itself, so the
  // caption is read when the button is made.
  struct BotonBarra {
    const char* manejador;
    void (LogicaEscenaMenuInicio::*accion)();
    ui::Label* TextoEscenaMenuPrincipal::*texto;
    const std::string* texto_actual;
    float ancho;
  };
  // The order here is the order on screen from left to right. Widths are given and not measured,
  // so a longer caption does not widen its button.
  const std::array<BotonBarra, 6> botones = {{
      {"BotonMenuClasificacion", &LogicaEscenaMenuInicio::BotonMenuClasificacion,
       &TextoEscenaMenuPrincipal::guitext_boton_clasificacion_mundial, &TextoJuego::boton_clasificacion_mundial, 164.0f},
      {"BotonMenuFinanzas", &LogicaEscenaMenuInicio::BotonMenuFinanzas, &TextoEscenaMenuPrincipal::guitext_boton_finanzas, &TextoJuego::boton_finanzas,
       130.0f},
      {"BotonEscenaLogros", &LogicaEscenaMenuInicio::BotonEscenaLogros, &TextoEscenaMenuPrincipal::guitext_boton_logros, &TextoJuego::boton_logros,
       160.0f},
      {"BotonEscenaTrofeos", &LogicaEscenaMenuInicio::BotonEscenaTrofeos, &TextoEscenaMenuPrincipal::guitext_boton_trofeos, &TextoJuego::boton_trofeos,
       130.0f},
      {"BotonMenuEdicionNombres", &LogicaEscenaMenuInicio::BotonMenuEdicionNombres,
       &TextoEscenaMenuPrincipal::guitext_boton_configuracion_parrilla, &TextoJuego::boton_configuracion_parrilla, 270.0f},
      {"BotonMenuOpcionesIdioma", &LogicaEscenaMenuInicio::BotonMenuOpcionesIdioma,
       &TextoEscenaMenuPrincipal::guitext_boton_opciones, &TextoJuego::boton_opciones, 130.0f},
  }};
  float x = tema::margen;
  for (const BotonBarra& b : botones) {
    // Copied because `b` refers to a row of a local table, which is gone when the button is
    // pressed.
    const auto accion = b.accion;
    kit::Boton boton = kit::CrearBoton(e, barra, {b.manejador}, {{x, 0.0f}, {b.ancho, kAltoBotonBarra}, {0.0f, 0.5f}, {0.0f, 0.5f}},
                                       *b.texto_actual, [logica, accion] { (logica->*accion)(); });
    boton.texto->font_size = kLetraBarraInferior;
    // Writes the label into whichever field the row names, which spares a separate assignment for
    // each button.
    c.textos.*(b.texto) = boton.texto;
    x += b.ancho + tema::separacion_pequena;
  }

  const std::array<std::pair<const char*, void (LogicaEscenaMenuInicio::*)()>, 4> enlaces = {{
      {"BotonDiscord", &LogicaEscenaMenuInicio::BotonDiscord},
      {"BotonInstagram", &LogicaEscenaMenuInicio::BotonInstagram},
      {"BotonYouTube", &LogicaEscenaMenuInicio::BotonYouTube},
      {"BotonFacebook", &LogicaEscenaMenuInicio::BotonFacebook},
  }};
  float xd = tema::margen;
  // Runs backwards because the offsets are counted from the right edge: the last link is placed
  // first, at the margin, and the first one ends up leftmost, so they read in array order. The
  // test compares before it decrements, so the body sees 3, 2, 1 and 0, and the unsigned index is
  // not used once it has wrapped.
  for (std::size_t i = enlaces.size(); i-- > 0;) {
    const auto accion = enlaces[i].second;
    // The sign is looked up with the link's index, so kSignosEnlaces and `enlaces` must keep the
    // same order and length.
    kit::CrearBoton(e, barra, {enlaces[i].first},
                    {{-xd, 0.0f}, {kLadoBotonEnlace, kLadoBotonEnlace}, {1.0f, 0.5f}, {1.0f, 0.5f}}, kSignosEnlaces[i],
                    [logica, accion] { (logica->*accion)(); }, tema::boton_plano);
    xd += kLadoBotonEnlace + tema::separacion_pequena;
  }
}

// Assembles the scene in order of need: data, screen and car showcase first, then the object with
// the logic and the texts, then the columns and the bar, then the panels, and the tips after the
// panel they use.
void ConstruirMenuPrincipal(engine::Scene& escena) {
  // Comes before the other objects made here, so the data component precedes the menu's components
  // in order of creation; add new objects below it.
  escena.CreateObject("DatosInicializador").AddComponent<DatosInicializador>();
  kit::PantallaMenu pantalla = kit::CrearPantallaMenu(escena, {.fondo = false});
  GestionadorCocheMenu& coche_menu = ConstruirEscaparateCoches(escena, {.punto_pantalla = kPuntoCoche});

  engine::Object& holder = kit::Nodo(escena, "LogicaEscenaMenuInicio", *pantalla.gui_escena, Lugar::Lleno());
  auto& logica = holder.AddComponent<LogicaEscenaMenuInicio>();
  auto& textos = holder.AddComponent<TextoEscenaMenuPrincipal>();
  // Logic and texts share one object, and the texts reach the logic through this pointer.
  textos.script_logica_escena_menu_inicio = &logica;
  logica.sonido_boton = pantalla.sonido_boton;
  Construccion c{escena, pantalla, logica, textos};

  engine::Object& principal = kit::Nodo(escena, "MenuPrincipal", *pantalla.contenido, Lugar::Lleno());
  logica.menu_principal = &principal;
  CrearColumnaIzquierda(c, principal);
  CrearColumnaDerecha(c, principal);
  // The bar hangs from the content area and not from `principal`, so hiding the main panel leaves
  // it in place; the logic holds a separate pointer to each.
  CrearBarraInferior(c, *pantalla.contenido);

  // The bundle can only be made here, once the logic, the texts, the top bar and the car showcase
  // exist; the same one goes to each panel builder below.
  const menu_principal::EnlacesPaneles enlaces{escena, *pantalla.contenido, logica, textos, pantalla.barra, coche_menu};
  logica.menu_modo_juego = &menu_principal::CrearPanelModoJuego(enlaces);
  logica.menu_clasificacion = &menu_principal::CrearPanelClasificacion(enlaces);
  logica.menu_finanzas = &menu_principal::CrearPanelFinanzas(enlaces);
  // Starts null and passes through the names panel before the language panel receives it. Swapping
  // the two calls would give the language panel the null.
  TextoMenuEditorNombres* textos_nombres = nullptr;
  logica.menu_edicion_nombres = &menu_principal::CrearPanelEdicionNombres(enlaces, textos_nombres);
  logica.menu_opciones_idioma = &menu_principal::CrearPanelOpcionesIdioma(enlaces, textos_nombres);
  // Goes through the information panel's builder and is then read for the tips component, so that
  // call has to stay ahead of the assignment below.
  ui::Label* texto_consejo = nullptr;
  logica.panel_informacion = &menu_principal::CrearPanelInformacion(enlaces, texto_consejo);

  // The welcome tip, should the controller not have shown it already.
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& mensaje = escena.CreateObject("SonidoMensaje");
  // Without the clip the source is still created, only with a null clip, so the pointer handed to
  // the tips component is valid in both cases.
  auto& sonido_mensaje = mensaje.AddComponent<engine::AudioSource>(
      recursos.Has<engine::AudioClip>(assets::kMessageSound) ? recursos.Load<engine::AudioClip>(assets::kMessageSound)
                                                            : nullptr);
  // The sound belongs to the appearance of a message, so it must not start by itself when the
  // scene opens.
  sonido_mensaje.play_on_awake = false;
  // The tips component sits on the main panel and not on the panel it shows, so hiding the
  // information panel does not switch it off.
  auto& consejos = principal.AddComponent<GestionadorConsejosMenuPrincipal>();
  consejos.texto_consejo = texto_consejo;
  consejos.panel_informacion = logica.panel_informacion;
  consejos.sonido_aparicion_mensaje = &sonido_mensaje;

  // The shop's way to the game-mode panel is at hand here.
  pantalla.barra.logica->abrir_modo_juego = [&logica] { logica.BotonMenuModoJuego(); };
}

}  // namespace

// Hands over the builder function and not a finished scene, so no object of the menu is created by
// registering it.
void RegistrarEscenaMenuPrincipal(engine::SceneManager& escenas) {
  escenas.Register(NombresEscenas::menu_principal, ConstruirMenuPrincipal);
}

}  // namespace scenes
