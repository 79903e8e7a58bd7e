#include "scenes/Hud/ConstruirHudCarrera.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/resources/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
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

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

// ---- Look of the race interface ----
const Color kColorPanel = Color(0.04f, 0.06f, 0.10f, 0.74f);
const Color kColorFila = Color(0.08f, 0.10f, 0.15f, 0.80f);
const Color kColorFilaPlayer = Color(0.05f, 0.38f, 0.62f, 0.90f);
const Color kColorTexto = Color::White();
const Color kColorTextoSecundario = Color(0.70f, 0.75f, 0.82f);
const Color kColorAcento = Color::FromBytes(255, 200, 40);
const Color kColorCarrilActivo = Color::FromBytes(0, 200, 255);
const Color kColorBoton = Color(0.16f, 0.19f, 0.25f, 0.90f);
const Color kColorBotonBoxes = Color::FromBytes(214, 110, 20, 235);
const Color kColorPeticionBoxes = Color::FromBytes(255, 230, 60);
const Color kColorFondoAviso = Color(0.0f, 0.0f, 0.0f, 0.55f);
const Color kColorTarjeta = Color(0.07f, 0.09f, 0.14f, 0.96f);
const Color kColorAviso = Color::FromBytes(235, 70, 50);
const Color kColorRebufo = Color::FromBytes(40, 170, 90, 230);
// Fallback pictures while the generated art is missing: plain colours that still tell apart the
// compounds (soft to hard, then the two rain tyres), the styles and the weathers.
constexpr std::array<Color, 6> kColoresNeumaticos = {Color(0.90f, 0.10f, 0.15f), Color(0.95f, 0.80f, 0.10f),
                                                     Color(0.92f, 0.92f, 0.92f), Color(0.55f, 0.75f, 0.95f),
                                                     Color(0.20f, 0.75f, 0.30f), Color(0.15f, 0.40f, 0.95f)};
constexpr std::array<Color, 3> kColoresConduccion = {Color(0.25f, 0.75f, 0.35f), Color(0.95f, 0.75f, 0.15f),
                                                     Color(0.90f, 0.20f, 0.15f)};
constexpr std::array<Color, 3> kColoresTiempo = {Color(1.0f, 0.82f, 0.20f), Color(0.65f, 0.68f, 0.72f),
                                                 Color(0.25f, 0.45f, 0.85f)};
// Race banner colours: 0 a car in the pits, 1 a lap starts, 2 a crash or a broken engine.
constexpr std::array<Color, 3> kColoresBanner = {
    Color::FromBytes(30, 110, 200, 235), Color::FromBytes(20, 150, 90, 235), Color::FromBytes(200, 45, 35, 240)};
const Color kColorBannerCerrando = Color(0.15f, 0.16f, 0.20f, 0.92f);

// ---- Sizes, canvas units ----
constexpr float kMargen = 16.0f;
constexpr float kAltoFila = 23.0f;
constexpr float kPasoFila = 25.0f;     // row height plus its gap
constexpr float kInicioFilas = 38.0f;  // below the list's title, inside the panel
constexpr Vec2 kPosicionTituloListado{14.0f, 8.0f};
constexpr Vec2 kTamanoTituloListado{242.0f, 26.0f};
constexpr float kLadoNeumaticoListado = 20.0f;  // the compound picture of a row
// The left column stays clear of the minimap, which starts 294 units from the left edge.
constexpr float kAnchoListado = 270.0f;
constexpr float kYListado = 142.0f;          // under the race data
constexpr float kAnchoBotonCarril = 106.0f;  // room for "Carril interno" at a readable size
constexpr float kLadoBotonCarrera = 96.0f;
constexpr float kSeparacionBotones = 8.0f;
constexpr float kYPanelTiempo = 92.0f;  // below the view and pause buttons of the top-right corner
constexpr Vec2 kTamanoPanelTiempo{360.0f, 116.0f};
constexpr Vec2 kTamanoPanelCoche{470.0f, 112.0f};
// The speed panel sits between the side list and the race buttons.
constexpr float kXPanelCoche = -96.0f;  // from the bottom edge's middle
constexpr Vec2 kTamanoBanner{520.0f, 64.0f};
constexpr float kAlturaBanner = 262.0f;               // below the start lights and the minimap
constexpr float kSmoothAparicionBanner = 2200.0f;     // width units per second
constexpr float kSmoothDesaparicionBanner = 1800.0f;  // width units per second

// Row k's place in a list: rows fall one under another from the title.
float YFila(int k) { return kInicioFilas + kPasoFila * static_cast<float>(k); }

class ConstructorHud {
 public:
  explicit ConstructorHud(engine::Scene& escena) : escena_(escena), recursos_(escena.engine().resources()) {}

  engine::Object& Widget(std::string nombre, engine::Object& padre, Vec2 ancla, Vec2 pivote, Vec2 tamano,
                         Vec2 posicion) {
    engine::Object& o = escena_.CreateObject(std::move(nombre), &padre.transform());
    o.AddComponent<ui::RectLayout>().Pin(ancla, pivote, tamano, posicion);
    return o;
  }
  // A widget placed by its top-left corner inside its parent.
  engine::Object& Caja(std::string nombre, engine::Object& padre, Vec2 posicion, Vec2 tamano) {
    return Widget(std::move(nombre), padre, {0.0f, 0.0f}, {0.0f, 0.0f}, tamano, posicion);
  }
  engine::Object& Lleno(std::string nombre, engine::Object& padre, Vec2 margen = Vec2(0.0f)) {
    engine::Object& o = escena_.CreateObject(std::move(nombre), &padre.transform());
    o.AddComponent<ui::RectLayout>().Stretch(margen, margen);
    return o;
  }

  ui::Label& Texto(engine::Object& o, std::string_view texto, float tamano_fuente,
                   ui::HorizontalAlignment alineacion = ui::HorizontalAlignment::Left,
                   const Color& color = kColorTexto) {
    auto& etiqueta = o.AddComponent<ui::Label>(texto, color);
    etiqueta.font_size = tamano_fuente;
    etiqueta.horizontal_alignment = alineacion;
    etiqueta.vertical_alignment = ui::VerticalAlignment::Middle;
    return etiqueta;
  }

  // A face drawn with a generated picture when there is one (button faces, bars), a flat colour
  // otherwise.
  ui::Image& Panel(engine::Object& o, std::string_view ruta, const Color& color) {
    auto& imagen = o.AddComponent<ui::Image>(color);
    if (std::shared_ptr<engine::Sprite> sprite = SpriteSiExiste(ruta)) imagen.sprite = sprite;
    return imagen;
  }
  // The see-through backing of a HUD panel or a card: a flat colour with square corners. (A
  // rounded picture stretched over a tall list would round its corners across half its width.)
  ui::Image& Fondo(engine::Object& o, const Color& color) { return o.AddComponent<ui::Image>(color); }
  // A picture that lets taps through. Without a picture (the art is missing and there is no
  // fallback) it draws nothing rather than a white box; one that the HUD fills in later (`tardia`)
  // shows whatever it is given.
  ui::Image& Picture(engine::Object& o, const std::shared_ptr<engine::Sprite>& sprite, bool tardia = false) {
    auto& imagen = o.AddComponent<ui::Image>(sprite);
    imagen.preserve_aspect = true;
    imagen.raycast_target = false;
    if (!sprite && !tardia) imagen.color = Color::Clear();
    return imagen;
  }

  std::shared_ptr<engine::Sprite> SpriteSiExiste(std::string_view ruta) {
    return recursos_.Has<engine::Sprite>(ruta) ? recursos_.Load<engine::Sprite>(ruta) : nullptr;
  }
  std::shared_ptr<engine::Sprite> SpriteORespaldo(std::string_view ruta, const Color& respaldo) {
    if (std::shared_ptr<engine::Sprite> sprite = SpriteSiExiste(ruta)) return sprite;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::string(ruta);
    sprite->texture = engine::Texture::Solid(std::string(ruta), 4, 4, respaldo);
    sprite->w = sprite->h = 4.0f;
    return sprite;
  }

  // A button whose face carries the colour; the button's own tint only dims it while it is not
  // interactable (the race buttons in the pit lane).
  ui::Button& Boton(engine::Object& o, std::string_view ruta, const Color& color) {
    Panel(o, ruta, color);
    auto& boton = o.AddComponent<ui::Button>();
    boton.normal_color = Color::White();
    return boton;
  }

  // The race scene's shared sound objects, found or made once.
  engine::AudioSource* Sonido(const char* nombre, std::string_view ruta_clip) {
    engine::Object* objeto = escena_.Find(nombre);
    if (!objeto) objeto = &escena_.CreateObject(nombre);
    if (auto* fuente = objeto->GetComponent<engine::AudioSource>()) return fuente;
    std::shared_ptr<engine::AudioClip> clip =
        recursos_.Has<engine::AudioClip>(ruta_clip) ? recursos_.Load<engine::AudioClip>(ruta_clip) : nullptr;
    auto& fuente = objeto->AddComponent<engine::AudioSource>(clip);
    fuente.play_on_awake = false;
    fuente.ignore_listener_pause = true;
    return &fuente;
  }

  engine::Scene& escena() { return escena_; }

 private:
  engine::Scene& escena_;
  engine::Resources& recursos_;
};

// ---- The pieces of the HUD ----

void ConstruirDatosCarrera(ConstructorHud& c, engine::Object& lienzo, GUICarrera& gui) {
  engine::Object& panel = c.Caja("GuiDatosCarrera", lienzo, {kMargen, kMargen}, {kAnchoListado, 118.0f});
  c.Fondo(panel, kColorPanel);
  gui.gui_datos_carrera = &panel;
  gui.guitext_lap = &c.Texto(c.Caja("TextoVuelta", panel, {12.0f, 6.0f}, {246.0f, 34.0f}), "", 26.0f);
  c.Texto(c.Caja("TituloTiempoActual", panel, {12.0f, 44.0f}, {134.0f, 30.0f}), TextoJuego::tiempo_actual_crono + ":",
          16.0f, ui::HorizontalAlignment::Left, kColorTextoSecundario);
  gui.guitext_tiempo_vuelta = &c.Texto(c.Caja("TextoTiempoVuelta", panel, {146.0f, 44.0f}, {112.0f, 30.0f}), "00:00",
                                       22.0f, ui::HorizontalAlignment::Right);
  c.Texto(c.Caja("TituloMejorVuelta", panel, {12.0f, 80.0f}, {134.0f, 30.0f}),
          TextoJuego::texto_mejor_tiempo_vuelta + ":", 16.0f, ui::HorizontalAlignment::Left, kColorTextoSecundario);
  gui.guitext_mejor_tiempo_vuelta =
      &c.Texto(c.Caja("TextoMejorTiempoVuelta", panel, {146.0f, 80.0f}, {112.0f, 30.0f}), GUICarrera::texto_sin_tiempo,
               22.0f, ui::HorizontalAlignment::Right, kColorAcento);
}

void ConstruirListadoLateral(ConstructorHud& c, engine::Object& lienzo, GUICarrera& gui) {
  constexpr float kAnchoFila = 218.0f;
  constexpr float kXFila = 28.0f;
  const Vec2 origen{kMargen, kYListado};
  const Vec2 tamano{kAnchoListado, YFila(GUICarrera::numero_coches) + 6.0f};

  engine::Object& listado = c.Caja("ListadoLateral", lienzo, origen, tamano);
  c.Fondo(listado, kColorPanel);
  gui.gui_listado_lateral = &listado;
  c.Texto(c.Caja("TituloListado", listado, kPosicionTituloListado, kTamanoTituloListado),
          TextoJuego::tabla_de_posiciones, 18.0f, ui::HorizontalAlignment::Left, kColorTextoSecundario);
  const std::shared_ptr<engine::Sprite> insignia_pit = c.SpriteORespaldo(assets::kPitBadge, kColorBotonBoxes);
  for (int p = 0; p < GUICarrera::numero_coches; ++p) {
    // The places stay; the rows move to them.
    c.Texto(c.Caja("PosicionListado_" + std::to_string(p), listado, {0.0f, YFila(p)}, {24.0f, kAltoFila}),
            std::to_string(p + 1), 15.0f, ui::HorizontalAlignment::Right, kColorTextoSecundario);
  }
  for (int k = 0; k < GUICarrera::numero_coches; ++k) {
    const std::string n = std::to_string(k);
    const auto i = static_cast<std::size_t>(k);
    engine::Object& fila = c.Caja("FilaListado_" + n, listado, {kXFila, YFila(k)}, {kAnchoFila, kAltoFila});
    gui.array_guitextures_filas_listado[i] = &fila.AddComponent<ui::Image>(k == 0 ? kColorFilaPlayer : kColorFila);
    gui.array_guitextures_filas_listado[i]->raycast_target = false;
    gui.array_guitext_pilotos[i] =
        &c.Texto(c.Caja("NombrePiloto_" + n, fila, {5.0f, 0.0f}, {92.0f, kAltoFila}), "", 15.0f);
    gui.array_guitext_diferencia_tiempos[i] =
        &c.Texto(c.Caja("DiferenciaTiempo_" + n, fila, {95.0f, 0.0f}, {50.0f, kAltoFila}),
                 GUICarrera::texto_lider_defecto, 15.0f, ui::HorizontalAlignment::Right);
    const float y_neumatico = (kAltoFila - kLadoNeumaticoListado) * 0.5f;
    gui.array_guitextures_neumaticos[i] =
        &c.Picture(c.Caja("Neumatico_" + n, fila, {149.0f, y_neumatico}, Vec2(kLadoNeumaticoListado)), nullptr, true);
    gui.array_texto_estado_neumaticos[i] =
        &c.Texto(c.Caja("EstadoNeumatico_" + n, fila, {170.0f, 0.0f}, {45.0f, kAltoFila}), "100%", 15.0f,
                 ui::HorizontalAlignment::Right, kColorTextoSecundario);
    engine::Object& pit = c.Caja("IndicadorPit_" + n, fila, {kAnchoFila + 4.0f, 3.5f}, {16.0f, 16.0f});
    c.Picture(pit, insignia_pit);
    pit.SetActive(false);
    gui.array_indicadores_pit[i] = &pit;
  }

  engine::Object& entrenamiento = c.Caja("ListadoLateralTiemposEntrenamiento", lienzo, origen, tamano);
  c.Fondo(entrenamiento, kColorPanel);
  gui.gui_listado_lateral_tiempos_entrenamiento = &entrenamiento;
  c.Texto(c.Caja("TituloListadoEntrenamiento", entrenamiento, kPosicionTituloListado, kTamanoTituloListado),
          TextoJuego::boton_entrenamiento, 18.0f, ui::HorizontalAlignment::Left, kColorTextoSecundario);
  for (int v = 0; v < GUICarrera::numero_vueltas_listado_entrenamiento; ++v) {
    const std::string n = std::to_string(v);
    c.Texto(c.Caja("NumeroVueltaEntrenamiento_" + n, entrenamiento, {0.0f, YFila(v)}, {24.0f, kAltoFila}),
            std::to_string(v + 1), 15.0f, ui::HorizontalAlignment::Right, kColorTextoSecundario);
    engine::Object& fila = c.Caja("FilaEntrenamiento_" + n, entrenamiento, {kXFila, YFila(v)}, {kAnchoFila, kAltoFila});
    fila.AddComponent<ui::Image>(kColorFila).raycast_target = false;
    gui.array_guitext_tiempos_entrenamiento[static_cast<std::size_t>(v)] =
        &c.Texto(c.Caja("TiempoEntrenamiento_" + n, fila, {10.0f, 0.0f}, {200.0f, kAltoFila}),
                 GUICarrera::texto_sin_tiempo, 17.0f);
  }
  entrenamiento.SetActive(false);
}

void ConstruirPanelTiempo(ConstructorHud& c, engine::Object& lienzo, GUICarrera& gui) {
  // Under the camera-view and pause buttons of the top-right corner.
  engine::Object& panel =
      c.Widget("PanelTiempo", lienzo, {1.0f, 0.0f}, {1.0f, 0.0f}, kTamanoPanelTiempo, {-kMargen, kYPanelTiempo});
  c.Fondo(panel, kColorPanel);
  // The caption takes two lines ("Condiciones" / "actuales"), over the two weather pictures.
  c.Texto(c.Caja("TituloCondicionesActuales", panel, {14.0f, 6.0f}, {220.0f, 36.0f}),
          TextoJuego::info_condiciones_climaticas_actuales, 16.0f, ui::HorizontalAlignment::Left,
          kColorTextoSecundario);
  gui.icono_tiempo_actual =
      &c.Picture(c.Caja("IconoTiempoActual", panel, {12.0f, 48.0f}, {54.0f, 54.0f}), nullptr, true);
  c.Texto(c.Caja("FlechaPrevision", panel, {68.0f, 58.0f}, {28.0f, 34.0f}), ">", 26.0f, ui::HorizontalAlignment::Center,
          kColorTextoSecundario);
  gui.icono_tiempo_previsto =
      &c.Picture(c.Caja("IconoTiempoPrevisto", panel, {98.0f, 48.0f}, {54.0f, 54.0f}), nullptr, true);
  gui.guitext_prevision_tiempo =
      &c.Texto(c.Caja("TextoPrevisionTiempo", panel, {158.0f, 58.0f}, {86.0f, 34.0f}), "", 18.0f);

  // The wet track, in its own column on the right: the icon, the share of water, its caption.
  constexpr float kXColumnaMojada = 248.0f;
  constexpr float kAnchoColumnaMojada = 104.0f;
  engine::Object& mojada = c.Caja("IconoPistaMojada", panel, {kXColumnaMojada + 32.0f, 8.0f}, {40.0f, 40.0f});
  ui::Image& icono_mojada = c.Picture(mojada, c.SpriteORespaldo(assets::kWetTrackIcon, kColoresTiempo[2]));
  auto& parpadeo = mojada.AddComponent<IluminacionPeriodicaGUITexture>();
  parpadeo.imagen = &icono_mojada;
  parpadeo.alfa_reposo = 0.35f;  // a dry track keeps the icon dimmed
  icono_mojada.color.a = parpadeo.alfa_reposo;
  parpadeo.SetEnabled(false);
  gui.script_parpadeo_pista_mojada = &parpadeo;
  gui.guitext_porcentaje_pista_mojada =
      &c.Texto(c.Caja("TextoPistaMojada", panel, {kXColumnaMojada, 50.0f}, {kAnchoColumnaMojada, 26.0f}), "0%", 20.0f,
               ui::HorizontalAlignment::Center);
  ui::Label& agua =
      c.Texto(c.Caja("TituloAguaEnPista", panel, {kXColumnaMojada, 76.0f}, {kAnchoColumnaMojada, 36.0f}),
              TextoJuego::info_agua_en_pista, 15.0f, ui::HorizontalAlignment::Center, kColorTextoSecundario);
  agua.word_wrap = true;  // "Water on track" takes two lines

  for (int i = 0; i < GUICarrera::numero_texturas_tiempo; ++i) {
    gui.array_texturas_tiempo_meteorologico[static_cast<std::size_t>(i)] =
        c.SpriteORespaldo(assets::IndexedPath(assets::kWeatherPrefix, i), kColoresTiempo[static_cast<std::size_t>(i)]);
  }
  // Dry until the race weather sends its first forecast.
  gui.icono_tiempo_actual->sprite = gui.icono_tiempo_previsto->sprite = gui.array_texturas_tiempo_meteorologico[0];
}

// Speed, the car's status and its warning icons, at the bottom of the screen.
void ConstruirPanelCoche(ConstructorHud& c, engine::Object& lienzo, GUICarrera& gui, GestionadorHUDPlayer& avisos) {
  engine::Object& panel =
      c.Widget("PanelCoche", lienzo, {0.5f, 1.0f}, {0.5f, 1.0f}, kTamanoPanelCoche, {kXPanelCoche, -kMargen});
  c.Fondo(panel, kColorPanel);
  gui.guitext_velocidad = &c.Texto(c.Caja("TextoVelocidad", panel, {10.0f, 6.0f}, {220.0f, 64.0f}),
                                   gui.array_enteros_string[0], 48.0f, ui::HorizontalAlignment::Right);
  gui.icono_neumaticos_montados =
      &c.Picture(c.Caja("IconoNeumaticosMontados", panel, {96.0f, 74.0f}, {30.0f, 30.0f}), nullptr, true);
  gui.icono_conduccion_seleccionada =
      &c.Picture(c.Caja("IconoConduccionSeleccionada", panel, {136.0f, 74.0f}, {30.0f, 30.0f}), nullptr, true);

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
    const float y = 8.0f + 33.0f * static_cast<float>(i);
    c.Texto(c.Caja(estados[i].titulo, panel, {246.0f, y}, {118.0f, 30.0f}), *estados[i].texto, 15.0f,
            ui::HorizontalAlignment::Left, kColorTextoSecundario);
    *estados[i].etiqueta = &c.Texto(c.Caja(estados[i].valor, panel, {364.0f, y}, {66.0f, 30.0f}), "100%", 22.0f,
                                    ui::HorizontalAlignment::Right);
  }

  // The warning icons pulse beside their figures while the warning lasts.
  auto icono_aviso = [&](const char* nombre, std::string_view ruta, float y) -> IluminacionPeriodicaGUITexture& {
    engine::Object& o = c.Caja(nombre, panel, {438.0f, y}, {30.0f, 30.0f});
    ui::Image& imagen = c.Picture(o, c.SpriteORespaldo(ruta, kColorAviso));
    imagen.color.a = 0.0f;
    auto& parpadeo = o.AddComponent<IluminacionPeriodicaGUITexture>();
    parpadeo.imagen = &imagen;
    parpadeo.SetEnabled(false);
    return parpadeo;
  };
  avisos.script_parpadeo_icono_falta_gasolina = &icono_aviso("IconoFaltaGasolina", assets::kFuelWarningIcon, 41.0f);
  avisos.script_parpadeo_icono_fallo_motor = &icono_aviso("IconoFalloMotor", assets::kEngineWarningIcon, 74.0f);

  // Drafting, just above the panel.
  auto indicador = [&](const char* nombre, std::string_view ruta, const std::string& texto,
                       float x) -> engine::Object& {
    engine::Object& o =
        c.Widget(nombre, lienzo, {0.5f, 1.0f}, {0.5f, 1.0f}, {170.0f, 34.0f}, {kXPanelCoche + x, -136.0f});
    c.Panel(o, assets::kButton, kColorRebufo).raycast_target = false;
    c.Picture(c.Caja(std::string(nombre) + "Icono", o, {6.0f, 3.0f}, {28.0f, 28.0f}), c.SpriteSiExiste(ruta));
    c.Texto(c.Caja(std::string(nombre) + "Texto", o, {38.0f, 0.0f}, {128.0f, 34.0f}), texto, 17.0f);
    o.SetActive(false);
    return o;
  };
  gui.hud_rebufo = &indicador("HudRebufo", assets::kDraftingIcon, TextoJuego::rebufo, -90.0f);
  gui.icono_potencia_rebufo =
      &indicador("IconoPotenciaRebufo", assets::kDraftPowerIcon, TextoJuego::potencia_extra_rebufo, 90.0f);

  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    gui.array_texturas_neumaticos[static_cast<std::size_t>(i)] = c.SpriteORespaldo(
        assets::IndexedPath(assets::kTyreCompoundPrefix, i), kColoresNeumaticos[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    gui.array_textures_conduccion[static_cast<std::size_t>(i)] = c.SpriteORespaldo(
        assets::IndexedPath(assets::kDrivingStylePrefix, i), kColoresConduccion[static_cast<std::size_t>(i)]);
  }
  // The pit-stop gauge's pictures, handed out by the HUD (plain panels while the art is missing).
  gui.array_texturas_desgaste_neumaticos.assign(assets::kPitGaugePictures, nullptr);
  for (int i = 0; i < assets::kPitGaugePictures; ++i) {
    gui.array_texturas_desgaste_neumaticos[static_cast<std::size_t>(i)] =
        c.SpriteSiExiste(assets::IndexedPath(assets::kPitGaugePrefix, i));
  }
}

// The three lane buttons (inner lane on the left, as the driver sees the track) and the pit
// button, bottom right, with their indicators and hints.
void ConstruirControles(ConstructorHud& c, engine::Object& lienzo, ControlCocheUsuario& controles,
                        GestionadorHUDPlayer& avisos) {
  // Three lanes, then the pit button set a little apart.
  const float x_boxes = 3.0f * (kAnchoBotonCarril + kSeparacionBotones) + 16.0f;
  const float ancho = x_boxes + kLadoBotonCarrera;
  engine::Object& zona = c.Widget("ControlesCarrera", lienzo, {1.0f, 1.0f}, {1.0f, 1.0f}, {ancho, kLadoBotonCarrera},
                                  {-kMargen, -kMargen});

  struct Carril {
    int carril;
    const char* boton;
    const std::string* titulo;
    const char* tecla;
    void (ControlCocheUsuario::*accion)();
    ui::Button** campo;
  };
  const std::array<Carril, 3> carriles = {{
      {ControlCocheUsuario::carril_interior, "BotonCarrilInterior", &TextoJuego::titulo_carril_interno, "1",
       &ControlCocheUsuario::BotonInterior, &controles.boton_interior},
      {ControlCocheUsuario::carril_central, "BotonCarrilCentral", &TextoJuego::titulo_carril_central, "2",
       &ControlCocheUsuario::BotonCentral, &controles.boton_central},
      {ControlCocheUsuario::carril_exterior, "BotonCarrilExterior", &TextoJuego::titulo_carril_externo, "3",
       &ControlCocheUsuario::BotonExterior, &controles.boton_exterior},
  }};
  for (std::size_t i = 0; i < carriles.size(); ++i) {
    const Carril& carril = carriles[i];
    const float x = static_cast<float>(i) * (kAnchoBotonCarril + kSeparacionBotones);
    engine::Object& o = c.Caja(carril.boton, zona, {x, 0.0f}, {kAnchoBotonCarril, kLadoBotonCarrera});
    ui::Button& boton = c.Boton(o, assets::kButton, kColorBoton);
    boton.AddListener([&controles, accion = carril.accion] { (controles.*accion)(); });
    *carril.campo = &boton;
    const std::shared_ptr<engine::Sprite> pictograma =
        c.SpriteORespaldo(assets::IndexedPath(assets::kLanePrefix, carril.carril), kColorTextoSecundario);
    ui::Image& fondo = c.Picture(c.Lleno(std::string("Pictograma") + carril.boton, o, {18.0f, 22.0f}), pictograma);
    fondo.color.a = 0.35f;
    // The indicator of the lane the car is in: the same picture, lit.
    engine::Object& indicador = c.Lleno("IconoCarril_" + std::to_string(carril.carril), o, {12.0f, 20.0f});
    ui::Image& icono = c.Picture(indicador, pictograma);
    icono.color = kColorCarrilActivo;
    indicador.SetActive(false);
    controles.array_iconos_player[static_cast<std::size_t>(carril.carril)] = &icono;
    c.Texto(c.Caja(std::string("Titulo") + carril.boton, o, {3.0f, 2.0f}, {kAnchoBotonCarril - 6.0f, 18.0f}),
            *carril.titulo, 14.0f, ui::HorizontalAlignment::Center);
    c.Texto(c.Caja(std::string("Tecla") + carril.boton, o, {kAnchoBotonCarril - 22.0f, kLadoBotonCarrera - 22.0f},
                   {18.0f, 18.0f}),
            carril.tecla, 15.0f, ui::HorizontalAlignment::Center, kColorTextoSecundario);
  }
  // The car starts in its grid lane: the car shows it before its first frame.
  controles.indice_icono_boton_actual = -1;

  engine::Object& boxes = c.Caja("BotonBoxes", zona, {x_boxes, 0.0f}, {kLadoBotonCarrera, kLadoBotonCarrera});
  ui::Button& boton_boxes = c.Boton(boxes, assets::kButton, kColorBotonBoxes);
  boton_boxes.AddListener([&controles] { controles.BotonPararEnBoxes(); });
  controles.boton_boxes = &boton_boxes;
  c.Picture(c.Lleno("PictogramaBoxes", boxes, Vec2(16.0f)), c.SpriteSiExiste(assets::kPitIcon));
  c.Texto(c.Caja("TituloBotonBoxes", boxes, {4.0f, 2.0f}, {kLadoBotonCarrera - 8.0f, 20.0f}), "PIT", 16.0f,
          ui::HorizontalAlignment::Center);
  c.Texto(c.Caja("TeclaBotonBoxes", boxes, {kLadoBotonCarrera - 22.0f, kLadoBotonCarrera - 22.0f}, {18.0f, 18.0f}), "P",
          15.0f, ui::HorizontalAlignment::Center, Color::White());
  engine::Object& peticion = c.Lleno("IconoPitstop", boxes, Vec2(6.0f));
  ui::Image& icono_peticion = c.Picture(peticion, c.SpriteORespaldo(assets::kPitRequestIcon, kColorPeticionBoxes));
  icono_peticion.preserve_aspect = false;
  if (!c.SpriteSiExiste(assets::kPitRequestIcon)) icono_peticion.color.a = 0.45f;
  peticion.SetActive(false);
  controles.icono_pitstop = &icono_peticion;

  // The hands that point the user to the buttons.
  const std::shared_ptr<engine::Sprite> mano = c.SpriteORespaldo(assets::kHandHint, kColorAcento);
  engine::Object& mano_carriles = c.Widget("IconoManoBotonesCarriles", zona, {0.0f, 0.0f}, {0.5f, 1.0f}, {52.0f, 52.0f},
                                           {1.5f * kAnchoBotonCarril + kSeparacionBotones, -4.0f});
  c.Picture(mano_carriles, mano);
  engine::Object& mano_boxes = c.Widget("IconoManoBoxes", zona, {0.0f, 0.0f}, {0.5f, 1.0f}, {52.0f, 52.0f},
                                        {x_boxes + 0.5f * kLadoBotonCarrera, -4.0f});
  c.Picture(mano_boxes, mano);
  // The pit hint waits for a warning to point at the button; the lane hint shows from the start.
  mano_boxes.SetActive(false);
  controles.icono_mano_botones_carriles = &mano_carriles;
  controles.icono_mano_boxes = &mano_boxes;
  avisos.icono_mano_boxes = &mano_boxes;
}

// The buttons of the four in-race menus, down the right edge under the weather.
void ConstruirBotonesMenus(ConstructorHud& c, engine::Object& lienzo, GUICarrera& gui) {
  struct Menu {
    const char* nombre;
    const std::string* titulo;
    void (GUICarrera::*accion)();
    ui::Button** campo;
  };
  const std::array<Menu, 4> menus = {{
      {"BotonMenuEstrategiaNeumaticos", &TextoJuego::boton_estrategia, &GUICarrera::BotonAbrirMenuEstrategiaNeumaticos,
       &gui.boton_menu_estrategia_neumaticos},
      {"BotonMenuEstrategiaConduccion", &TextoJuego::boton_conduccion, &GUICarrera::BotonAbrirMenuEstrategiaConduccion,
       &gui.boton_menu_estrategia_conduccion},
      {"BotonMenuAjustesCoche", &TextoJuego::boton_ajustes, &GUICarrera::BotonAbrirMenuAjustesCoche,
       &gui.boton_menu_ajustes_coche},
      {"BotonMenuEstadoCoche", &TextoJuego::boton_estado, &GUICarrera::BotonAbrirMenuEstadoCoche,
       &gui.boton_menu_estado_coche},
  }};
  constexpr Vec2 kTamano{164.0f, 50.0f};
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const float y = kYPanelTiempo + kTamanoPanelTiempo.y + 12.0f + static_cast<float>(i) * (kTamano.y + 10.0f);
    engine::Object& o = c.Widget(menus[i].nombre, lienzo, {1.0f, 0.0f}, {1.0f, 0.0f}, kTamano, {-kMargen, y});
    ui::Button& boton = c.Boton(o, assets::kButton, kColorBoton);
    boton.AddListener([&gui, accion = menus[i].accion] { (gui.*accion)(); });
    *menus[i].campo = &boton;
    // The status button keeps room on its left for the car of the class.
    const float x = i + 1 == menus.size() ? 48.0f : 8.0f;
    c.Texto(c.Caja(std::string("Titulo") + menus[i].nombre, o, {x, 0.0f}, {kTamano.x - x - 8.0f, kTamano.y}),
            *menus[i].titulo, 16.0f, ui::HorizontalAlignment::Center);
  }
  // The car of the class being played on the status button (the HUD gives it its picture).
  engine::Object* estado = lienzo.FindChild("BotonMenuEstadoCoche");
  gui.array_iconos_coche_control_usuario.push_back(
      &c.Picture(c.Caja("IconoCocheMenuEstado", *estado, {8.0f, 9.0f}, {40.0f, 32.0f}), nullptr));
}

void ConstruirBanner(ConstructorHud& c, engine::Object& lienzo, MensajesCarrera& mensajes) {
  engine::Object& banner =
      c.Widget("HudMensaje", lienzo, {0.5f, 0.0f}, {0.5f, 0.5f}, kTamanoBanner, {0.0f, kAlturaBanner});
  engine::Object& fondo_objeto =
      c.Widget("FondoMensaje", banner, {0.5f, 0.5f}, {0.5f, 0.5f}, kTamanoBanner, {0.0f, 0.0f});
  ui::Image& fondo = fondo_objeto.AddComponent<ui::Image>(kColoresBanner[1]);
  fondo.raycast_target = false;
  // The message icons, when the art has them; the banner does without.
  const bool con_iconos = c.SpriteSiExiste(assets::IndexedPath(assets::kMessageIconPrefix, 0)) != nullptr;
  ui::Image& icono = c.Picture(
      c.Widget("IconoMensaje", banner, {0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 44.0f}, {14.0f, 0.0f}), nullptr, con_iconos);
  ui::Label& linea_0 =
      c.Texto(c.Widget("TextoMensaje_0", banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {440.0f, 30.0f}, {24.0f, -13.0f}), "",
              24.0f, ui::HorizontalAlignment::Center);
  ui::Label& linea_1 =
      c.Texto(c.Widget("TextoMensaje_1", banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {440.0f, 26.0f}, {24.0f, 15.0f}), "",
              19.0f, ui::HorizontalAlignment::Center, Color(0.92f, 0.95f, 1.0f));

  auto& efecto = banner.AddComponent<EfectoMensajesCarrera>();
  efecto.fondo = &fondo;
  efecto.texto_0 = &linea_0;
  efecto.texto_1 = &linea_1;
  efecto.smooth_aparicion = kSmoothAparicionBanner;
  efecto.smooth_desaparicion = kSmoothDesaparicionBanner;
  efecto.array_colores_fondo.assign(kColoresBanner.begin(), kColoresBanner.end());
  efecto.color_fondo_desaparecer = kColorBannerCerrando;

  mensajes.guitext_texto_mensaje_0 = &linea_0;
  mensajes.guitext_texto_mensaje_1 = &linea_1;
  mensajes.icono = &icono;
  mensajes.hud_mensaje = &banner;
  mensajes.script_efecto_mensajes = &efecto;
  for (int i = 0; i < MensajesCarrera::numero_iconos_mensajes; ++i) {
    mensajes.array_iconos_mensajes[static_cast<std::size_t>(i)] =
        c.SpriteSiExiste(assets::IndexedPath(assets::kMessageIconPrefix, i));
  }
}

// A central panel: a backdrop over the whole screen that stops taps reaching the race, with a
// card in the middle and the close button at its foot.
engine::Object& Tarjeta(ConstructorHud& c, engine::Object& lienzo, const std::string& nombre, Vec2 tamano,
                        engine::Object*& panel_out) {
  engine::Object& panel = c.Lleno(nombre, lienzo);
  panel.AddComponent<ui::Image>(kColorFondoAviso);
  engine::Object& tarjeta = c.Widget("Tarjeta" + nombre, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, tamano, {0.0f, 0.0f});
  c.Fondo(tarjeta, kColorTarjeta);
  panel_out = &panel;
  return tarjeta;
}

void ConstruirAvisosCentrales(ConstructorHud& c, GUICarrera& gui, MensajeCentralInformacion& central) {
  engine::Object& lienzo = c.escena().CreateObject(kNombreCanvasAvisosCentrales);
  lienzo.AddComponent<ui::Canvas>(kOrdenCanvasAvisosCentrales);

  auto boton_cerrar = [&](engine::Object& tarjeta, int i) {
    engine::Object& o = c.Widget("BotonCerrarPanelInformacion_" + std::to_string(i), tarjeta, {0.5f, 1.0f},
                                 {0.5f, 1.0f}, {220.0f, 54.0f}, {0.0f, -20.0f});
    c.Boton(o, assets::kButtonPrimary, kColorCarrilActivo).AddListener([&central] { central.BotonCerrar(); });
    c.Texto(c.Lleno("TituloBotonCerrar_" + std::to_string(i), o), TextoJuego::boton_cerrar, 22.0f,
            ui::HorizontalAlignment::Center);
  };

  // Panel 0: the controls reminder after the start.
  {
    engine::Object*& panel = gui.array_paneles_informacion[MensajeCentralInformacion::panel_inicio];
    engine::Object& tarjeta = Tarjeta(c, lienzo, "PanelInformacion_0", {700.0f, 430.0f}, panel);
    ui::Label& titulo = c.Texto(
        c.Widget("TituloPanelInformacion_0", tarjeta, {0.5f, 0.0f}, {0.5f, 0.0f}, {640.0f, 70.0f}, {0.0f, 18.0f}),
        TextoJuego::titulo_tutorial, 24.0f, ui::HorizontalAlignment::Center, kColorAcento);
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
      const float x = 60.0f + 200.0f * static_cast<float>(i);
      const std::string n = std::to_string(filas[i].carril);
      engine::Object& caja = c.Caja("AyudaCarril_" + n, tarjeta, {x, 104.0f}, {180.0f, 150.0f});
      c.Panel(caja, assets::kButton, kColorBoton).raycast_target = false;
      ui::Image& pictograma =
          c.Picture(c.Caja("AyudaPictogramaCarril_" + n, caja, {50.0f, 10.0f}, {80.0f, 80.0f}),
                    c.SpriteORespaldo(assets::IndexedPath(assets::kLanePrefix, filas[i].carril), kColorCarrilActivo));
      pictograma.color = kColorCarrilActivo;
      c.Texto(c.Caja("AyudaTituloCarril_" + n, caja, {6.0f, 94.0f}, {168.0f, 26.0f}), *filas[i].texto, 17.0f,
              ui::HorizontalAlignment::Center);
      c.Texto(c.Caja("AyudaTeclaCarril_" + n, caja, {6.0f, 120.0f}, {168.0f, 24.0f}), filas[i].tecla, 16.0f,
              ui::HorizontalAlignment::Center, kColorTextoSecundario);
    }
    engine::Object& boxes = c.Caja("AyudaBoxes", tarjeta, {60.0f, 268.0f}, {580.0f, 64.0f});
    c.Picture(c.Caja("AyudaPictogramaBoxes", boxes, {0.0f, 4.0f}, {56.0f, 56.0f}),
              c.SpriteORespaldo(assets::kPitRequestIcon, kColorBotonBoxes));
    ui::Label& info_boxes = c.Texto(c.Caja("AyudaTextoBoxes", boxes, {70.0f, 0.0f}, {510.0f, 64.0f}),
                                    TextoJuego::informacion_boxes + "  (P)", 18.0f);
    info_boxes.word_wrap = true;
    boton_cerrar(tarjeta, 0);
  }

  // Panels 1 and 2: the engine and tyre warnings.
  struct Aviso {
    int indice;
    std::string icono;
    const std::string* texto;
  };
  const std::array<Aviso, 2> avisos = {{
      {MensajeCentralInformacion::panel_fallo_motor, std::string(assets::kEngineWarningIcon),
       &TextoJuego::info_panel_informacion_carrera_1},
      {MensajeCentralInformacion::panel_neumaticos_gastados, assets::IndexedPath(assets::kMessageIconPrefix, 2),
       &TextoJuego::info_panel_informacion_carrera_2},
  }};
  for (const Aviso& aviso : avisos) {
    const std::string n = std::to_string(aviso.indice);
    engine::Object*& panel = gui.array_paneles_informacion[static_cast<std::size_t>(aviso.indice)];
    engine::Object& tarjeta = Tarjeta(c, lienzo, "PanelInformacion_" + n, {620.0f, 340.0f}, panel);
    c.Picture(
        c.Widget("IconoPanelInformacion_" + n, tarjeta, {0.5f, 0.0f}, {0.5f, 0.0f}, {72.0f, 72.0f}, {0.0f, 22.0f}),
        c.SpriteORespaldo(aviso.icono, kColorAviso));
    ui::Label& texto = c.Texto(
        c.Widget("TextoPanelInformacion_" + n, tarjeta, {0.5f, 0.0f}, {0.5f, 0.0f}, {560.0f, 140.0f}, {0.0f, 104.0f}),
        *aviso.texto, 21.0f, ui::HorizontalAlignment::Center);
    texto.word_wrap = true;
    boton_cerrar(tarjeta, aviso.indice);
  }

  // The final panel: the place and the best lap.
  {
    engine::Object& final_panel =
        c.Widget("GuiFinalCarrera", lienzo, {0.5f, 0.5f}, {0.5f, 0.5f}, {540.0f, 230.0f}, {0.0f, -40.0f});
    c.Fondo(final_panel, kColorTarjeta);
    gui.guitext_posicion_final = &c.Texto(
        c.Widget("TextoPosicionFinal", final_panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {500.0f, 90.0f}, {0.0f, 24.0f}), "",
        46.0f, ui::HorizontalAlignment::Center, kColorAcento);
    c.Texto(
        c.Widget("TituloMejorVueltaFinal", final_panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {500.0f, 30.0f}, {0.0f, 126.0f}),
        TextoJuego::texto_mejor_tiempo_vuelta + ":", 18.0f, ui::HorizontalAlignment::Center, kColorTextoSecundario);
    gui.guitext_tiempo_final =
        &c.Texto(c.Widget("TextoTiempoFinal", final_panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {500.0f, 40.0f}, {0.0f, 160.0f}),
                 GUICarrera::texto_sin_tiempo, 30.0f, ui::HorizontalAlignment::Center);
    gui.gui_final_carrera = &final_panel;
  }

  for (engine::Object* panel : gui.array_paneles_informacion) panel->SetActive(false);
  gui.gui_final_carrera->SetActive(false);
}

}  // namespace

void ConstruirHudCarrera(engine::Scene& escena) {
  ConstructorHud c(escena);
  engine::Object* gamelogic = escena.Find(Referencias::nombre_objeto_gamelogic);
  if (!gamelogic) {
    engine::Log::Error("ConstruirHudCarrera: the scene has no \"GameLogic\" object");
    gamelogic = &escena.CreateObject(Referencias::nombre_objeto_gamelogic);
  }
  GameLogic* logica = gamelogic->GetComponent<GameLogic>();
  InstanciadorPlayers* instanciador = gamelogic->GetComponent<InstanciadorPlayers>();
  GestionadorSalida* salida = gamelogic->GetComponent<GestionadorSalida>();

  c.Sonido(ControlCocheUsuario::nombre_sonido_pulsacion, assets::kClickSound);
  c.Sonido(EfectoMensajesCarrera::nombre_sonido_mensaje, assets::kMessageSound);

  // The controllers, beside the race logic.
  auto& gui = gamelogic->AddComponent<GUICarrera>();
  auto& mensajes = gamelogic->AddComponent<MensajesCarrera>();
  auto& controles = gamelogic->AddComponent<ControlCocheUsuario>();
  auto& central = gamelogic->AddComponent<MensajeCentralInformacion>();
  auto& avisos = gamelogic->AddComponent<GestionadorHUDPlayer>();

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

  engine::Object& lienzo = escena.CreateObject(kNombreCanvasHud);
  lienzo.AddComponent<ui::Canvas>(kOrdenCanvasHud);
  ConstruirDatosCarrera(c, lienzo, gui);
  ConstruirListadoLateral(c, lienzo, gui);
  ConstruirPanelTiempo(c, lienzo, gui);
  ConstruirPanelCoche(c, lienzo, gui, avisos);
  ConstruirControles(c, lienzo, controles, avisos);
  ConstruirBotonesMenus(c, lienzo, gui);
  ConstruirBanner(c, lienzo, mensajes);
  ConstruirAvisosCentrales(c, gui, central);
  if (auto* textos = escena.FindComponent<TextoEscenasJugables>(true))
    EnlazarHudConTextosEscenasJugables(escena, *textos);
}

void EnlazarHudConTextosEscenasJugables(engine::Scene& escena, TextoEscenasJugables& textos) {
  engine::Object* hud = escena.Find(kNombreCanvasHud);
  engine::Object* avisos = escena.Find(kNombreCanvasAvisosCentrales);
  // The captions by their paths under the two canvases (some on hidden panels).
  auto etiqueta = [](engine::Object* lienzo, const char* ruta) -> ui::Label* {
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

BarrasEstadoCoche& ConstruirBarrasEstadoCoche(engine::Scene& escena, engine::Transform& padre, const Vec2& posicion) {
  ConstructorHud c(escena);
  constexpr Vec2 kTamanoBloque{520.0f, 200.0f};
  constexpr float kXBarras = 150.0f;
  constexpr Vec2 kTamanoFondo{280.0f, 22.0f};
  constexpr float kPasoValor = 50.0f;
  const std::array<const std::string*, BarrasEstadoCoche::numero_barras> titulos = {
      &TextoJuego::prestaciones_velocidad_maxima, &TextoJuego::prestaciones_aceleracion,
      &TextoJuego::prestaciones_agarre, &TextoJuego::prestaciones_frenada};
  const Color kColorBase = Color::FromBytes(0, 190, 255);
  const Color kColorMejora = Color::FromBytes(255, 200, 40);
  const Color kColorFondoBarra = Color(1.0f, 1.0f, 1.0f, 0.12f);

  engine::Object& bloque = c.Caja("BarrasEstadoCoche", padre.object(), posicion, kTamanoBloque);
  auto& barras = bloque.AddComponent<BarrasEstadoCoche>();
  for (int i = 0; i < BarrasEstadoCoche::numero_barras; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i);
    const float y = 14.0f + kPasoValor * static_cast<float>(i);
    c.Texto(c.Caja("TituloBarra_" + n, bloque, {0.0f, y}, {kXBarras - 8.0f, kTamanoFondo.y}), *titulos[k], 16.0f,
            ui::HorizontalAlignment::Left, kColorTextoSecundario);
    // Every bar of a value shares its row; the background of the first row is the scale of all.
    auto barra = [&](const std::string& nombre, const Color& color) -> ui::Image& {
      engine::Object& o =
          c.Widget(nombre, bloque, {0.0f, 0.0f}, {0.5f, 0.0f}, kTamanoFondo, {kXBarras + kTamanoFondo.x * 0.5f, y});
      ui::Image& imagen = c.Panel(o, assets::kBarFill, color);
      imagen.raycast_target = false;
      return imagen;
    };
    ui::Image& fondo = barra("FondoBarra_" + n, kColorFondoBarra);
    if (i == 0) barras.fondo_barra_velocidad_maxima_coche = &fondo;
    barras.array_barras_mejoras[k] = &barra("BarraMejora_" + n, kColorMejora);
    barras.array_barras_prestaciones[k] = &barra("BarraPrestacion_" + n, kColorBase);
    barras.array_texto_hud_numerico_barras_estado[k] =
        &c.Texto(c.Caja("TextoBarra_" + n, bloque, {kXBarras + kTamanoFondo.x + 10.0f, y - 4.0f}, {80.0f, 30.0f}), "",
                 18.0f, ui::HorizontalAlignment::Right);
  }
  return barras;
}

}  // namespace scenes
