#pragma once
// The top bar of the menu screens: back, home, the tutorial and the shop. Back and home lead to
// the main menu (back from car development goes through the advertisement scene, which then
// continues to the main menu); in the main menu and the race result both stay visible but do
// nothing. The tutorial and the shop cover the screen: while one is open the bar and the screen's
// own widgets ("GUIEscena") are hidden, and the panel's close button brings them back.
//
// The shop is where a player sees what money buys: the car classes still to unlock with their
// prices, and the way to the game-mode panel of the main menu, where they are bought. There are
// no purchases with real money in this game.

#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Button;
class Label;
}
}  // namespace engine

class LogicaBarraSuperiorMenus : public engine::Component {
 public:
  inline static const char* const nombre_gui_escena = "GUIEscena";

  // Asked by the shop outside the main menu: the next main menu opens on its game-mode panel
  // rather than its main panel. Process-wide, cleared by the main menu that honours it.
  static bool abrir_modo_juego_al_entrar;

  void Start() override;

  void CodigoBotonAtras();
  void CodigoBotonMenuPrincipal();
  void BotonTutorial();
  void CodigoBotonTienda();
  void CodigoBotonCerrar();
  // The shop's own close button: the shop goes, its button comes back, then as CodigoBotonCerrar.
  void BotonCerrarTienda();
  // The shop's way to the game-mode panel: at once in the main menu (`abrir_modo_juego`, set by
  // the main menu's builder), else through a load of the main menu.
  void BotonTiendaModoJuego();

  engine::AudioSource* sonido_boton = nullptr;  // "SonidoPulsacion" when not set
  std::string escena;                           // the active scene, recorded before the first frame
  engine::Object* menu_tienda = nullptr;
  engine::Object* gui_barra_superior = nullptr;
  engine::Object* gui_escena = nullptr;  // "GUIEscena" when not set
  engine::Object* gui_tutorial = nullptr;
  engine::Object* boton_tienda = nullptr;
  engine::ui::Button* boton_atras = nullptr;
  engine::ui::Button* boton_home = nullptr;
  // Their captions, greyed with `color_texto_deshabilitado` where the buttons do nothing.
  engine::ui::Label* guitext_boton_atras = nullptr;
  engine::ui::Label* guitext_boton_home = nullptr;
  engine::Color color_texto_deshabilitado = engine::Color(0.5f, 0.5f, 0.5f);
  std::function<void()> abrir_modo_juego;

 private:
  void Click();
  void Cargar(const char* nombre_escena);
  static void Mostrar(engine::Object* objeto, bool visible);
};
