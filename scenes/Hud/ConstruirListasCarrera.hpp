#pragma once
// The race scene's views, sounds and pause menu, and the list panels other screens carry.
//
// ConstruirListasCarrera(escena), called by the race scene builder after the race controllers
// (the object "GameLogic" must exist), adds:
//   "CamaraExterior"        the follow camera (Camera + SmoothFollow)
//   on "GameLogic"          ControlCamara, GestionadorRendimientoJuego, GestionadorSonido
//   "SonidosCarrera"        the race's effect sources: "SonidoSalida", "SonidoDerrapePlayer",
//                           "SonidoAmbiente_0", "SonidoAmbiente_1", "SonidoViento"
//   "SonidoPulsacion"       the click sound, unless the scene has one already
//   "CamaraMinimap"         the map camera with MiniMap; "MapasCircuitos" with "MapaCircuito_0".."_2";
//                           the markers "PuntoMinimap_Player", "PuntoMinimap_PlayerIA_0".."_18"
//   "CanvasVistasCarrera"   (sort order 10) "BotonPausa", "BotonVistaFrontal", "BotonVistaTrasera",
//                           "MarcoMinimap"
//   "CanvasMenuPausa"       (sort order 12) MenuAbandonarEtapa; the panel "MenuPausa" (hidden) with
//                           the championship standings ("MenuListadoClasificacion") in a
//                           championship race or the training lap table ("MenuListadoEntrenamiento")
//                           in training, beside "BotonContinuar" and "BotonAbandonar"
// and gives the user's car template its two camera targets "ObjetivoCamara" (in front, facing
// back) and "ObjetivoCamaraTrasera" (over the car, facing forward).

#include <array>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "game/Menus/MenuListadoClasificacion.hpp"
#include "scenes/Kit/Kit.hpp"

class ControlCamara;
class GestionadorSonido;
class GUICarrera;
class MenuAbandonarEtapa;

namespace scenes {

inline constexpr int kCapaMinimapa = 12;  // layer only the map camera draws
inline constexpr int kOrdenCanvasVistasCarrera = 10;
inline constexpr int kOrdenCanvasMenuPausa = 12;
inline constexpr int kOrdenCanvasListados = 14;

struct ListasCarrera {
  engine::Object* panel_pausa = nullptr;  // what the HUD shows as its pause menu (menu_pausa)
  MenuAbandonarEtapa* menu_pausa = nullptr;
  GestionadorSonido* sonido = nullptr;
  ControlCamara* control_camara = nullptr;
};

// Builds them into a race scene; nothing in a scene without "GameLogic". When the scene already
// holds the HUD (GUICarrera), they are linked to it at once (EnlazarListasCarreraConHud).
ListasCarrera ConstruirListasCarrera(engine::Scene& escena);

// Hands the HUD the pause panel and the pause menu the HUD, and gives the central warnings beside
// the HUD (MensajeCentralInformacion, when there) the race sound manager's switch.
void EnlazarListasCarreraConHud(GUICarrera& gui, const ListasCarrera& listas);

// The two camera targets on the user's car (the car template may call it itself).
void CrearObjetivosCamara(engine::Scene& escena, engine::Object& coche_player);

// How a list panel sits in its parent and how large its rows are, in canvas units. The defaults lay
// a list over a whole screen; the pause menu takes a smaller one beside its buttons.
struct MedidasListado {
  engine::Vec2 margen{40.0f, 24.0f};  // the panel's inset from every edge of its parent
  float ancho = 0.0f;                 // the table's width; 0 keeps the columns at their full width
  float y_titulo = 12.0f;
  float alto_titulo = 44.0f;
  float letra_titulo = 30.0f;
  float inicio_cabecera = 64.0f;  // from the panel's top edge
  float inicio_filas = 96.0f;
  float alto_fila = 28.0f;  // from one row to the next
  float letra_fila = 17.0f;
};

// The championship standings table, as the race's panel below and the main menu's standings panel
// lay it: the columns (position, driver, the sixteen circuits, total) at these widths, scaled alike
// to `ancho` when it is not 0.
struct AnchosClasificacion {
  float posicion = 0.0f;
  float piloto = 0.0f;
  float circuito = 0.0f;  // each of the sixteen
  float total = 0.0f;
  engine::ui::HorizontalAlignment alineacion_total = engine::ui::HorizontalAlignment::Center;
};
std::array<kit::Columna, MenuListadoClasificacion::numero_columnas> ColumnasClasificacion(
    const AnchosClasificacion& anchos, float ancho = 0.0f);

struct MedidasTablaClasificacion {
  std::array<kit::Columna, MenuListadoClasificacion::numero_columnas> columnas;
  kit::Lugar cabecera;  // the header row; the rows follow under it, as wide, from y_filas
  float y_filas = 0.0f;
  float alto_fila = 0.0f;  // from one row to the next
  tema::EstiloLista estilo_cabecera;
  tema::EstiloLista estilo_filas;  // the player's row in its highlight, the others in its even shade
};

// The header "Cabecera<nombre>" and the twenty rows "Filas<nombre>" in `padre`, and the standings'
// controller on `anfitrion` holding `titulo` (the class's title is written there), the header and
// the rows. It fills each time it is shown.
MenuListadoClasificacion& ConstruirTablaClasificacion(engine::Scene& escena, const std::string& nombre,
                                                      engine::Object& anfitrion, engine::Object& padre,
                                                      engine::ui::Label* titulo, const MedidasTablaClasificacion& m);

// The championship standings panel "MenuListadoClasificacion" (its title
// "TituloMenuListadoClasificacion", its header row under "CabeceraMenuListadoClasificacion", its rows
// "Fila_0".."_19" under "FilasMenuListadoClasificacion"), laid over `padre` (a canvas or one of its
// panels). It fills each time it is shown.
engine::Object& ConstruirMenuListadoClasificacion(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas = {});
// The training lap table "MenuListadoEntrenamiento" (rows "Fila_0".."_19" under
// "FilasMenuListadoEntrenamiento"), filled each time it is shown.
engine::Object& ConstruirMenuListadoEntrenamiento(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas = {});

// The menus' background-music player "MusicaFondo" (tag "ObjetoMusicaFondo"), for every menu scene.
engine::Object& CrearMusicaFondo(engine::Scene& escena);

}  // namespace scenes
