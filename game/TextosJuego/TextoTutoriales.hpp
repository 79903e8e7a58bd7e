#pragma once
// Texts of the tutorial panel, process-wide: the five tab captions and the five pages (tyres, car
// setup, drivers, upgrades, maintenance). Same shape as the game table (TextoJuego): each entry
// has its texts by language (`array_<entry>`, 0 Spanish, 1 English) and the current string that
// the tutorial panel reads. Spanish until a language is applied; the language options switch this
// table together with the game table.

#include <cstddef>
#include <span>
#include <string>

#include "game/TextosJuego/TextoJuego.hpp"

class TextoTutoriales {
 public:
  static constexpr std::size_t numero_entradas = 10;

  using TextosIdiomas = TextoJuego::TextosIdiomas;
  using Entrada = TextoJuego::Entrada;

  TextoTutoriales() = delete;

  // Copies language `indice_idioma` into every current string; Spanish for an index that is not a
  // selectable language.
  static void EstablecerIdioma(int indice_idioma);

  // The table in entry order.
  static std::span<const Entrada> GetEntradas();

  // ---- Current strings ----

  // Tab captions
  static std::string boton_neumaticos_menu_tutorial;
  static std::string boton_ajustes_menu_tutorial;
  static std::string boton_pilotos_menu_tutorial;
  static std::string boton_mejoras_menu_tutorial;
  static std::string boton_mantenimiento_menu_tutorial;

  // Pages
  static std::string tutorial_neumaticos;
  static std::string tutorial_ajustes;
  static std::string tutorial_piloto;
  static std::string tutorial_mejoras;
  static std::string tutorial_mantenimiento;

  // ---- Texts by language (index = language) ----

  static const TextosIdiomas array_boton_neumaticos_menu_tutorial;
  static const TextosIdiomas array_boton_ajustes_menu_tutorial;
  static const TextosIdiomas array_boton_pilotos_menu_tutorial;
  static const TextosIdiomas array_boton_mejoras_menu_tutorial;
  static const TextosIdiomas array_boton_mantenimiento_menu_tutorial;

  static const TextosIdiomas array_tutorial_neumaticos;
  static const TextosIdiomas array_tutorial_ajustes;
  static const TextosIdiomas array_tutorial_piloto;
  static const TextosIdiomas array_tutorial_mejoras;
  static const TextosIdiomas array_tutorial_mantenimiento;
};
