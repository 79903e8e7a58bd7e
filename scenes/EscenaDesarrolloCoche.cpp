/*
 * Builds the garage scene: a car on a turntable seen by its own camera, and over it a main panel,
 * three full-screen sub-panels (setup, upgrades, maintenance) and a livery editor. One Garaje
 * value travels through the builder functions and carries the scene, the menu screen and the
 * components they share. Each builder creates widgets, stores them in the component that will
 * drive them, and gives buttons callbacks that hold plain pointers to those components. The logic
 * component must therefore exist before the builders run, and the main panel must be built before
 * the maintenance one, which takes the alert made there.
 */
#include "scenes/EscenaDesarrolloCoche.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/BarrasEstadoCoche.hpp"
#include "game/GUI/LogicaIconoAlertaMantenimiento.hpp"
#include "game/Genericos/GiroExpositor.hpp"
#include "game/LogicaEscenas/EdicionCoches/LogicaPanelEdicionCoche.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloCoche.hpp"
#include "game/Menus/GestionadorPanelMantenimiento.hpp"
#include "game/Menus/MenuAjustesCoche.hpp"
#include "game/Menus/MenuMantenimiento.hpp"
#include "game/Menus/MenuMejoras.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaDesarrolloCoche.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuAjustes.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuMantenimiento.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuMejoras.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/CocheCarrera.hpp"
#include "scenes/ConstruirTablaAjustes.hpp"
#include "scenes/Hud/ConstruirHudCarrera.hpp"
#include "scenes/Kit/Kit.hpp"
#include "scenes/Publicidad/ConstruirOfertaVideo.hpp"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;
using kit::Lugar;

// ---- The show car ----
const Vec3 kPosicionCamara{0.0f, 3.4f, -12.5f};
// The camera looks right of the car, so the car stands in the part of the screen left free by the
// figures' card.
const Vec3 kObjetivoCamara{2.6f, 0.2f, 0.0f};
constexpr float kCampoVisionCamara = 34.0f;  // degrees
constexpr float kLadoPlataforma = 6.4f;      // units, the turntable's diameter
constexpr float kAlturaPlataforma = 0.02f;   // units above the floor
constexpr float kAnguloInicial = 215.0f;     // degrees: the car's three-quarter front view
const Vec3 kAnguloLuz{48.0f, 30.0f, 0.0f};
constexpr float kIntensidadLuz = 1.15f;

// ---- Layout (reference canvas units) ----
constexpr float kAnchoTarjetaCoche = 548.0f;
constexpr float kAltoBotonGaraje = 62.0f;
constexpr float kAltoBarras = 200.0f;
const Vec2 kIconoAlerta{44.0f, 44.0f};
constexpr float kTarjetaPanel = 24.0f;  // a sub-panel's card keeps this far from the screen's edges
constexpr float kAnchoCanvas = ui::Canvas::kReferenceWidth;
const Vec2 kDinero{260.0f, 40.0f};

// Setup.
const Vec2 kIconoCocheAjustes{210.0f, 86.0f};
// Has to hold the mark's left margin, the mark (10 wide), two separations and the 200 wide button.
// That leaves 90 units for the margin and the two separations before the button runs into the
// first effect column.
constexpr float kAnchoColumnaBoton = 300.0f;
constexpr float kAltoCabecera = 40.0f;
constexpr float kAltoFilaAjuste = 128.0f;
const Vec2 kBotonAjuste{200.0f, 84.0f};
const Vec2 kBotonAtras{220.0f, 56.0f};

// Upgrades.
const Vec2 kPestanaArea{330.0f, 54.0f};
// Tabs are 54 high, so this step leaves a gap of 8 between them.
constexpr float kPasoPestanaArea = 62.0f;
// Serves both as the level label's width and as part of the caption's right inset, which keeps the
// two texts apart.
constexpr float kAnchoNivelPestana = 70.0f;
const Vec2 kFlecha{30.0f, 30.0f};
// Must stay right of the tabs and their arrows: 330 for the tab, a separation, and 30 for the
// arrow, so the separation can be at most 20 before they overlap this column.
constexpr float kXArea = 380.0f;  // the open area's column
const Vec2 kIconoArea{170.0f, 170.0f};
const Vec2 kBotonComprar{300.0f, 64.0f};

// Maintenance.
const Vec2 kIconoCocheMantenimiento{300.0f, 124.0f};
constexpr float kAnchoColumnaMantenimiento = 360.0f;
constexpr float kAltoFilaComponente = 78.0f;
constexpr float kLadoIconoComponente = 56.0f;
constexpr float kLadoCelda = 36.0f;
constexpr float kHuecoCelda = 6.0f;
const Vec2 kBotonReparar{190.0f, 54.0f};
constexpr float kAltoOfertaVideo = 100.0f;

const std::array<const std::string*, MenuAjustesCoche::numero_paneles> kTitulosClase = {
    &TextoJuego::subtitulo_campeonato, &TextoJuego::subtitulo_campeonato_resistencia,
    &TextoJuego::subtitulo_campeonato_alta_velocidad};

// What the builders below share. It lives on the stack of ConstruirEscenaDesarrolloCoche, so
// callbacks must copy the pointers they need out of it and never refer to the struct itself. It is
// filled by position there, so the order of the fields matters.
struct Garaje {
  engine::Scene& escena;
  kit::PantallaMenu pantalla;
  LogicaEscenaDesarrolloCoche* logica = nullptr;
  TextoEscenaDesarrolloCoche* textos = nullptr;
  // Null until CrearMenuPrincipal makes the maintenance button; CrearMenuMantenimiento then passes
  // it on to its menu.
  LogicaIconoAlertaMantenimiento* alerta_mantenimiento = nullptr;
};

// A sub-panel: one titled card over the whole screen (the top bar hides while it is open), with its
// way back to the main panel unless the panel has one of its own.
kit::Tarjeta CrearPanelGaraje(Garaje& g, const char* nombre, std::string_view titulo, engine::Object*& panel,
                              bool con_cierre = true) {
  // The parameter refers to one of the logic component's own pointers, so creating the node also
  // registers it there. The parent is the screen's root rather than its content node, which is
  // where the main panel lives.
  panel = &kit::Nodo(g.escena, nombre, *g.pantalla.gui_escena, Lugar::Lleno());
  kit::Tarjeta t = kit::CrearTarjeta(g.escena, "Tarjeta", *panel, Lugar::Lleno(kTarjetaPanel), titulo);
  // A local copy for the callback, since g no longer exists when the button is pressed.
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  if (con_cierre) {
    kit::CrearBotonCerrar(g.escena, *t.raiz, {"BotonCerrarPaneles"}, [logica] { logica->BotonCerrarPaneles(); });
  }
  // Sub-panels start hidden. The caller goes on filling this one while it is inactive.
  panel->SetActive(false);
  return t;
}

// A money display on a sub-panel's title line (the top bar, with its own, hides with the main panel).
HUDDinero& CrearDineroPanel(Garaje& g, kit::Tarjeta& t) {
  // Anchored to the card's top right corner and moved left by the margin plus the close button's
  // side, so that the amount never lies under that button.
  return kit::CrearDinero(g.escena, *t.raiz,
                          {{-(tema::margen + tema::lado_boton_cerrar), tema::margen * 0.5f + 4.0f}, kDinero,
                           {1.0f, 0.0f}, {1.0f, 0.0f}});
}

// ---- The show car ----

void CrearExpositor(Garaje& g, int clase) {
  engine::Scene& escena = g.escena;
  engine::Resources& recursos = escena.engine().resources();

  engine::Object& camara = escena.CreateObject("CamaraExpositor");
  camara.transform().SetLocalPosition(kPosicionCamara);
  // The camera is turned along the vector from its own position to the target, here (2.6, -3.2,
  // 12.5): forward, a little down and to the right. Moving either point changes the view, and with
  // it the place of the car on the screen.
  camara.transform().SetLocalRotation(engine::QuatLookRotation(kObjetivoCamara - kPosicionCamara));
  auto& vista = camara.AddComponent<engine::Camera>();
  vista.field_of_view = kCampoVisionCamara;
  vista.clear_flags = engine::CameraClear::SolidColor;
  vista.background_color = tema::fondo;

  engine::Object& luz = escena.CreateObject("Luz");
  luz.transform().SetLocalEulerAngles(kAnguloLuz);
  luz.AddComponent<engine::Light>().intensity = kIntensidadLuz;
  auto& ambiente = escena.CreateObject("Iluminacion").AddComponent<engine::RenderSettings>();
  ambiente.ambient_light = tema::ambiente_garaje;

  engine::Object& expositor = escena.CreateObject("Expositor");
  auto& giro = expositor.AddComponent<GiroExpositor>();
  giro.angulo = kAnguloInicial;
  // A press anywhere left of the figures' card takes hold of the car.
  giro.zona_arrastre = {0.0f, tema::alto_barra_superior, ui::Canvas::kReferenceWidth - kAnchoTarjetaCoche - tema::margen,
                        ui::Canvas::kReferenceHeight - tema::alto_barra_superior};
  // A child of the turning object, as the car model below is, so both follow its rotation
  // together.
  engine::Object& plataforma = escena.CreateObject("Plataforma", &expositor.transform());
  plataforma.transform().SetLocalPosition({0.0f, kAlturaPlataforma, 0.0f});
  plataforma.transform().SetLocalScale({kLadoPlataforma, 1.0f, kLadoPlataforma});
  // Both resources are checked before either is loaded. If one is missing, the platform stays as
  // an object without a renderer and the car is still built.
  if (recursos.Has<engine::Mesh>(assets::kMarkerQuadMesh) && recursos.Has<engine::Material>(assets::kTurntableMaterial)) {
    plataforma.AddComponent<engine::MeshRenderer>(recursos.Load<engine::Mesh>(assets::kMarkerQuadMesh),
                                                  recursos.Load<engine::Material>(assets::kTurntableMaterial));
  }
  std::shared_ptr<const AparienciaCoches> apariencia = CrearAparienciaCoches(recursos);
  CrearModeloCoche(escena, expositor, clase, *apariencia);
  // The logic gets the turning object, and below it the body materials of every class in the
  // appearance, not just of the class on show. The loop follows the appearance's size, so the
  // logic's array has to be at least that long.
  g.logica->expositor_coche = &expositor;
  for (std::size_t c = 0; c < apariencia->carroceria_player.size(); ++c) {
    g.logica->array_materiales_modelo_coche[c] = apariencia->carroceria_player[c];
  }
}

// ---- Main panel ----

void CrearMenuPrincipal(Garaje& g, int clase) {
  engine::Scene& escena = g.escena;
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  // Placed in the screen's content node, like the livery panel, while the sub-panels hang from the
  // root above it.
  engine::Object& panel = kit::Nodo(escena, "MenuPrincipal", *g.pantalla.contenido, Lugar::Lleno());
  logica->menu_principal = &panel;
  kit::Tarjeta t = kit::CrearTarjeta(
      escena, "TarjetaCoche", panel,
      {{-tema::margen, tema::margen}, {kAnchoTarjetaCoche, 648.0f - 2.0f * tema::margen}, {1.0f, 0.0f}, {1.0f, 0.0f}},
      *kTitulosClase[static_cast<std::size_t>(clase)]);

  BarrasEstadoCoche& barras = ConstruirBarrasEstadoCoche(escena, t.contenido->transform(), {0.0f, 0.0f});
  // Addresses of the binder's label pointers, in the order of the bars. The loop below writes
  // through them, so a change in the bars' order has to be repeated here or the captions will name
  // the wrong figures.
  std::array<ui::Label**, BarrasEstadoCoche::numero_barras> titulos = {
      &g.textos->guitext_velocidad_maxima, &g.textos->guitext_aceleracion, &g.textos->guitext_agarre,
      &g.textos->guitext_frenada};
  for (int i = 0; i < BarrasEstadoCoche::numero_barras; ++i) {
    // The titles are made by ConstruirBarrasEstadoCoche and found again by name, so a renamed
    // title no longer reaches the binder. In that case the binder's pointer becomes null and the
    // scene still builds.
    engine::Object* titulo = barras.object().FindChild("TituloBarra_" + std::to_string(i));
    *titulos[static_cast<std::size_t>(i)] = titulo ? titulo->GetComponent<ui::Label>() : nullptr;
  }

  // One row of the main panel's button list: the button's name, its icon, the logic method it
  // calls, and the binder field that receives its caption label.
  struct Entrada {
    const char* manejador;
    std::string icono;
    // Being a pointer to a method, it lets one callback form serve all four buttons, and it also
    // tells the loop which entry is the maintenance one.
    void (LogicaEscenaDesarrolloCoche::*accion)();
    ui::Label** caption;
  };
  // The order here is the order on screen from top to bottom, and the first entry gets the main
  // button style.
  const std::array<Entrada, 4> entradas = {{
      {"BotonUpgrade", assets::IndexedPath(assets::kUpgradeAreaPrefix, 1), &LogicaEscenaDesarrolloCoche::BotonUpgrade,
       &g.textos->guitext_boton_mejoras},
      {"BotonMantenimiento", assets::IndexedPath(assets::kHeadquartersAreaPrefix, 3),
       &LogicaEscenaDesarrolloCoche::BotonMantenimiento, &g.textos->guitext_boton_mantenimiento},
      {"BotonConfiguracionCoche", assets::IndexedPath(assets::kUpgradeAreaPrefix, 4),
       &LogicaEscenaDesarrolloCoche::BotonConfiguracionCoche, &g.textos->guitext_boton_ajustes},
      {"BotonPanelEdicionCoches", assets::SponsorLogoPath(0, 0),
       &LogicaEscenaDesarrolloCoche::BotonPanelEdicionCoches, &g.textos->guitext_boton_librea},
  }};
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const Entrada& e = entradas[i];
    // The buttons start one separation below the bars and are each 62 high plus a separation. The
    // fourth (i = 3) thus starts at 200 + 3 × 62 = 386 plus four separations.
    const float y = kAltoBarras + tema::separacion + static_cast<float>(i) * (kAltoBotonGaraje + tema::separacion);
    // The method pointer is copied into the callback, because the entry it comes from is part of a
    // local array.
    kit::Boton b = kit::CrearBotonIcono(escena, *t.contenido, {e.manejador}, {{0.0f, y}, {kAnchoTarjetaCoche - tema::margen, kAltoBotonGaraje}},
                                        e.icono, " ", [logica, accion = e.accion] { (logica->*accion)(); },
                                        i == 0 ? tema::boton_principal : tema::boton_normal);
    *e.caption = b.texto;
    // Compares the action rather than the position, so the list can be reordered without the alert
    // landing on another button.
    if (e.accion == &LogicaEscenaDesarrolloCoche::BotonMantenimiento) {
      // The maintenance alert, on the button that leads to the repairs.
      engine::Object& alerta =
          kit::Icono(escena, "IconoAlertaMantenimiento", *b.objeto,
                     {{-tema::separacion, 0.0f}, kIconoAlerta, {1.0f, 0.5f}, {1.0f, 0.5f}}, assets::kEngineWarningIcon,
                     tema::peligro)
              .object();
      // The component sits on the button and the icon is a separate child, so hiding the icon
      // leaves the component's own object active. The pointer is kept in g for the maintenance
      // menu.
      auto& icono = b.objeto->AddComponent<LogicaIconoAlertaMantenimiento>();
      icono.icono_atencion_mantenimiento = &alerta;
      g.alerta_mantenimiento = &icono;
    }
  }
}

// ---- Setup ----

void CrearMenuAjustes(Garaje& g, int clase) {
  engine::Scene& escena = g.escena;
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  // No standard close button here: the back button at the end of this function takes its place.
  kit::Tarjeta t = CrearPanelGaraje(g, "MenuAjustes", TextoJuego::boton_configurar_coche, logica->menu_ajustes, false);
  engine::Object& panel = *logica->menu_ajustes;
  auto& menu = panel.AddComponent<MenuAjustesCoche>();
  auto& textos = panel.AddComponent<TextoMenuAjustes>();
  logica->script_menu_ajustes = &menu;

  engine::Object& c = *t.contenido;
  menu.icono_coche = &kit::Icono(escena, "IconoCoche", c, {{0.0f, 0.0f}, kIconoCocheAjustes},
                                 assets::IndexedPath(assets::kCarMenuIconPrefix, clase));
  // The tabs share the top line with the car's picture. They start one margin after it and take
  // the width that is left, so their right edge meets the table's.
  const float x_pestanas = kIconoCocheAjustes.x + tema::margen;
  // The canvas width less the card's distance from both screen edges and one margin: 1280 - 48 =
  // 1232, minus the margin.
  const float ancho_tabla = kAnchoCanvas - 2.0f * kTarjetaPanel - tema::margen;
  // The table's height matches its rows exactly. The last row ends at the start of the rows plus
  // two steps plus one row height, which is 40 + 3 × 128 = 424 plus three separations, the same as
  // the height given for the table. A change to the header, the row height or the step has to keep
  // both sums equal.
  const MedidasTablaAjustes medidas{
      .pestanas = {{x_pestanas, (kIconoCocheAjustes.y - tema::alto_pestana) * 0.5f},
                   {ancho_tabla - x_pestanas, tema::alto_pestana}},
      .estilo_pestanas = tema::pestana,
      .tabla = {{0.0f, kIconoCocheAjustes.y + tema::separacion},
                {ancho_tabla, kAltoCabecera + 3.0f * (kAltoFilaAjuste + tema::separacion)}},
      .ancho_columna_ajustes = kAnchoColumnaBoton,
      .alto_cabecera = kAltoCabecera,
      .texto_cabecera = tema::texto_secundario_cuerpo,
      .inicio_filas = kAltoCabecera + tema::separacion,
      .alto_fila = kAltoFilaAjuste,
      .paso_fila = kAltoFilaAjuste + tema::separacion,
      .x_marca = tema::margen,
      .hueco_marca = 2.0f * tema::separacion,
      .boton = kBotonAjuste,
      .color_neutro = tema::texto_secundario,
  };
  ConstruirTablaAjustes(escena, c, menu, textos, medidas);

  // The way back keeps the setup chosen (it is saved as it is chosen).
  kit::Boton atras = kit::CrearBoton(escena, *t.raiz, {"BotonCerrarPaneles"},
                                     {{-tema::separacion, tema::separacion}, kBotonAtras, {1.0f, 0.0f}, {1.0f, 0.0f}},
                                     TextoJuego::boton_atras, [logica] { logica->BotonCerrarPaneles(); },
                                     tema::boton_principal);
  g.textos->guitext_boton_atras = atras.texto;
}

// ---- Upgrades ----

void CrearMenuMejoras(Garaje& g) {
  engine::Scene& escena = g.escena;
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  kit::Tarjeta t = CrearPanelGaraje(g, "MenuMejoras", TextoJuego::boton_mejoras, logica->menu_mejoras);
  engine::Object& panel = *logica->menu_mejoras;
  auto& menu = panel.AddComponent<MenuMejoras>();
  auto& textos = panel.AddComponent<TextoMenuMejoras>();
  logica->script_menu_mejoras = &menu;
  menu.color_boton_panel_activado = tema::pestana.cara_activa;
  menu.color_boton_panel_desactivado = tema::pestana.cara_inactiva;
  // The menu gets two money displays, the top bar's and the one on this panel, because the bar is
  // hidden while the panel is open.
  menu.script_hud_dinero_barra_superior = g.pantalla.barra.dinero;
  menu.script_hud_dinero_menu_mejoras = &CrearDineroPanel(g, t);

  engine::Object& c = *t.contenido;
  MenuMejoras* m = &menu;
  // Holds what belongs to the area chosen by the tabs. The areas' panels and pictures are stacked
  // in it at the same place, so the menu must show those of one area at a time.
  engine::Object& abierta = kit::Nodo(escena, "AreaAbierta", c, {{kXArea, 0.0f}, {800.0f, kIconoArea.y}});
  // Each pass makes one area's tab, level label, arrow, panel, picture and buy button. All of them
  // are stored under the same index, which the callbacks also pass to the menu.
  for (int a = 0; a < MenuMejoras::numero_areas; ++a) {
    const auto k = static_cast<std::size_t>(a);
    const float y = static_cast<float>(a) * kPasoPestanaArea;
    kit::Boton pestana = kit::CrearBoton(escena, c, {"BotonActivarPanelCentral", a}, {{0.0f, y}, kPestanaArea}, " ",
                                         [m, a] { m->BotonActivarPanelCentral(a); },
                                         {tema::pestana.cara_inactiva, tema::texto});
    pestana.texto->horizontal_alignment = ui::HorizontalAlignment::Left;
    // The caption is stretched over the tab but stops 70 units plus a separation from the right
    // edge, just where the level label begins, so a long name does not run into the level.
    pestana.texto->object().GetComponent<ui::RectLayout>()->Stretch({tema::margen, 0.0f},
                                                                    {kAnchoNivelPestana + tema::separacion, 0.0f});
    textos.array_textos_botones_areas[k] = pestana.texto;
    menu.array_botones_activar_panel_central[k] = pestana.cara;
    menu.array_textos_niveles_mejoras[k] = &kit::Etiqueta(
        escena, "NivelMejora_" + std::to_string(a), *pestana.objeto,
        {{-tema::separacion, 0.0f}, {kAnchoNivelPestana, kPestanaArea.y}, {1.0f, 0.5f}, {1.0f, 0.5f}}, "",
        tema::texto_cuerpo, ui::HorizontalAlignment::Right);
    // The arrow is a sibling of the tab, not its child, so its y has to include the tab's own. It
    // is centred by (54 - 30) / 2 = 12: for the third tab, at y 124, the arrow is at 136.
    menu.array_flechas_panel_activo[k] =
        &kit::Icono(escena, "FlechaArea_" + std::to_string(a), c,
                    {{kPestanaArea.x + tema::separacion, y + (kPestanaArea.y - kFlecha.y) * 0.5f}, kFlecha},
                    assets::kArrowRight, tema::acento)
             .object();

    // The open area: its picture, its name, and its buy button with the next step's price.
    engine::Object& descripcion = kit::Nodo(escena, "PanelArea_" + std::to_string(a), abierta, Lugar::Lleno());
    menu.array_paneles_centrales[k] = &descripcion;
    // The picture hangs from the shared node and not from the area's panel, so hiding the panel
    // does not hide it. The menu therefore receives it on its own.
    menu.array_iconos_mejoras[k] = &kit::Icono(escena, "IconoArea_" + std::to_string(a), abierta,
                                               {{0.0f, 0.0f}, kIconoArea}, assets::IndexedPath(assets::kUpgradeAreaPrefix, a));
    textos.array_titulos_areas[k] = &kit::Etiqueta(escena, "TituloArea", descripcion,
                                                   {{kIconoArea.x + tema::margen, 0.0f}, {560.0f, 48.0f}}, "",
                                                   tema::texto_titulo);
    // Aligned with the bottom of the picture: 170 - 64 puts its top at 106.
    kit::Boton comprar = kit::CrearBoton(escena, descripcion, {"BotonComprarMejora", a},
                                         {{kIconoArea.x + tema::margen, kIconoArea.y - kBotonComprar.y}, kBotonComprar},
                                         "", [m, a] { m->BotonComprarMejora(a); }, tema::boton_principal);
    menu.array_botones_comprar[k] = comprar.objeto;
    // The price is a label of its own, laid over the whole button, and it is this label that the
    // menu gets to write to, not the button's empty caption.
    menu.array_textos_botones_mejora[k] =
        &kit::Etiqueta(escena, "PrecioMejora", *comprar.objeto, Lugar::Lleno(), "",
                       {tema::letra_cifra, tema::texto_sobre_acento}, ui::HorizontalAlignment::Center);
  }
  // A single label serves all the areas, so it lies outside the per-area panels. It fits between
  // the title, which ends at 48, and the buy button, which starts at 106: it takes 56 to 100.
  menu.guitext_texto_nivel_mejora_panel_central =
      &kit::Etiqueta(escena, "NivelAreaAbierta", abierta, {{kIconoArea.x + tema::margen, 56.0f}, {300.0f, 44.0f}}, "",
                     {tema::letra_titulo, tema::acento});
  menu.script_barras_estado_coche =
      &ConstruirBarrasEstadoCoche(escena, c.transform(), {kXArea, kIconoArea.y + 2.0f * tema::margen});
}

// ---- Maintenance ----

void CrearMenuMantenimiento(Garaje& g, int clase) {
  engine::Scene& escena = g.escena;
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  kit::Tarjeta t = CrearPanelGaraje(g, "MenuMantenimiento", TextoJuego::boton_mantenimiento, logica->menu_mantenimiento);
  engine::Object& panel = *logica->menu_mantenimiento;
  auto& menu = panel.AddComponent<MenuMantenimiento>();
  auto& textos = panel.AddComponent<TextoMenuMantenimiento>();
  menu.color_celda_activada = tema::exito;
  menu.color_celda_desactivada = tema::superficie_elevada;
  // This is the panel's own money display, whatever the field's name suggests; the top bar's is
  // not passed to this menu.
  menu.script_hud_dinero_barra_superior = &CrearDineroPanel(g, t);
  // Read from g, so CrearMenuPrincipal must have run by now; before that the pointer is null.
  menu.script_icono_mantenimiento = g.alerta_mantenimiento;

  engine::Object& c = *t.contenido;
  menu.icono_coche = &kit::Icono(escena, "IconoCoche", c, {{0.0f, 0.0f}, kIconoCocheMantenimiento},
                                 assets::IndexedPath(assets::kCarMenuIconPrefix, clase));
  const float y_rendimiento = kIconoCocheMantenimiento.y + tema::margen;
  textos.guitext_titulo_rendimiento = &kit::Etiqueta(escena, "TituloRendimiento", c,
                                                     {{0.0f, y_rendimiento}, {kAnchoColumnaMantenimiento - tema::margen, 32.0f}},
                                                     "", tema::texto_secundario_cuerpo);
  menu.guitext_valor_rendimiento_menu_mantenimiento =
      &kit::Etiqueta(escena, "ValorRendimientoMantenimiento", c,
                     {{0.0f, y_rendimiento + 34.0f}, {kAnchoColumnaMantenimiento - tema::margen, 48.0f}}, "",
                     {tema::letra_titulo, tema::acento});
  textos.guitext_info_detallada_mantenimiento =
      &kit::Parrafo(escena, "InfoMantenimiento", c,
                    {{0.0f, y_rendimiento + 100.0f}, {kAnchoColumnaMantenimiento - tema::margen, 220.0f}}, "",
                    tema::texto_detalle);

  // The rewarded video at the column's foot, level with the last component: watch one for a free
  // repair step of the most worn component. The sound-only panel plays the purchase sound and has
  // this panel show the result.
  auto& panel_sonidos = panel.AddComponent<GestionadorPanelMantenimiento>();
  // Closes the chain for the reward: the video's reward component knows this one, and this one
  // knows the menu.
  panel_sonidos.script_menu_mantenimiento = &menu;
  // The last row needs no gap after it, so one is taken off. Six components give 6 × 78 = 468 plus
  // five small separations.
  const float alto_filas = MenuMantenimiento::numero_componentes * (kAltoFilaComponente + tema::separacion_pequena) -
                           tema::separacion_pequena;
  // Starting at the rows' total height less its own height makes the offer end level with the last
  // component row.
  OfertaVideoConstruida oferta = ConstruirOfertaVideo(
      escena, c, {{0.0f, alto_filas - kAltoOfertaVideo}, {kAnchoColumnaMantenimiento - tema::margen, kAltoOfertaVideo}},
      "▶ " + TextoJuego::boton_reparar, TextoJuego::info_ver_video_mantenimiento);
  // Marks this offer's reward as the maintenance one, next to the pointer it needs to reach the
  // panel.
  oferta.recompensa->recompensa_mantenimiento = true;
  oferta.recompensa->script_gestionador_panel_mantenimiento = &panel_sonidos;

  // Addresses of the menu's cell groups, in component order. The same index also picks the icon
  // and is passed to the repair callback, so the order must agree with the menu's numbering of
  // components.
  const std::array<engine::Object**, MenuMantenimiento::numero_componentes> grupos = {
      &menu.grupo_celdas_motor,      &menu.grupo_celdas_transmision,  &menu.grupo_celdas_suspension,
      &menu.grupo_celdas_frenos,     &menu.grupo_celdas_aerodinamica, &menu.grupo_celdas_sistema_electrico};
  MenuMantenimiento* m = &menu;
  // Each cell takes 36 plus a gap of 6, and the gap after the last one is taken off. Five cells,
  // for example, would need 5 × 42 - 6 = 204.
  const float ancho_celdas = MenuMantenimiento::numero_celdas * (kLadoCelda + kHuecoCelda) - kHuecoCelda;
  for (int i = 0; i < MenuMantenimiento::numero_componentes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float y = static_cast<float>(i) * (kAltoFilaComponente + tema::separacion_pequena);
    // The rows fill what the left column leaves free: 1280 - 48 - 360 = 872, minus one margin.
    engine::Object& fila =
        kit::Panel(escena, "Componente_" + std::to_string(i), c,
                   {{kAnchoColumnaMantenimiento, y}, {kAnchoCanvas - 2.0f * kTarjetaPanel - tema::margen - kAnchoColumnaMantenimiento,
                                                     kAltoFilaComponente}},
                   tema::superficie_elevada)
            .object();
    kit::Icono(escena, "IconoComponente", fila,
               {{tema::separacion, 0.0f}, {kLadoIconoComponente, kLadoIconoComponente}, {0.0f, 0.5f}, {0.0f, 0.5f}},
               assets::IndexedPath(assets::kComponentPrefix, i));
    engine::Object& celdas =
        kit::Nodo(escena, "CeldasComponente_" + std::to_string(i), fila,
                  {{kLadoIconoComponente + 2.0f * tema::margen, 0.0f}, {ancho_celdas, kLadoCelda}, {0.0f, 0.5f}, {0.0f, 0.5f}});
    // The menu is handed just the group, so the cells can be reached only through it. Their names
    // and their order from left to right are what tells them apart, and both follow n.
    for (int n = 0; n < MenuMantenimiento::numero_celdas; ++n) {
      kit::Panel(escena, "Celda_" + std::to_string(n), celdas,
                 {{static_cast<float>(n) * (kLadoCelda + kHuecoCelda), 0.0f}, {kLadoCelda, kLadoCelda}},
                 tema::superficie)
          .raycast_target = false;
    }
    *grupos[k] = &celdas;
    // The button's own caption stays empty; the price goes into the label laid over it below.
    kit::Boton reparar = kit::CrearBoton(escena, fila, {"BotonRealizarReparacion", i},
                                         {{-tema::separacion, 0.0f}, kBotonReparar, {1.0f, 0.5f}, {1.0f, 0.5f}}, "",
                                         [m, i] { m->BotonRealizarReparacion(i); }, tema::boton_principal);
    menu.array_texto_botones_reparar[k] = &kit::Etiqueta(escena, "PrecioReparacion", *reparar.objeto, Lugar::Lleno(), "",
                                                         {tema::letra_boton, tema::texto_sobre_acento},
                                                         ui::HorizontalAlignment::Center);
  }
}

// ---- Livery editor ----

constexpr float kAltoTarjetaLibrea = 648.0f - 2.0f * tema::margen;
constexpr float kLadoFlecha = 64.0f;
constexpr float kAltoFilaLibrea = 62.0f;
constexpr float kLadoColor = 72.0f;
// Sets both the wrapping of the colour table and the space between its buttons. It must be greater
// than one, because the step is divided by this number less one.
constexpr int kColoresPorFila = 5;

// The livery card on the right of the show car: the team shown with its arrows, load, colours and
// reset on the main page; the colour table on the colour page; the warning of a failed import.
void CrearPanelEdicion(Garaje& g) {
  engine::Scene& escena = g.escena;
  LogicaEscenaDesarrolloCoche* logica = g.logica;
  engine::Object& panel = kit::Nodo(escena, "PanelEdicion", *g.pantalla.contenido, Lugar::Lleno());
  logica->panel_edicion = &panel;
  // Same corner, width and height as the main panel's card, so opening the editor changes the card
  // without moving the layout, and the car stays visible to its left.
  kit::Tarjeta t = kit::CrearTarjeta(
      escena, "TarjetaLibrea", panel,
      {{-tema::margen, tema::margen}, {kAnchoTarjetaCoche, kAltoTarjetaLibrea}, {1.0f, 0.0f}, {1.0f, 0.0f}},
      TextoJuego::boton_cargar_librea);
  g.textos->guitext_boton_cargar_librea = t.titulo;
  kit::CrearBotonCerrar(escena, *t.raiz, {"BotonCerrarPaneles"}, [logica] { logica->BotonCerrarPaneles(); });

  auto& l = panel.AddComponent<LogicaPanelEdicionCoche>();
  // The link goes both ways: the editor can reach the scene's logic, and the logic can reach the
  // editor.
  l.script_logica_escena_seleccion_coche = logica;
  logica->script_panel_edicion = &l;
  LogicaPanelEdicionCoche* p = &l;
  engine::Object& contenido = *t.contenido;
  const float ancho = kAnchoTarjetaCoche - tema::margen;

  // Main page.
  engine::Object& principal = kit::Nodo(escena, "PanelPrincipalEdicion", contenido, Lugar::Lleno());
  // The three pages lie over each other in the same full area of the card. This one is left
  // active, and the other two are switched off once they are filled.
  l.panel_principal_edicion = &principal;
  kit::CrearBoton(escena, principal, {"BotonFlechaIzquierdaPiloto"}, {{0.0f, 0.0f}, {kLadoFlecha, kLadoFlecha}}, "<",
                  [p] { p->BotonFlechaIzquierdaPiloto(); });
  kit::CrearBoton(escena, principal, {"BotonFlechaDerechaPiloto"},
                  {{0.0f, 0.0f}, {kLadoFlecha, kLadoFlecha}, {1.0f, 0.0f}, {1.0f, 0.0f}}, ">",
                  [p] { p->BotonFlechaDerechaPiloto(); });
  // The width less both arrows, centred at the top, leaves exactly 64 units on either side for
  // them. The number takes the upper half of the arrows' height and the name the lower half, 32
  // each.
  l.indice_coche_panel = &kit::Etiqueta(escena, "NumeroEquipo", principal,
                                        {{0.0f, 0.0f}, {ancho - 2.0f * kLadoFlecha, kLadoFlecha * 0.5f}, {0.5f, 0.0f},
                                         {0.5f, 0.0f}},
                                        "1", tema::texto_titulo, ui::HorizontalAlignment::Center);
  l.nombre_piloto = &kit::Etiqueta(escena, "NombrePiloto", principal,
                                   {{0.0f, kLadoFlecha * 0.5f}, {ancho - 2.0f * kLadoFlecha, kLadoFlecha * 0.5f},
                                    {0.5f, 0.0f}, {0.5f, 0.0f}},
                                   "", tema::texto_cuerpo, ui::HorizontalAlignment::Center);
  // Top of the next row. It moves down by a row's height and a separation after each one, so the
  // rows have to be created in the order they appear.
  float y = kLadoFlecha + tema::margen;
  kit::Boton cargar = kit::CrearBoton(escena, principal, {"BotonCargarTexturaCarroceria"},
                                      {{0.0f, y}, {ancho, kAltoFilaLibrea}}, TextoJuego::boton_cargar_librea,
                                      [p] { p->BotonCargarTexturaCarroceria(); }, tema::boton_principal);
  (void)cargar;
  y += kAltoFilaLibrea + tema::separacion;
  // The game's own path field, shown while the picker waits for a typed path.
  engine::Object& fila = kit::Nodo(escena, "FilaRutaTextura", principal, {{0.0f, y}, {ancho, kAltoFilaLibrea}});
  // Leaves 120 units and a separation at the right for the OK button, whose width below must stay
  // the same.
  engine::Object& campo_objeto =
      kit::Nodo(escena, "CampoRutaTextura", fila, {{0.0f, 0.0f}, {ancho - 120.0f - tema::separacion, kAltoFilaLibrea}});
  campo_objeto.AddComponent<ui::Image>(tema::superficie_resaltada);
  ui::Label& texto_campo =
      kit::Etiqueta(escena, "Texto", campo_objeto, Lugar::Lleno(tema::separacion), "", tema::texto_cuerpo);
  auto& campo = campo_objeto.AddComponent<ui::TextField>();
  campo.text_label = &texto_campo;
  // Ending the edit and pressing OK lead to the same handler. The typed text is not passed on, so
  // the handler has to read it from the field, which it gets in the next line.
  campo.on_end_edit.AddListener([p](const std::string&) { p->BotonConfirmarRutaTextura(); });
  l.campo_ruta_textura = &campo;
  kit::CrearBoton(escena, fila, {"BotonConfirmarRutaTextura"},
                  {{0.0f, 0.0f}, {120.0f, kAltoFilaLibrea}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "OK",
                  [p] { p->BotonConfirmarRutaTextura(); });
  l.fila_ruta_textura = &fila;
  // The row's height is counted even while the row is hidden, so the buttons below stay in place
  // when it appears.
  y += kAltoFilaLibrea + tema::separacion;
  // The colour page's button shows the colour table; the reset button the sign of going back.
  const float ancho_colores = ancho - kAltoFilaLibrea - tema::separacion;
  kit::Boton abrir_colores =
      kit::CrearBoton(escena, principal, {"BotonPanelEdicionColores", 0}, {{0.0f, y}, {ancho_colores, kAltoFilaLibrea}},
                      "", [p] { p->BotonPanelEdicionColores(0); });
  // The width inside the button, less a separation at each end, is shared out equally. With ten
  // colours and 400 units, each would get 40 and be drawn 36 wide, which leaves a gap of 4.
  const float muestra = (ancho_colores - 2.0f * tema::separacion) / Coche::numero_colores_carroceria;
  for (int i = 0; i < Coche::numero_colores_carroceria; ++i) {
    // The swatches lie on top of the button, so they must not be targets for the pointer, or they
    // would stand between a press and the button.
    kit::Panel(escena, "Muestra_" + std::to_string(i), *abrir_colores.objeto,
               {{tema::separacion + static_cast<float>(i) * muestra, tema::separacion},
                {muestra - 4.0f, kAltoFilaLibrea - 2.0f * tema::separacion}},
               DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(i)])
        .raycast_target = false;
  }
  kit::CrearBoton(escena, principal, {"ResetearCarroceriaEquipo"},
                  {{0.0f, y}, {kAltoFilaLibrea, kAltoFilaLibrea}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "\u21BA",
                  [p] { p->ResetearCarroceriaEquipo(); }, tema::boton_peligro);
  kit::Boton comunidad = kit::CrearBoton(escena, principal, {"BotonDiscord"},
                                         {{0.0f, 0.0f}, {ancho, kAltoFilaLibrea}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                                         TextoJuego::boton_unete_a_discord, [p] { p->BotonDiscord(); });
  g.textos->guitext_boton_unete_a_discord = comunidad.texto;

  // Colour page: the colour table's ten buttons.
  engine::Object& colores = kit::Nodo(escena, "PanelEdicionColores", contenido, Lugar::Lleno());
  l.panel_edicion_colores = &colores;
  // The first button of a row starts at 0 and the fifth at four steps, which is the width less 72,
  // so its right edge meets the card's content edge.
  const float paso = (ancho - kLadoColor) / static_cast<float>(kColoresPorFila - 1);
  for (int i = 0; i < Coche::numero_colores_carroceria; ++i) {
    // The remainder gives the column and the quotient the row: colour 7 is in column 2 of row 1,
    // both counted from zero.
    const float x = static_cast<float>(i % kColoresPorFila) * paso;
    const float fy = static_cast<float>(i / kColoresPorFila) * (kLadoColor + tema::margen);
    kit::Boton b = kit::CrearBoton(escena, colores, {"BotonColor", i}, {{x, fy}, {kLadoColor, kLadoColor}}, "",
                                   [p, i] { p->BotonColor(i); });
    // Appended in index order, so entry i is the face of the button that calls BotonColor(i). No
    // colour is given to the faces here.
    l.array_botones_colores.push_back(b.cara);
  }
  // This calls the editor's own BotonCerrarPaneles, not the method of the same name in the scene's
  // logic that the card's close button calls.
  kit::CrearBoton(escena, colores, {"BotonCerrarPanelesLibrea"},
                  {{0.0f, 0.0f}, {ancho, kAltoFilaLibrea}, {0.0f, 1.0f}, {0.0f, 1.0f}}, TextoJuego::boton_atras,
                  [p] { p->BotonCerrarPaneles(); });
  colores.SetActive(false);

  // Warning page of a failed import.
  engine::Object& aviso = kit::Nodo(escena, "PanelAvisoTexturaIncorrecta", contenido, Lugar::Lleno());
  l.panel_aviso_textura_incorrecta = &aviso;
  g.textos->guitext_info_carga_textura =
      &kit::Parrafo(escena, "InfoCargaTextura", aviso, {{0.0f, 0.0f}, {ancho, 200.0f}}, TextoJuego::info_carga_textura);
  // The same handler as the colour page's back button, so it receives no hint of which page it was
  // called from.
  kit::CrearBoton(escena, aviso, {"BotonCerrarAvisoLibrea"},
                  {{0.0f, 0.0f}, {ancho, kAltoFilaLibrea}, {0.0f, 1.0f}, {0.0f, 1.0f}}, TextoJuego::boton_atras,
                  [p] { p->BotonCerrarPaneles(); });
  aviso.SetActive(false);
  // The editor as a whole also starts hidden, so that the car's card is the one seen when the
  // garage opens.
  panel.SetActive(false);
}

}  // namespace

// The entry point of the scene. It settles the class and its data first, then creates the screen
// and the shared components, and only then runs the builders, which rely on both.
void ConstruirEscenaDesarrolloCoche(engine::Scene& escena) {
  // The class picks icons, title and model below, so a stored value out of range is brought to the
  // nearest valid one: with three classes, 5 becomes 2 and -1 becomes 0.
  const int clase = std::clamp(DatosCoches::GetCocheSeleccionado(), 0, DatosCoches::numero_clases_coche - 1);
  // The show car wears its team's livery: a garage opened without the start-up scene (a tool, a
  // test) builds the team records itself.
  if (DatosCoches::ObtenerArrayModeloCoches(clase).empty()) DatosInicializador::CrearModelosCoches();

  // The canvas backdrop is left out because it would cover the car; the camera's clear colour
  // takes its place. The three nulls stand for the logic, the texts and the alert, which are
  // filled in later.
  Garaje g{escena, kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_desarrollo_coche, .fondo = false}), nullptr,
           nullptr, nullptr};
  kit::SonidoComprarMejora(escena);
  // Hung from the screen's root and not from a panel, so the logic stays active while the panels
  // it switches are hidden.
  engine::Object& holder =
      kit::Nodo(escena, "LogicaEscenaDesarrolloCoche", *g.pantalla.gui_escena, Lugar::Lleno());
  // Has to come before the builders, since they copy this pointer into their callbacks and write
  // through it at once.
  g.logica = &holder.AddComponent<LogicaEscenaDesarrolloCoche>();
  g.textos = &holder.AddComponent<TextoEscenaDesarrolloCoche>();
  g.logica->barra_superior = g.pantalla.barra.barra;

  CrearExpositor(g, clase);
  // Must run before CrearMenuMantenimiento, because it creates the alert component that menu
  // takes. The show car needs just the logic.
  CrearMenuPrincipal(g, clase);
  CrearMenuAjustes(g, clase);
  CrearMenuMejoras(g);
  CrearMenuMantenimiento(g, clase);
  CrearPanelEdicion(g);
}

// Ties the scene's name to its builder function, so the scene can be asked for by that name.
void RegistrarEscenaDesarrolloCoche(engine::SceneManager& escenas) {
  escenas.Register(std::string(kEscenaDesarrolloCoche), ConstruirEscenaDesarrolloCoche);
}

}  // namespace scenes
