/*
 * Builds the race result screen out of kit widgets and hands the logic components pointers to
 * them, so that figures and captions can be written later. RegistrarEscenaResultadoPartida gives
 * the scene manager the builder; the builder adds the components, links them to one another and
 * then calls one function per panel. Those functions create labels, most of them empty, and store
 * their addresses in logica, textos or mensajes. Control comes back through the button callbacks,
 * which call methods of logica. The championship, training and achievement panels are built
 * hidden, and the achievements come last so that they lie over the rest.
 */
#include "scenes/EscenaResultadoPartida.hpp"

#include <array>
#include <memory>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/Genericos/EfectoZoom.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"
#include "game/LogicaEscenas/Logros/GestionadorMensajesLogros.hpp"
#include "game/LogicaEscenas/Logros/GestionadorTrofeosCampeonatoGanado.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Publicidad/AdManager.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaResultadoPartida.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"
#include "scenes/PanelInformeCarrera.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
using kit::Lugar;
using kit::Vec2;

// ---- Layout (reference canvas units) ----
constexpr float kAltoBarraInferior = tema::alto_barra_inferior;
// The two columns end level: this card runs from 16 to 16 + 536 = 552. On the right the money card
// ends at 16 + 452 = 468, 16 units stay free, and the wear card runs from 484 to 484 + 68 = 552.
// Change one height and the others must follow.
const Lugar kTarjetaPosicion{{tema::margen, 16.0f}, {380.0f, 536.0f}};
const Lugar kTarjetaDinero{{424.0f, 16.0f}, {832.0f, 452.0f}};
const Lugar kTarjetaDesgaste{{424.0f, 484.0f}, {832.0f, 68.0f}};
// Row height shared by the money card and the four rows of the position card.
constexpr float kAltoFilaDinero = 44.0f;
constexpr float kAnchoValor = 260.0f;
constexpr float kLetraPosicionGrande = 120.0f;
const Vec2 kIconoPiloto{96.0f, 96.0f};
const Vec2 kTarjetaFinal{960.0f, 380.0f};
const Vec2 kTrofeo{200.0f, 250.0f};
constexpr float kLadoIconoLogro = 192.0f;
const Vec2 kTarjetaEntrenamiento{1100.0f, 560.0f};
const Vec2 kBotonBarra{260.0f, tema::alto_boton};

// The maintained components whose wear the results show, with their binder caption's place
// (engine, transmission, suspension, aerodynamics; the binder's first caption, tyres, stays
// for a screen that shows the tyres).
struct Desgaste {
  // Index into logica.array_barras_estado_componentes, where the bar's filling is stored.
  int componente;
  // Index into textos.array_textos_desgaste, where the caption is stored. It need not equal
  // componente: the first entry pairs bar 0 with caption 1, the last pairs 4 with 4.
  int caption;
};
// Component 3 and caption 0 have no entry, so CrearPanelResultados leaves those slots as they
// were. Another pair, with the array's size raised, is enough to get another bar, because the
// card's width is divided by that size.
constexpr std::array<Desgaste, 4> kDesgastes = {{{0, 1}, {1, 2}, {2, 3}, {4, 4}}};

// The training list's columns: lap, time, compound, the four setup areas.
constexpr std::array<float, MenuListadoEntrenamiento::numero_columnas> kColumnasEntrenamiento = {
    90.0f, 190.0f, 250.0f, 130.0f, 130.0f, 130.0f, 130.0f};

// A row of the money card: its caption (the binder's) on the left, the value on the right.
ui::Label& FilaDinero(engine::Scene& escena, engine::Object& padre, const std::string& nombre, int fila,
                      ui::Label*& caption, const tema::EstiloTexto& estilo = tema::texto_cifra) {
  // The caption goes out through the reference parameter and the value through the return, because
  // their owners differ: callers pass a field of textos for the first and store the second in
  // logica. Row 3 starts at 3 * 44 = 132. The value hangs from the right edge, 260 wide, so it
  // stays clear of the caption's 500 as long as the content is at least 760 wide.
  const float y = static_cast<float>(fila) * kAltoFilaDinero;
  caption = &kit::Etiqueta(escena, "Titulo" + nombre, padre, {{0.0f, y}, {500.0f, kAltoFilaDinero}}, "",
                           tema::texto_secundario_cuerpo);
  return kit::Etiqueta(escena, "Valor" + nombre, padre, {{0.0f, y}, {kAnchoValor, kAltoFilaDinero}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                       "", estilo, ui::HorizontalAlignment::Right);
}

// Fills the three cards of the main view: position on the left, money and wear on the right. It
// writes label addresses into logica and textos, so both components must exist before the call.
// The cards are children of principal, so hiding that one object hides them together.
void CrearPanelResultados(engine::Scene& escena, engine::Object& principal, LogicaEscenaResultadoEtapa& logica,
                          TextoEscenaResultadoPartida& textos) {
  // The place, the points, the best lap and the driver's experience.
  kit::Tarjeta posicion = kit::CrearTarjeta(escena, "TarjetaPosicion", principal, kTarjetaPosicion, {});
  engine::Object& p = *posicion.contenido;
  logica.guitext_valor_posicion_grande =
      &kit::Etiqueta(escena, "PosicionGrande", p, {{0.0f, 0.0f}, {356.0f, 140.0f}}, "",
                     {kLetraPosicionGrande, tema::acento}, ui::HorizontalAlignment::Center);
  // Pairs a row's two labels with the fields that receive them. The members are pointers to
  // pointers, so the loop below can write a new label's address straight into logica and textos.
  struct Fila {
    const char* nombre;
    ui::Label** caption;
    ui::Label** valor;
  };
  const std::array<Fila, 4> filas = {{
      {"Posicion", &textos.guitext_posicion, &logica.guitext_valor_posicion},
      {"Puntos", &textos.guitext_puntuacion, &logica.guitext_valor_puntos},
      {"Tiempo", &textos.guitext_tiempo, &logica.guitext_valor_tiempo_etapa_mundial},
      {"Etapa", &textos.guitext_etapa, &logica.guitext_valor_etapa_mundial},
  }};
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // The rows start under the 140 units of the large place number, at 150, 194, 238 and 282.
    const float y = 150.0f + static_cast<float>(i) * kAltoFilaDinero;
    *filas[i].caption = &kit::Etiqueta(escena, std::string("Titulo") + filas[i].nombre, p, {{0.0f, y}, {150.0f, kAltoFilaDinero}},
                                       "", tema::texto_secundario_cuerpo);
    *filas[i].valor = &kit::Etiqueta(escena, std::string("Valor") + filas[i].nombre, p,
                                     {{0.0f, y}, {200.0f, kAltoFilaDinero}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "", tema::texto_cuerpo,
                                     ui::HorizontalAlignment::Right);
  }
  // The driver's block follows the rows above: 150 + 4 * 44 = 326, plus a margin. The 4 repeats
  // the size of filas, so a fifth row needs it raised or the picture would lie over that row.
  const float y_piloto = 150.0f + 4.0f * kAltoFilaDinero + tema::margen;
  logica.icono_piloto = &kit::Icono(escena, "IconoPiloto", p, {{0.0f, y_piloto}, kIconoPiloto}, assets::kCarMenuIconPrefix,
                                    engine::Color::White());
  // The icon was created with the bare path prefix; its picture comes from the prefix completed
  // with the index of the selected car. DibujoSiExiste can give null, and the icon then has no
  // sprite.
  logica.icono_piloto->sprite = kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kCarMenuIconPrefix, DatosCoches::GetCocheSeleccionado()));
  kit::Etiqueta(escena, "NombrePiloto", p, {{kIconoPiloto.x + tema::separacion, y_piloto}, {240.0f, 48.0f}},
                DatosPilotos::GetNombrePilotoPlayer(), tema::texto_cuerpo);
  logica.guitext_valor_experiencia_conseguida_piloto =
      &kit::Etiqueta(escena, "Experiencia", p, {{kIconoPiloto.x + tema::separacion, y_piloto + 48.0f}, {240.0f, 48.0f}}, "",
                     {tema::letra_cifra, tema::exito});

  // The money of the race: income, expenses and what it leaves.
  kit::Tarjeta dinero = kit::CrearTarjeta(escena, "TarjetaDinero", principal, kTarjetaDinero, {});
  engine::Object& d = *dinero.contenido;
  // The row numbers are places in the card, not a running count: income takes 0 to 3, expenses 4
  // and 5, the result 7. Row 6 stays empty for the separator.
  logica.guitext_valor_dinero_etapa_completada =
      &FilaDinero(escena, d, "DineroEtapa", 0, textos.guitext_dinero_etapa_completada);
  logica.guitext_valor_dinero_objetivo_patrocinador =
      &FilaDinero(escena, d, "DineroObjetivo", 1, textos.guitext_dinero_objetivo_patrocinador);
  logica.guitext_valor_dinero_etapa_por_posicion =
      &FilaDinero(escena, d, "DineroPosicion", 2, textos.guitext_dinero_etapa_por_posicion);
  logica.guitext_valor_dinero_campeonato_ganado =
      &FilaDinero(escena, d, "DineroCampeonato", 3, textos.guitext_dinero_campeonato_ganado);
  const tema::EstiloTexto gasto{tema::letra_cifra, tema::peligro};
  logica.guitext_valor_gastos_equipo = &FilaDinero(escena, d, "GastosEquipo", 4, textos.guitext_gastos_equipo, gasto);
  logica.guitext_valor_gastos_piloto = &FilaDinero(escena, d, "GastosPiloto", 5, textos.guitext_gastos_piloto, gasto);
  // The line sits in the empty row, at 6 * 44 = 264 plus a gap, while the total starts at 7 * 44 =
  // 308. It is decoration, so it is taken out of the raycast and cannot catch a tap.
  kit::Panel(escena, "Separador", d, {{0.0f, 6.0f * kAltoFilaDinero + tema::separacion}, {808.0f, 2.0f}}, tema::texto_secundario)
      .raycast_target = false;
  logica.guitext_valor_dinero_conseguido_etapa =
      &FilaDinero(escena, d, "DineroConseguido", 7, textos.guitext_dinero_conseguido_etapa,
                  {tema::letra_titulo, tema::texto});

  // What the race took from the car.
  kit::Tarjeta desgaste = kit::CrearTarjeta(escena, "TarjetaDesgaste", principal, kTarjetaDesgaste, {});
  // The width less one margin is shared out between the entries, a quarter each with four. Caption
  // and bar are then cut a little shorter than their share, which leaves the gap between
  // neighbours.
  const float ancho = (kTarjetaDesgaste.tamano.x - tema::margen) / static_cast<float>(kDesgastes.size());
  for (std::size_t i = 0; i < kDesgastes.size(); ++i) {
    const float x = static_cast<float>(i) * ancho;
    textos.array_textos_desgaste[static_cast<std::size_t>(kDesgastes[i].caption)] =
        &kit::Etiqueta(escena, "TituloDesgaste_" + std::to_string(i), *desgaste.contenido, {{x, 0.0f}, {ancho - tema::separacion, 22.0f}},
                       "", tema::texto_detalle);
    // Filled by the screen once the race's wear is counted.
    kit::BarraProgreso barra = kit::CrearBarraProgreso(escena, "BarraDesgaste_" + std::to_string(i), *desgaste.contenido,
                                                       {{x, 28.0f}, {ancho - tema::margen, tema::alto_barra_progreso}}, 1.0f);
    // Stores the filling, not the whole bar, under the component's own number rather than under i:
    // the fourth bar drawn goes to slot 4.
    logica.array_barras_estado_componentes[static_cast<std::size_t>(kDesgastes[i].componente)] = barra.relleno;
  }
}

// Builds the end-of-championship card under padre and not inside the main view, so it can show
// while that view is hidden. The shift upwards by half the bottom bar centres it in the space
// above that bar.
void CrearPanelFinalCampeonato(engine::Scene& escena, engine::Object& padre, LogicaEscenaResultadoEtapa& logica,
                               TextoEscenaResultadoPartida& textos) {
  kit::Tarjeta t = kit::CrearTarjeta(escena, "MenuFinalCampeonato", padre,
                                     Lugar::Centro(kTarjetaFinal, {0.0f, -kAltoBarraInferior * 0.5f}), {});
  logica.menu_final_campeonato = t.raiz;
  engine::Object& c = *t.contenido;
  // Both trophies share one place and size and would overlap if they were active together; logica
  // gets the two objects so that it can switch them separately.
  logica.icono_campeonato_ganado = &kit::Icono(escena, "IconoCampeonatoGanado", c, {{tema::margen, tema::margen}, kTrofeo},
                                               assets::kTrophy).object();
  logica.icono_campeonato_no_ganado = &kit::Icono(escena, "IconoCampeonatoNoGanado", c, {{tema::margen, tema::margen}, kTrofeo},
                                                  assets::kTrophyNotWon).object();
  // The champion's banner, only in the run that won the title.
  ui::Label& campeon = kit::Etiqueta(escena, "Campeon", c, {{280.0f, tema::margen}, {620.0f, 56.0f}},
                                     TextoJuego::titulo_campeonato_ganado, {tema::letra_titulo, tema::acento});
  // The banner starts off and goes to the component added below as its trofeo. That component sits
  // on the card's content, under a root that is itself hidden at the end of this function.
  campeon.object().SetActive(false);
  c.AddComponent<GestionadorTrofeosCampeonatoGanado>().trofeo = &campeon.object();
  logica.guitex_informacion_final_campeonato =
      &kit::Parrafo(escena, "InformacionFinalCampeonato", c, {{280.0f, 96.0f}, {620.0f, 120.0f}}, "", tema::texto_subtitulo);
  struct Fila {
    const char* nombre;
    ui::Label** caption;
    ui::Label** valor;
  };
  const std::array<Fila, 2> filas = {{
      {"RecompensaFinalizado", &textos.guitext_titulo_recompensa_finalizacion_campeonato,
       &logica.guitext_valor_recompensa_campeonato_finalizado},
      {"RecompensaGanado", &textos.guitext_titulo_recompensa_ganador_campeonato,
       &logica.guitext_valor_recompensa_campeonato_ganado},
  }};
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // Rows at 240 and 296 with labels 48 tall, so 8 units separate them and the second ends at
    // 344.
    const float y = 240.0f + static_cast<float>(i) * 56.0f;
    *filas[i].caption = &kit::Etiqueta(escena, std::string("Titulo") + filas[i].nombre, c, {{280.0f, y}, {420.0f, 48.0f}}, "",
                                       tema::texto_secundario_cuerpo);
    *filas[i].valor = &kit::Etiqueta(escena, std::string("Valor") + filas[i].nombre, c,
                                     {{-tema::margen, y}, {200.0f, 48.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}}, "", tema::texto_cifra,
                                     ui::HorizontalAlignment::Right);
  }
  // Hidden last, once the children exist and their addresses are stored; logica reaches the card
  // through menu_final_campeonato.
  t.raiz->SetActive(false);
}

// The achievements as they are announced: the icon landing in the middle, the title under it,
// and the close button that brings the results back.
void CrearPanelLogros(engine::Scene& escena, engine::Object& padre, LogicaEscenaResultadoEtapa& logica,
                      GestionadorMensajesLogros& mensajes) {
  // A veil over the full GUI carries the announcement. mensajes receives the icon, the title, the
  // close button and the pictures to choose from, while logica receives the panel itself. The
  // close button does not hide the panel directly: it calls logica.CerrarPaneles.
  engine::Object& panel = kit::Nodo(escena, "PanelLogroConseguido", padre, Lugar::Lleno());
  panel.AddComponent<ui::Image>(tema::velo);
  logica.panel_logro_conseguido = &panel;
  kit::Etiqueta(escena, "TituloPanel", panel, {{0.0f, 90.0f}, {900.0f, 56.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                TextoJuego::boton_logros, tema::texto_titulo, ui::HorizontalAlignment::Center);
  // The icon has no picture yet; mensajes gets the Image here and the table of pictures further
  // down.
  ui::Image& icono = kit::Icono(escena, "IconoLogro", panel, Lugar::Centro({kLadoIconoLogro, kLadoIconoLogro}, {0.0f, -30.0f}),
                                {}, engine::Color::White());
  auto& zoom = icono.object().AddComponent<EfectoZoom>();
  zoom.multiplicador_inicial = 3.0f;
  zoom.velocidad = 1200.0f;
  mensajes.icono_logro = &icono;
  ui::Label& titulo = kit::Etiqueta(escena, "TextoLogro", panel, Lugar::Centro({900.0f, 100.0f}, {0.0f, 130.0f}), "",
                                    {tema::letra_titulo, tema::acento}, ui::HorizontalAlignment::Center);
  titulo.word_wrap = true;
  mensajes.texto_logro = &titulo;
  kit::Boton cerrar = kit::CrearBoton(escena, panel, {"CerrarPaneles"},
                                      {{0.0f, -tema::margen * 2.0f}, kBotonBarra, {0.5f, 1.0f}, {0.5f, 1.0f}},
                                      TextoJuego::boton_cerrar, [&logica] { logica.CerrarPaneles(); }, tema::boton_principal);
  mensajes.boton_cerrar_mensaje_logro = cerrar.objeto;
  for (int i = 0; i < GestionadorMensajesLogros::numero_logros; ++i) {
    mensajes.array_texturas_logros[static_cast<std::size_t>(i)] =
        kit::DibujoSiExiste(escena, assets::IndexedPath(assets::kAchievementIconPrefix, i));
  }
  panel.SetActive(false);
}

// Builds the lap table: headings first, then a grid whose backgrounds and cells are copied into
// the arrays of MenuListadoEntrenamiento, which works on them from there. Headings and cells take
// their widths from kColumnasEntrenamiento, and that keeps them aligned.
void CrearListadoEntrenamiento(engine::Scene& escena, engine::Object& padre, LogicaEscenaResultadoEtapa& logica,
                               TextoEscenaResultadoPartida& textos) {
  kit::Tarjeta t = kit::CrearTarjeta(escena, "MenuEntrenamiento", padre, Lugar::Centro(kTarjetaEntrenamiento, {0.0f, -8.0f}), " ");
  logica.menu_entrenamiento = t.raiz;
  // The card's title doubles as the heading of the listing: it begins as a blank, and logica gets
  // the label to write into.
  logica.guitex_valor_cabecera_listado_entrenamiento = t.titulo;
  engine::Object& c = *t.contenido;
  std::array<kit::Columna, MenuListadoEntrenamiento::numero_columnas> columnas{};
  for (std::size_t i = 0; i < columnas.size(); ++i) columnas[i] = {kColumnasEntrenamiento[i], ui::HorizontalAlignment::Center};
  textos.guitext_vuelta_listado = &kit::Etiqueta(escena, "CabeceraVuelta", c, {{0.0f, 0.0f}, {kColumnasEntrenamiento[0], 24.0f}}, "",
                                                 tema::texto_detalle, ui::HorizontalAlignment::Center);
  textos.guitext_tiempo_listado =
      &kit::Etiqueta(escena, "CabeceraTiempo", c, {{kColumnasEntrenamiento[0], 0.0f}, {kColumnasEntrenamiento[1], 24.0f}}, "",
                     tema::texto_detalle, ui::HorizontalAlignment::Center);
  // The other columns' headings: the compound and the four setup areas the lap was driven with.
  const std::array<const std::string*, 5> cabeceras = {&TextoJuego::titulo_neumaticos, &TextoJuego::boton_ajustes_motor,
                                                       &TextoJuego::boton_ajustes_transmision,
                                                       &TextoJuego::boton_ajustes_suspension,
                                                       &TextoJuego::boton_ajustes_aerodinamica};
  // Columns 0 and 1 got their headings above, since textos keeps those two labels, so the walk
  // starts at 90 + 190 = 280. The rest fall at 280, 530, 660, 790 and 920, and the last ends at
  // 1050, inside the 1076 of the list.
  float x = kColumnasEntrenamiento[0] + kColumnasEntrenamiento[1];
  for (std::size_t i = 0; i < cabeceras.size(); ++i) {
    // i + 2 turns the position among these five headings into the column number, so cabeceras must
    // not hold more than numero_columnas - 2 entries.
    kit::Etiqueta(escena, "Cabecera_" + std::to_string(i + 2), c, {{x, 0.0f}, {kColumnasEntrenamiento[i + 2], 24.0f}},
                  *cabeceras[i], tema::texto_detalle, ui::HorizontalAlignment::Center);
    x += kColumnasEntrenamiento[i + 2];
  }
  engine::Object& lista_objeto = kit::Nodo(escena, "ListadoEntrenamiento", c, {{0.0f, 28.0f}, {1076.0f, 460.0f}});
  auto& menu = lista_objeto.AddComponent<MenuListadoEntrenamiento>();
  kit::Lista lista = kit::CrearLista(escena, "Filas", lista_objeto, Lugar::Lleno(), MenuListadoEntrenamiento::numero_filas,
                                     columnas, 23.0f, {tema::lista.fila_par, tema::lista.fila_impar, tema::lista.fila_resaltada,
                                                       {tema::letra_detalle, tema::texto}});
  // Copies the grid's pointers row by row. The loops use the same two counts the list was created
  // with, and that is what keeps the indices into fondos and celdas valid.
  for (int f = 0; f < MenuListadoEntrenamiento::numero_filas; ++f) {
    const auto k = static_cast<std::size_t>(f);
    menu.array_filas[k] = lista.fondos[k];
    for (int col = 0; col < MenuListadoEntrenamiento::numero_columnas; ++col) {
      menu.matriz_textos_filas[k][static_cast<std::size_t>(col)] = lista.celdas[k][static_cast<std::size_t>(col)];
    }
  }
  t.raiz->SetActive(false);
}

// The order matters: the components come before the panels because the panel functions write into
// them, and principal is stored before it is filled.
void ConstruirEscenaResultadoPartida(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {});
  kit::SonidoEscena(escena, GestionadorMensajesLogros::nombre_sonido_efecto_logro, assets::kMessageSound);
  kit::SonidoEscena(escena, EfectoZoom::nombre_sonido_impacto, assets::kStartBeepSound);
  escena.CreateObject("AdManager").AddComponent<AdManager>();

  engine::Object& logica_objeto = escena.CreateObject("LogicaEscenaResultadoEtapa");
  auto& logica = logica_objeto.AddComponent<LogicaEscenaResultadoEtapa>();
  auto& logros = logica_objeto.AddComponent<GestionLogrosDesbloqueados>();
  auto& mensajes = logica_objeto.AddComponent<GestionadorMensajesLogros>();
  auto& textos = logica_objeto.AddComponent<TextoEscenaResultadoPartida>();
  // logica reaches the achievement logic, which in turn reaches the messages and points back at
  // logica. mensajes still lacks its widgets here; CrearPanelLogros supplies them.
  logica.script_gestion_logros = &logros;
  logros.script_gestionador_mensajes_logros = &mensajes;
  logros.script_logica_escena_resultado_etapa = &logica;
  logica.sonido_boton = p.sonido_boton;
  logica.barra_superior = p.barra.barra;
  logica.script_hud_dinero = p.barra.dinero;
  // The race and its place head the screen, in the top bar's title.
  logica.guitext_valor_cabecera_etapa_mundial = p.barra.titulo;

  // The results get a node of their own, which logica can hide as one. The championship and
  // training cards hang from gui_escena instead, so hiding this node leaves them alone.
  engine::Object& principal = kit::Nodo(escena, "MenuPrincipal", *p.contenido, Lugar::Lleno());
  logica.menu_principal = &principal;
  CrearPanelResultados(escena, principal, logica, textos);
  CrearPanelFinalCampeonato(escena, *p.gui_escena, logica, textos);
  CrearListadoEntrenamiento(escena, *p.gui_escena, logica, textos);

  engine::Object& barra = kit::CrearBarraInferior(escena, *p.gui_escena);
  logica.barra_inferior = &barra;
  // logica is already a reference, so capturing it by reference binds the component and not a
  // local of this function. The callback therefore stays usable after the builder returns, for as
  // long as the component exists.
  kit::Boton continuar = kit::CrearBoton(escena, barra, {"BotonContinuar"},
                                         {{-tema::margen, 0.0f}, kBotonBarra, {1.0f, 0.5f}, {1.0f, 0.5f}}, " ",
                                         [&logica] { logica.BotonContinuar(); }, tema::boton_principal);
  textos.guitext_boton_continuar = continuar.texto;
  // Beside it, the race report: how the race went, lap by lap.
  kit::CrearBoton(escena, barra, {"BotonInformeCarrera"},
                  {{-tema::margen - kBotonBarra.x - tema::separacion, 0.0f}, kBotonBarra, {1.0f, 0.5f}, {1.0f, 0.5f}},
                  TextoJuego::boton_informe_carrera, [&logica] { logica.BotonInformeCarrera(); });
  logica.script_menu_informe_carrera = &CrearPanelInformeCarrera(escena, p.sonido_boton);
  // Last, over everything: the achievements.
  CrearPanelLogros(escena, *p.gui_escena, logica, mensajes);
}

}  // namespace

// Stores the builder under the scene's name; the widgets come into being when the manager runs it.
void RegistrarEscenaResultadoPartida(engine::SceneManager& escenas) {
  escenas.Register(NombresEscenas::resultado_partida, ConstruirEscenaResultadoPartida);
}

}  // namespace scenes
