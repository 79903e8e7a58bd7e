/*
 * Asks GestionLogrosDesbloqueados for title i and writes it into label i when the component
 * starts, passing over slots with no label.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaLogros.hpp"

#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"

void TextoEscenaLogros::Start() { EstablecerTexto(); }

void TextoEscenaLogros::EstablecerTexto() {
  for (int i = 0; i < numero_logros; ++i) {
    TextoEscenas::Escribir(array_titulos_logros[static_cast<std::size_t>(i)], GestionLogrosDesbloqueados::TituloLogro(i));
  }
}
