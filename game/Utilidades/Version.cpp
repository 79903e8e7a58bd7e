/*
 * Serves the header's version constant through an out-of-line function.
 */
#include "game/Utilidades/Version.hpp"

namespace juego {
// Points to a string literal: valid all run, never freed.
const char* VersionJuego() { return kVersionJuego; }
}  // namespace juego
