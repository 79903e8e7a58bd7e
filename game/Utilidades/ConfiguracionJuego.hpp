#pragma once
// The game's settings: the few values that belong to the game's accounts rather than to its
// rules. Each has its default here and nowhere else; nothing reads a configuration file.

#include <string_view>

namespace ConfiguracionJuego {

// The ad unit of the interstitial shown between a race and its results (and on leaving the car
// development scene). The house advertisement service serves any well-formed identifier.
inline constexpr std::string_view ad_unit_id_intersticial = "corvanta-casa/intersticial-entre-carreras";

}  // namespace ConfiguracionJuego
