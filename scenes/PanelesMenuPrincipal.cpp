/*
 * Builds the main menu's panels for game mode, standings, finances, name editing, language and
 * tips. Each builder starts from an inactive node over the content area, adds a card or buttons,
 * and stores the widgets where later code needs them: translated captions mostly in the text
 * components, amounts and controls in the panel's own menu component. Button callbacks keep
 * references to those menus or to the scene logic, so these must outlive the buttons. The name
 * editor has to be built before the language panel, which takes the pointer to its texts.
 */
#include "scenes/PanelesMenuPrincipal.hpp"

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/GestionadorCocheMenu.hpp"
#include "game/LogicaEscenas/LogicaEscenaMenuInicio.hpp"
#include "game/Menus/MenuEdicionNombres.hpp"
#include "game/Menus/MenuFinanzas.hpp"
#include "game/Menus/MenuModoJuego.hpp"
#include "game/Menus/MenuOpcionesIdioma.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaMenuPrincipal.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEditorNombres.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Hud/ConstruirListasCarrera.hpp"

namespace scenes::menu_principal {

namespace {

using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;

constexpr float kAnchoColumna = 380.0f;
// Mirrors the left column: the same width, and the same margin to the right edge of the 1280-unit
// canvas.
constexpr float kXDerecha = 1280.0f - tema::margen - kAnchoColumna;
// A panel over the whole content area, a little inside it.
const Lugar kLugarPanelGrande{{tema::margen, 8.0f}, {1280.0f - 2.0f * tema::margen, 632.0f}};

// ---- Game mode ----
constexpr float kAltoCartaClase = 168.0f;
constexpr Vec2 kIconoClase{156.0f, 100.0f};
constexpr Vec2 kBotonDesbloquear{196.0f, 48.0f};
constexpr float kLadoCandado = 28.0f;
constexpr float kAltoDatos = 252.0f;
// Holds a caption of 24 and a figure of 30, which leaves 4 units before the next row; three rows
// take 174.
constexpr float kAltoFilaDatos = 58.0f;

// ---- Standings ----
constexpr float kAltoFilaClasificacion = 26.0f;
constexpr float kAnchoPosicion = 52.0f;
constexpr float kAnchoPiloto = 256.0f;
constexpr float kAnchoCircuito = 48.0f;
constexpr float kAnchoTotal = 80.0f;

// ---- Finances ----
constexpr Vec2 kTarjetaFinanzas{820.0f, 560.0f};
// Concept and amount take 770 units together and must fit, with a small inset on each side, in the
// card's 820 less tema::margen.
constexpr float kAnchoConcepto = 470.0f;
constexpr float kAnchoCifra = 300.0f;
constexpr float kAltoFilaFinanzas = 36.0f;

// ---- Names editor ----
constexpr float kAnchoEtiquetaNombre = 200.0f;
constexpr float kAnchoCajaNombre = 360.0f;
constexpr float kAltoCajaNombre = 44.0f;
// The box is 44 high, so 9 units stay between rows; ten rows end at 9 * 53 + 44 = 521.
constexpr float kPasoFilaNombre = 53.0f;
// A label and its box end at 560, which leaves 36 units between the two columns.
constexpr float kXSegundaColumnaNombres = 596.0f;

// ---- Language ----
constexpr Vec2 kTarjetaIdioma{700.0f, 330.0f};
constexpr Vec2 kBotonIdioma{280.0f, 150.0f};

// ---- Tip ----
constexpr Vec2 kTarjetaInformacion{720.0f, 320.0f};

// Common start of each panel here: a node as large as the content area, so the positions given by
// the builders count from that area's corner.
engine::Object& Panel(const EnlacesPaneles& e, const char* nombre) {
  engine::Object& panel = kit::Nodo(e.escena, nombre, e.contenido, Lugar::Lleno());
  // Switched off before anything is added to it, so the panel is already hidden while its contents
  // are being built.
  panel.SetActive(false);
  return panel;
}

void Cerrar(const EnlacesPaneles& e, engine::Object& tarjeta) {
  // The callback runs long after this call, so it captures the logic object's own address and not
  // e, which may be gone by then.
  LogicaEscenaMenuInicio* logica = &e.logica;
  kit::CrearBotonCerrar(e.escena, tarjeta, {"BotonCerrarMenus"}, [logica] { logica->BotonCerrarMenus(); });
}

}  // namespace

engine::Object& CrearPanelModoJuego(const EnlacesPaneles& e) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "MenuModoJuego");
  auto& menu = panel.AddComponent<MenuModoJuego>();
  menu.script_gestionador_coche_menu = &e.coche_menu;
  menu.script_logica_escena_menu_principal = &e.logica;
  // The bar's pointers are read here and not looked up later, so the top bar must be built before
  // this panel.
  menu.script_hud_dinero = e.barra.dinero;

  // The three championships down the left column.
  for (int i = 0; i < MenuModoJuego::numero_modos; ++i) {
    // The same index in two types: int for the callbacks and button names, size_t for the arrays.
    const auto k = static_cast<std::size_t>(i);
    const float y = 16.0f + static_cast<float>(i) * (kAltoCartaClase + tema::separacion);
    // The menu is captured by reference but i by value, so each card keeps its own number after
    // the loop has moved on.
    kit::Boton carta = kit::CrearBoton(escena, panel, {"BotonModoJuego", i},
                                       {{tema::margen, y}, {kAnchoColumna, kAltoCartaClase}}, {},
                                       [&menu, i] { menu.BotonModoJuego(i); }, tema::boton_tarjeta);
    menu.botones_modo_juego[k] = carta.boton;
    menu.array_iconos_coches_modo_juego[k] =
        &kit::Icono(escena, "IconoClase", *carta.objeto, {{tema::separacion, 0.0f}, kIconoClase, {0.0f, 0.5f}, {0.0f, 0.5f}},
                    {});
    // The title starts after the icon's 156 units and a gap on each side of it.
    e.textos.array_titulos_clases[k] =
        &kit::Etiqueta(escena, "TituloClase", *carta.objeto,
                       {{kIconoClase.x + 2.0f * tema::separacion, tema::separacion}, {190.0f, 40.0f}},
                       "", tema::texto_subtitulo);
    e.textos.array_titulos_clases[k]->font_size = tema::letra_cuerpo + 2.0f;
    menu.cuadro_seleccion_modo[k] = &kit::CrearMarcoSeleccion(escena, "CuadroSeleccion", *carta.objeto);

    // A button inside the card's button, tied to the card's bottom right corner; the negative
    // offsets pull it back inside the edges. It gets a blank text and not an empty one, because
    // its label is used below.
    kit::Boton desbloquear = kit::CrearBoton(
        escena, *carta.objeto, {"BotonDesbloquearCoche", i},
        {{-tema::separacion, -tema::separacion}, kBotonDesbloquear, {1.0f, 1.0f}, {1.0f, 1.0f}}, " ",
        [&menu, i] { menu.BotonDesbloquearCoche(i); }, tema::boton_principal);
    kit::Icono(escena, "Candado", *desbloquear.objeto,
               {{tema::separacion, 0.0f}, {kLadoCandado, kLadoCandado}, {0.0f, 0.5f}, {0.0f, 0.5f}}, assets::kLockIcon,
               tema::texto_sobre_acento);
    // The left inset is the padlock's 28 units plus a gap on both sides, so the label's text is
    // placed in the space right of the icon and does not run over it.
    desbloquear.texto->object().GetComponent<ui::RectLayout>()->Stretch({kLadoCandado + 2.0f * tema::separacion, 0.0f},
                                                                         {tema::separacion, 0.0f});
    // The whole object is stored, not just its Button, so the padlock and the label go with it
    // when it is shown or hidden.
    menu.botones_comprar_coches[k] = desbloquear.objeto;
    menu.array_guitext_precio_botones_comprar_coche[k] = desbloquear.texto;
  }

  // The chosen class's figures on the right, with the way back.
  kit::Tarjeta datos = kit::CrearTarjeta(escena, "DatosModo", panel, {{kXDerecha, 16.0f}, {kAnchoColumna, kAltoDatos}},
                                         TextoJuego::boton_modo_juego);
  // Row f takes its caption from captions[f] and its figure from valores[f], so both arrays must
  // keep the same order: top speed, laps, tyre wear. The captions are members of the shared text
  // component, the figures members of this menu, hence the two kinds of pointer.
  ui::Label* TextoEscenaMenuPrincipal::*const captions[] = {&TextoEscenaMenuPrincipal::guitext_velocidad_maxima,
                                                           &TextoEscenaMenuPrincipal::guitext_vueltas,
                                                           &TextoEscenaMenuPrincipal::guitext_desgaste_neumaticos};
  ui::Label** const valores[] = {&menu.guitext_datos_velocidad_modo, &menu.guitext_datos_vuelta_modo,
                                 &menu.guitext_datos_desagaste_neumaticos_modo};
  const float ancho = kAnchoColumna - tema::margen;
  for (int f = 0; f < 3; ++f) {
    // Rows start at 0, 58 and 116; the figure begins 24 lower, right under its caption, so the
    // last one ends at 170.
    const float y = static_cast<float>(f) * kAltoFilaDatos;
    e.textos.*(captions[f]) = &kit::Etiqueta(escena, "Concepto_" + std::to_string(f), *datos.contenido,
                                             {{0.0f, y}, {ancho, 24.0f}}, "", tema::texto_detalle);
    *valores[f] = &kit::Etiqueta(escena, "Valor_" + std::to_string(f), *datos.contenido, {{0.0f, y + 24.0f}, {ancho, 30.0f}},
                                 "", tema::texto_cifra);
  }
  // This panel leaves through its own menu's method, while the others use Cerrar and the scene
  // logic.
  kit::CrearBotonCerrar(escena, *datos.raiz, {"BotonMenuPrincipal"}, [&menu] { menu.BotonMenuPrincipal(); });
  return panel;
}

engine::Object& CrearPanelClasificacion(const EnlacesPaneles& e) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "MenuClasificacion");
  kit::Tarjeta tarjeta = kit::CrearTarjeta(escena, "TarjetaClasificacion", panel, kLugarPanelGrande, " ");
  Cerrar(e, *tarjeta.raiz);

  // The table fills the card from its left edge; its rows in the menus' list shades.
  const float ancho = kLugarPanelGrande.tamano.x - tema::margen;
  // The header and the rows share one height, so the rows start at 26, exactly where the header
  // ends. The header gets the same colour for all three row shades, which keeps it plain, while
  // the rows alternate and can be highlighted. The card's title label is passed along for the
  // table's builder to use.
  ConstruirTablaClasificacion(
      escena, "Clasificacion", panel, *tarjeta.contenido, tarjeta.titulo,
      {.columnas = ColumnasClasificacion(
           {kAnchoPosicion, kAnchoPiloto, kAnchoCircuito, kAnchoTotal, ui::HorizontalAlignment::Right}),
       .cabecera = {{0.0f, 0.0f}, {ancho, kAltoFilaClasificacion}},
       .y_filas = kAltoFilaClasificacion,
       .alto_fila = kAltoFilaClasificacion,
       .estilo_cabecera = {tema::superficie, tema::superficie, tema::superficie,
                           {tema::letra_detalle, tema::texto_secundario}},
       .estilo_filas = {tema::lista.fila_par, tema::lista.fila_impar, tema::lista.fila_resaltada,
                        {tema::letra_detalle, tema::texto}}});
  return panel;
}

engine::Object& CrearPanelFinanzas(const EnlacesPaneles& e) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "MenuFinanzas");
  kit::Tarjeta tarjeta = kit::CrearTarjeta(escena, "TarjetaFinanzas", panel, Lugar::Centro(kTarjetaFinanzas),
                                           TextoJuego::boton_finanzas);
  Cerrar(e, *tarjeta.raiz);
  auto& menu = panel.AddComponent<MenuFinanzas>();
  TextoEscenaMenuPrincipal& t = e.textos;
  engine::Object& c = *tarjeta.contenido;
  const float ancho = kTarjetaFinanzas.x - tema::margen;
  t.guitext_informacion_finanzas = &kit::Parrafo(escena, "InformacionFinanzas", c, {{0.0f, 0.0f}, {ancho, 64.0f}}, "",
                                                 tema::texto_detalle);
  // The running height of the next item. Both lambdas below advance it by reference, so the order
  // of the calls is the order on screen: the first section starts at 76, its rows at 116, 152 and
  // 188, and the second section at 224 + 8 = 232.
  float y = 76.0f;
  // Takes the label pointer by reference, so the caller's member is set directly. The heading is
  // 34 high and the step 40, which leaves 6 units above the first row.
  auto seccion = [&](const char* nombre, ui::Label*& titulo) {
    titulo = &kit::Etiqueta(escena, nombre, c, {{0.0f, y}, {ancho, 34.0f}}, "", tema::texto_cifra);
    titulo->font_size = tema::letra_cuerpo + 2.0f;
    y += 40.0f;
  };
  // The concept and the amount usually belong to different components, the texts and the menu, so
  // each comes in as a reference to the pointer to set.
  auto fila = [&](const std::string& nombre, ui::Label*& concepto, ui::Label*& valor) {
    // The strip is 4 units lower than the row's step, which makes the gap between rows. It is only
    // decoration, so it is kept from catching the pointer.
    kit::Panel(escena, "Fila" + nombre, c, {{0.0f, y}, {ancho, kAltoFilaFinanzas - 4.0f}}, tema::superficie_elevada)
        .raycast_target = false;
    concepto = &kit::Etiqueta(escena, "Concepto" + nombre, c, {{tema::separacion, y}, {kAnchoConcepto, kAltoFilaFinanzas - 4.0f}},
                              "", tema::texto_cuerpo);
    // Placed back from the right edge and aligned right, so amounts of different lengths end on
    // the same line.
    valor = &kit::Etiqueta(escena, "Valor" + nombre, c,
                           {{ancho - kAnchoCifra - tema::separacion, y}, {kAnchoCifra, kAltoFilaFinanzas - 4.0f}}, "",
                           tema::texto_cuerpo, ui::HorizontalAlignment::Right);
    y += kAltoFilaFinanzas;
  };
  seccion("TituloIngresos", t.guitext_titulo_ingresos_por_carrera);
  fila("PrimaEtapa", t.guitext_dinero_etapa_completada, menu.guitext_valor_prima_por_etapa);
  fila("PrimaObjetivos", t.guitext_dinero_objetivo_patrocinador, menu.guitext_valor_prima_por_objetivos);
  fila("IngresosPosicion", t.guitext_dinero_etapa_por_posicion, menu.guitext_valor_ingresos_por_posicion);
  y += 8.0f;
  seccion("TituloGastos", t.guitext_titulo_gastos_por_carrera);
  fila("GastosEquipo", t.guitext_gastos_equipo, menu.guitext_valor_gastos_equipo);
  fila("GastosPiloto", t.guitext_gastos_piloto, menu.guitext_valor_gastos_piloto);
  y += 8.0f;
  seccion("TituloBalance", t.guitext_titulo_balance);
  // The last row ends its step at 428, well inside the card's 560.
  fila("Balance", t.guitext_balance, menu.guitext_balance);
  // Has to follow the call above, which is what sets guitext_balance.
  menu.guitext_balance->SetColor(tema::acento);
  return panel;
}

engine::Object& CrearPanelEdicionNombres(const EnlacesPaneles& e, TextoMenuEditorNombres*& textos_nombres) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "MenuEdicionNombres");
  kit::Tarjeta tarjeta = kit::CrearTarjeta(escena, "TarjetaEdicionNombres", panel, kLugarPanelGrande, " ");
  Cerrar(e, *tarjeta.raiz);
  auto& textos = panel.AddComponent<TextoMenuEditorNombres>();
  textos.guitext_titulo = tarjeta.titulo;
  // Handed back to the caller because the language panel needs these texts as well.
  textos_nombres = &textos;

  auto& menu = panel.AddComponent<MenuEdicionNombres>();
  for (int i = 0; i < MenuEdicionNombres::numero_nombres; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Ten names to a column: name 13 goes to x = 596, y = 3 * 53 = 159. There are only two
    // columns, so the layout holds 20 names; a name with index 20 would land on top of name 10.
    const float x = i < 10 ? 0.0f : kXSegundaColumnaNombres;
    const float y = static_cast<float>(i % 10) * kPasoFilaNombre;
    engine::Object& fila = kit::Nodo(escena, "FilaNombre_" + std::to_string(i), *tarjeta.contenido,
                                     {{x, y}, {kAnchoEtiquetaNombre + kAnchoCajaNombre, kAltoCajaNombre}});
    textos.array_etiquetas_nombres[k] =
        &kit::Etiqueta(escena, "Etiqueta", fila, {{0.0f, 0.0f}, {kAnchoEtiquetaNombre - tema::separacion, kAltoCajaNombre}},
                       TextoMenuEditorNombres::TextoEtiqueta(i), tema::texto_secundario_cuerpo);
    // The box that shows the name is itself a button: pressing it asks the menu to open the entry
    // field for name i.
    kit::Boton caja = kit::CrearBoton(escena, fila, {"AbrirInputFieldNombre", i},
                                      {{kAnchoEtiquetaNombre, 0.0f}, {kAnchoCajaNombre, kAltoCajaNombre}}, " ",
                                      [&menu, i] { menu.AbrirInputFieldNombre(i); });
    caja.texto->horizontal_alignment = ui::HorizontalAlignment::Left;
    menu.texto_nombre[k] = caja.texto;
    // The label's object is kept apart from the label, so the text alone can be hidden while the
    // box around it stays.
    menu.array_nombre[k] = &caja.texto->object();

    // The entry field over the box, shown while this name is edited.
    engine::Object& campo_objeto = kit::Nodo(escena, "InputFieldNombre_" + std::to_string(i), fila,
                                             {{kAnchoEtiquetaNombre, 0.0f}, {kAnchoCajaNombre, kAltoCajaNombre}});
    campo_objeto.AddComponent<ui::Image>(tema::superficie_resaltada);
    ui::Label& texto_campo = kit::Etiqueta(escena, "Texto", campo_objeto, Lugar::Lleno(tema::separacion), "",
                                           tema::texto_cuerpo);
    auto& campo = campo_objeto.AddComponent<ui::TextField>();
    // The field needs a label to show what is typed, so the label is made first and linked here.
    campo.text_label = &texto_campo;
    // The listener passes neither the text nor the index, and it is the same for all fields. The
    // menu therefore has to know which name is open, and AbrirInputFieldNombre(i) is the call that
    // tells it.
    campo.on_end_edit.AddListener([&menu](const std::string&) { menu.FinalizarEdicionNombre(); });
    // Hidden only after it is fully wired; at the start each row shows just its button.
    campo_objeto.SetActive(false);
    menu.array_input_field_nombre[k] = &campo_objeto;
    menu.texto_input_field[k] = &campo;
  }
  return panel;
}

// The pointer is taken by value and stored as it is, so it must already have been set by
// CrearPanelEdicionNombres.
engine::Object& CrearPanelOpcionesIdioma(const EnlacesPaneles& e, TextoMenuEditorNombres* textos_nombres) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "MenuOpcionesIdioma");
  kit::Tarjeta tarjeta =
      kit::CrearTarjeta(escena, "TarjetaIdioma", panel, Lugar::Centro(kTarjetaIdioma), TextoJuego::boton_opciones);
  Cerrar(e, *tarjeta.raiz);
  auto& menu = panel.AddComponent<MenuOpcionesIdioma>();
  // The menu receives each text component it may have to refresh: this scene's, the top bar's, the
  // tutorial's and the name editor's.
  menu.script_texto_escena = &e.textos;
  menu.script_texto_barra_superior = e.barra.textos;
  menu.script_texto_menu_tutorial = e.barra.textos_tutorial;
  menu.script_texto_editor_nombres = textos_nombres;
  // Index 0 is Spanish and index 1 English, here, in the button texts and in the number given to
  // BotonSeleccionIdiomas. The array has two entries, so numero_idiomas must not go beyond 2
  // without extending it.
  ui::Label** const captions[] = {&e.textos.guitext_boton_espanol, &e.textos.guitext_boton_ingles};
  for (int i = 0; i < MenuOpcionesIdioma::numero_idiomas; ++i) {
    // Offsets from the card's centre: half a button, 140, plus a gap, to the left for index 0 and
    // to the right for index 1. The buttons thus stand two gaps apart.
    const float x = (i == 0 ? -1.0f : 1.0f) * (kBotonIdioma.x * 0.5f + tema::separacion);
    kit::Boton boton =
        kit::CrearBoton(escena, *tarjeta.contenido, {"BotonSeleccionIdiomas", i}, Lugar::Centro(kBotonIdioma, {x, 0.0f}),
                        i == 0 ? TextoEscenaMenuPrincipal::texto_boton_espanol : TextoEscenaMenuPrincipal::texto_boton_ingles,
                        [&menu, i] { menu.BotonSeleccionIdiomas(i); });
    boton.texto->font_size = tema::letra_subtitulo;
    *captions[i] = boton.texto;
    engine::Object& borde = kit::CrearMarcoSeleccion(escena, "BordeSeleccion", *boton.objeto);
    // No language is marked at this point; the menu gets the frames and can turn on the one for
    // the current choice.
    borde.SetActive(false);
    menu.array_bordes_seleccion_idiomas[static_cast<std::size_t>(i)] = &borde;
  }
  return panel;
}

engine::Object& CrearPanelInformacion(const EnlacesPaneles& e, ui::Label*& texto) {
  engine::Scene& escena = e.escena;
  engine::Object& panel = Panel(e, "PanelInformacion");
  // The veil sits on the panel node itself, so it covers the whole content area around the card.
  panel.AddComponent<ui::Image>(tema::velo);
  // Made without a title, unlike the other cards; the text below starts a margin and a gap down
  // instead.
  kit::Tarjeta tarjeta =
      kit::CrearTarjeta(escena, "TarjetaInformacion", panel, Lugar::Centro(kTarjetaInformacion), {});
  Cerrar(e, *tarjeta.raiz);
  texto = &kit::Parrafo(escena, "TextoConsejo", *tarjeta.contenido,
                        {{tema::separacion, tema::margen + tema::separacion},
                         {kTarjetaInformacion.x - 3.0f * tema::margen, kTarjetaInformacion.y - 3.0f * tema::margen}},
                        "", tema::texto_subtitulo);
  texto->font_size = tema::letra_cuerpo + 2.0f;
  // The same label goes to two places: the caller, through the output parameter, and the scene's
  // texts. Whatever either one writes replaces what the other wrote.
  e.textos.guitext_informacion_menu_principal = texto;
  return panel;
}

}  // namespace scenes::menu_principal
