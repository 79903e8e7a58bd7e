#pragma once
// The game's settings that are not career data: the addresses its link buttons open and the ad
// unit of its house advertisements. They live here, in one place, with their defaults; nothing
// reads them from a file. Only https:// addresses are ever opened.

#include <string_view>

class ConfiguracionJuego {
 public:
  ConfiguracionJuego() = delete;

  // The community server, the photo page and the video channel of the main menu's link buttons.
  // Until the team's own pages exist they point at a reserved example address, never at someone
  // else's page.
  static constexpr std::string_view enlace_servidor_comunidad = "https://example.org/corvanta/comunidad";
  static constexpr std::string_view enlace_pagina_fotos = "https://example.org/corvanta/fotos";
  static constexpr std::string_view enlace_canal_videos = "https://example.org/corvanta/videos";

  // The ad unit of the interstitial shown between a race and its results (and on leaving the car
  // development scene). The house advertisement service serves any well-formed identifier.
  static constexpr std::string_view ad_unit_id_intersticial = "corvanta-casa/intersticial-entre-carreras";
};
