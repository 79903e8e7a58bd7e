#pragma once
// The game's settings that are not career data: the ad unit the interstitial between races is
// asked for. It lives here, in one place, with its default; nothing reads it from a file.

#include <string_view>

class ConfiguracionJuego {
 public:
  ConfiguracionJuego() = delete;

  // The ad unit of the interstitial shown between a race and its results (and on leaving the car
  // development scene). The house advertisement service serves any well-formed identifier.
  static constexpr std::string_view ad_unit_id_intersticial = "corvanta-casa/intersticial-entre-carreras";
};
