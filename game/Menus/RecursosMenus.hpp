#pragma once
// What the menus of every scene fetch the same way: the click of the scene's buttons (the audio
// source of the object "SonidoPulsacion"), the purchase sound of the screens that sell something
// (the object "SonidoComprarMejora") and the class's car picture.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Component;
class Resources;
class Scene;
struct Sprite;
}  // namespace engine

class RecursosMenus {
 public:
  RecursosMenus() = delete;

  inline static const char* const nombre_sonido_pulsacion = "SonidoPulsacion";
  inline static const char* const nombre_sonido_comprar_mejora = "SonidoComprarMejora";
  // The class's car seen from the side: this prefix + the class number.
  static constexpr std::string_view ruta_icono_menu_coche = "TexturasIconosCoches/IconoMenuCoche_";

  // The click source of the scene; null when the scene has none.
  static engine::AudioSource* BuscarSonidoPulsacion(const engine::Scene& escena);
  // The audio source of the scene object `nombre`; null when the scene has none.
  static engine::AudioSource* BuscarSonido(const engine::Scene& escena, std::string_view nombre);
  // Plays the click once; nothing without a source.
  static void ReproducirSonido(engine::AudioSource* sonido);
  // Seconds of the click's clip (0 without a source or clip): the wait of a load from a button,
  // so the click is heard before the screen changes.
  static float DuracionSonido(const engine::AudioSource* sonido);
  // The delayed load of `escena` after the click's length, run by `quien` (Utilidades::CargarEscena;
  // ignored while another load is pending). Plays nothing itself.
  static void CargarEscenaTrasSonido(engine::Component& quien, const engine::AudioSource* sonido, std::string escena);
  // The car picture of class `coche`; null while no picture is registered under its path (the
  // image then stays a plain panel of its colour).
  static std::shared_ptr<engine::Sprite> IconoMenuCoche(engine::Resources& recursos, int coche);
};
