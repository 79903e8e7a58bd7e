#pragma once
// The one look of the game's screens: the palette, the type sizes, the spacing and the styles of
// buttons, cards, tabs, lists and bars. Every screen builder takes its colours and sizes from here
// (through the builders of Kit.hpp, or by name for a widget of its own); no screen file defines a
// colour of its own. All sizes are reference-canvas units (1280 × 720).
//
// The look: dark navy surfaces that keep the car pictures and the track in front, one warm accent
// (amber) for what matters now (the next race, the money, the selected thing), a blue for the
// player's own choice, green for gains and red for debt and danger.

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
// A button that is only a word or a sign on the surface under it (links, the top bar's icons).
inline constexpr EstiloBoton boton_plano{Color(1.0f, 1.0f, 1.0f, 0.07f), texto};

struct EstiloTarjeta {
  Color fondo;
  Color banda;  // the line on its top edge; Clear for none
  EstiloTexto titulo;
};

inline constexpr EstiloTarjeta tarjeta{superficie, acento, texto_subtitulo};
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

}  // namespace scenes::tema
