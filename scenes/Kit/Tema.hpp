#pragma once
// The one look of the game's screens: the palette, the type sizes, the spacing and the styles of
// buttons, cards, tabs, lists and bars, and the light, sky and paint of the 3D scenes. Every scene
// builder takes its colours and sizes from here (through the builders of Kit.hpp, or by name for a
// widget or a light of its own); no scene file defines a colour of its own. All sizes are
// reference-canvas units (1280 × 720).
//
// The look: dark navy surfaces that keep the car pictures and the track in front, one warm accent
// (amber) for what matters now (the next race, the money, the selected thing), a blue for the
// player's own choice, green for gains and red for debt and danger.

#include <array>
#include <string_view>

#include "engine/core/Math.hpp"

namespace scenes::tema {

using engine::Color;

// ---- Palette ----

inline constexpr Color fondo = Color::FromBytes(14, 18, 28);            // behind every menu screen
inline constexpr Color fondo_degradado = Color::FromBytes(24, 32, 50);  // lower half of the backdrop
inline constexpr Color superficie = Color::FromBytes(28, 34, 48, 245);  // a panel or card
inline constexpr Color superficie_elevada = Color::FromBytes(40, 48, 66);  // a row, a box inside a card
inline constexpr Color superficie_resaltada = Color::FromBytes(30, 90, 150);  // the player's row, a selection
inline constexpr Color barra_superior = Color::FromBytes(10, 13, 21, 250);
inline constexpr Color velo = Color(0.0f, 0.0f, 0.0f, 0.62f);  // dims the screen behind a dialog
inline constexpr Color acento = Color::FromBytes(255, 196, 0);
inline constexpr Color seleccion = Color::FromBytes(40, 130, 200);
inline constexpr Color exito = Color::FromBytes(60, 190, 100);
inline constexpr Color peligro = Color::FromBytes(215, 60, 50);
inline constexpr Color texto = Color::FromBytes(236, 239, 245);
inline constexpr Color texto_secundario = Color::FromBytes(160, 170, 190);
inline constexpr Color texto_sobre_acento = Color::FromBytes(20, 20, 24);
inline constexpr Color texto_deshabilitado = Color::FromBytes(110, 118, 134);
inline constexpr Color icono_sin_dibujo = Color::FromBytes(90, 98, 115);  // a picture that is not there
inline constexpr Color sin_tinte = Color::White();  // a picture shown in its own colours
inline constexpr Color tinte_bloqueado = Color(0.75f, 0.75f, 0.8f, 0.7f);    // a greyed, locked picture
inline constexpr Color fondo_barra = Color(1.0f, 1.0f, 1.0f, 0.12f);
inline constexpr Color relleno_barra = Color::FromBytes(255, 196, 0);

// The money display: normal, and in debt.
inline constexpr Color dinero_normal = acento;
inline constexpr Color dinero_numeros_rojos = Color::FromBytes(235, 70, 60);

// ---- Type sizes (the height of a line) ----

inline constexpr float letra_titulo = 36.0f;     // a screen's or a panel's title
inline constexpr float letra_subtitulo = 28.0f;  // a card's title
inline constexpr float letra_cuerpo = 22.0f;     // rows, values, most captions
inline constexpr float letra_boton = 22.0f;
inline constexpr float letra_detalle = 18.0f;  // notes, the smallest text a player is asked to read
inline constexpr float letra_cifra = 30.0f;    // a figure that matters (money, a percentage)

// ---- Spacing ----

inline constexpr float margen = 24.0f;      // from the canvas edge, and inside a card
inline constexpr float separacion = 12.0f;  // between neighbouring widgets
inline constexpr float separacion_pequena = 6.0f;
inline constexpr float alto_barra_superior = 72.0f;
inline constexpr float alto_barra_inferior = 80.0f;  // a screen's bar of the way on
inline constexpr float alto_boton = 56.0f;
inline constexpr float alto_boton_pequeno = 44.0f;
inline constexpr float alto_titulo_tarjeta = 48.0f;
inline constexpr float alto_fila = 36.0f;
inline constexpr float alto_barra_progreso = 14.0f;
inline constexpr float alto_pestana = 52.0f;
inline constexpr float grosor_banda = 4.0f;  // the accent line on a card's top edge
inline constexpr float grosor_borde = 4.0f;  // a selection frame
inline constexpr float lado_boton_cerrar = 52.0f;
inline constexpr float lado_boton_icono = 56.0f;  // a square button with a picture or a sign

// ---- Styles ----

struct EstiloTexto {
  float letra = letra_cuerpo;
  Color color = texto;
};

inline constexpr EstiloTexto texto_titulo{letra_titulo, texto};
inline constexpr EstiloTexto texto_subtitulo{letra_subtitulo, texto};
inline constexpr EstiloTexto texto_cuerpo{letra_cuerpo, texto};
inline constexpr EstiloTexto texto_secundario_cuerpo{letra_cuerpo, texto_secundario};
inline constexpr EstiloTexto texto_detalle{letra_detalle, texto_secundario};
inline constexpr EstiloTexto texto_cifra{letra_cifra, acento};

// What a button's face is multiplied by while it is not interactable (dimmed, half see-through).
inline constexpr Color tinte_deshabilitado = Color(0.55f, 0.55f, 0.6f, 0.6f);

struct EstiloBoton {
  Color cara;   // the face
  Color texto;  // its caption
  float letra = letra_boton;
};

inline constexpr EstiloBoton boton_normal{Color::FromBytes(48, 58, 80), texto};
inline constexpr EstiloBoton boton_principal{acento, texto_sobre_acento};
inline constexpr EstiloBoton boton_seleccion{seleccion, texto};
inline constexpr EstiloBoton boton_peligro{peligro, texto};
// A whole card that is a button (a main-menu card leading to its screen).
inline constexpr EstiloBoton boton_tarjeta{superficie, texto};
// A button that is only a word or a sign on the surface under it (links, the top bar's icons).
inline constexpr EstiloBoton boton_plano{Color(1.0f, 1.0f, 1.0f, 0.07f), texto};

struct EstiloTarjeta {
  Color fondo;
  Color banda;  // the line on its top edge; Clear for none
  EstiloTexto titulo;
};

inline constexpr EstiloTarjeta tarjeta{superficie, acento, texto_subtitulo};
// A card that fills most of the screen (the race report): nothing of the screen under it shows through.
inline constexpr EstiloTarjeta tarjeta_opaca{Color(superficie.r, superficie.g, superficie.b, 1.0f), acento, texto_subtitulo};
inline constexpr EstiloTarjeta tarjeta_sin_banda{superficie, Color::Clear(), texto_subtitulo};
inline constexpr EstiloTarjeta tarjeta_interior{superficie_elevada, Color::Clear(), {letra_cuerpo, texto}};

struct EstiloPestana {
  Color cara_activa;
  Color cara_inactiva;
  Color texto_activo;
  Color texto_inactivo;
  float letra = letra_boton;
};

inline constexpr EstiloPestana pestana{seleccion, Color::FromBytes(40, 48, 66), texto, texto_secundario};

struct EstiloLista {
  Color fila_par;
  Color fila_impar;
  Color fila_resaltada;
  EstiloTexto celda;
};

inline constexpr EstiloLista lista{Color::FromBytes(34, 41, 57), Color::FromBytes(40, 48, 66), superficie_resaltada,
                                   {letra_cuerpo, texto}};

struct EstiloBarra {
  Color fondo;
  Color relleno;
  EstiloTexto cifra;  // the percentage beside it
};

inline constexpr EstiloBarra barra_progreso{fondo_barra, relleno_barra, {letra_cuerpo, texto}};

// ---- Charts (the race report) ----
// A chart sits on a raised surface with a faint grid; the player's line is bold in the accent over
// the field's faint grey lines, the pit stops are magenta diamonds (a colour no compound and no
// line uses), and the lap times take the compound's colour of their stint.

struct EstiloGrafico {
  Color fondo;     // behind the plot
  Color rejilla;   // grid lines at the ticks
  Color eje;       // the left and bottom axes
  EstiloTexto etiquetas;  // tick labels and the axes' titles
  float grosor_rejilla = 1.0f;
  float grosor_eje = 2.0f;
  Color borde_marca;  // the dark ring round a diamond, so it shows over any line
  float grosor_borde_marca = 1.5f;
};

inline constexpr EstiloGrafico grafico{superficie_elevada, Color(1.0f, 1.0f, 1.0f, 0.07f), Color(1.0f, 1.0f, 1.0f, 0.45f),
                                       {letra_detalle, texto_secundario}, 1.0f, 2.0f, Color::FromBytes(14, 18, 28), 1.5f};
inline constexpr Color linea_usuario = acento;
inline constexpr Color linea_resto = Color(0.64f, 0.68f, 0.76f, 0.38f);
inline constexpr Color marca_parada = Color::FromBytes(240, 80, 230);
inline constexpr Color marca_parada_resto = Color(0.80f, 0.55f, 0.80f, 0.75f);
inline constexpr float ancho_linea_usuario = 4.0f;
inline constexpr float ancho_linea_resto = 1.5f;
inline constexpr float ancho_linea_tiempos = 3.0f;
inline constexpr float lado_marca_parada = 16.0f;  // corner to corner of the diamond
inline constexpr float lado_marca_parada_resto = 8.0f;
inline constexpr float lado_punto_tiempos = 6.0f;  // a dot on every lap time

// ---- The race screen ----
// The race HUD keeps the track in view: its panels are see-through and its type is smaller than the
// menus' (a side list of twenty drivers fits beside the minimap), never below letra_hud_minima. The
// in-race menus, the pause menu and the central warnings are cards of the menu look above.

inline constexpr Color hud_panel = Color(0.04f, 0.06f, 0.10f, 0.74f);  // the HUD's panels
inline constexpr Color hud_fila = Color(0.08f, 0.10f, 0.15f, 0.80f);   // a row of the side list
inline constexpr Color hud_fila_player = Color(0.05f, 0.38f, 0.62f, 0.90f);
inline constexpr Color hud_boton = Color(0.16f, 0.19f, 0.25f, 0.90f);      // lane, menu and view buttons
inline constexpr Color hud_carril_activo = Color::FromBytes(0, 200, 255);  // the lane the car is in
inline constexpr Color hud_boxes = Color::FromBytes(214, 110, 20, 235);    // the pit button
inline constexpr Color hud_peticion_boxes = Color::FromBytes(255, 230, 60);
inline constexpr Color hud_rebufo = Color::FromBytes(40, 170, 90, 230);  // the drafting indicators
inline constexpr Color hud_aviso = Color::FromBytes(235, 70, 50);        // warning icons
inline constexpr Color velo_carrera = Color(0.0f, 0.0f, 0.0f, 0.55f);    // over the race behind a card

// The race's colour codes, for the pictures and bands that stand for them (and for the pictures
// themselves while the art is missing): tyre compounds in TipoNeumatico order (soft to hard, then
// the two rain tyres), driving styles in TipoConduccion order, the weather pictures (dry, changing,
// rain), and the race banner by message (a car in the pits, a lap starts, a crash or an engine).
inline constexpr std::array<Color, 6> colores_neumaticos = {
    Color::FromBytes(220, 40, 60),  Color::FromBytes(250, 200, 30), Color::FromBytes(235, 235, 235),
    Color::FromBytes(80, 150, 255), Color::FromBytes(60, 190, 90),  Color::FromBytes(40, 110, 230)};
inline constexpr std::array<Color, 3> colores_conduccion = {Color(0.25f, 0.75f, 0.35f), Color(0.95f, 0.75f, 0.15f),
                                                            Color(0.90f, 0.20f, 0.15f)};
inline constexpr std::array<Color, 3> colores_tiempo = {Color(1.0f, 0.82f, 0.20f), Color(0.65f, 0.68f, 0.72f),
                                                        Color(0.25f, 0.45f, 0.85f)};
inline constexpr std::array<Color, 3> colores_banner = {
    Color::FromBytes(30, 110, 200, 235), Color::FromBytes(20, 150, 90, 235), Color::FromBytes(200, 45, 35, 240)};
inline constexpr Color banner_cerrando = Color(0.15f, 0.16f, 0.20f, 0.92f);

// The minimap: a mid-grey track on a near-black ground under white markers, the user's its own
// yellow picture.
inline constexpr Color fondo_minimapa = Color(0.05f, 0.07f, 0.10f, 0.80f);
inline constexpr Color pista_minimapa = Color::FromBytes(92, 102, 122);
inline constexpr Color marcador_minimapa = Color::FromBytes(240, 242, 246);
inline constexpr Color marco_minimapa = Color(1.0f, 1.0f, 1.0f, 0.9f);

// The race's start lights and the user's pit-stop gauge: plain squares of these colours while their
// pictures are not made, and the gauge's fill.
inline constexpr Color semaforo_rojo = Color::FromBytes(200, 20, 20);
inline constexpr Color semaforo_verde = Color::FromBytes(20, 200, 40);
inline constexpr Color indicador_parada = Color::FromBytes(250, 200, 40);

inline constexpr float letra_hud_minima = 14.0f;  // a lane button's title, a key
inline constexpr float letra_hud_fila = 15.0f;    // the side list's rows, small captions
inline constexpr float letra_hud_etiqueta = 16.0f;
inline constexpr float letra_hud_titulo = 18.0f;  // a HUD panel's title
inline constexpr float letra_hud_valor = 22.0f;   // a figure beside its caption
inline constexpr float letra_hud_grande = 26.0f;  // the lap counter
inline constexpr float letra_hud_velocidad = 48.0f;
inline constexpr float letra_tabla = 16.0f;  // the cells of the in-race tables

inline constexpr float margen_hud = 16.0f;  // from the screen's edges

inline constexpr EstiloTexto texto_hud_fila{letra_hud_fila, texto};
inline constexpr EstiloTexto texto_hud_detalle{letra_hud_fila, texto_secundario};
inline constexpr EstiloTexto texto_hud_etiqueta{letra_hud_etiqueta, texto_secundario};
inline constexpr EstiloTexto texto_hud_titulo{letra_hud_titulo, texto_secundario};
inline constexpr EstiloTexto texto_hud_valor{letra_hud_valor, texto};

inline constexpr EstiloTarjeta panel_hud{hud_panel, Color::Clear(), texto_hud_titulo};
inline constexpr EstiloBoton boton_hud{hud_boton, texto, letra_hud_etiqueta};
inline constexpr EstiloBoton boton_boxes{hud_boxes, texto, letra_hud_etiqueta};
inline constexpr EstiloLista lista_hud{hud_fila, hud_fila, hud_fila_player, texto_hud_fila};
inline constexpr EstiloLista tabla_carrera{
    lista.fila_par, lista.fila_impar, superficie_resaltada, {letra_tabla, texto}};
inline constexpr EstiloLista cabecera_tabla{
    Color::Clear(), Color::Clear(), Color::Clear(), {letra_tabla, texto_secundario}};

// ---- The 3D scenes: light, sky, paint and effects ----
// The menus show the car under a cool grey light, the garage's a little darker than the main
// menu's; a race's light, fog and sky follow its weather.

inline constexpr Color ambiente_escaparate = Color(0.5f, 0.52f, 0.6f);  // the main menu's car
inline constexpr Color ambiente_garaje = Color::FromBytes(92, 100, 124);  // the garage's turntable
inline constexpr Color ambiente_despejado = Color(0.55f, 0.55f, 0.6f);
inline constexpr Color ambiente_lluvia = Color(0.3f, 0.32f, 0.36f);
inline constexpr Color niebla_despejado = Color(0.7f, 0.8f, 0.9f);
inline constexpr Color niebla_lluvia = Color(0.45f, 0.47f, 0.5f);
inline constexpr Color cielo_soleado = Color::FromBytes(110, 170, 235);
inline constexpr Color cielo_lluvia = Color::FromBytes(95, 100, 110);
inline constexpr Color gota_lluvia = Color(0.8f, 0.85f, 0.95f, 0.7f);
// The circuits' dressing: the floodlights over the grandstands, and the road edge's looks on the
// dirt-and-asphalt layout (the first is the edge's own colour).
inline constexpr Color luz_focos = Color::FromBytes(255, 244, 214);
inline constexpr std::array<Color, 4> colores_borde_carretera = {
    Color::FromBytes(235, 235, 235), Color::FromBytes(214, 40, 40), Color::FromBytes(250, 196, 20),
    Color::FromBytes(30, 110, 220)};

// The cars: the paint until the team's livery is put on, and the plain materials that stand in for
// the art of the trim, windows, wheels, cockpit and shadow while it is not installed.
inline constexpr Color carroceria_base = Color::FromBytes(180, 180, 180);
inline constexpr Color molduras_coche = Color::FromBytes(30, 30, 30);
inline constexpr Color cabina_coche = Color::White();
inline constexpr Color sombra_coche = Color::Black();
// A car's effects. The spray picture carries the dirt's own browns; the tint only lightens it into
// a dusty haze. A failed engine's smoke is a dark, half see-through grey.
inline constexpr Color polvo_tierra = Color(1.0f, 0.96f, 0.9f, 0.8f);
inline constexpr Color humo_motor = Color::FromBytes(70, 70, 72, 170);

}  // namespace scenes::tema
