/*
 * Builds the race HUD and connects it with the components on the GameLogic object.
 * ConstruirHudCarrera adds the controllers, links them with the race logic and then runs one
 * builder per piece; the builders create widgets and store their addresses in the controllers,
 * which therefore have to exist first. Presses go back to the controllers through callbacks.
 * EnlazarHudConTextosEscenasJugables runs at the end and finds captions by object path, which
 * makes many object names part of the contract between these functions. ConstruirBarrasEstadoCoche
 * stands apart and builds the bars of the car's values under a parent its caller supplies.
 */
#include "scenes/Hud/ConstruirHudCarrera.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Log.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/GUI/BarrasEstadoCoche.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/EfectoMensajesCarrera.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/GestionadorHUDPlayer.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;
using H = ui::HorizontalAlignment;

// ---- Layout, canvas units ----
constexpr float kMargen = tema::margen_hud;
// The left column: the race data, then the side list, clear of the minimap (294 units in).
constexpr float kAnchoColumnaIzquierda = 270.0f;
// The race data panel takes these 118 units from kMargen down, while the list starts at a fixed
// 142. A taller panel or a wider margin therefore means moving kYListado too.
constexpr float kAltoDatosCarrera = 118.0f;
constexpr float kYListado = 142.0f;
constexpr float kAltoFila = 23.0f;
constexpr float kPasoFila = 25.0f;     // row height plus its gap
// The title ends at 8 + 26 = 34, which leaves 4 units before the first row.
constexpr float kInicioFilas = 38.0f;  // below the list's title, inside the panel
constexpr Lugar kLugarTituloListado{{14.0f, 8.0f}, {242.0f, 26.0f}};
constexpr float kXFila = 28.0f;  // right of the places
// Rows run from 28 to 28 + 218 = 246 in a panel 270 wide. The strip that remains holds the pit
// badge, 4 units past the row's end and 16 wide, so up to 266.
constexpr float kAnchoFila = 218.0f;
constexpr float kLadoNeumaticoListado = 20.0f;  // the compound picture of a row
// The top-right column: the weather under the view and pause buttons, the menu buttons under it.
constexpr float kYPanelTiempo = 92.0f;
// ConstruirBotonesMenus counts its buttons down from the foot of this panel, so a taller panel
// pushes them down by itself.
constexpr Vec2 kTamanoPanelTiempo{360.0f, 116.0f};
constexpr Vec2 kTamanoBotonMenu{164.0f, 50.0f};
// The buttons are 50 tall, so a step of 60 leaves 10 between them.
constexpr float kPasoBotonMenu = 60.0f;
// The bottom row: the speed panel between the side list and the race buttons.
constexpr Vec2 kTamanoPanelCoche{470.0f, 112.0f};
// On a canvas 1280 wide the panel is centred on 544 and spans 309 to 779. The race controls are
// 454 wide and begin at 826 less kMargen, so there is little room to shift or widen either.
constexpr float kXPanelCoche = -96.0f;  // from the bottom edge's middle
constexpr Vec2 kTamanoRebufo{170.0f, 34.0f};
// Distance of the badges' lower edge from the screen's. The speed panel's top lies kMargen + 112
// above that edge, so the two stay apart while kMargen is under 24.
constexpr float kYRebufo = -136.0f;          // from the bottom edge, above the speed panel
constexpr float kAnchoBotonCarril = 106.0f;  // room for "Carril interno" at a readable size
constexpr float kLadoBotonCarrera = 96.0f;
constexpr float kSeparacionBotones = 8.0f;
constexpr float kSeparacionBoxes = 16.0f;  // the pit button stands a little apart from the lanes
constexpr float kLadoMano = 52.0f;
// The race banner, below the start lights and the minimap.
constexpr Vec2 kTamanoBanner{520.0f, 64.0f};
// Height of the banner's middle, because its pivot is its centre: with 64 units of height it
// covers 230 to 294.
constexpr float kAlturaBanner = 262.0f;
// At this rate the full 520 units take about 0.24 s; at the closing rate below, about 0.29 s.
constexpr float kSmoothAparicionBanner = 2200.0f;     // width units per second
constexpr float kSmoothDesaparicionBanner = 1800.0f;  // width units per second
// The central warnings and the final panel.
constexpr Vec2 kTarjetaRecordatorio{700.0f, 470.0f};
constexpr Vec2 kTarjetaAviso{620.0f, 360.0f};
constexpr Vec2 kTamanoBotonCerrarAviso{220.0f, tema::alto_boton};
constexpr Vec2 kTarjetaFinal{540.0f, 230.0f};

// How much a picture is lit: a lane's pictogram at rest, a dry track's icon.
constexpr float kAlfaPictogramaCarril = 0.35f;
// Serves in ConstruirPanelTiempo as the blinker's resting alpha and, copied from there, as the
// icon's first alpha.
constexpr float kAlfaReposoPistaMojada = 0.35f;
constexpr float kAlfaPeticionSinDibujo = 0.45f;  // the pit request's plain stand-in

constexpr tema::EstiloTexto kTextoVuelta{tema::letra_hud_grande, tema::texto};
constexpr tema::EstiloTexto kTextoMejorVuelta{tema::letra_hud_valor, tema::acento};
constexpr tema::EstiloTexto kTextoTecla{tema::letra_hud_minima, tema::texto_secundario};
constexpr tema::EstiloTexto kTextoTituloCarril{tema::letra_hud_minima, tema::texto};
constexpr tema::EstiloTexto kTextoVelocidad{tema::letra_hud_velocidad, tema::texto};
constexpr tema::EstiloTexto kTextoPrevision{tema::letra_hud_titulo, tema::texto};
constexpr tema::EstiloTexto kTextoPistaMojada{tema::letra_hud_valor - 2.0f, tema::texto};
constexpr tema::EstiloTexto kTextoRebufo{tema::letra_hud_etiqueta + 1.0f, tema::texto};
constexpr tema::EstiloTexto kTextoBanner{tema::letra_cuerpo + 2.0f, tema::texto};
constexpr tema::EstiloTexto kTextoBannerSegundo{tema::letra_hud_titulo + 1.0f, tema::texto};
constexpr tema::EstiloTexto kTextoAvisoTitulo{tema::letra_cuerpo + 2.0f, tema::acento};
constexpr tema::EstiloTexto kTextoAviso{tema::letra_cuerpo, tema::texto};
constexpr tema::EstiloTexto kTextoPosicionFinal{46.0f, tema::acento};
constexpr tema::EstiloTexto kTextoTiempoFinal{tema::letra_cifra, tema::texto};

// Row k's place in a list: rows fall one under another from the title.
float YFila(int k) { return kInicioFilas + kPasoFila * static_cast<float>(k); }

// A see-through HUD panel that stops taps.
engine::Object& PanelHud(engine::Scene& escena, std::string nombre, engine::Object& padre, const Lugar& lugar) {
  return kit::Panel(escena, std::move(nombre), padre, lugar, tema::hud_panel).object();
}

// ---- The pieces of the HUD ----

void ConstruirDatosCarrera(engine::Scene& escena, engine::Object& lienzo, GUICarrera& gui) {
  engine::Object& panel =
      PanelHud(escena, "GuiDatosCarrera", lienzo, {{kMargen, kMargen}, {kAnchoColumnaIzquierda, kAltoDatosCarrera}});
  gui.gui_datos_carrera = &panel;
  // The lap text starts empty, while the two times start with placeholders, "00:00" and
  // texto_sin_tiempo, which stand until gui writes real values.
  gui.guitext_lap = &kit::Etiqueta(escena, "TextoVuelta", panel, {{12.0f, 6.0f}, {246.0f, 34.0f}}, "", kTextoVuelta);
  // EnlazarHudConTextosEscenasJugables looks up this caption and TituloMejorVuelta by name.
  // Renaming the object here without changing the path there leaves the field in textos null, with
  // no error reported.
  kit::Etiqueta(escena, "TituloTiempoActual", panel, {{12.0f, 44.0f}, {134.0f, 30.0f}},
                TextoJuego::tiempo_actual_crono + ":", tema::texto_hud_etiqueta);
  gui.guitext_tiempo_vuelta = &kit::Etiqueta(escena, "TextoTiempoVuelta", panel, {{146.0f, 44.0f}, {112.0f, 30.0f}},
                                             "00:00", tema::texto_hud_valor, H::Right);
  kit::Etiqueta(escena, "TituloMejorVuelta", panel, {{12.0f, 80.0f}, {134.0f, 30.0f}},
                TextoJuego::texto_mejor_tiempo_vuelta + ":", tema::texto_hud_etiqueta);
  gui.guitext_mejor_tiempo_vuelta =
      &kit::Etiqueta(escena, "TextoMejorTiempoVuelta", panel, {{146.0f, 80.0f}, {112.0f, 30.0f}},
                     GUICarrera::texto_sin_tiempo, kTextoMejorVuelta, H::Right);
}

void ConstruirListadoLateral(engine::Scene& escena, engine::Object& lienzo, GUICarrera& gui) {
  // YFila(numero_coches) is where a row after the last would start. With the 6 units added and the
  // 2 of the row gap, 8 stay free under the last row.
  const Lugar lugar{{kMargen, kYListado}, {kAnchoColumnaIzquierda, YFila(GUICarrera::numero_coches) + 6.0f}};

  engine::Object& listado = PanelHud(escena, "ListadoLateral", lienzo, lugar);
  gui.gui_listado_lateral = &listado;
  kit::Etiqueta(escena, "TituloListado", listado, kLugarTituloListado, TextoJuego::tabla_de_posiciones,
                tema::texto_hud_titulo);
  // The badge is fetched once and shared by the rows through the shared_ptr.
  const std::shared_ptr<engine::Sprite> insignia_pit = kit::Dibujo(escena, assets::kPitBadge, tema::hud_boxes);
  for (int p = 0; p < GUICarrera::numero_coches; ++p) {
    // The places stay; the rows move to them.
    kit::Etiqueta(escena, "PosicionListado_" + std::to_string(p), listado, {{0.0f, YFila(p)}, {24.0f, kAltoFila}},
                  std::to_string(p + 1), tema::texto_hud_detalle, H::Right);
  }
  // k runs over the rows, and the parallel arrays of gui use that same number, so
  // array_guitext_pilotos[k] and array_indicadores_pit[k] belong to one row. The row's widgets are
  // children of its background, so moving the background carries them along; the place numbers
  // belong to the panel and stay where they are.
  for (int k = 0; k < GUICarrera::numero_coches; ++k) {
    const std::string n = std::to_string(k);
    const auto i = static_cast<std::size_t>(k);
    ui::Image& fondo = kit::Panel(escena, "FilaListado_" + n, listado, {{kXFila, YFila(k)}, {kAnchoFila, kAltoFila}},
                                  k == 0 ? tema::lista_hud.fila_resaltada : tema::lista_hud.fila_par);
    // The row lets taps through to the panel behind it, which stops them.
    fondo.raycast_target = false;
    gui.array_guitextures_filas_listado[i] = &fondo;
    engine::Object& fila = fondo.object();
    // Columns inside the 218 units of a row: name from 5 to 97, time difference from 95 to 145,
    // compound picture from 149 to 169, tyre state from 170 to 215. The name and the time overlap
    // by 2 units, which the right-aligned time can spare while it is short.
    gui.array_guitext_pilotos[i] =
        &kit::Etiqueta(escena, "NombrePiloto_" + n, fila, {{5.0f, 0.0f}, {92.0f, kAltoFila}}, "", tema::texto_hud_fila);
    gui.array_guitext_diferencia_tiempos[i] =
        &kit::Etiqueta(escena, "DiferenciaTiempo_" + n, fila, {{95.0f, 0.0f}, {50.0f, kAltoFila}},
                       GUICarrera::texto_lider_defecto, tema::texto_hud_fila, H::Right);
    // Centres the picture in the row's height: (23 - 20) / 2 = 1.5.
    const float y_neumatico = (kAltoFila - kLadoNeumaticoListado) * 0.5f;
    // The HUD gives every row its compound's picture before the first frame.
    gui.array_guitextures_neumaticos[i] = &kit::Imagen(
        escena, "Neumatico_" + n, fila, {{149.0f, y_neumatico}, Vec2(kLadoNeumaticoListado)}, nullptr, Color::White());
    gui.array_texto_estado_neumaticos[i] =
        &kit::Etiqueta(escena, "EstadoNeumatico_" + n, fila, {{170.0f, 0.0f}, {45.0f, kAltoFila}}, "100%",
                       tema::texto_hud_detalle, H::Right);
    // The badge hangs past the row's right edge but is still its child, so it travels with the
    // row. gui gets the object and not the Image, to switch it on and off; it starts off.
    ui::Image& pit = kit::Imagen(escena, "IndicadorPit_" + n, fila, {{kAnchoFila + 4.0f, 3.5f}, {16.0f, 16.0f}},
                                 insignia_pit, Color::Clear());
    pit.object().SetActive(false);
    gui.array_indicadores_pit[i] = &pit.object();
  }

  // This list takes the very same place as the position list, so the two are not meant to be
  // active together. It is hidden at the end of this function, while the position list is left
  // showing.
  engine::Object& entrenamiento = PanelHud(escena, "ListadoLateralTiemposEntrenamiento", lienzo, lugar);
  gui.gui_listado_lateral_tiempos_entrenamiento = &entrenamiento;
  kit::Etiqueta(escena, "TituloListadoEntrenamiento", entrenamiento, kLugarTituloListado,
                TextoJuego::boton_entrenamiento, tema::texto_hud_titulo);
  // These rows stay put, with lap v + 1 and its time under the same index. The panel's height
  // comes from the number of cars, so a lap count above numero_coches would push rows out below
  // it.
  for (int v = 0; v < GUICarrera::numero_vueltas_listado_entrenamiento; ++v) {
    const std::string n = std::to_string(v);
    kit::Etiqueta(escena, "NumeroVueltaEntrenamiento_" + n, entrenamiento, {{0.0f, YFila(v)}, {24.0f, kAltoFila}},
                  std::to_string(v + 1), tema::texto_hud_detalle, H::Right);
    ui::Image& fila = kit::Panel(escena, "FilaEntrenamiento_" + n, entrenamiento,
                                 {{kXFila, YFila(v)}, {kAnchoFila, kAltoFila}}, tema::lista_hud.fila_par);
    fila.raycast_target = false;
    gui.array_guitext_tiempos_entrenamiento[static_cast<std::size_t>(v)] =
        &kit::Etiqueta(escena, "TiempoEntrenamiento_" + n, fila.object(), {{10.0f, 0.0f}, {200.0f, kAltoFila}},
                       GUICarrera::texto_sin_tiempo, {tema::letra_hud_etiqueta + 1.0f, tema::texto});
  }
  entrenamiento.SetActive(false);
}

void ConstruirPanelTiempo(engine::Scene& escena, engine::Object& lienzo, GUICarrera& gui) {
  // Anchor and pivot are both the top right corner, so the panel keeps its distance from that edge
  // whatever the canvas width; a negative x moves it inwards.
  engine::Object& panel = PanelHud(escena, "PanelTiempo", lienzo,
                                   {{-kMargen, kYPanelTiempo}, kTamanoPanelTiempo, {1.0f, 0.0f}, {1.0f, 0.0f}});
  // The caption takes two lines ("Condiciones" / "actuales"), over the two weather pictures.
  kit::Etiqueta(escena, "TituloCondicionesActuales", panel, {{14.0f, 6.0f}, {220.0f, 36.0f}},
                TextoJuego::info_condiciones_climaticas_actuales, tema::texto_hud_etiqueta);
  // This icon and the forecast's have no sprite yet; the last statement of the function gives them
  // their first one.
  gui.icono_tiempo_actual =
      &kit::Imagen(escena, "IconoTiempoActual", panel, {{12.0f, 48.0f}, {54.0f, 54.0f}}, nullptr, Color::White());
  kit::Etiqueta(escena, "FlechaPrevision", panel, {{68.0f, 58.0f}, {28.0f, 34.0f}}, ">",
                {tema::letra_hud_grande, tema::texto_secundario}, H::Center);
  gui.icono_tiempo_previsto =
      &kit::Imagen(escena, "IconoTiempoPrevisto", panel, {{98.0f, 48.0f}, {54.0f, 54.0f}}, nullptr, Color::White());
  gui.guitext_prevision_tiempo =
      &kit::Etiqueta(escena, "TextoPrevisionTiempo", panel, {{158.0f, 58.0f}, {86.0f, 34.0f}}, "", kTextoPrevision);

  // The wet track, in its own column on the right: the icon, the share of water, its caption.
  constexpr float kXColumnaMojada = 248.0f;
  // The column runs from 248 to 352 in a panel 360 wide. The icon is 40 wide, so an offset of (104
  // - 40) / 2 = 32 centres it.
  constexpr float kAnchoColumnaMojada = 104.0f;
  ui::Image& icono_mojada =
      kit::Imagen(escena, "IconoPistaMojada", panel, {{kXColumnaMojada + 32.0f, 8.0f}, {40.0f, 40.0f}},
                  kit::Dibujo(escena, assets::kWetTrackIcon, tema::colores_tiempo[2]));
  // The blinker starts disabled, so it is not relied on to set the resting level: the alpha is
  // copied into the icon by hand, otherwise the icon would begin at full strength. gui receives
  // the script and can enable it when the track gets wet.
  auto& parpadeo = icono_mojada.object().AddComponent<IluminacionPeriodicaGUITexture>();
  parpadeo.imagen = &icono_mojada;
  parpadeo.alfa_reposo = kAlfaReposoPistaMojada;  // a dry track keeps the icon dimmed
  icono_mojada.color.a = parpadeo.alfa_reposo;
  parpadeo.SetEnabled(false);
  gui.script_parpadeo_pista_mojada = &parpadeo;
  gui.guitext_porcentaje_pista_mojada =
      &kit::Etiqueta(escena, "TextoPistaMojada", panel, {{kXColumnaMojada, 50.0f}, {kAnchoColumnaMojada, 26.0f}}, "0%",
                     kTextoPistaMojada, H::Center);
  ui::Label& agua =
      kit::Etiqueta(escena, "TituloAguaEnPista", panel, {{kXColumnaMojada, 76.0f}, {kAnchoColumnaMojada, 36.0f}},
                    TextoJuego::info_agua_en_pista, tema::texto_hud_detalle, H::Center);
  agua.word_wrap = true;  // "Water on track" may take two lines

  // Texture i and colour i describe the same weather, so tema::colores_tiempo needs at least
  // numero_texturas_tiempo entries.
  for (int i = 0; i < GUICarrera::numero_texturas_tiempo; ++i) {
    const auto k = static_cast<std::size_t>(i);
    gui.array_texturas_tiempo_meteorologico[k] =
        kit::Dibujo(escena, assets::IndexedPath(assets::kWeatherPrefix, i), tema::colores_tiempo[k]);
  }
  // Dry until the race weather sends its first forecast.
  gui.icono_tiempo_actual->sprite = gui.icono_tiempo_previsto->sprite = gui.array_texturas_tiempo_meteorologico[0];
}

// Speed, the car's status and its warning icons, at the bottom of the screen.
void ConstruirPanelCoche(engine::Scene& escena, engine::Object& lienzo, GUICarrera& gui, GestionadorHUDPlayer& avisos) {
  // Across the 470 units come the speed up to 230, the captions from 246 to 364, the figures from
  // 364 to 430 and the warning icons from 438 to 468. A wider column has to take its room from a
  // neighbour.
  engine::Object& panel =
      PanelHud(escena, "PanelCoche", lienzo, {{kXPanelCoche, -kMargen}, kTamanoPanelCoche, {0.5f, 1.0f}, {0.5f, 1.0f}});
  // Shows entry 0 of gui's own number strings, read at this moment, so the array has to be filled
  // before the HUD is built.
  gui.guitext_velocidad = &kit::Etiqueta(escena, "TextoVelocidad", panel, {{10.0f, 6.0f}, {220.0f, 64.0f}},
                                         gui.array_enteros_string[0], kTextoVelocidad, H::Right);
  gui.icono_neumaticos_montados =
      &kit::Imagen(escena, "IconoNeumaticosMontados", panel, {{96.0f, 74.0f}, {30.0f, 30.0f}}, nullptr, Color::White());
  gui.icono_conduccion_seleccionada = &kit::Imagen(escena, "IconoConduccionSeleccionada", panel,
                                                   {{136.0f, 74.0f}, {30.0f, 30.0f}}, nullptr, Color::White());

  // One line of the status table: object names for the caption and the figure, the caption's text,
  // and the field of gui that receives the figure's label.
  struct Estado {
    const char* titulo;
    const char* valor;
    const std::string* texto;
    engine::ui::Label** etiqueta;
  };
  const std::array<Estado, 3> estados = {{
      {"TituloNeumaticos", "TextoEstadoNeumaticos", &TextoJuego::boton_activar_panel_neumaticos,
       &gui.guitext_estado_neumaticos},
      {"TituloGasolina", "TextoEstadoGasolina", &TextoJuego::boton_activar_panel_gasolina,
       &gui.guitext_estado_gasolina},
      {"TituloMotor", "TextoEstadoMotor", &TextoJuego::boton_activar_panel_motor, &gui.guitext_estado_motor},
  }};
  for (std::size_t i = 0; i < estados.size(); ++i) {
    // Rows fall at 8, 41 and 74. The warning icons further down repeat 41 for fuel and 74 for the
    // engine as plain numbers, so moving the rows means changing those as well.
    const float y = 8.0f + 33.0f * static_cast<float>(i);
    kit::Etiqueta(escena, estados[i].titulo, panel, {{246.0f, y}, {118.0f, 30.0f}}, *estados[i].texto,
                  tema::texto_hud_detalle);
    *estados[i].etiqueta = &kit::Etiqueta(escena, estados[i].valor, panel, {{364.0f, y}, {66.0f, 30.0f}}, "100%",
                                          tema::texto_hud_valor, H::Right);
  }

  // The warning icons pulse beside their figures while the warning lasts.
  auto icono_aviso = [&](const char* nombre, std::string_view ruta, float y) -> IluminacionPeriodicaGUITexture& {
    ui::Image& imagen =
        kit::Imagen(escena, nombre, panel, {{438.0f, y}, {30.0f, 30.0f}}, kit::Dibujo(escena, ruta, tema::hud_aviso));
    // The icon begins invisible and its blinker off, so nothing shows until the script is enabled.
    // The caller keeps the script, and the script keeps the image.
    imagen.color.a = 0.0f;
    auto& parpadeo = imagen.object().AddComponent<IluminacionPeriodicaGUITexture>();
    parpadeo.imagen = &imagen;
    parpadeo.SetEnabled(false);
    return parpadeo;
  };
  avisos.script_parpadeo_icono_falta_gasolina = &icono_aviso("IconoFaltaGasolina", assets::kFuelWarningIcon, 41.0f);
  avisos.script_parpadeo_icono_fallo_motor = &icono_aviso("IconoFalloMotor", assets::kEngineWarningIcon, 74.0f);

  // Drafting, just above the panel.
  auto indicador = [&](const char* nombre, std::string_view ruta, const std::string& texto,
                       float x) -> engine::Object& {
    // x is measured from the middle of the speed panel, not of the screen. With -90 and 90 the two
    // badges are centred 180 apart, and at 170 wide they leave 10 units between them.
    ui::Image& fondo =
        kit::Panel(escena, nombre, lienzo, {{kXPanelCoche + x, kYRebufo}, kTamanoRebufo, {0.5f, 1.0f}, {0.5f, 1.0f}},
                   tema::hud_rebufo);
    fondo.raycast_target = false;
    engine::Object& o = fondo.object();
    kit::Imagen(escena, std::string(nombre) + "Icono", o, {{6.0f, 3.0f}, {28.0f, 28.0f}},
                kit::DibujoSiExiste(escena, ruta), Color::Clear());
    // The caption is named after the badge plus "Texto". EnlazarHudConTextosEscenasJugables
    // depends on this, for example in "HudRebufo/HudRebufoTexto".
    kit::Etiqueta(escena, std::string(nombre) + "Texto", o, {{38.0f, 0.0f}, {128.0f, kTamanoRebufo.y}}, texto,
                  kTextoRebufo);
    // The badge starts off. gui keeps the whole object, so icon and caption appear and vanish
    // together.
    o.SetActive(false);
    return o;
  };
  gui.hud_rebufo = &indicador("HudRebufo", assets::kDraftingIcon, TextoJuego::rebufo, -90.0f);
  gui.icono_potencia_rebufo =
      &indicador("IconoPotenciaRebufo", assets::kDraftPowerIcon, TextoJuego::potencia_extra_rebufo, 90.0f);

  // Fills gui's tables of pictures, by compound here and by driving style in the next loop. The
  // type number is the index into the picture names, the theme colours and the table alike, so the
  // three have to keep the same order.
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    const auto k = static_cast<std::size_t>(i);
    gui.array_texturas_neumaticos[k] =
        kit::Dibujo(escena, assets::IndexedPath(assets::kTyreCompoundPrefix, i), tema::colores_neumaticos[k]);
  }
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    const auto k = static_cast<std::size_t>(i);
    gui.array_textures_conduccion[k] =
        kit::Dibujo(escena, assets::IndexedPath(assets::kDrivingStylePrefix, i), tema::colores_conduccion[k]);
  }
  // The pit-stop gauge's pictures, handed out by the HUD (plain panels while the art is missing).
  gui.array_texturas_desgaste_neumaticos.assign(assets::kPitGaugePictures, nullptr);
  // The vector was given its length, with null entries, just before; that is what makes writing by
  // index valid. A picture that is missing leaves null in its slot.
  for (int i = 0; i < assets::kPitGaugePictures; ++i) {
    gui.array_texturas_desgaste_neumaticos[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kPitGaugePrefix, i));
  }
}

// The three lane buttons (inner lane on the left, as the driver sees the track) and the pit
// button, bottom right, with their indicators and hints.
void ConstruirControles(engine::Scene& escena, engine::Object& lienzo, ControlCocheUsuario& controles,
                        GestionadorHUDPlayer& avisos) {
  // Three lane buttons, each followed by a gap, plus the extra distance: 3 * (106 + 8) + 16 = 358.
  // The zone is then 358 + 96 = 454 wide, anchored to the bottom right corner.
  const float x_boxes = 3.0f * (kAnchoBotonCarril + kSeparacionBotones) + kSeparacionBoxes;
  engine::Object& zona =
      kit::Nodo(escena, "ControlesCarrera", lienzo,
                {{-kMargen, -kMargen}, {x_boxes + kLadoBotonCarrera, kLadoBotonCarrera}, {1.0f, 1.0f}, {1.0f, 1.0f}});

  // Describes one lane button. accion points to a member function, so a single loop can build
  // three buttons that call different methods, and campo is the field of controles that receives
  // the button. carril is the lane's number, which need not match its place in the row.
  struct Carril {
    int carril;
    const char* boton;
    const std::string* titulo;
    const char* tecla;
    void (ControlCocheUsuario::*accion)();
    ui::Button** campo;
  };
  const std::array<Carril, 3> carriles = {{
      {ControlCocheUsuario::carril_interior, "BotonInterior", &TextoJuego::titulo_carril_interno, "1",
       &ControlCocheUsuario::BotonInterior, &controles.boton_interior},
      {ControlCocheUsuario::carril_central, "BotonCentral", &TextoJuego::titulo_carril_central, "2",
       &ControlCocheUsuario::BotonCentral, &controles.boton_central},
      {ControlCocheUsuario::carril_exterior, "BotonExterior", &TextoJuego::titulo_carril_externo, "3",
       &ControlCocheUsuario::BotonExterior, &controles.boton_exterior},
  }};
  const Lugar lugar_tecla{{-4.0f, -4.0f}, {18.0f, 18.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
  for (std::size_t i = 0; i < carriles.size(); ++i) {
    const Carril& carril = carriles[i];
    const float x = static_cast<float>(i) * (kAnchoBotonCarril + kSeparacionBotones);
    // accion is copied into the callback because carriles is a local array, gone by the time the
    // button is pressed. controles refers to the component itself, so capturing it by reference
    // holds while that component exists.
    kit::Boton b = kit::CrearBoton(
        escena, zona, {carril.boton}, {{x, 0.0f}, {kAnchoBotonCarril, kLadoBotonCarrera}}, {},
        [&controles, accion = carril.accion] { (controles.*accion)(); }, tema::boton_hud);
    *carril.campo = b.boton;
    const std::shared_ptr<engine::Sprite> pictograma =
        kit::Dibujo(escena, assets::IndexedPath(assets::kLanePrefix, carril.carril), tema::texto_secundario);
    // The lane's pictogram, dimmed, and over it the indicator of the lane the car is in: the same
    // picture, lit.
    ui::Image& fondo = kit::Imagen(escena, std::string("Pictograma") + carril.boton, *b.objeto,
                                   Lugar::Centro({kAnchoBotonCarril - 36.0f, kLadoBotonCarrera - 44.0f}), pictograma);
    fondo.color.a = kAlfaPictogramaCarril;
    // The indicator's frame is a little larger than the pictogram's, 82 by 56 against 70 by 52,
    // and it is created after it in the same button, so when lit it lies over the dimmed picture.
    ui::Image& icono = kit::Imagen(escena, "IconoCarril_" + std::to_string(carril.carril), *b.objeto,
                                   Lugar::Centro({kAnchoBotonCarril - 24.0f, kLadoBotonCarrera - 40.0f}), pictograma);
    icono.color = tema::hud_carril_activo;
    icono.object().SetActive(false);
    // Filed under the lane number and not under i, so controles can go straight from the car's
    // lane to its icon.
    controles.array_iconos_player[static_cast<std::size_t>(carril.carril)] = &icono;
    kit::Etiqueta(escena, std::string("Titulo") + carril.boton, *b.objeto,
                  {{3.0f, 2.0f}, {kAnchoBotonCarril - 6.0f, 18.0f}}, *carril.titulo, kTextoTituloCarril, H::Center);
    kit::Etiqueta(escena, std::string("Tecla") + carril.boton, *b.objeto, lugar_tecla, carril.tecla, kTextoTecla,
                  H::Center);
  }
  // The car starts in its grid lane: the car shows it before its first frame.
  controles.indice_icono_boton_actual = -1;

  kit::Boton boxes = kit::CrearBoton(
      escena, zona, {"BotonPararEnBoxes"}, {{x_boxes, 0.0f}, {kLadoBotonCarrera, kLadoBotonCarrera}}, {},
      [&controles] { controles.BotonPararEnBoxes(); }, tema::boton_boxes);
  controles.boton_boxes = boxes.boton;
  kit::Imagen(escena, "PictogramaBoxes", *boxes.objeto, Lugar::Lleno(16.0f),
              kit::DibujoSiExiste(escena, assets::kPitIcon), Color::Clear());
  kit::Etiqueta(escena, "TituloBotonPararEnBoxes", *boxes.objeto, {{4.0f, 2.0f}, {kLadoBotonCarrera - 8.0f, 20.0f}},
                "PIT", {tema::letra_hud_etiqueta, tema::texto}, H::Center);
  kit::Etiqueta(escena, "TeclaBotonPararEnBoxes", *boxes.objeto, lugar_tecla, "P",
                {tema::letra_hud_minima, tema::texto}, H::Center);
  const bool con_dibujo_peticion = kit::DibujoSiExiste(escena, assets::kPitRequestIcon) != nullptr;
  ui::Image& icono_peticion = kit::Imagen(escena, "IconoPitstop", *boxes.objeto, Lugar::Lleno(6.0f),
                                          kit::Dibujo(escena, assets::kPitRequestIcon, tema::hud_peticion_boxes));
  icono_peticion.preserve_aspect = false;
  if (!con_dibujo_peticion) icono_peticion.color.a = kAlfaPeticionSinDibujo;
  icono_peticion.object().SetActive(false);
  controles.icono_pitstop = &icono_peticion;

  // The hands that point the user to the buttons.
  const std::shared_ptr<engine::Sprite> mano = kit::Dibujo(escena, assets::kHandHint, tema::acento);
  // The hand points at the central lane button: 1.5 * 106 + 8 = 167, the same as that button's
  // left edge at 114 plus half its width. Its pivot is its own bottom middle, so at y = -4 it
  // stands just above the buttons.
  engine::Object& mano_carriles =
      kit::Imagen(escena, "IconoManoBotonesCarriles", zona,
                  {{1.5f * kAnchoBotonCarril + kSeparacionBotones, -4.0f}, Vec2(kLadoMano), {0.0f, 0.0f}, {0.5f, 1.0f}},
                  mano)
          .object();
  // The same for the pit button, whose middle is at 358 + 48 = 406.
  engine::Object& mano_boxes =
      kit::Imagen(escena, "IconoManoBoxes", zona,
                  {{x_boxes + 0.5f * kLadoBotonCarrera, -4.0f}, Vec2(kLadoMano), {0.0f, 0.0f}, {0.5f, 1.0f}}, mano)
          .object();
  // The pit hint waits for a warning to point at the button; the lane hint shows from the start.
  mano_boxes.SetActive(false);
  controles.icono_mano_botones_carriles = &mano_carriles;
  controles.icono_mano_boxes = &mano_boxes;
  // controles and avisos hold the same pit hand, so either can switch it; a change in how one of
  // them hides it affects the other.
  avisos.icono_mano_boxes = &mano_boxes;
}

// The buttons of the four in-race menus, down the right edge under the weather.
void ConstruirBotonesMenus(engine::Scene& escena, engine::Object& lienzo, GUICarrera& gui) {
  // The scheme of the lane buttons again: the method to call and the field of gui that receives
  // the button travel with the name and the caption.
  struct Menu {
    const char* nombre;
    const std::string* titulo;
    void (GUICarrera::*accion)();
    ui::Button** campo;
  };
  const std::array<Menu, 4> menus = {{
      {"BotonAbrirMenuEstrategiaNeumaticos", &TextoJuego::boton_estrategia,
       &GUICarrera::BotonAbrirMenuEstrategiaNeumaticos, &gui.boton_menu_estrategia_neumaticos},
      {"BotonAbrirMenuEstrategiaConduccion", &TextoJuego::boton_conduccion,
       &GUICarrera::BotonAbrirMenuEstrategiaConduccion, &gui.boton_menu_estrategia_conduccion},
      {"BotonAbrirMenuAjustesCoche", &TextoJuego::boton_ajustes, &GUICarrera::BotonAbrirMenuAjustesCoche,
       &gui.boton_menu_ajustes_coche},
      {"BotonAbrirMenuEstadoCoche", &TextoJuego::boton_estado, &GUICarrera::BotonAbrirMenuEstadoCoche,
       &gui.boton_menu_estado_coche},
  }};
  for (std::size_t i = 0; i < menus.size(); ++i) {
    // The first button starts at 92 + 116 + 12 = 220, the others at 280, 340 and 400, and the last
    // one ends at 450.
    const float y = kYPanelTiempo + kTamanoPanelTiempo.y + 12.0f + static_cast<float>(i) * kPasoBotonMenu;
    // The method pointer is copied into the callback because menus does not outlive this function;
    // gui is the component and may be captured by reference.
    kit::Boton b = kit::CrearBoton(
        escena, lienzo, {menus[i].nombre}, {{-kMargen, y}, kTamanoBotonMenu, {1.0f, 0.0f}, {1.0f, 0.0f}}, {},
        [&gui, accion = menus[i].accion] { (gui.*accion)(); }, tema::boton_hud);
    *menus[i].campo = b.boton;
    // The status button keeps room on its left for the car of the class.
    const float x = i + 1 == menus.size() ? 48.0f : 8.0f;
    // On the last button the caption starts at 48 and is 164 - 48 - 8 = 108 wide; on the others it
    // starts at 8 and is 148 wide. The status button is recognised by being last, so a new entry
    // in menus belongs before it.
    kit::Etiqueta(escena, std::string("Titulo") + menus[i].nombre, *b.objeto,
                  {{x, 0.0f}, {kTamanoBotonMenu.x - x - 8.0f, kTamanoBotonMenu.y}}, *menus[i].titulo,
                  {tema::letra_hud_etiqueta, tema::texto}, H::Center);
    // The car of the class being played on the status button (the HUD gives it its picture).
    if (i + 1 == menus.size()) {
      // The picture covers 8 to 48, the room the caption left free. It is appended to the vector,
      // so the vector keeps whatever it already held.
      gui.array_iconos_coche_control_usuario.push_back(&kit::Imagen(
          escena, "IconoCocheMenuEstado", *b.objeto, {{8.0f, 9.0f}, {40.0f, 32.0f}}, nullptr, Color::Clear()));
    }
  }
}

void ConstruirBanner(engine::Scene& escena, engine::Object& lienzo, MensajesCarrera& mensajes) {
  // The node keeps the banner's full size, and the background is a child of its own beside the
  // icon and the texts. efecto can therefore change the background's width without dragging or
  // squeezing the lines.
  engine::Object& banner =
      kit::Nodo(escena, "HudMensaje", lienzo, {{0.0f, kAlturaBanner}, kTamanoBanner, {0.5f, 0.0f}, {0.5f, 0.5f}});
  ui::Image& fondo = kit::Panel(escena, "FondoMensaje", banner, Lugar::Centro(kTamanoBanner), tema::colores_banner[1]);
  fondo.raycast_target = false;
  // The message icons, when the art has them; the banner does without.
  const bool con_iconos = kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kMessageIconPrefix, 0)) != nullptr;
  // Picture 0 speaks for the whole set: when it is missing the icon is left clear, so no blank
  // frame shows beside the text.
  ui::Image& icono =
      kit::Imagen(escena, "IconoMensaje", banner, {{14.0f, 0.0f}, {44.0f, 44.0f}, {0.0f, 0.5f}, {0.0f, 0.5f}}, nullptr,
                  con_iconos ? Color::White() : Color::Clear());
  // Both lines are 440 wide and centred 24 units right of the middle, so they run from 64 to 504
  // of the 520 and stay clear of the icon, which covers 14 to 58.
  ui::Label& linea_0 = kit::Etiqueta(escena, "TextoMensaje_0", banner, Lugar::Centro({440.0f, 30.0f}, {24.0f, -13.0f}),
                                     "", kTextoBanner, H::Center);
  ui::Label& linea_1 = kit::Etiqueta(escena, "TextoMensaje_1", banner, Lugar::Centro({440.0f, 26.0f}, {24.0f, 15.0f}),
                                     "", kTextoBannerSegundo, H::Center);

  // The effect gets its parts and speeds before mensajes is linked to it below. The background
  // colours are copied into its own array, in the order of tema::colores_banner.
  auto& efecto = banner.AddComponent<EfectoMensajesCarrera>();
  efecto.fondo = &fondo;
  efecto.texto_0 = &linea_0;
  efecto.texto_1 = &linea_1;
  efecto.smooth_aparicion = kSmoothAparicionBanner;
  efecto.smooth_desaparicion = kSmoothDesaparicionBanner;
  efecto.array_colores_fondo.assign(tema::colores_banner.begin(), tema::colores_banner.end());
  efecto.color_fondo_desaparecer = tema::banner_cerrando;

  // mensajes and efecto hold the same two labels, so what one writes is what the other shows or
  // clears.
  mensajes.guitext_texto_mensaje_0 = &linea_0;
  mensajes.guitext_texto_mensaje_1 = &linea_1;
  mensajes.icono = &icono;
  mensajes.hud_mensaje = &banner;
  mensajes.script_efecto_mensajes = &efecto;
  // Slot i belongs to message icon i, and a missing picture leaves null there.
  for (int i = 0; i < MensajesCarrera::numero_iconos_mensajes; ++i) {
    mensajes.array_iconos_mensajes[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kMessageIconPrefix, i));
  }
}

// A central panel: a veil over the whole screen that stops taps reaching the race, with a card in
// the middle and its close button at the card's foot. Every panel's close button is "BotonCerrar",
// after the one handler they share; only one panel shows at a time, so a press by name finds it.
kit::Tarjeta TarjetaAviso(engine::Scene& escena, engine::Object& lienzo, int indice, Vec2 tamano, GUICarrera& gui,
                          MensajeCentralInformacion& central) {
  // indice goes into the object names and picks the slot of gui.array_paneles_informacion, so it
  // has to be a valid index of that array and used for one panel. The names are also the path by
  // which the warnings' texts are found later.
  const std::string n = std::to_string(indice);
  engine::Object& panel =
      kit::Panel(escena, "PanelInformacion_" + n, lienzo, Lugar::Lleno(), tema::velo_carrera).object();
  gui.array_paneles_informacion[static_cast<std::size_t>(indice)] = &panel;
  kit::Tarjeta tarjeta = kit::CrearTarjeta(escena, "TarjetaPanelInformacion_" + n, panel, Lugar::Centro(tamano), {});
  // Hung from the lower edge of the card's root, so the button sits at the foot of cards of
  // different heights, 470 for the reminder and 360 for the warnings.
  kit::CrearBoton(
      escena, *tarjeta.raiz, {"BotonCerrar"},
      {{0.0f, -tema::margen}, kTamanoBotonCerrarAviso, {0.5f, 1.0f}, {0.5f, 1.0f}}, TextoJuego::boton_cerrar,
      [&central] { central.BotonCerrar(); }, tema::boton_principal);
  return tarjeta;
}

void ConstruirAvisosCentrales(engine::Scene& escena, GUICarrera& gui, MensajeCentralInformacion& central) {
  // The central panels get a canvas of their own, with its own name and order. The name is what
  // EnlazarHudConTextosEscenasJugables searches for, and the order sets how the panels stack
  // against the HUD.
  engine::Object& lienzo = kit::Lienzo(escena, kNombreCanvasAvisosCentrales, kOrdenCanvasAvisosCentrales);

  // Panel 0: the controls reminder after the start.
  {
    kit::Tarjeta t =
        TarjetaAviso(escena, lienzo, MensajeCentralInformacion::panel_inicio, kTarjetaRecordatorio, gui, central);
    engine::Object& tarjeta = *t.raiz;
    ui::Label& titulo = kit::Etiqueta(escena, "TituloPanelInformacion_0", tarjeta,
                                      {{0.0f, 18.0f}, {640.0f, 70.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                                      TextoJuego::titulo_tutorial, kTextoAvisoTitulo, H::Center);
    titulo.word_wrap = true;
    struct Fila {
      int carril;
      const std::string* texto;
      const char* tecla;
    };
    const std::array<Fila, 3> filas = {
        {{ControlCocheUsuario::carril_interior, &TextoJuego::titulo_carril_interno, "1"},
         {ControlCocheUsuario::carril_central, &TextoJuego::titulo_carril_central, "2"},
         {ControlCocheUsuario::carril_exterior, &TextoJuego::titulo_carril_externo, "3"}}};
    for (std::size_t i = 0; i < filas.size(); ++i) {
      // Boxes of 180 at 60, 260 and 460: 20 units between them and 60 free at either side of the
      // 700-wide card.
      const float x = 60.0f + 200.0f * static_cast<float>(i);
      const std::string n = std::to_string(filas[i].carril);
      ui::Image& fondo_caja =
          kit::Panel(escena, "AyudaCarril_" + n, tarjeta, {{x, 104.0f}, {180.0f, 150.0f}}, tema::superficie_elevada);
      fondo_caja.raycast_target = false;
      engine::Object& caja = fondo_caja.object();
      // An 80-wide picture at 50 is centred in the 180 of the box; the lane's title and key go
      // below it, at 94 and 120.
      ui::Image& pictograma = kit::Imagen(
          escena, "AyudaPictogramaCarril_" + n, caja, {{50.0f, 10.0f}, {80.0f, 80.0f}},
          kit::Dibujo(escena, assets::IndexedPath(assets::kLanePrefix, filas[i].carril), tema::hud_carril_activo));
      pictograma.color = tema::hud_carril_activo;
      kit::Etiqueta(escena, "AyudaTituloCarril_" + n, caja, {{6.0f, 94.0f}, {168.0f, 26.0f}}, *filas[i].texto,
                    {tema::letra_detalle, tema::texto}, H::Center);
      kit::Etiqueta(escena, "AyudaTeclaCarril_" + n, caja, {{6.0f, 120.0f}, {168.0f, 24.0f}}, filas[i].tecla,
                    tema::texto_detalle, H::Center);
    }
    // The lane boxes end at 104 + 150 = 254. This strip covers 268 to 348 and has to stay above
    // the close button at the card's foot.
    engine::Object& boxes = kit::Nodo(escena, "AyudaBoxes", tarjeta, {{60.0f, 268.0f}, {580.0f, 80.0f}});
    kit::Imagen(escena, "AyudaPictogramaBoxes", boxes, {{0.0f, 12.0f}, {56.0f, 56.0f}},
                kit::Dibujo(escena, assets::kPitRequestIcon, tema::hud_boxes));
    ui::Label& info_boxes = kit::Etiqueta(escena, "AyudaTextoBoxes", boxes, {{70.0f, 0.0f}, {510.0f, 80.0f}},
                                          TextoJuego::informacion_boxes + "  (P)", {tema::letra_detalle, tema::texto});
    info_boxes.word_wrap = true;
  }

  // Panels 1 and 2: the engine and tyre warnings.
  struct Aviso {
    int indice;
    // A string of its own rather than a view, because the path for the tyre warning is put
    // together at run time and the table has to keep it alive while the loop uses it.
    std::string icono;
    const std::string* texto;
  };
  const std::array<Aviso, 2> avisos = {{
      {MensajeCentralInformacion::panel_fallo_motor, std::string(assets::kEngineWarningIcon),
       &TextoJuego::info_panel_informacion_carrera_1},
      {MensajeCentralInformacion::panel_neumaticos_gastados, assets::IndexedPath(assets::kMessageIconPrefix, 2),
       &TextoJuego::info_panel_informacion_carrera_2},
  }};
  // The indices have to come out as 1 and 2, because "PanelInformacion_1" and "PanelInformacion_2"
  // are written out in the paths of EnlazarHudConTextosEscenasJugables. Those paths also expect
  // the text directly under the card's root, not under its content.
  for (const Aviso& aviso : avisos) {
    const std::string n = std::to_string(aviso.indice);
    kit::Tarjeta t = TarjetaAviso(escena, lienzo, aviso.indice, kTarjetaAviso, gui, central);
    kit::Imagen(escena, "IconoPanelInformacion_" + n, *t.raiz,
                {{0.0f, 22.0f}, {72.0f, 72.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                kit::Dibujo(escena, aviso.icono, tema::hud_aviso));
    ui::Label& texto = kit::Etiqueta(escena, "TextoPanelInformacion_" + n, *t.raiz,
                                     {{0.0f, 104.0f}, {560.0f, 150.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}}, *aviso.texto,
                                     kTextoAviso, H::Center);
    texto.word_wrap = true;
  }

  // The final panel: the place and the best lap.
  {
    // Made with CrearTarjeta directly, so this panel has no veil, no close button and no slot in
    // array_paneles_informacion. That is why it is hidden by a statement of its own further down.
    kit::Tarjeta t =
        kit::CrearTarjeta(escena, "GuiFinalCarrera", lienzo, Lugar::Centro(kTarjetaFinal, {0.0f, -40.0f}), {});
    engine::Object& final_panel = *t.raiz;
    // Used as anchor and as pivot, so the labels hang centred from the card's top edge and y is
    // the distance from it.
    const Vec2 arriba{0.5f, 0.0f};
    gui.guitext_posicion_final =
        &kit::Etiqueta(escena, "TextoPosicionFinal", final_panel, {{0.0f, 24.0f}, {500.0f, 90.0f}, arriba, arriba}, "",
                       kTextoPosicionFinal, H::Center);
    kit::Etiqueta(escena, "TituloMejorVueltaFinal", final_panel, {{0.0f, 126.0f}, {500.0f, 30.0f}, arriba, arriba},
                  TextoJuego::texto_mejor_tiempo_vuelta + ":", tema::texto_detalle, H::Center);
    gui.guitext_tiempo_final =
        &kit::Etiqueta(escena, "TextoTiempoFinal", final_panel, {{0.0f, 160.0f}, {500.0f, 40.0f}, arriba, arriba},
                       GUICarrera::texto_sin_tiempo, kTextoTiempoFinal, H::Center);
    gui.gui_final_carrera = &final_panel;
  }

  // Each slot is dereferenced, so the panels above have to fill the whole array: a slot added
  // without its panel would be a null pointer here. The panels are hidden after they are complete
  // and their labels stored.
  for (engine::Object* panel : gui.array_paneles_informacion) panel->SetActive(false);
  gui.gui_final_carrera->SetActive(false);
}

}  // namespace

// Entry point of the HUD. The race components should already sit on the GameLogic object, because
// they are looked up once, here, and what is added later stays unlinked. A second call on the same
// scene would add another set of controllers and canvases.
void ConstruirHudCarrera(engine::Scene& escena) {
  engine::Object* gamelogic = escena.Find(Referencias::nombre_objeto_gamelogic);
  // Without the object the HUD is still built, on a bare one created here. The three lookups below
  // then find nothing, and the controllers receive null links to the race logic.
  if (!gamelogic) {
    engine::Log::Error("ConstruirHudCarrera: the scene has no \"GameLogic\" object");
    gamelogic = &escena.CreateObject(Referencias::nombre_objeto_gamelogic);
  }
  GameLogic* logica = gamelogic->GetComponent<GameLogic>();
  InstanciadorPlayers* instanciador = gamelogic->GetComponent<InstanciadorPlayers>();
  GestionadorSalida* salida = gamelogic->GetComponent<GestionadorSalida>();

  kit::SonidoPulsacion(escena);
  kit::SonidoEscena(escena, EfectoMensajesCarrera::nombre_sonido_mensaje, assets::kMessageSound);

  // The controllers, beside the race logic.
  auto& gui = gamelogic->AddComponent<GUICarrera>();
  auto& mensajes = gamelogic->AddComponent<MensajesCarrera>();
  auto& controles = gamelogic->AddComponent<ControlCocheUsuario>();
  auto& central = gamelogic->AddComponent<MensajeCentralInformacion>();
  auto& avisos = gamelogic->AddComponent<GestionadorHUDPlayer>();

  // Links in both directions: the controllers learn about the race logic, and the race logic and
  // the weather learn about gui. Pointers are passed on even when null; where this function writes
  // through one, it checks it first.
  gui.script_gamelogic = logica;
  gui.script_instanciador_players = instanciador;
  gui.script_mensajes_carrera = &mensajes;
  controles.script_instanciador_players = instanciador;
  central.script_gamelogic = logica;
  central.script_gui_carrera = &gui;
  central.script_gestionador_salida = salida;
  avisos.script_instanciador_players = instanciador;
  avisos.script_gamelogic = logica;
  avisos.script_gui_carrera = &gui;
  avisos.script_mensaje_central = &central;
  if (logica) logica->script_guicarrera = &gui;
  if (auto* clima = gamelogic->GetComponent<ClimaCarrera>()) clima->script_gui_carrera = &gui;
  // The pit-stop gauge shows the HUD's tyre-wear pictures.
  if (auto* indicador = escena.FindComponent<IndicadorProgresoCambioRuedas>(true)) indicador->script_gui_carrera = &gui;

  // gui is filled by several of these builders, and avisos in two steps: the blinkers in
  // ConstruirPanelCoche and the pit hand in ConstruirControles. Leaving out one call leaves its
  // fields unset.
  engine::Object& lienzo = kit::Lienzo(escena, kNombreCanvasHud, kOrdenCanvasHud);
  ConstruirDatosCarrera(escena, lienzo, gui);
  ConstruirListadoLateral(escena, lienzo, gui);
  ConstruirPanelTiempo(escena, lienzo, gui);
  ConstruirPanelCoche(escena, lienzo, gui, avisos);
  ConstruirControles(escena, lienzo, controles, avisos);
  ConstruirBotonesMenus(escena, lienzo, gui);
  ConstruirBanner(escena, lienzo, mensajes);
  ConstruirAvisosCentrales(escena, gui, central);
  // Comes after both canvases are built, because the captions are searched for inside them. A
  // scene without TextoEscenasJugables skips the step and keeps the texts given at build time.
  if (auto* textos = escena.FindComponent<TextoEscenasJugables>(true))
    EnlazarHudConTextosEscenasJugables(escena, *textos);
}

// Points the fields of textos at the HUD's existing captions; it creates nothing. The paths
// repeat, letter by letter, the names given in the builders above, so a rename or a change of
// parent has to be made in both places.
void EnlazarHudConTextosEscenasJugables(engine::Scene& escena, TextoEscenasJugables& textos) {
  engine::Object* hud = escena.Find(kNombreCanvasHud);
  engine::Object* avisos = escena.Find(kNombreCanvasAvisosCentrales);
  // The captions by their paths under the two canvases (some on hidden panels).
  auto etiqueta = [](engine::Object* lienzo, const char* ruta) -> ui::Label* {
    // A missing canvas, a missing child or a child without a Label ends in null, so a wrong path
    // shows up as a null field and not as an error here.
    engine::Object* o = lienzo ? lienzo->FindChild(ruta) : nullptr;
    return o ? o->GetComponent<ui::Label>() : nullptr;
  };
  textos.guitext_rebufo = etiqueta(hud, "HudRebufo/HudRebufoTexto");
  textos.guitext_potencia_extra_rebufo = etiqueta(hud, "IconoPotenciaRebufo/IconoPotenciaRebufoTexto");
  textos.guitext_info_condiciones_climaticas_actuales = etiqueta(hud, "PanelTiempo/TituloCondicionesActuales");
  textos.guitext_boton_entrenamiento = etiqueta(hud, "ListadoLateralTiemposEntrenamiento/TituloListadoEntrenamiento");
  textos.guitext_tabla_de_posiciones = etiqueta(hud, "ListadoLateral/TituloListado");
  textos.guitext_tiempo_actual_crono = etiqueta(hud, "GuiDatosCarrera/TituloTiempoActual");
  textos.guitext_mejor_tiempo_vuelta_carrera = etiqueta(hud, "GuiDatosCarrera/TituloMejorVuelta");
  textos.guitext_mejor_tiempo_vuelta_final = etiqueta(avisos, "GuiFinalCarrera/TituloMejorVueltaFinal");
  textos.guitext_info_panel_informacion_carrera_1 =
      etiqueta(avisos, "PanelInformacion_1/TarjetaPanelInformacion_1/TextoPanelInformacion_1");
  textos.guitext_info_panel_informacion_carrera_2 =
      etiqueta(avisos, "PanelInformacion_2/TarjetaPanelInformacion_2/TextoPanelInformacion_2");
}

// Builds the block of rows under padre, at posicion, and returns its component so that the caller
// can feed it values. Bars are stored at full width and the number labels empty.
BarrasEstadoCoche& ConstruirBarrasEstadoCoche(engine::Scene& escena, engine::Transform& padre, const Vec2& posicion) {
  constexpr Vec2 kTamanoBloque{520.0f, 200.0f};
  constexpr float kXBarras = 150.0f;
  constexpr Vec2 kTamanoFondo{280.0f, 22.0f};
  constexpr float kPasoValor = 50.0f;
  // The titles follow the order of the bar index. A larger numero_barras would still compile and
  // leave null pointers at the end, which the loop below dereferences, so a new bar needs its
  // title here.
  const std::array<const std::string*, BarrasEstadoCoche::numero_barras> titulos = {
      &TextoJuego::prestaciones_velocidad_maxima, &TextoJuego::prestaciones_aceleracion,
      &TextoJuego::prestaciones_agarre, &TextoJuego::prestaciones_frenada};

  engine::Object& bloque = kit::Nodo(escena, "BarrasEstadoCoche", padre.object(), {posicion, kTamanoBloque});
  auto& barras = bloque.AddComponent<BarrasEstadoCoche>();
  for (int i = 0; i < BarrasEstadoCoche::numero_barras; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i);
    // Rows at 14, 64, 114 and 164; the last bar ends at 186, inside the block's height of 200.
    const float y = 14.0f + kPasoValor * static_cast<float>(i);
    kit::Etiqueta(escena, "TituloBarra_" + n, bloque, {{0.0f, y}, {kXBarras - 8.0f, kTamanoFondo.y}}, *titulos[k],
                  tema::texto_hud_etiqueta);
    // Every bar of a value shares its row, placed by its middle (the bars' controller sets their
    // widths); the background of the first row is the scale of all.
    auto barra = [&](const std::string& nombre, const Color& color) -> ui::Image& {
      // The pivot is at the bar's middle, 150 + 280 / 2 = 290, so a change of width moves both
      // ends. Code that wants the left ends to stay aligned has to move the bar along with its
      // width.
      ui::Image& imagen =
          kit::Panel(escena, nombre, bloque,
                     {{kXBarras + kTamanoFondo.x * 0.5f, y}, kTamanoFondo, {0.0f, 0.0f}, {0.5f, 0.0f}}, color);
      imagen.raycast_target = false;
      return imagen;
    };
    // Created from back to front: background, then the accent bar, then the selection bar. They
    // share one place, so the accent bar is seen where it reaches past the one in front of it.
    ui::Image& fondo = barra("FondoBarra_" + n, tema::fondo_barra);
    if (i == 0) barras.fondo_barra_velocidad_maxima_coche = &fondo;
    barras.array_barras_mejoras[k] = &barra("BarraMejora_" + n, tema::acento);
    barras.array_barras_prestaciones[k] = &barra("BarraPrestacion_" + n, tema::seleccion);
    // The figure takes the block's last 80 units, from 150 + 280 + 10 = 440 to 520. It is 30 tall
    // against the bar's 22, and y - 4 centres it on the bar.
    barras.array_texto_hud_numerico_barras_estado[k] = &kit::Etiqueta(
        escena, "TextoBarra_" + n, bloque, {{kXBarras + kTamanoFondo.x + 10.0f, y - 4.0f}, {80.0f, 30.0f}}, "",
        {tema::letra_hud_titulo, tema::texto}, H::Right);
  }
  return barras;
}

}  // namespace scenes
