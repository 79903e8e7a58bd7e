#pragma once
// The main menu's controller. The main panel shows where the career stands — the next race, the
// car and the team's development, the sponsors signed and the offers waiting, the maintenance
// alert — and its buttons lead to every other screen; the bottom bar opens the menu's own panels
// (game mode, standings, finances, language, names editor), of which exactly one, or the main
// panel, is on screen at a time. On the very first start the language panel opens first, and the
// welcome tip is shown once per installation.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class BarrasProgresionMenuPrincipal;
class LogicaIconoAlertaMantenimiento;

class LogicaEscenaMenuInicio : public engine::Component {
 public:
  static constexpr int numero_circuitos = 16;
  static constexpr int numero_slots_patrocinadores = 6;
  static constexpr int estado_slot_contrato_activo = 2;
  static constexpr int fotogramas_por_segundo_menus = 60;

  void Awake() override;

  // ---- Buttons ----
  void BotonMenuModoJuego();
  void BotonMenuClasificacion();
  void BotonMenuFinanzas();
  void BotonMenuOpcionesIdioma();
  void BotonMenuEdicionNombres();
  void BotonCerrarMenus();
  void BotonEscenaPilotos();
  void BotonEscenaInfraestructura();
  void BotonEscenaCoche();
  void BotonEscenaLogros();
  void BotonEscenaTrofeos();
  void BotonEscenaSponsors();
  void BotonEscenaCampeonato();
  void BotonEscenaEntrenamiento();
  void BotonDiscord();
  void BotonInstagram();
  void BotonYouTube();
  void BotonFacebook();

  // Car icon, progress bars, next race and maintenance icon of the class being played (the
  // game-mode panel calls it when the class changes).
  void ActualizarMenuPrincipal();
  void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_modo_juego, bool activar_menu_clasificacion,
                           bool activar_menu_opciones_idioma, bool activar_menu_finanzas,
                           bool activar_menu_edicion_nombres, bool activar_panel_informacion);
  void ComprobarEstadoSlotsPatrocinadores();
  void ProximaCarrera();

  // ---- Scene ----
  engine::Object* menu_principal = nullptr;
  engine::Object* menu_modo_juego = nullptr;
  engine::Object* menu_clasificacion = nullptr;
  engine::Object* menu_finanzas = nullptr;
  engine::Object* menu_opciones_idioma = nullptr;
  engine::Object* menu_edicion_nombres = nullptr;
  engine::Object* panel_informacion = nullptr;
  engine::Object* barra_inferior = nullptr;
  engine::ui::Label* guitext_proxima_carrera = nullptr;
  engine::ui::Image* icono_proxima_carrera = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_circuitos> array_texturas_carreras{};
  std::array<engine::Object*, numero_slots_patrocinadores> array_marcas_progreso_sponsors{};
  engine::ui::Label* guitext_patrocinadores_activos = nullptr;
  engine::Object* hud_ofertas_disponibles = nullptr;
  engine::ui::Label* guitext_ofertas_disponibles = nullptr;
  engine::ui::Image* icono_coche = nullptr;
  engine::ui::Label* guitext_clase_seleccionada = nullptr;  // the name of the championship being played
  std::vector<engine::ui::Image*> icono_coche_botones;
  engine::AudioSource* sonido_boton = nullptr;
  LogicaIconoAlertaMantenimiento* script_icono_alerta_mantenimiento = nullptr;
  BarrasProgresionMenuPrincipal* script_barras_progresion = nullptr;

 private:
  void Click();
  void CargarTrasClick(const char* escena);
  void AbrirEnlace(std::string_view url);
  static void Mostrar(engine::Object* objeto, bool visible);
};
