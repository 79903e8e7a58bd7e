#pragma once
// The game's version and the version of its saved data layout.

namespace juego {

inline constexpr const char* kVersionJuego = "0.1.0";
// Raised when the meaning of stored keys changes, so a later version can read an old career.
inline constexpr int kVersionDatosGuardados = 1;

const char* VersionJuego();

}  // namespace juego
