/*
 * Builds the screen shown before a race: the next race with its season map, the weather, the
 * chosen setup, a bottom bar and the panels that take the main one's place.
 * ConstruirEscenaPreviaPartida creates the controller and the text binder first, because the
 * helpers it then calls fill their pointer fields with the objects they make. Buttons call the
 * controller or a strategy menu through lambdas holding references, so those components must live
 * as long as the buttons. Both strategy dialogs come from one template driven by a descriptor of
 * member pointers.
 */
#include "scenes/EscenaPreviaPartida.hpp"

#include <array>
#include <memory>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/LogicaEscenas/LogicaEscenaPreviaPartida.hpp"
#include "game/Menus/MenuEstrategiaConduccion.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Publicidad/AdManager.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"
#include "game/Publicidad/GestionGDPR.hpp"
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaPreviaPartida.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaConduccion.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaNeumaticos.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuTutorialControles.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/ConstruirMenuDificultad.hpp"
#include "scenes/Kit/Kit.hpp"
#include "scenes/Publicidad/ConstruirOfertaVideo.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
using kit::Lugar;
using kit::Vec2;

// ---- Layout (reference canvas units) ----
// The main panel: the next race with the season map, the forecast beside it, the chosen setup
// under both. The bottom bar carries the way on.
constexpr float kAltoBarraInferior = tema::alto_barra_inferior;
// The three cards are placed by hand and depend on each other. The upper row ends at y 316 and the
// lower card starts at 332, a gap of 16. The forecast card ends at x 840 + 416 = 1256, and the
// 1232-wide lower card ends there too only while tema::margen is 24.
const Lugar kTarjetaCarrera{{tema::margen, 16.0f}, {800.0f, 300.0f}};
const Lugar kTarjetaClima{{840.0f, 16.0f}, {416.0f, 300.0f}};
const Lugar kTarjetaConfiguracion{{tema::margen, 332.0f}, {1232.0f, 220.0f}};
// A picture whose sprite the screen sets later shows in its own colours.
constexpr int kColumnasMapa = 8;
constexpr float kLadoIconoMapa = 52.0f;
// A cell has to hold the 52-unit icon, which starts 4 down, and the 24-unit name, which starts 8
// below the icon's height: they end at 84, leaving 20 before the next row.
constexpr float kAltoCeldaMapa = 104.0f;
constexpr float kLadoIconoClima = 104.0f;
constexpr float kLadoIconoEleccion = 96.0f;
const Vec2 kBotonEleccion{220.0f, tema::alto_boton_pequeno};
const Vec2 kBotonBarra{260.0f, tema::alto_boton};
constexpr float kAnchoOferta = 250.0f;

const Vec2 kTarjetaNeumaticos{1180.0f, 500.0f};
const Vec2 kCartaNeumatico{178.0f, 380.0f};
const Vec2 kTarjetaConduccion{1100.0f, 500.0f};
const Vec2 kCartaConduccion{340.0f, 380.0f};
constexpr float kLadoIconoConduccion = 88.0f;
const Vec2 kTarjetaTutorial{1000.0f, 500.0f};
const Vec2 kTarjetaDificultad{1040.0f, 260.0f};

// How each compound and style rates on its card (share of a full bar): compounds in TipoNeumatico
// order, pace on a dry track, wear and grip; styles in TipoConduccion order, pace and tyre wear.
constexpr std::array<float, numero_tipos_neumatico> kVelocidadNeumatico = {1.0f, 0.9f, 0.8f, 0.7f, 0.35f, 0.25f};
// The rating arrays are indexed by the type's number. If a type is added without a figure here,
// the missing entry becomes 0 and still compiles, so its bar would be given a share of zero.
constexpr std::array<float, numero_tipos_neumatico> kDesgasteNeumatico = {0.95f, 0.85f, 0.75f, 0.65f, 0.65f, 0.65f};
constexpr std::array<float, numero_tipos_neumatico> kAgarreNeumatico = {0.95f, 0.85f, 0.75f, 0.65f, 0.8f, 0.9f};
constexpr std::array<float, numero_tipos_conduccion> kRendimientoConduccion = {0.35f, 0.65f, 1.0f};
constexpr std::array<float, numero_tipos_conduccion> kDesgasteConduccion = {0.35f, 0.65f, 1.0f};

// A caption over a rating bar; the caption is the binder's.
ui::Label& Valoracion(engine::Scene& escena, const std::string& nombre, engine::Object& padre, float y, float ancho,
                      float valor) {
  // The caption starts empty and is returned so that the caller can store it in its text binder.
  // It is 24 high and the bar starts 28 below its top, which leaves 4 between them.
  ui::Label& titulo = kit::Etiqueta(escena, "Titulo" + nombre, padre, {{tema::separacion, y}, {ancho, 24.0f}}, "",
                                    tema::texto_detalle);
  kit::CrearBarraProgreso(escena, "Barra" + nombre, padre, {{tema::separacion, y + 28.0f}, {ancho, tema::alto_barra_progreso}},
                          valor);
  return titulo;
}

// A dialog of the preparation scene: its close button goes back to the main panel.
kit::Dialogo DialogoPrevia(engine::Scene& escena, const char* nombre, engine::Object& padre, Vec2 tamano,
                           std::string_view titulo, LogicaEscenaPreviaPartida& logica) {
  kit::Dialogo d = kit::CrearDialogo(escena, nombre, padre, tamano, titulo, false);
  // The handler keeps a reference to the controller, not a copy. Both belong to the same scene,
  // and the close button relies on that.
  kit::CrearBotonCerrar(escena, *d.tarjeta.raiz, {"BotonCerrarPaneles"}, [&logica] { logica.BotonCerrarPaneles(); });
  return d;
}

// A strategy dialog of the preparation: its menu and caption binder on the dialog (the scene
// controller's `menu`), and one card a choice side by side, centred, each a button named after the
// menu's handler with the choice's picture at its top. What else a card shows is the caller's.
template <class Menu, class Textos, std::size_t N>
struct DialogoEstrategia {
  const char* nombre;
  // Names the controller field that receives this dialog's root object, so one template can fill a
  // different field for each menu.
  engine::Object* LogicaEscenaPreviaPartida::*menu;
  Vec2 tarjeta;
  // Dereferenced while the dialog is built, so it must point to an existing string.
  const std::string* titulo;
  std::string_view manejador;  // the cards' handler, whose name the cards take with their index
  void (Menu::*al_elegir)(int);
  // The N here is also the number of cards built. Tying it to the size of the menu's own array
  // makes a mismatch between the two a compile error.
  std::array<ui::Image*, N> Menu::*botones;
  Vec2 carta;
  std::string_view prefijo_icono;
  float y_icono;
  float lado_icono;
};

// What the shared builder hands back for the caller to finish: references to the two components
// living on the dialog, and the card objects in choice order, so cartas[k] is the card of choice
// k.
template <class Menu, class Textos>
struct CartasEstrategia {
  Menu& menu;
  Textos& textos;
  std::vector<engine::Object*> cartas;
};

template <class Menu, class Textos, std::size_t N>
CartasEstrategia<Menu, Textos> CrearDialogoEstrategia(engine::Scene& escena, engine::Object& padre,
                                                      LogicaEscenaPreviaPartida& logica,
                                                      const DialogoEstrategia<Menu, Textos, N>& e) {
  kit::Dialogo d = DialogoPrevia(escena, e.nombre, padre, e.tarjeta, *e.titulo, logica);
  // The controller gets the dialog's root, which carries the menu and binder components as well as
  // the visible card.
  logica.*e.menu = d.raiz;
  auto& menu = d.raiz->AddComponent<Menu>();
  auto& textos = d.raiz->AddComponent<Textos>();
  menu.script_logica_escena = &logica;
  menu.color_seleccion = tema::seleccion;
  CartasEstrategia<Menu, Textos> r{menu, textos, {}};
  const float hueco = tema::separacion;
  // The cards are laid out in the content area, taken as one margin narrower than the dialog.
  const float ancho = e.tarjeta.x - tema::margen;
  // N cards have N - 1 gaps between them, and half of what is left over goes before the first
  // card. For three cards of 340 in the 1100-wide dialog, x0 is (1100 - margen - 1020 - 2 *
  // separacion) / 2. A card width or count that makes this negative would push the row out of the
  // content on both sides.
  const float x0 = (ancho - static_cast<float>(N) * e.carta.x - static_cast<float>(N - 1) * hueco) * 0.5f;
  for (std::size_t k = 0; k < N; ++k) {
    const int i = static_cast<int>(k);
    // The handler copies the method pointer and the index, because `e` is a descriptor local to
    // the caller and is gone when the button is pressed. The menu is captured by reference, as it
    // is a component of the dialog.
    kit::Boton b = kit::CrearBoton(escena, *d.tarjeta.contenido, {e.manejador, i},
                                   {{x0 + static_cast<float>(i) * (e.carta.x + hueco), tema::separacion}, e.carta}, {},
                                   [&menu, al_elegir = e.al_elegir, i] { (menu.*al_elegir)(i); });
    (menu.*e.botones)[k] = b.cara;
    kit::Icono(escena, "Icono", *b.objeto,
               {{0.0f, e.y_icono}, {e.lado_icono, e.lado_icono}, {0.5f, 0.0f}, {0.5f, 0.0f}},
               assets::IndexedPath(e.prefijo_icono, i));
    // Stored in creation order, which the callers rely on when they index cards and captions with
    // the same k.
    r.cartas.push_back(b.objeto);
  }
  return r;
}

void CrearMenuNeumaticos(engine::Scene& escena, engine::Object& padre, LogicaEscenaPreviaPartida& logica) {
  // The descriptor only has to live until CrearDialogoEstrategia returns, since nothing built from
  // it keeps a pointer to it. Its icon prefix is the one CrearConfiguracion also uses, so a card
  // and the chosen compound's picture come from the same images.
  const DialogoEstrategia<MenuEstrategiaNeumaticos, TextoMenuEstrategiaNeumaticos, numero_tipos_neumatico> dialogo{
      .nombre = "MenuEstrategiaNeumaticos",
      .menu = &LogicaEscenaPreviaPartida::menu_estrategia_neumaticos,
      .tarjeta = kTarjetaNeumaticos,
      .titulo = &TextoJuego::boton_estrategia,
      .manejador = "BotonSeleccionNeumaticos",
      .al_elegir = &MenuEstrategiaNeumaticos::BotonSeleccionNeumaticos,
      .botones = &MenuEstrategiaNeumaticos::array_botones_neumaticos,
      .carta = kCartaNeumatico,
      .prefijo_icono = assets::kTyreCompoundPrefix,
      .y_icono = tema::margen,
      .lado_icono = kLadoIconoEleccion,
  };
  // The returned struct holds references, so `textos` is the dialog's own binder and the
  // assignments in the loop reach the component itself, not a copy.
  auto [menu, textos, cartas] = CrearDialogoEstrategia(escena, padre, logica, dialogo);
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Object& carta = *cartas[k];
    // The name box runs from y 132 to 188 and wraps, so a long compound name can take a second
    // line and still end 12 above the first rating.
    ui::Label& nombre = kit::Etiqueta(escena, "Nombre", carta,
                                      {{tema::separacion_pequena, 132.0f}, {kCartaNeumatico.x - tema::separacion, 56.0f}}, "",
                                      tema::texto_cuerpo, ui::HorizontalAlignment::Center);
    nombre.word_wrap = true;
    textos.array_titulos_neumaticos[k] = &nombre;
    const float barra = kCartaNeumatico.x - 2.0f * tema::separacion;
    // The three ratings start at 200, 256 and 312, a step of 56. With the bar 28 below its
    // caption, the last bar starts at 340 in a card 380 high, so a fourth rating would not fit.
    textos.array_textos_velocidad_maxima[k] = &Valoracion(escena, "Velocidad", carta, 200.0f, barra, kVelocidadNeumatico[k]);
    textos.array_textos_desgaste_neumaticos[k] = &Valoracion(escena, "Desgaste", carta, 256.0f, barra, kDesgasteNeumatico[k]);
    textos.array_textos_agarre[k] = &Valoracion(escena, "Agarre", carta, 312.0f, barra, kAgarreNeumatico[k]);
  }
}

void CrearMenuConduccion(engine::Scene& escena, engine::Object& padre, LogicaEscenaPreviaPartida& logica) {
  // Same template as the tyre dialog, with fewer and wider cards. The picture sits nearer the top
  // here, because the title and a description have to fit above the ratings.
  const DialogoEstrategia<MenuEstrategiaConduccion, TextoMenuEstrategiaConduccion, numero_tipos_conduccion> dialogo{
      .nombre = "MenuEstrategiaConduccion",
      .menu = &LogicaEscenaPreviaPartida::menu_estrategia_conduccion,
      .tarjeta = kTarjetaConduccion,
      .titulo = &TextoJuego::boton_conduccion,
      .manejador = "BotonSeleccionConduccion",
      .al_elegir = &MenuEstrategiaConduccion::BotonSeleccionConduccion,
      .botones = &MenuEstrategiaConduccion::array_botones_conduccion,
      .carta = kCartaConduccion,
      .prefijo_icono = assets::kDrivingStylePrefix,
      .y_icono = tema::separacion,
      .lado_icono = kLadoIconoConduccion,
  };
  auto [menu, textos, cartas] = CrearDialogoEstrategia(escena, padre, logica, dialogo);
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Object& carta = *cartas[k];
    // Positions down the card follow on from each other: title 104 to 136, description 144 to 254,
    // then ratings at 262 and 318. Making one block taller means moving those below it.
    textos.array_titulos[k] = &kit::Etiqueta(escena, "Titulo", carta, {{tema::separacion, 104.0f}, {kCartaConduccion.x - 2.0f * tema::separacion, 32.0f}},
                                             "", tema::texto_subtitulo, ui::HorizontalAlignment::Center);
    ui::Label& descripcion = kit::Parrafo(escena, "Descripcion", carta,
                                          {{tema::separacion, 144.0f}, {kCartaConduccion.x - 2.0f * tema::separacion, 110.0f}}, "",
                                          tema::texto_detalle);
    descripcion.horizontal_alignment = ui::HorizontalAlignment::Center;
    textos.array_descripciones[k] = &descripcion;
    const float barra = kCartaConduccion.x - 2.0f * tema::separacion;
    textos.array_textos_rendimiento[k] = &Valoracion(escena, "Rendimiento", carta, 262.0f, barra, kRendimientoConduccion[k]);
    textos.array_textos_desgaste_neumaticos[k] = &Valoracion(escena, "Desgaste", carta, 318.0f, barra, kDesgasteConduccion[k]);
  }
}

// The race controls' help: the three lanes with the car in each, and the way into the pits.
void CrearMenuTutorial(engine::Scene& escena, engine::Object& padre, LogicaEscenaPreviaPartida& logica) {
  // The card is centred on the screen and then raised by half the bottom bar's height, which
  // centres it in the space above the bar.
  kit::Tarjeta t = kit::CrearTarjeta(escena, "MenuTutorial", padre,
                                     Lugar::Centro(kTarjetaTutorial, {0.0f, -kAltoBarraInferior * 0.5f}), {});
  logica.menu_tutorial = t.raiz;
  auto& textos = t.raiz->AddComponent<TextoMenuTutorialControles>();
  // The title takes two lines.
  textos.guitext_titulo_tutorial = &kit::Etiqueta(escena, "Titulo", *t.contenido,
                                                  {{tema::separacion, 0.0f}, {kTarjetaTutorial.x - 2.0f * tema::margen, 68.0f}}, "",
                                                  tema::texto_subtitulo);
  engine::Object& c = kit::Nodo(escena, "Carriles", *t.contenido,
                                {{0.0f, 76.0f}, {kTarjetaTutorial.x - tema::margen, kTarjetaTutorial.y - 100.0f}});
  // The order must be outer, central, inner, because the index also picks the lane's picture and
  // the car's offset. Pointers to the binder's fields let the loop fill each one with the label it
  // creates.
  const std::array<ui::Label**, 3> carriles = {&textos.guitext_titulo_carril_externo, &textos.guitext_titulo_carril_central,
                                               &textos.guitext_titulo_carril_interno};
  const float alto_fila = 92.0f;
  for (int carril = 0; carril < 3; ++carril) {
    const float y = static_cast<float>(carril) * alto_fila;
    kit::Panel(escena, "Carril_" + std::to_string(carril), c, {{0.0f, y}, {kTarjetaTutorial.x - tema::margen, alto_fila - tema::separacion_pequena}},
               tema::superficie_elevada)
        .raycast_target = false;
    kit::Icono(escena, "IconoCarril_" + std::to_string(carril), c, {{tema::separacion, y + 6.0f}, {72.0f, 72.0f}},
               assets::IndexedPath(assets::kLanePrefix, carril));
    // The car shown further in for each lane, outer to inner.
    ui::Image& coche = kit::Icono(escena, "CocheCarril_" + std::to_string(carril), c,
                                  {{110.0f + static_cast<float>(2 - carril) * 70.0f, y + 10.0f}, {150.0f, 66.0f}}, {});
    // Pushed in lane order, so the index is the lane. The cars start at x 250, 180 and 110 for
    // lanes 0, 1 and 2. The furthest one ends at 400, which leaves 20 before the captions at 420.
    logica.iconos_coches_menu_tutorial.push_back(&coche);
    *carriles[static_cast<std::size_t>(carril)] =
        &kit::Etiqueta(escena, "TituloCarril_" + std::to_string(carril), c, {{420.0f, y}, {540.0f, alto_fila - tema::separacion_pequena}},
                       "", tema::texto_subtitulo);
  }
  // The pit row starts below the three lanes, at 3 * 92 = 276 plus one separation, so it moves
  // with alto_fila.
  const float y_boxes = 3.0f * alto_fila + tema::separacion;
  kit::Icono(escena, "IconoBoxes", c, {{tema::separacion, y_boxes}, {72.0f, 72.0f}}, assets::kPitIcon);
  textos.guitext_informacion_boxes =
      &kit::Parrafo(escena, "InformacionBoxes", c, {{110.0f, y_boxes}, {kTarjetaTutorial.x - 160.0f, 110.0f}}, "",
                    tema::texto_cuerpo);
}

void CrearMapa(engine::Scene& escena, engine::Object& padre, LogicaEscenaPreviaPartida& logica) {
  // Both looks of a map icon go to the controller here, while every cell below starts with the
  // plain one.
  logica.textura_icono = kit::DibujoSiExiste(escena, assets::kSeasonMapIcon);
  logica.textura_icono_completado = kit::DibujoSiExiste(escena, assets::kSeasonMapIconDone);
  const float ancho_celda = (kTarjetaCarrera.tamano.x - tema::margen) / kColumnasMapa;
  for (int i = 0; i < LogicaEscenaPreviaPartida::numero_circuitos; ++i) {
    // Circuits fill rows of eight from the left. Circuit 10 has 10 % 8 = 2 and 10 / 8 = 1, so it
    // stands in the third column at y 72 + 104 = 176. The first 72 units are left for the card's
    // heading. A seventeenth circuit would open a third row ending at 384, beyond the card's
    // height of 300.
    const float x = static_cast<float>(i % kColumnasMapa) * ancho_celda;
    const float y = 72.0f + static_cast<float>(i / kColumnasMapa) * kAltoCeldaMapa;
    engine::Object& celda = kit::Nodo(escena, "Circuito_" + std::to_string(i), padre, {{x, y}, {ancho_celda, kAltoCeldaMapa}});
    ui::Image& icono = kit::Icono(escena, "IconoMapa", celda, {{0.0f, 4.0f}, {kLadoIconoMapa, kLadoIconoMapa}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                                  assets::kSeasonMapIcon);
    // Each icon carries its own blink component, added to the icon's object so that it can be
    // found from the image given to the controller. It starts disabled, so no circuit blinks until
    // one is enabled.
    auto& parpadeo = icono.object().AddComponent<IluminacionPeriodicaGUITexture>();
    parpadeo.alfa_minimo = 0.3f;
    parpadeo.alfa_reposo = 1.0f;
    parpadeo.SetEnabled(false);
    logica.array_iconos_mapa[static_cast<std::size_t>(i)] = &icono;
    // The circuit names are set here directly and do not pass through the text binder.
    kit::Etiqueta(escena, "Nombre", celda, {{0.0f, kLadoIconoMapa + 8.0f}, {ancho_celda, 24.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                  DatosGenerales::GetNombreCircuitoActual(i), tema::texto_detalle,
                  ui::HorizontalAlignment::Center);
  }
}

void CrearClima(engine::Scene& escena, engine::Object& padre) {
  kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaClima", padre, kTarjetaClima, {});
  auto& clima = t.raiz->AddComponent<ClimaCarreraPrevia>();
  for (int i = 0; i < ClimaCarreraPrevia::numero_imagenes_tiempo; ++i) {
    // The sprite at position i comes from the image with index i, so the file numbering and the
    // weather numbering have to agree.
    clima.array_texturas_tiempo_meteorologico[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kWeatherPrefix, i));
  }
  engine::Object& c = *t.contenido;
  clima.guitext_tiempo_actual = &kit::Etiqueta(escena, "TiempoActual", c, {{0.0f, 0.0f}, {380.0f, 60.0f}}, "",
                                               tema::texto_cuerpo, ui::HorizontalAlignment::Center);
  clima.guitext_tiempo_actual->word_wrap = true;
  clima.icono_tiempo_actual = &kit::Icono(escena, "IconoTiempoActual", c, {{40.0f, 64.0f}, {kLadoIconoClima, kLadoIconoClima}}, {}, tema::sin_tinte);
  // The arrow lines up with the two pictures: all three are centred at y 116, and it runs from x
  // 164 to 212 between icons ending at 144 and starting at 236.
  kit::Icono(escena, "Flecha", c, {{164.0f, 96.0f}, {48.0f, 40.0f}}, assets::kArrowRight, tema::texto_secundario);
  clima.icono_tiempo_previsto = &kit::Icono(escena, "IconoTiempoPrevisto", c, {{236.0f, 64.0f}, {kLadoIconoClima, kLadoIconoClima}}, {}, tema::sin_tinte);
  // Centred under the forecast picture: both have their middle at x 288.
  clima.guitext_tiempo_previsto = &kit::Etiqueta(escena, "TiempoPrevisto", c, {{216.0f, 176.0f}, {144.0f, 32.0f}}, "",
                                                 tema::texto_cifra, ui::HorizontalAlignment::Center);
  clima.guitext_temperatura_pista = &kit::Etiqueta(escena, "TemperaturaPista", c, {{0.0f, 216.0f}, {380.0f, 32.0f}}, "",
                                                   tema::texto_secundario_cuerpo, ui::HorizontalAlignment::Center);
}

// The chosen compound and style with the buttons that change them, the car's development, and the
// rewarded video's offer of more power (championship only).
void CrearConfiguracion(engine::Scene& escena, engine::Object& padre, LogicaEscenaPreviaPartida& logica,
                        TextoEscenaPreviaPartida& textos, bool campeonato) {
  // The card is given a blank title instead of the {} used for the other cards, because its title
  // label is taken on the next line for the binder.
  kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaConfiguracion", padre, kTarjetaConfiguracion, " ");
  textos.guitext_titulo_configuracion_seleccionada = t.titulo;
  engine::Object& c = *t.contenido;
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    logica.array_texturas_neumaticos[static_cast<std::size_t>(i)] = kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kTyreCompoundPrefix, i));
  }
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    logica.array_texturas_conduccion[static_cast<std::size_t>(i)] = kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kDrivingStylePrefix, i));
  }
  // Two choices: picture, chosen value in yellow, the button that opens its menu.
  struct Eleccion {
    const char* nombre;
    const char* manejador;
    // These three point at fields of the controller or the binder, not at objects. The loop
    // creates each object and writes its address through them.
    ui::Image** icono;
    ui::Label** valor;
    ui::Label** boton;
    void (LogicaEscenaPreviaPartida::*al_pulsar)();
  };
  const std::array<Eleccion, 2> elecciones = {{
      {"Neumaticos", "BotonAbrirMenuEstrategiaNeumaticos", &logica.icono_neumatico_actual,
       &textos.guitext_neumaticos_seleccionados, &textos.guitext_boton_estrategia,
       &LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaNeumaticos},
      {"Conduccion", "BotonAbrirMenuEstrategiaConduccion", &logica.icono_conduccion_actual,
       &textos.guitext_conduccion_seleccionada, &textos.guitext_boton_conduccion,
       &LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaConduccion},
  }};
  float x = 0.0f;
  for (const Eleccion& e : elecciones) {
    *e.icono = &kit::Icono(escena, std::string("Icono") + e.nombre, c, {{x, 8.0f}, {kLadoIconoEleccion, kLadoIconoEleccion}}, {},
                           tema::sin_tinte);
    *e.valor = &kit::Etiqueta(escena, std::string("Valor") + e.nombre, c, {{x + 108.0f, 8.0f}, {230.0f, 40.0f}}, "",
                              tema::texto_subtitulo);
    // Copied to a local so that the lambda holds the method pointer by value; `e` refers to an
    // array that ends with this function.
    auto al_pulsar = e.al_pulsar;
    *e.boton = kit::CrearBoton(escena, c, {e.manejador}, {{x + 108.0f, 60.0f}, kBotonEleccion}, " ",
                               [&logica, al_pulsar] { (logica.*al_pulsar)(); })
                   .texto;
    // Each choice takes 320 units, so x is 640 after the loop and the development button is placed
    // from there. A third choice would push that button to the right.
    x += 320.0f;
  }
  kit::CrearBoton(escena, c, {"BotonEncenaDesarrolloCoche"}, {{x + tema::margen, 60.0f}, {280.0f, tema::alto_boton_pequeno}},
                  TextoJuego::boton_desarrollo_coche, [&logica] { logica.BotonEncenaDesarrolloCoche(); });
  // In training the card ends here, and no video offer or reward object is created.
  if (!campeonato) return;

  // The rewarded video: watch one for 5 % more engine power in this race.
  OfertaVideoConstruida oferta =
      ConstruirOfertaVideo(escena, c, {{0.0f, 8.0f}, {kAnchoOferta, 150.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "▶ +5%",
                           TextoJuego::info_ver_video_mas_potencia);
  // Marks which reward this offer gives: the extra power.
  oferta.recompensa->recompensa_mas_potencia = true;
  // The confirmation takes the same place as the offer's information text, so it is created hidden
  // and its object is handed to the reward component to be shown later.
  ui::Label& hecha = kit::Parrafo(escena, "RecompensaEfectuada", *oferta.raiz, oferta.lugar_informacion,
                                  AnunciosPropios::Pantalla().recompensa_conseguida + " +5%",
                                  {tema::letra_cuerpo, tema::exito});
  oferta.recompensa->HUD_recompensa_efectuada = &hecha.object();
  hecha.object().SetActive(false);
}

void ConstruirEscenaPreviaPartida(engine::Scene& escena) {
  // The mode is read once, while the scene is built. Any mode other than carrera gets the training
  // title and no video offer.
  const bool campeonato = DatosGenerales::modo == static_cast<int>(TipoModo::carrera);
  const int clase = DatosCoches::GetCocheSeleccionado();
  // The order is the car class number, 0 to 2, which indexes this array below.
  const std::array<const std::string*, 3> titulos_clase = {&TextoJuego::subtitulo_campeonato,
                                                           &TextoJuego::subtitulo_campeonato_resistencia,
                                                           &TextoJuego::subtitulo_campeonato_alta_velocidad};
  // A class outside 0 to 2 falls back to the first title, so -1 or 3 gives index 0 and the array
  // is never read out of bounds.
  const std::string titulo = campeonato ? *titulos_clase[static_cast<std::size_t>(clase < 0 || clase > 2 ? 0 : clase)]
                                        : TextoJuego::boton_entrenamiento;
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = titulo});

  engine::Object& logica_objeto = escena.CreateObject("LogicaEscenaPreviaPartida");
  // The controller and the binder have to exist before any panel is built, as the helpers below
  // write into their fields and the buttons capture the controller.
  auto& logica = logica_objeto.AddComponent<LogicaEscenaPreviaPartida>();
  auto& textos = logica_objeto.AddComponent<TextoEscenaPreviaPartida>();
  logica.script_texto_escena = &textos;
  logica.sonido_boton = p.sonido_boton;
  logica.barra_superior = p.barra.barra;
  // The interstitial manager of the run and the consent request, before the first race.
  escena.CreateObject("AdManager").AddComponent<AdManager>();
  escena.CreateObject("GestionGDPR").AddComponent<GestionGDPR>();

  // ---- The main panel ----
  engine::Object& principal = kit::Nodo(escena, "MenuPrincipal", *p.contenido, Lugar::Lleno());
  logica.menu_principal = &principal;
  kit::Tarjeta carrera = kit::CrearTarjeta(escena, "TarjetaProximaCarrera", principal, kTarjetaCarrera, {});
  // The title and the lap count share the top row, 520 units from the left and 250 from the right,
  // together 770 of the card's 800. They end at y 52, above the map's first row at 72.
  logica.titulo_proxima_carrera = &kit::Etiqueta(escena, "TituloProximaCarrera", *carrera.contenido,
                                                 {{0.0f, 0.0f}, {520.0f, 52.0f}}, "", tema::texto_titulo);
  logica.guitext_numero_vueltas = &kit::Etiqueta(escena, "NumeroVueltas", *carrera.contenido,
                                                 {{0.0f, 0.0f}, {250.0f, 52.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "",
                                                 tema::texto_cifra, ui::HorizontalAlignment::Right);
  CrearMapa(escena, *carrera.contenido, logica);
  CrearClima(escena, principal);
  CrearConfiguracion(escena, principal, logica, textos, campeonato);

  // ---- The bottom bar: the way on ----
  engine::Object& barra = kit::CrearBarraInferior(escena, *p.gui_escena);
  // The bar hangs from the GUI object, not from the main panel, so hiding the main panel leaves it
  // in place.
  logica.barra_inferior = &barra;
  // One place serves all three buttons, so no more than one of them may be active at a time. The
  // scene starts with BotonContinuar showing and the other two off.
  const Lugar a_la_derecha{{-tema::margen, 0.0f}, kBotonBarra, {1.0f, 0.5f}, {1.0f, 0.5f}};
  kit::Boton continuar = kit::CrearBoton(escena, barra, {"BotonContinuar"}, a_la_derecha, " ",
                                         [&logica] { logica.BotonContinuar(); }, tema::boton_principal);
  kit::Boton dificultad = kit::CrearBoton(escena, barra, {"BotonMenuDificultad"}, a_la_derecha, " ",
                                          [&logica] { logica.BotonMenuDificultad(); }, tema::boton_principal);
  kit::Boton iniciar = kit::CrearBoton(escena, barra, {"BotonIniciarCarrera"}, a_la_derecha, " ",
                                       [&logica] { logica.BotonIniciarCarrera(); }, tema::boton_principal);
  // The controller receives the button objects, which it needs to switch them, and the binder
  // receives their labels.
  logica.boton_continuar = continuar.objeto;
  logica.boton_menu_dificultad = dificultad.objeto;
  logica.boton_iniciar_carrera = iniciar.objeto;
  textos.guitext_boton_continuar = continuar.texto;
  textos.guitext_boton_menu_dificultad = dificultad.texto;
  textos.guitext_boton_iniciar_carrera = iniciar.texto;
  dificultad.objeto->SetActive(false);
  iniciar.objeto->SetActive(false);

  // ---- The panels that replace the main one ----
  CrearMenuNeumaticos(escena, *p.gui_escena, logica);
  CrearMenuConduccion(escena, *p.gui_escena, logica);
  CrearMenuTutorial(escena, *p.gui_escena, logica);
  // The three difficulty cards stand on the screen's backdrop, like the strategy cards.
  engine::Object& panel_dificultad = kit::Nodo(escena, "PanelDificultad", *p.gui_escena,
                                               Lugar::Centro(kTarjetaDificultad, {0.0f, -kAltoBarraInferior * 0.5f}));
  ConstruirMenuDificultad(escena, panel_dificultad, Lugar::Lleno());
  // The controller gets the outer panel, so switching that one object shows or hides all the
  // difficulty cards.
  logica.menu_dificultad = &panel_dificultad;
  panel_dificultad.SetActive(false);

  // The label's object is stored, not the label, so that the message can be switched on and off as
  // a whole; it starts hidden.
  logica.mensaje_loading = &kit::Etiqueta(escena, "MensajeLoading", *p.gui_escena, Lugar::Centro({600.0f, 60.0f}),
                                          TextoJuego::cargando, tema::texto_titulo, ui::HorizontalAlignment::Center)
                                .object();
  logica.mensaje_loading->SetActive(false);
}

}  // namespace

void RegistrarEscenaPreviaPartida(engine::SceneManager& escenas) {
  // The builder is private to this file, so other code reaches the scene through this registration
  // and its name.
  escenas.Register(NombresEscenas::previa_partida, ConstruirEscenaPreviaPartida);
}

}  // namespace scenes
