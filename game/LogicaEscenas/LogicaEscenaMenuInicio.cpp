/*
 * Opens the main menu, chooses which of its panels is visible and refreshes what it shows about
 * class, sponsors and next race. Awake resets state left by other scenes, picks the opening panel
 * and fills in the data. GestionarGUIActivos is the single switch for panels, and the buttons that
 * open or close one call it after the click. ActualizarMenuPrincipal can be called again when the
 * class changes, since it reads the selection afresh. Buttons that leave the scene share
 * CargarTrasClick, and the two race buttons set the game mode before it.
 */
#include "game/LogicaEscenas/LogicaEscenaMenuInicio.hpp"

#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/LogicaIconoAlertaMantenimiento.hpp"
#include "game/LogicaEscenas/BarrasProgresionMenuPrincipal.hpp"
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/ConfiguracionJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

namespace {

constexpr std::string_view ruta_icono_modo_juego = "TexturasIconoModosJuego/IconoCoche_";

}  // namespace

void LogicaEscenaMenuInicio::Awake() {
  // Reset on each entry, so that the mark left by car development's back button does not outlive
  // the trip it was set for.
  DatosGenerales::venimos_de_configuracion_coche = false;
  // The race messages name the hired driver by this.
  DatosPilotos::nombre_player_actual = DatosPilotos::GetNombreDefectoPilotoPlayer(DatosPilotos::GetPilotoContratado());
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  engine().time().SetTargetFrameRate(fotogramas_por_segundo_menus);

  if (!DatosGenerales::GetIdiomaEstablecido()) {
    // The very first start: the player picks a language before anything else.
    DatosGenerales::SetIdiomaEstablecido();
    // The flag is already set at this point, so the language panel opens by itself a single time,
    // whether or not a choice is made.
    GestionarGUIActivos(false, false, false, true, false, false, false);
  } else if (LogicaBarraSuperiorMenus::abrir_modo_juego_al_entrar) {
    // The shop of another screen sent the player here to buy a class.
    GestionarGUIActivos(false, true, false, false, false, false, false);
  } else {
    GestionarGUIActivos(true, false, false, false, false, false, false);
  }
  // Cleared whichever branch ran, so one shop request opens the game-mode panel once at most and a
  // later visit starts on the main panel.
  LogicaBarraSuperiorMenus::abrir_modo_juego_al_entrar = false;

  // A race may have left the game paused or silent.
  engine().time().SetTimeScale(1.0f);
  engine().audio().SetVolume(1.0f);
  DatosGenerales::reproducir_musica_menus = true;

  ActualizarMenuPrincipal();
  ComprobarEstadoSlotsPatrocinadores();
  ProximaCarrera();
}

void LogicaEscenaMenuInicio::ActualizarMenuPrincipal() {
  const int coche = DatosCoches::GetCocheSeleccionado();
  engine::Resources& recursos = engine().resources();
  const std::string ruta = std::string(ruta_icono_modo_juego) + std::to_string(coche);
  // Class 1 looks for TexturasIconoModosJuego/IconoCoche_1. Without an icon for the class, the
  // images keep the sprite they have rather than being emptied.
  if (recursos.Has<engine::Sprite>(ruta)) {
    const std::shared_ptr<engine::Sprite> sprite = recursos.Load<engine::Sprite>(ruta);
    if (icono_coche) icono_coche->sprite = sprite;
    for (engine::ui::Image* imagen : icono_coche_botones) {
      if (imagen) imagen->sprite = sprite;
    }
  }
  if (guitext_clase_seleccionada) {
    // The class index picks directly from this array, so it must be 0, 1 or 2 and the order here
    // must follow that of the classes. The strings are pointed at, not copied.
    const std::string* const titulos[] = {&TextoJuego::subtitulo_campeonato, &TextoJuego::subtitulo_campeonato_resistencia,
                                          &TextoJuego::subtitulo_campeonato_alta_velocidad};
    guitext_clase_seleccionada->SetText(*titulos[coche]);
  }
  if (script_barras_progresion) script_barras_progresion->ActualizarBarras();
  ProximaCarrera();
  if (script_icono_alerta_mantenimiento) script_icono_alerta_mantenimiento->ActualizarEstadoIconoMantenimiento();
}

void LogicaEscenaMenuInicio::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_modo_juego,
                                                 bool activar_menu_clasificacion, bool activar_menu_opciones_idioma,
                                                 bool activar_menu_finanzas, bool activar_menu_edicion_nombres,
                                                 bool activar_panel_informacion) {
  // Same order as `pedidos` below, because one index serves both arrays; a panel added to one
  // needs its place in the other, and the 6 in both loops must grow with them.
  engine::Object* const paneles[] = {menu_modo_juego,       menu_clasificacion,   menu_opciones_idioma,
                                     menu_finanzas,         menu_edicion_nombres, panel_informacion};
  if (activar_menu_principal) {
    Mostrar(menu_principal, true);
    Mostrar(barra_inferior, true);
    for (engine::Object* panel : paneles) Mostrar(panel, false);
    // The welcome tip, once per installation, the first time the main panel comes up.
    if (DatosGenerales::GetConsejosMostrados() == 0) {
      // The count goes up before the nested call, which hides the main panel just shown and puts
      // the information panel in its place. That call does not ask for the main panel, so it goes
      // no deeper; the next request for the main panel finds a count of 1 and stays there.
      DatosGenerales::SetConsejosMostrados(DatosGenerales::GetConsejosMostrados() + 1);
      GestionarGUIActivos(false, false, false, false, false, false, true);
    }
    return;
  }
  // The first panel asked for, in this order, is the one shown.
  const bool pedidos[] = {activar_menu_modo_juego,  activar_menu_clasificacion,   activar_menu_opciones_idioma,
                          activar_menu_finanzas,    activar_menu_edicion_nombres, activar_panel_informacion};
  int elegido = -1;
  for (int i = 0; i < 6 && elegido < 0; ++i) {
    if (pedidos[i]) elegido = i;
  }
  if (elegido < 0) return;
  Mostrar(menu_principal, false);
  Mostrar(barra_inferior, false);
  for (int i = 0; i < 6; ++i) Mostrar(paneles[i], i == elegido);
}

void LogicaEscenaMenuInicio::ComprobarEstadoSlotsPatrocinadores() {
  int activos = 0;
  for (int i = 0; i < numero_slots_patrocinadores; ++i) {
    // A slot counts only with both the active state and an expiry above 0, so a contract that has
    // run down to 0 is not marked even if its state still says active.
    const bool activo = DatosPatrocinadores::GetEstadoSlot(i) == estado_slot_contrato_activo &&
                        DatosPatrocinadores::GetExpiracionContratoSlot(i) > 0;
    Mostrar(array_marcas_progreso_sponsors[static_cast<std::size_t>(i)], activo);
    if (activo) ++activos;
  }
  if (guitext_patrocinadores_activos) {
    guitext_patrocinadores_activos->SetText("Sponsors " + std::to_string(activos) + "/" +
                                            std::to_string(numero_slots_patrocinadores));
  }
  const int ofertas = DatosPatrocinadores::ComprobarOfertasDisponibles();
  Mostrar(hud_ofertas_disponibles, ofertas > 0);
  // The number is refreshed only while there are offers; at zero the marker object is hidden and
  // the text is left alone.
  if (ofertas > 0 && guitext_ofertas_disponibles) guitext_ofertas_disponibles->SetText(std::to_string(ofertas));
}

void LogicaEscenaMenuInicio::ProximaCarrera() {
  int c = DatosGenerales::GetCarreraActual(DatosCoches::GetCocheSeleccionado());
  // After the season's last race the next one is the new season's first.
  if (c < 0 || c >= numero_circuitos) c = 0;
  if (guitext_proxima_carrera) {
    guitext_proxima_carrera->SetText(TextoJuego::proxima_carrera + ": " + DatosGenerales::GetNombreCircuitoActual(c));
  }
  if (icono_proxima_carrera) {
    // Relies on the reset above for an index from 0 to numero_circuitos − 1; a circuit without a
    // texture leaves the previous icon in place.
    const std::shared_ptr<engine::Sprite>& sprite = array_texturas_carreras[static_cast<std::size_t>(c)];
    if (sprite) icono_proxima_carrera->sprite = sprite;
  }
}

// ---- Buttons ----

void LogicaEscenaMenuInicio::BotonMenuModoJuego() {
  Click();
  GestionarGUIActivos(false, true, false, false, false, false, false);
}
void LogicaEscenaMenuInicio::BotonMenuClasificacion() {
  Click();
  GestionarGUIActivos(false, false, true, false, false, false, false);
}
void LogicaEscenaMenuInicio::BotonMenuFinanzas() {
  Click();
  GestionarGUIActivos(false, false, false, false, true, false, false);
}
void LogicaEscenaMenuInicio::BotonMenuOpcionesIdioma() {
  Click();
  GestionarGUIActivos(false, false, false, true, false, false, false);
}
void LogicaEscenaMenuInicio::BotonMenuEdicionNombres() {
  Click();
  GestionarGUIActivos(false, false, false, false, false, true, false);
}
void LogicaEscenaMenuInicio::BotonCerrarMenus() {
  Click();
  // If the language panel is closed this way on a first start, this call brings up the welcome
  // tip, since its count is still 0.
  GestionarGUIActivos(true, false, false, false, false, false, false);
}

// These six leave the game mode as it was, unlike the championship and training buttons below.
void LogicaEscenaMenuInicio::BotonEscenaPilotos() { CargarTrasClick(NombresEscenas::pilotos); }
void LogicaEscenaMenuInicio::BotonEscenaInfraestructura() { CargarTrasClick(NombresEscenas::desarrollo_equipo); }
void LogicaEscenaMenuInicio::BotonEscenaCoche() { CargarTrasClick(NombresEscenas::desarrollo_coche); }
void LogicaEscenaMenuInicio::BotonEscenaLogros() { CargarTrasClick(NombresEscenas::logros); }
void LogicaEscenaMenuInicio::BotonEscenaTrofeos() { CargarTrasClick(NombresEscenas::trofeos); }
void LogicaEscenaMenuInicio::BotonEscenaSponsors() { CargarTrasClick(NombresEscenas::patrocinadores); }

void LogicaEscenaMenuInicio::BotonEscenaCampeonato() {
  // Set before the load is requested: the preparation scene serves both the championship and
  // training, and the mode is what tells them apart.
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  CargarTrasClick(NombresEscenas::previa_partida);
}

void LogicaEscenaMenuInicio::BotonEscenaEntrenamiento() {
  // Training passes through the circuit screen first, which stores the circuit and then loads the
  // same preparation scene.
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  CargarTrasClick(NombresEscenas::seleccion_circuito_entrenamiento);
}

void LogicaEscenaMenuInicio::BotonDiscord() { AbrirEnlace(ConfiguracionJuego::enlace_servidor_comunidad); }
void LogicaEscenaMenuInicio::BotonInstagram() { AbrirEnlace(ConfiguracionJuego::enlace_pagina_fotos); }
void LogicaEscenaMenuInicio::BotonYouTube() { AbrirEnlace(ConfiguracionJuego::enlace_canal_videos); }
void LogicaEscenaMenuInicio::BotonFacebook() { Click(); }

void LogicaEscenaMenuInicio::Click() { RecursosMenus::ReproducirSonido(sonido_boton); }

void LogicaEscenaMenuInicio::CargarTrasClick(const char* escena) {
  Click();
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, escena);
}

void LogicaEscenaMenuInicio::AbrirEnlace(std::string_view url) {
  Click();
  // A link that cannot be opened is logged by the service; the menu carries on.
  engine().links().Open(url);
}

void LogicaEscenaMenuInicio::Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}
