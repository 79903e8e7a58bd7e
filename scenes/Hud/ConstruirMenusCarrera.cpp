/*
 * Builds the four menus opened over the race (tyres, driving style, setup, car status) and
 * connects them to the HUD. Each menu is a full-size host object carrying its controller and its
 * text component, with a dialog panel under it that starts hidden. The builders create the labels,
 * pictures and cards and store pointers to them in those two components. The result travels in a
 * MenusCarrera, which BuscarMenusCarrera can rebuild from a finished scene by component type and
 * object name. EnlazarMenusCarreraConHud comes last: until it runs, the close buttons have no
 * action.
 */
#include "scenes/Hud/ConstruirMenusCarrera.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ResourcePaths.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Menus/MenuAjustesCoche.hpp"
#include "game/Menus/MenuEstadoCoche.hpp"
#include "game/Menus/MenuEstrategiaConduccion.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuAjustes.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstadoCoche.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaConduccion.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaNeumaticos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/ConstruirTablaAjustes.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;
using H = ui::HorizontalAlignment;

// ---- Ratings drawn on the cards (share of a full bar) ----
// Compounds, in TipoNeumatico order: pace on a dry track, wear, grip.
constexpr std::array<float, numero_tipos_neumatico> kBarraVelocidadNeumatico = {1.0f, 0.9f, 0.8f, 0.7f, 0.35f, 0.25f};
// Indexed like the pace bars above and the grip bars below, so a column across the three arrays
// describes one compound. Index 0 reads 1.0, 0.95 and 0.95, while the last three compounds share
// the same wear of 0.65.
constexpr std::array<float, numero_tipos_neumatico> kBarraDesgasteNeumatico = {0.95f, 0.85f, 0.75f,
                                                                               0.65f, 0.65f, 0.65f};
// Grip does not follow pace: the last two compounds have the shortest pace bars (0.35 and 0.25)
// but more grip (0.8 and 0.9) than the one at index 3 (0.65).
constexpr std::array<float, numero_tipos_neumatico> kBarraAgarreNeumatico = {0.95f, 0.85f, 0.75f, 0.65f, 0.8f, 0.9f};
// Styles, in TipoConduccion order: pace and tyre wear.
constexpr std::array<float, numero_tipos_conduccion> kBarraRendimientoConduccion = {0.35f, 0.65f, 1.0f};
// Same values as the pace bars, so on the cards a faster style shows an equally higher tyre wear.
constexpr std::array<float, numero_tipos_conduccion> kBarraDesgasteConduccion = {0.35f, 0.65f, 1.0f};

// ---- Layout (reference canvas units) ----
// Every menu is a kit dialog: a card with its title and, inside its top-right corner, its close
// button; the cards stay below the view and pause buttons of the screen's top-right corner. The
// positions below are inside each card's content area.
constexpr float kAltoBanda = 8.0f;  // a compound's colour on its card's top edge
constexpr float kAltoBarra = 10.0f;
constexpr float kSeparacionBarra = 26.0f;  // from a rating's caption to its bar

const Vec2 kTarjetaNeumaticos{1160.0f, 476.0f};
const Vec2 kCartaNeumatico{176.0f, 392.0f};
constexpr float kSeparacionCartasNeumaticos = 10.0f;
constexpr float kLadoIconoNeumatico = 100.0f;

const Vec2 kTarjetaConduccion{1100.0f, 504.0f};
// Three of these with two gaps of 20 take 3 * 340 + 2 * 20 = 1060 of the dialog's 1100 units, so a
// wider card or gap also needs a wider kTarjetaConduccion.
const Vec2 kCartaConduccion{340.0f, 420.0f};
constexpr float kSeparacionCartasConduccion = 20.0f;
constexpr float kLadoIconoConduccion = 88.0f;

const Vec2 kTarjetaAjustes{1100.0f, 516.0f};
const Lugar kLugarIconoCocheAjustes{{12.0f, 4.0f}, {160.0f, 72.0f}};
const Lugar kLugarPestanasAjustes{{212.0f, 12.0f}, {790.0f, 56.0f}};
// The tabs above end at y = 12 + 56 = 68 and the car picture at 4 + 72 = 76, so the table starts
// clear of both at 92.
const Lugar kLugarAreaAjustes{{12.0f, 92.0f}, {1052.0f, 344.0f}};
constexpr float kAnchoColumnaBotonAjuste = 260.0f;  // the effects share out the rest: 264 each
constexpr float kAltoCabeceraAjustes = 32.0f;
constexpr float kHuecoCabeceraAjustes = 8.0f;
constexpr float kAltoFilaAjuste = 96.0f;
// Leaves 8 units between rows. With the header (32) and its gap (8) the rows start at 40, 144 and
// 248, and the third ends at 344, exactly the height of kLugarAreaAjustes. A taller row or step
// pushes the third one out of the area.
constexpr float kPasoFilaAjuste = 104.0f;
constexpr float kXMarcaAjuste = 14.0f;
const Vec2 kBotonAjuste{200.0f, 72.0f};

// The content is laid out in three columns: 16 to 336, 378 to 666 and 688 to 1000. A wider column
// has to be checked against the start of the next one.
const Vec2 kTarjetaEstado{1040.0f, 512.0f};
const Vec2 kIconoCocheEstado{280.0f, 110.0f};
constexpr float kLadoIconoEstado = 72.0f;

// ---- Type ----
constexpr tema::EstiloTexto kTextoTituloCarta{tema::letra_cuerpo, tema::texto};
constexpr tema::EstiloTexto kTextoDescripcion{tema::letra_hud_etiqueta, tema::texto};
constexpr tema::EstiloTexto kTextoSeccion{tema::letra_detalle, tema::acento};  // a heading inside a card
constexpr tema::EstiloTexto kTextoValor{tema::letra_cuerpo, tema::texto};
constexpr tema::EstiloTexto kTextoCifra{tema::letra_cifra, tema::texto};
constexpr tema::EstiloTexto kTextoCabeceraAjustes{tema::letra_hud_titulo, tema::texto_secundario};
// The setup tabs and settings: the chosen one in the selection blue, the others as a button at rest,
// with captions small enough for "AERODINÁMICA".
constexpr tema::EstiloPestana kPestanaAjustes{tema::seleccion, tema::boton_normal.cara, tema::texto,
                                              tema::texto_secundario, tema::letra_hud_titulo};

// The handler a card calls, from the object-name prefix the scripted user knows ("…_").
kit::Manejador ManejadorDe(std::string_view prefijo, int indice) {
  // Cuts the prefix's last character, so the prefix must end in its underscore: a prefix "X_" with
  // index 2 gives the name "X" and the number 2 apart.
  return {prefijo.substr(0, prefijo.size() - 1), indice};
}

// A caption over a rating bar filled to `valor`; returns the caption.
ui::Label& Valoracion(engine::Scene& escena, const std::string& nombre, engine::Object& padre, Vec2 posicion,
                      float ancho, float valor) {
  // Created empty: the caller stores the returned label in its text component, which holds the
  // captions. The two children are named "Titulo" and "Barra" plus `nombre`, so `nombre` has to
  // differ between the ratings of one card.
  ui::Label& titulo =
      kit::Etiqueta(escena, "Titulo" + nombre, padre, {posicion, {ancho, 20.0f}}, "", tema::texto_hud_etiqueta);
  // The caption is 20 high and the bar starts 26 below its top, leaving 6 units between them. A
  // rating at y = 258 has its caption from 258 to 278 and its bar from 284 to 294.
  kit::CrearBarraProgreso(escena, "Barra" + nombre, padre,
                          {{posicion.x, posicion.y + kSeparacionBarra}, {ancho, kAltoBarra}}, valor);
  return titulo;
}

// The panel of one menu under its host: a kit dialog (a veil over the whole screen that keeps taps
// from the race screen, and the menu's card in the middle), hidden until the HUD opens it. What its
// close button does is the HUD's (EnlazarMenusCarreraConHud).
struct PanelMenu {
  engine::Object* panel = nullptr;
  engine::Object* contenido = nullptr;
  ui::Button* cerrar = nullptr;
};

// `nombre_menu` has to be the host's name without "Menu": BuscarMenusCarrera derives "Panel..."
// and "BotonCerrarMenu..." from the host's name, and a different spelling here would leave it with
// null pointers.
PanelMenu CrearPanelMenu(engine::Scene& escena, engine::Object& anfitrion, const std::string& nombre_menu,
                         const std::string& titulo, Vec2 tamano_tarjeta) {
  kit::Dialogo d = kit::CrearDialogo(escena, "Panel" + nombre_menu, anfitrion, tamano_tarjeta, titulo, true);
  d.raiz->GetComponent<ui::Image>()->color = tema::velo_carrera;
  // The button hangs from the card itself and not from its content area, which is why the search
  // path in BuscarMenusCarrera goes through "Tarjeta". Its action is empty here because the HUD
  // may not exist yet.
  const kit::Boton cerrar = kit::CrearBotonCerrar(escena, *d.tarjeta.raiz, {"BotonCerrarMenu" + nombre_menu}, {});
  return {d.raiz, d.tarjeta.contenido, cerrar.boton};
}

// The host fills the canvas, so the dialog placed under it can cover the whole screen. Its name
// must begin with "Menu", since BuscarMenusCarrera cuts those four letters off.
engine::Object& CrearAnfitrion(engine::Scene& escena, const char* nombre, engine::Object& lienzo) {
  return kit::Nodo(escena, nombre, lienzo, Lugar::Lleno());
}

// ---- Tyre menu ----

void CrearMenuNeumaticos(engine::Scene& escena, engine::Object& lienzo, MenusCarrera& menus, ui::Button*& cerrar) {
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstrategiaNeumaticos", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstrategiaNeumaticos>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstrategiaNeumaticos>();
  menu.escena_carrera = true;
  // The controller gets both card colours and, in the loop below, each card's face. Nothing in
  // this builder marks the chosen card.
  menu.color_seleccion = tema::seleccion;
  menu.color_normal = tema::boton_normal.cara;

  const PanelMenu p =
      CrearPanelMenu(escena, anfitrion, "EstrategiaNeumaticos", TextoJuego::boton_estrategia, kTarjetaNeumaticos);
  // Width of the whole row, gaps included: with six compounds, 6 * 176 + 5 * 10 = 1106.
  const float ancho_fila =
      numero_tipos_neumatico * kCartaNeumatico.x + (numero_tipos_neumatico - 1) * kSeparacionCartasNeumaticos;
  // Centres the row in the content area, taken as the dialog's width less one tema::margen. With
  // 1106 used out of 1160, a margin above 54 would make x0 negative and push the first card out on
  // the left; a margin of 24, for example, would give x0 = 15.
  const float x0 = (kTarjetaNeumaticos.x - tema::margen - ancho_fila) * 0.5f;
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Cards follow each other every 176 + 10 = 186 units. The action captures `i` by value because
    // the loop variable is gone when the card is tapped, and `menu` by reference, which holds as
    // long as the host carrying the component exists; the card sits under that same host.
    const kit::Boton carta = kit::CrearBoton(
        escena, *p.contenido, ManejadorDe(kPrefijoBotonNeumaticos, i),
        {{x0 + static_cast<float>(i) * (kCartaNeumatico.x + kSeparacionCartasNeumaticos), 4.0f}, kCartaNeumatico}, {},
        [&menu, i] { menu.BotonSeleccionNeumaticos(i); });
    menu.array_botones_neumaticos[k] = carta.cara;
    engine::Object& o = *carta.objeto;

    // The strip lies over the card's top edge, so it is taken out of tap detection to leave those
    // taps to the card.
    kit::Panel(escena, "Banda", o, {{0.0f, 0.0f}, {kCartaNeumatico.x, kAltoBanda}}, tema::colores_neumaticos[k])
        .raycast_target = false;
    // Tinted with the same colour as the strip. Both use the compound's index, so
    // tema::colores_neumaticos must keep the TipoNeumatico order too.
    kit::Icono(escena, "Icono", o,
               {{(kCartaNeumatico.x - kLadoIconoNeumatico) * 0.5f, 24.0f}, Vec2(kLadoIconoNeumatico)},
               assets::IndexedPath(assets::kTyreCompoundPrefix, i), tema::colores_neumaticos[k]);
    ui::Label& nombre = kit::Etiqueta(escena, "Nombre", o, {{6.0f, 132.0f}, {kCartaNeumatico.x - 12.0f, 52.0f}}, "",
                                      kTextoTituloCarta, H::Center);
    // The label is only 164 wide but 52 high, so a long compound name can break onto a second line
    // instead of running past the card.
    nombre.word_wrap = true;
    textos.array_titulos_neumaticos[k] = &nombre;

    // 156 units, 10 in from each side. The ratings step by 58 (200, 258, 316), and the last bar
    // ends at 316 + 26 + 10 = 352, inside the card's 392.
    const float ancho_barra = kCartaNeumatico.x - 20.0f;
    textos.array_textos_velocidad_maxima[k] =
        &Valoracion(escena, "Velocidad", o, {10.0f, 200.0f}, ancho_barra, kBarraVelocidadNeumatico[k]);
    textos.array_textos_desgaste_neumaticos[k] =
        &Valoracion(escena, "Desgaste", o, {10.0f, 258.0f}, ancho_barra, kBarraDesgasteNeumatico[k]);
    textos.array_textos_agarre[k] =
        &Valoracion(escena, "Agarre", o, {10.0f, 316.0f}, ancho_barra, kBarraAgarreNeumatico[k]);
  }
  menus.panel_estrategia_neumaticos = p.panel;
  menus.menu_estrategia_neumaticos = &menu;
  cerrar = p.cerrar;
}

// ---- Driving-style menu ----

void CrearMenuConduccion(engine::Scene& escena, engine::Object& lienzo, MenusCarrera& menus, ui::Button*& cerrar) {
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstrategiaConduccion", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstrategiaConduccion>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstrategiaConduccion>();
  menu.escena_carrera = true;
  menu.color_seleccion = tema::seleccion;
  menu.color_normal = tema::boton_normal.cara;

  const PanelMenu p =
      CrearPanelMenu(escena, anfitrion, "EstrategiaConduccion", TextoJuego::boton_conduccion, kTarjetaConduccion);
  const float ancho_fila =
      numero_tipos_conduccion * kCartaConduccion.x + (numero_tipos_conduccion - 1) * kSeparacionCartasConduccion;
  // Same centring as in the tyre menu: the row takes 1060 of 1100, so here tema::margen may be at
  // most 40 before x0 turns negative.
  const float x0 = (kTarjetaConduccion.x - tema::margen - ancho_fila) * 0.5f;
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const kit::Boton carta = kit::CrearBoton(
        escena, *p.contenido, ManejadorDe(kPrefijoBotonConduccion, i),
        {{x0 + static_cast<float>(i) * (kCartaConduccion.x + kSeparacionCartasConduccion), 4.0f}, kCartaConduccion}, {},
        [&menu, i] { menu.BotonSeleccionConduccion(i); });
    menu.array_botones_conduccion[k] = carta.cara;
    engine::Object& o = *carta.objeto;

    // Unlike the tyre icons, this one is drawn without a tint.
    kit::Icono(escena, "Icono", o,
               {{(kCartaConduccion.x - kLadoIconoConduccion) * 0.5f, 20.0f}, Vec2(kLadoIconoConduccion)},
               assets::IndexedPath(assets::kDrivingStylePrefix, i));
    textos.array_titulos[k] = &kit::Etiqueta(
        escena, "Titulo", o, {{10.0f, 116.0f}, {kCartaConduccion.x - 20.0f, 32.0f}}, "", kTextoTituloCarta, H::Center);
    // These labels have a second user: ConstruirMenusCarrera also hands them to
    // TextoEscenasJugables, so removing or reordering them affects that component as well. The
    // text wraps inside a box that ends at 156 + 96 = 252, above the first rating at 276.
    ui::Label& descripcion =
        kit::Etiqueta(escena, "Descripcion", o, {{12.0f, 156.0f}, {kCartaConduccion.x - 24.0f, 96.0f}}, "",
                      kTextoDescripcion, H::Center);
    descripcion.word_wrap = true;
    textos.array_descripciones[k] = &descripcion;
    // 300 units, 20 in from each side. The second bar ends at 340 + 26 + 10 = 376, inside the
    // card's 420.
    const float ancho_barra = kCartaConduccion.x - 40.0f;
    textos.array_textos_rendimiento[k] =
        &Valoracion(escena, "Rendimiento", o, {20.0f, 276.0f}, ancho_barra, kBarraRendimientoConduccion[k]);
    textos.array_textos_desgaste_neumaticos[k] =
        &Valoracion(escena, "Desgaste", o, {20.0f, 340.0f}, ancho_barra, kBarraDesgasteConduccion[k]);
  }
  menus.panel_estrategia_conduccion = p.panel;
  menus.menu_estrategia_conduccion = &menu;
  cerrar = p.cerrar;
}

// ---- Setup menu ----

void CrearMenuAjustes(engine::Scene& escena, engine::Object& lienzo, MenusCarrera& menus, ui::Button*& cerrar) {
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuAjustesCoche", lienzo);
  auto& menu = anfitrion.AddComponent<MenuAjustesCoche>();
  auto& textos = anfitrion.AddComponent<TextoMenuAjustes>();
  menu.escena_carrera = true;

  const PanelMenu p = CrearPanelMenu(escena, anfitrion, "AjustesCoche", TextoJuego::boton_ajustes, kTarjetaAjustes);
  engine::Object& contenido = *p.contenido;
  // Created without a picture; the controller keeps the pointer to the image.
  menu.icono_coche = &kit::Imagen(escena, "IconoCoche", contenido, kLugarIconoCocheAjustes, nullptr);
  const MedidasTablaAjustes medidas{
      .pestanas = kLugarPestanasAjustes,
      .estilo_pestanas = kPestanaAjustes,
      .tabla = kLugarAreaAjustes,
      .ancho_columna_ajustes = kAnchoColumnaBotonAjuste,
      .alto_cabecera = kAltoCabeceraAjustes,
      .texto_cabecera = kTextoCabeceraAjustes,
      .inicio_filas = kAltoCabeceraAjustes + kHuecoCabeceraAjustes,
      .alto_fila = kAltoFilaAjuste,
      .paso_fila = kPasoFilaAjuste,
      .x_marca = kXMarcaAjuste,
      .hueco_marca = tema::separacion,
      .boton = kBotonAjuste,
      .color_neutro = tema::texto,
  };
  // The table builder receives the controller and the text component along with the measures,
  // because the tabs and rows it lays out belong to them. Both must already be on the host.
  ConstruirTablaAjustes(escena, contenido, menu, textos, medidas);
  menus.panel_ajustes_coche = p.panel;
  menus.menu_ajustes_coche = &menu;
  cerrar = p.cerrar;
}

// ---- Car-status menu ----

void CrearMenuEstado(engine::Scene& escena, engine::Object& lienzo, MenusCarrera& menus, ui::Button*& cerrar) {
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstadoCoche", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstadoCoche>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstadoCoche>();
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    // Loaded from the same indexed paths as the icons on the driving-style and tyre cards, so a
    // given index stands for the same drawing in all three menus.
    menu.array_texturas_icono_conduccion[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kDrivingStylePrefix, i));
  }
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    menu.array_texturas_icono_neumatico[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kTyreCompoundPrefix, i));
  }

  const PanelMenu p = CrearPanelMenu(escena, anfitrion, "EstadoCoche", TextoJuego::boton_estado, kTarjetaEstado);
  engine::Object& contenido = *p.contenido;
  // Returns a pointer rather than a reference so the result can be assigned straight to the text
  // component's fields. It captures by reference and is used only inside this function.
  auto seccion = [&](const char* nombre, Vec2 posicion, float ancho) -> ui::Label* {
    return &kit::Etiqueta(escena, nombre, contenido, {posicion, {ancho, 28.0f}}, "", kTextoSeccion);
  };

  // Left column: the car, its setup and its maintenance.
  constexpr float xi = 16.0f;
  menu.icono_coche = &kit::Imagen(escena, "IconoCoche", contenido, {{xi, 8.0f}, kIconoCocheEstado}, nullptr);
  textos.guitext_titulo_configuracion_seleccionada = seccion("TituloConfiguracion", {xi, 130.0f}, 320.0f);
  for (int a = 0; a < MenuEstadoCoche::numero_areas_ajuste; ++a) {
    const auto k = static_cast<std::size_t>(a);
    // Rows fall at 166, 206, 246 and so on, each 32 high. The maintenance heading sits at 350, so
    // there is room for four areas (the fourth ends at 318); a fifth would end at 358 and run into
    // it.
    const float y = 166.0f + static_cast<float>(a) * 40.0f;
    textos.array_titulos_ajustes[k] = &kit::Etiqueta(escena, "TituloAjuste_" + std::to_string(a), contenido,
                                                     {{xi, y}, {190.0f, 32.0f}}, "", tema::texto_detalle);
    menu.array_texto_ajustes_coche[k] = &kit::Etiqueta(escena, "ValorAjuste_" + std::to_string(a), contenido,
                                                       {{xi + 200.0f, y}, {120.0f, 32.0f}}, "", kTextoValor);
  }
  textos.guitext_titulo_mantenimiento = seccion("TituloMantenimiento", {xi, 350.0f}, 320.0f);
  menu.guitext_reduccion_rendimiento_mantenimiento =
      &kit::Etiqueta(escena, "ReduccionMantenimiento", contenido, {{xi, 384.0f}, {320.0f, 40.0f}}, "", kTextoCifra);

  // Middle column: driving style and tyres on the car, each a heading, its picture and its name.
  constexpr float xm = 378.0f;
  // One heading with its picture and value. The last three members are addresses of fields that
  // live in two different components, the heading in the text component and the other two in the
  // controller, so the loop below can fill them through one table.
  struct Dato {
    const char* titulo;
    const char* icono;
    const char* valor;
    float y;
    ui::Label** guitext_titulo;
    ui::Image** imagen;
    ui::Label** guitext_valor;
  };
  const std::array<Dato, 2> datos = {{
      {"TituloConduccion", "IconoConduccion", "ConduccionSeleccionada", 8.0f, &textos.guitext_titulo_conduccion,
       &menu.icono_conduccion, &menu.guitext_conduccion_seleccionada},
      {"TituloNeumaticos", "IconoNeumatico", "NeumaticoSeleccionado", 150.0f, &textos.guitext_titulo_neumaticos,
       &menu.icono_neumatico, &menu.guitext_neumatico_seleccionado},
  }};
  // Picture and value share a top 36 below the heading: the block at y = 8 has them from 44 to
  // 116, and the one at 150 from 186 to 258.
  for (const Dato& d : datos) {
    *d.guitext_titulo = seccion(d.titulo, {xm, d.y}, 280.0f);
    *d.imagen = &kit::Imagen(escena, d.icono, contenido, {{xm, d.y + 36.0f}, Vec2(kLadoIconoEstado)}, nullptr);
    *d.guitext_valor = &kit::Etiqueta(escena, d.valor, contenido,
                                      {{xm + 88.0f, d.y + 36.0f}, {200.0f, kLadoIconoEstado}}, "", kTextoValor);
  }

  // Right column: the resulting performance figures.
  constexpr float xd = 688.0f;
  textos.guitext_titulo_rendimiento = seccion("TituloRendimiento", {xd, 8.0f}, 260.0f);
  // Paired by position with `valores` below: entry r of both lists lands on the same line. An
  // entry moved in one list must move in the other, or a caption would stand beside another
  // figure's value.
  const std::array<ui::Label**, 5> titulos = {&textos.guitext_velocidad_maxima, &textos.guitext_aceleracion,
                                              &textos.guitext_agarre, &textos.guitext_frenada,
                                              &textos.guitext_desgaste_neumaticos};
  const std::array<ui::Label**, 5> valores = {
      &menu.guitext_valor_resultante_velocidad, &menu.guitext_valor_resultante_aceleracion,
      &menu.guitext_valor_resultante_agarre, &menu.guitext_valor_resultante_frenada,
      &menu.guitext_valor_resultante_desgaste_neumaticos};
  for (std::size_t r = 0; r < titulos.size(); ++r) {
    // The five lines start at 50, 106, 162, 218 and 274. The figures are right-aligned in a
    // 112-wide box, so they line up at x = 688 + 200 + 112 = 1000.
    const float y = 50.0f + static_cast<float>(r) * 56.0f;
    *titulos[r] = &kit::Etiqueta(escena, "TituloResultado_" + std::to_string(r), contenido, {{xd, y}, {200.0f, 40.0f}},
                                 "", tema::texto_detalle);
    *valores[r] = &kit::Etiqueta(escena, "ValorResultado_" + std::to_string(r), contenido,
                                 {{xd + 200.0f, y}, {112.0f, 40.0f}}, "", kTextoValor, H::Right);
  }
  menus.panel_estado_coche = p.panel;
  menus.menu_estado_coche = &menu;
  cerrar = p.cerrar;
}

}  // namespace

// Returns plain pointers to objects the scene holds, so the result must not be used after the
// scene's objects are gone. When the scene has no HUD yet, the caller has to link the menus later.
MenusCarrera ConstruirMenusCarrera(engine::Scene& escena) {
  kit::SonidoPulsacion(escena);
  engine::Object& lienzo = kit::Lienzo(escena, "CanvasMenusCarrera", kOrdenCanvasMenusCarrera);

  MenusCarrera menus;
  // The order tyres, style, setup, status is shared with the tables in BuscarMenusCarrera, so that
  // index k means the same menu however the struct was obtained.
  std::array<ui::Button*, 4> cerrar{};
  CrearMenuNeumaticos(escena, lienzo, menus, cerrar[0]);
  CrearMenuConduccion(escena, lienzo, menus, cerrar[1]);
  CrearMenuAjustes(escena, lienzo, menus, cerrar[2]);
  CrearMenuEstado(escena, lienzo, menus, cerrar[3]);
  menus.botones_cerrar = cerrar;

  auto& textos = escena.CreateObject("TextoEscenasJugables", &lienzo.transform()).AddComponent<TextoEscenasJugables>();
  // Read without a null check, which relies on CrearMenuConduccion having run above and added this
  // component to the same object as the controller.
  TextoMenuEstrategiaConduccion* textos_conduccion =
      menus.menu_estrategia_conduccion->GetComponent<TextoMenuEstrategiaConduccion>();
  // Shares the style cards' description labels instead of creating new ones. The indices follow
  // the card order: 0 conservative, 1 balanced, 2 aggressive.
  textos.guitext_descripcion_mapa_motor_conservador = textos_conduccion->array_descripciones[0];
  textos.guitext_descripcion_mapa_motor_equilibrado = textos_conduccion->array_descripciones[1];
  textos.guitext_descripcion_mapa_motor_agresivo = textos_conduccion->array_descripciones[2];
  menus.texto_escenas_jugables = &textos;

  // Only the panels are switched off. The hosts stay active, and with them the controllers and
  // text components they carry.
  for (engine::Object* panel : {menus.panel_estrategia_neumaticos, menus.panel_estrategia_conduccion,
                                menus.panel_ajustes_coche, menus.panel_estado_coche}) {
    panel->SetActive(false);
  }

  if (GUICarrera* gui = escena.FindComponent<GUICarrera>(true)) EnlazarMenusCarreraConHud(*gui, menus);
  return menus;
}

// Rebuilds the struct for a scene whose menus already exist. Whatever is not found stays null,
// which EnlazarMenusCarreraConHud accepts for the controllers and the close buttons.
MenusCarrera BuscarMenusCarrera(const engine::Scene& escena) {
  MenusCarrera menus;
  menus.menu_estrategia_neumaticos = escena.FindComponent<MenuEstrategiaNeumaticos>(true);
  menus.menu_estrategia_conduccion = escena.FindComponent<MenuEstrategiaConduccion>(true);
  menus.menu_ajustes_coche = escena.FindComponent<MenuAjustesCoche>(true);
  menus.menu_estado_coche = escena.FindComponent<MenuEstadoCoche>(true);
  menus.texto_escenas_jugables = escena.FindComponent<TextoEscenasJugables>(true);
  // Both tables must keep the same order: entry k of the first is the menu whose panel entry k of
  // the second receives. The second holds addresses so the loop can write into the struct's
  // separate fields.
  const engine::Component* anfitriones[] = {menus.menu_estrategia_neumaticos, menus.menu_estrategia_conduccion,
                                            menus.menu_ajustes_coche, menus.menu_estado_coche};
  engine::Object** paneles[] = {&menus.panel_estrategia_neumaticos, &menus.panel_estrategia_conduccion,
                                &menus.panel_ajustes_coche, &menus.panel_estado_coche};
  for (std::size_t k = 0; k < menus.botones_cerrar.size(); ++k) {
    // A missing menu leaves its panel and its close button null, and the others are still
    // searched.
    if (!anfitriones[k]) continue;
    // Each host object is named after its menu; its panel and close button carry the same name.
    const std::string nombre = anfitriones[k]->object().name().substr(std::string_view("Menu").size());
    // For example, "MenuEstadoCoche" loses its first four letters and gives "EstadoCoche", so the
    // panel is "PanelEstadoCoche" and the button "Tarjeta/BotonCerrarMenuEstadoCoche". Renaming a
    // host, a panel or a button means changing the builder and this search together.
    engine::Object* panel = anfitriones[k]->object().FindChild("Panel" + nombre);
    *paneles[k] = panel;
    engine::Object* cerrar = panel ? panel->FindChild("Tarjeta/BotonCerrarMenu" + nombre) : nullptr;
    menus.botones_cerrar[k] = cerrar ? cerrar->GetComponent<engine::ui::Button>() : nullptr;
  }
  return menus;
}

void EnlazarMenusCarreraConHud(GUICarrera& gui, const MenusCarrera& menus) {
  // The HUD is given the panels, not the hosts, since the panels are what the builder hid. These
  // are copied even when null, so linking an incomplete struct clears the HUD's earlier pointer.
  gui.menu_estrategia_neumaticos = menus.panel_estrategia_neumaticos;
  gui.menu_estrategia_conduccion = menus.panel_estrategia_conduccion;
  gui.menu_ajustes_coche = menus.panel_ajustes_coche;
  gui.menu_estado_coche = menus.panel_estado_coche;
  if (MenuEstadoCoche* estado = menus.menu_estado_coche) {
    // The HUD gets a callback in place of the controller itself. With no status menu, a callback
    // set earlier stays as it was.
    gui.actualizar_estado_menu_estado_coche = [estado] { estado->ActualizarEstado(); };
  }
  if (menus.menu_estrategia_conduccion) menus.menu_estrategia_conduccion->script_gui_carrera = &gui;
  // Every menu closes the same way: the HUD resumes the race and hides all menus.
  for (engine::ui::Button* cerrar : menus.botones_cerrar) {
    if (!cerrar) continue;
    // Clearing first allows linking more than once: without it, a second call would make one tap
    // run BotonCerrarMenus twice. It also drops any other listener the button had, so extra ones
    // must be added after linking.
    cerrar->RemoveAllListeners();
    // Captures the HUD by reference, so it has to live as long as the buttons can be tapped.
    cerrar->AddListener([&gui] { gui.BotonCerrarMenus(); });
  }
}

}  // namespace scenes
