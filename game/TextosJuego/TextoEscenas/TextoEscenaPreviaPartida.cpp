/*
 * Writes the fixed captions of the race-preparation screen, then the chosen driving style and
 * compound, which are read from DatosGenerales and DatosCoches at each call. The two refresh
 * methods stand apart from EstablecerTexto so that a change of choice rewrites one label and not
 * the whole screen. The stores must hold the new choice before a refresh is called.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaPreviaPartida.hpp"

#include <array>
#include <string>

#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {
// Wraps a text in the colour marks: "X" becomes "<color=#ffff00>X</color>".
std::string Amarillo(const std::string& texto) {
  return TextoEscenaPreviaPartida::marca_amarilla + texto + TextoEscenaPreviaPartida::fin_marca;
}
}  // namespace

void TextoEscenaPreviaPartida::Start() { EstablecerTexto(); }

void TextoEscenaPreviaPartida::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_boton_continuar, TextoJuego::boton_continuar);
  TextoEscenas::Escribir(guitext_boton_menu_dificultad, TextoJuego::boton_continuar);
  TextoEscenas::Escribir(guitext_boton_iniciar_carrera, TextoJuego::boton_iniciar_carrera);
  TextoEscenas::Escribir(guitext_boton_estrategia, TextoJuego::boton_estrategia);
  TextoEscenas::Escribir(guitext_boton_conduccion, TextoJuego::boton_conduccion);
  TextoEscenas::Escribir(guitext_titulo_configuracion_seleccionada, TextoJuego::titulo_configuracion_seleccionada);
  EstablecerHUDConduccionSeleccionada();
  EstablecerHUDNeumaticosSeleccionados();
}

void TextoEscenaPreviaPartida::EstablecerHUDConduccionSeleccionada() {
  const int estilo = DatosGenerales::conduccion_seleccionada;
  // The check has to come before the style is used as an index into titulos.
  if (!EsTipoConduccionValido(estilo)) return;
  // The position is the style's number: 0 conservative, 1 balanced, 2 aggressive. A reordering of
  // the styles has to be repeated here.
  const std::array<const std::string*, numero_tipos_conduccion> titulos = {
      &TextoJuego::titulo_mapa_motor_conservador, &TextoJuego::titulo_mapa_motor_equilibrado,
      &TextoJuego::titulo_mapa_motor_agresivo};
  TextoEscenas::Escribir(guitext_conduccion_seleccionada, Amarillo(*titulos[static_cast<std::size_t>(estilo)]));
}

void TextoEscenaPreviaPartida::EstablecerHUDNeumaticosSeleccionados() {
  const int compuesto = DatosCoches::neumaticos_seleccionados;
  // Leaves before the name lookup, so an invalid compound never reaches it and the label keeps its
  // last text.
  if (!EsTipoNeumaticoValido(compuesto)) return;
  TextoEscenas::Escribir(guitext_neumaticos_seleccionados, Amarillo(TextoJuego::GetNombreNeumaticoSeleccionado(compuesto)));
}
