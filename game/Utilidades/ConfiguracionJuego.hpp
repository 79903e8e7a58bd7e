#pragma once
// The game's settings that are not career data: the addresses its link buttons open. They live
// here, in one place, with their defaults; nothing reads them from a file. Only https:// addresses
// are ever opened.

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
};
