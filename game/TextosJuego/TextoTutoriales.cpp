/*
 * Holds the Spanish and English wording of the tutorial's tabs and pages, together with the
 * strings that carry the wording currently in use. A constant table ties each current string to a
 * name and to its pair of texts. Choosing a language hands that table and a language index to the
 * shared routine in TextoJuego, so no text is picked by hand here. A static initializer makes the
 * same call once for Spanish, which is why the order of definitions in the file matters.
 */
#include "game/TextosJuego/TextoTutoriales.hpp"

#include <array>

// Texts by language: Spanish first, then English.

// Tab captions
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_boton_neumaticos_menu_tutorial{
    "NEUMÁTICOS", "TIRES"};
// Only the position inside the braces tells the languages apart, so each pair must keep the same
// order as the others.
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_boton_ajustes_menu_tutorial{
    "AJUSTES", "SETTINGS"};
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_boton_pilotos_menu_tutorial{
    "PILOTOS", "DRIVERS"};
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_boton_mejoras_menu_tutorial{
    "MEJORAS", "UPGRADE"};
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_boton_mantenimiento_menu_tutorial{
    "MANTENIMIENTO", "MAINTENANCE"};

// Pages
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_tutorial_neumaticos{
    "La elección del neumático es muy importante para el rendimiento del coche. "
    "Los compuestos blandos dan más agarre y velocidad, pero se desgastan antes; los duros "
    "aguantan más vueltas. Con la pista mojada monta neumáticos de lluvia: intermedios con poca "
    "agua y de lluvia extrema cuando llueve con fuerza.",
    "The choice of tire is very important for the performance of the car. "
    "Soft compounds give more grip and speed but wear out sooner; hard ones last more laps. "
    "On a wet track fit rain tires: intermediates with little water and full wets when it rains "
    "heavily."};
// Adjacent literals are joined with nothing between them, so the space before each closing quote
// is part of the text: "la " and "transmisión" give "la transmisión", and would run together
// without it. The one comma outside the quotes, after "circuito.", separates the languages;
// dropping it would merge both texts into the Spanish element.
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_tutorial_ajustes{
    "Desde el menú de ajustes del coche podemos configurar parámetros como el motor, la "
    "transmisión, la suspensión y la aerodinámica. Cada ajuste cambia la velocidad máxima, la "
    "aceleración, el agarre y el desgaste de los neumáticos: busca el equilibrio que mejor se "
    "adapte a cada circuito.",
    "Through the car's settings menu we can set parameters such as the engine, transmission, "
    "suspension and aerodynamics. Each setting changes top speed, acceleration, grip and tire "
    "wear: look for the balance that suits each circuit best."};
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_tutorial_piloto{
    "Los pilotos mejoran el rendimiento del coche gracias a sus habilidades. Cada carrera da "
    "puntos de experiencia al piloto, que puedes invertir en rendimiento del motor, toma de "
    "curvas, desgaste de neumáticos e integridad del vehículo. Los mejores pilotos cobran más "
    "por carrera.",
    "The drivers improve the car's performance thanks to their skills. Every race gives the "
    "driver experience points that you can spend on engine performance, cornering, tire wear "
    "and vehicle integrity. The best drivers cost more per race."};
// The eight areas and twelve levels are plain prose, not computed from any value, so a change to
// the upgrades means editing the figures and the list of areas in both languages.
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_tutorial_mejoras{
    "Las mejoras aumentan el rendimiento del coche. Hay ocho áreas de doce niveles cada una: "
    "aerodinámica, motor, neumáticos, suspensión, transmisión, frenos, gasolina y escape. Cada "
    "campeonato tiene sus propias mejoras.",
    "Upgrades increase the performance of the car. There are eight areas of twelve levels each: "
    "aerodynamics, engine, tires, suspension, transmission, brakes, fuel and exhaust. Each "
    "championship keeps its own upgrades."};
const TextoTutoriales::TextosIdiomas TextoTutoriales::array_tutorial_mantenimiento{
    "Durante las carreras el coche sufre la degradación de algunos de sus componentes, como el "
    "motor, la transmisión, etc. Un componente desgastado reduce el rendimiento en la siguiente "
    "carrera: repáralo en el menú de mantenimiento antes de volver a la pista.",
    "During races the car suffers degradation of some of its components such as the engine, "
    "transmission etc. A worn component reduces the car's performance in the next race: repair "
    "it in the maintenance menu before going back on track."};

// Current strings. They start empty and take Spanish during start-up, below.
std::string TextoTutoriales::boton_neumaticos_menu_tutorial;
// These are ordinary mutable strings with static storage, so the addresses kept in the table below
// stay valid while their contents change. A copy taken from one of them keeps its old language
// after a switch.
std::string TextoTutoriales::boton_ajustes_menu_tutorial;
std::string TextoTutoriales::boton_pilotos_menu_tutorial;
std::string TextoTutoriales::boton_mejoras_menu_tutorial;
std::string TextoTutoriales::boton_mantenimiento_menu_tutorial;
std::string TextoTutoriales::tutorial_neumaticos;
std::string TextoTutoriales::tutorial_ajustes;
std::string TextoTutoriales::tutorial_piloto;
std::string TextoTutoriales::tutorial_mejoras;
std::string TextoTutoriales::tutorial_mantenimiento;

namespace {

using Entrada = TextoTutoriales::Entrada;

// Being constexpr, the table is complete before any dynamic initialization runs, so the start-up
// call can rely on it. Each row must pair a string with its own array, since a mismatched row
// still compiles and shows the wrong text. A new text needs a row here and a matching
// numero_entradas: too many rows fail to compile, while too few can leave value-initialized rows
// at the end.
constexpr std::array<Entrada, TextoTutoriales::numero_entradas> entradas{{
    {"boton_neumaticos_menu_tutorial", &TextoTutoriales::boton_neumaticos_menu_tutorial,
     TextoTutoriales::array_boton_neumaticos_menu_tutorial},
    {"boton_ajustes_menu_tutorial", &TextoTutoriales::boton_ajustes_menu_tutorial,
     TextoTutoriales::array_boton_ajustes_menu_tutorial},
    {"boton_pilotos_menu_tutorial", &TextoTutoriales::boton_pilotos_menu_tutorial,
     TextoTutoriales::array_boton_pilotos_menu_tutorial},
    {"boton_mejoras_menu_tutorial", &TextoTutoriales::boton_mejoras_menu_tutorial,
     TextoTutoriales::array_boton_mejoras_menu_tutorial},
    {"boton_mantenimiento_menu_tutorial", &TextoTutoriales::boton_mantenimiento_menu_tutorial,
     TextoTutoriales::array_boton_mantenimiento_menu_tutorial},
    {"tutorial_neumaticos", &TextoTutoriales::tutorial_neumaticos,
     TextoTutoriales::array_tutorial_neumaticos},
    {"tutorial_ajustes", &TextoTutoriales::tutorial_ajustes,
     TextoTutoriales::array_tutorial_ajustes},
    {"tutorial_piloto", &TextoTutoriales::tutorial_piloto, TextoTutoriales::array_tutorial_piloto},
    {"tutorial_mejoras", &TextoTutoriales::tutorial_mejoras,
     TextoTutoriales::array_tutorial_mejoras},
    {"tutorial_mantenimiento", &TextoTutoriales::tutorial_mantenimiento,
     TextoTutoriales::array_tutorial_mantenimiento},
}};

// Runs after the texts above have been built: the tutorial reads Spanish until a language is
// chosen in the language options.
[[maybe_unused]] const bool espanol_al_inicio = [] {
  // The call is the purpose of the lambda; the bool exists only to give it a variable to
  // initialize. Static initializers in other source files have no guaranteed order relative to
  // this one, so they can't count on finding Spanish text yet.
  TextoTutoriales::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  return true;
}();

}  // namespace

void TextoTutoriales::EstablecerIdioma(int indice_idioma) {
  // The index is passed on unchanged, so its valid range is whatever AplicarIdioma accepts.
  TextoJuego::AplicarIdioma(entradas, indice_idioma);
}

// Returns a view of the static table, not a copy, so it remains usable for the whole run. Rows are
// read-only and keep the table's order, captions before pages, but the strings they point to
// follow the current language.
std::span<const TextoTutoriales::Entrada> TextoTutoriales::GetEntradas() { return entradas; }
