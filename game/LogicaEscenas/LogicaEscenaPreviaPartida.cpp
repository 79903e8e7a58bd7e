/*
 * Runs the screen before a race: waking settles the season and draws the map, starting shows the
 * tyres and driving style, and the buttons swap panels until one of them loads a race. Awake
 * splits on the game mode, and training leaves before any season data is prepared. It also stores
 * coche_seleccionado, the class index used by the season lookups, so that must be set before the
 * map is drawn. Buttons change panels through GestionarGUIActivos but switch the continue,
 * difficulty and start buttons themselves. The strategy menus report a choice through the two
 * Establecer methods, which only display it.
 */
#include "game/LogicaEscenas/LogicaEscenaPreviaPartida.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaPreviaPartida.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

bool LogicaEscenaPreviaPartida::EsEntrenamiento() {
  return DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
}

void LogicaEscenaPreviaPartida::Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

// A null icon gives null instead of being dereferenced, so callers have to test the result before
// switching the blinking.
IluminacionPeriodicaGUITexture* LogicaEscenaPreviaPartida::Parpadeo(engine::ui::Image* icono) {
  return icono ? icono->object().GetComponent<IluminacionPeriodicaGUITexture>() : nullptr;
}

// Positions run from 0 to 15, and the results screen adds one after each championship race, so 16
// means the season is over. At 16 the test 16 > 15 restarts it; at 15 the last race is still to be
// run and nothing is cleared.
void LogicaEscenaPreviaPartida::PrepararTemporada(int clase) {
  if (DatosGenerales::GetCarreraActual(clase) > ultima_carrera) {
    DatosGenerales::ReiniciarCampeonato(clase);
    DatosEstadisticos::SetCarrerasGanadasCampeonato(0, clase);
  }
  // The position is read again because the restart above may have changed it; a value kept from
  // before would still point past the last circuit.
  DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(clase), clase);
}

// The order matters: the starting compound is chosen for the forecast, so the weather has to be
// drawn before NeumaticoInicial is asked.
void LogicaEscenaPreviaPartida::PrepararCarrera(engine::Random& random, int clase) {
  PrepararTemporada(clase);
  ClimaCarreraPrevia::SortearClimaCarrera(random);
  DatosCoches::neumaticos_seleccionados = MenuEstrategiaNeumaticos::NeumaticoInicial();
}

void LogicaEscenaPreviaPartida::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  const std::shared_ptr<engine::Sprite> coche = RecursosMenus::IconoMenuCoche(engine().resources(), coche_seleccionado);
  for (engine::ui::Image* icono : iconos_coches_menu_tutorial) {
    // Without a car sprite the pictures keep whatever the scene gave them, colour included.
    if (icono && coche) {
      icono->sprite = coche;
      icono->color = engine::Color::White();
    }
  }
  // Training returns before PrepararTemporada, so opening a training session neither restarts a
  // finished season nor sets the championship laps.
  if (EsEntrenamiento()) {
    MostrarMapaEntrenamiento();
    // The label is tested before its object is taken, because Mostrar can only catch a null
    // object, not a null label.
    Mostrar(guitext_numero_vueltas ? &guitext_numero_vueltas->object() : nullptr, false);
    return;
  }
  // Has to come before the map and the laps text: it may move the season back to its first race,
  // and it sets the laps for that position.
  PrepararTemporada(coche_seleccionado);
  MostrarMapaCampeonato();
  if (guitext_numero_vueltas) {
    guitext_numero_vueltas->SetText("[ " + std::to_string(DatosGenerales::numero_vueltas_circuito) + " " +
                                    TextoJuego::vueltas + " ]");
  }
}

// Splits the icons around the season position. With actual at 3, icons 0 to 2 get the completed
// sprite, icon 3 the plain one and blinks, and 4 to 15 the plain one without blinking.
void LogicaEscenaPreviaPartida::MostrarMapaCampeonato() {
  const int actual = DatosGenerales::GetCarreraActual(coche_seleccionado);
  if (titulo_proxima_carrera) {
    titulo_proxima_carrera->SetText(TextoJuego::proxima_carrera + ": " + DatosGenerales::GetNombreCircuitoActual(actual));
  }
  for (int i = 0; i < numero_circuitos; ++i) {
    engine::ui::Image* icono = array_iconos_mapa[static_cast<std::size_t>(i)];
    if (!icono) continue;
    icono->sprite = i < actual ? textura_icono_completado : textura_icono;
    if (IluminacionPeriodicaGUITexture* parpadeo = Parpadeo(icono)) parpadeo->SetEnabled(i == actual);
  }
}

// Training has no progress to show, so the icons of the other circuits are hidden and the chosen
// one gets the plain sprite and blinks.
void LogicaEscenaPreviaPartida::MostrarMapaEntrenamiento() {
  const int circuito = DatosGenerales::GetCircuitoEntrenamiento();
  if (titulo_proxima_carrera) {
    titulo_proxima_carrera->SetText(TextoJuego::boton_entrenamiento + ": " + DatosGenerales::GetNombreCircuitoActual(circuito));
  }
  for (int i = 0; i < numero_circuitos; ++i) {
    engine::ui::Image* icono = array_iconos_mapa[static_cast<std::size_t>(i)];
    if (!icono) continue;
    const bool este = i == circuito;
    icono->object().SetActive(este);
    icono->sprite = textura_icono;
    if (IluminacionPeriodicaGUITexture* parpadeo = Parpadeo(icono)) parpadeo->SetEnabled(este);
  }
}

void LogicaEscenaPreviaPartida::Start() {
  Mostrar(menu_tutorial, false);
  // The forecast has been drawn as the screen woke: the compound for it, which the tyre menu
  // shows when it opens; the driving style is the last race's.
  DatosCoches::neumaticos_seleccionados = MenuEstrategiaNeumaticos::NeumaticoInicial();
  // Goes through the same methods the strategy menus call, so the icon and the text are updated
  // together, just as after a choice by the player.
  EstablecerNeumaticoSeleccionado(DatosCoches::neumaticos_seleccionados);
  EstablecerConduccionSeleccionada(DatosGenerales::conduccion_seleccionada);
}

void LogicaEscenaPreviaPartida::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_estrategia_neumaticos,
                                                    bool activar_menu_estrategia_conduccion, bool activar_menu_tutorial,
                                                    bool activar_menu_dificultad) {
  // main panel, top bar, bottom bar, tyres, driving style, tutorial, difficulty
  std::array<bool, 7> c{};
  // Each row sets all seven objects, so whatever was open before is closed without having to be
  // known. The strategy menus drop both bars; the tutorial and difficulty panels keep the bottom
  // one.
  if (activar_menu_principal) {
    c = {true, true, true, false, false, false, false};
  } else if (activar_menu_estrategia_neumaticos) {
    c = {false, false, false, true, false, false, false};
  } else if (activar_menu_estrategia_conduccion) {
    c = {false, false, false, false, true, false, false};
  } else if (activar_menu_tutorial) {
    c = {false, false, true, false, false, true, false};
  } else if (activar_menu_dificultad) {
    c = {false, false, true, false, false, false, true};
  } else {
    // Leaves early because c is still all false here, and applying it would hide every panel and
    // both bars.
    return;
  }
  Mostrar(menu_principal, c[0]);
  Mostrar(barra_superior, c[1]);
  Mostrar(barra_inferior, c[2]);
  Mostrar(menu_estrategia_neumaticos, c[3]);
  Mostrar(menu_estrategia_conduccion, c[4]);
  Mostrar(menu_tutorial, c[5]);
  Mostrar(menu_dificultad, c[6]);
}

void LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaNeumaticos() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  GestionarGUIActivos(false, true, false, false, false);
}

void LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaConduccion() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  GestionarGUIActivos(false, false, true, false, false);
}

void LogicaEscenaPreviaPartida::BotonCerrarPaneles() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  GestionarGUIActivos(true, false, false, false, false);
}

void LogicaEscenaPreviaPartida::BotonContinuar() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  Mostrar(barra_superior, false);
  Mostrar(boton_continuar, false);
  // Training goes straight to the controls' help with the start button. The championship stops at
  // the difficulty panel first, so the start button stays hidden until BotonMenuDificultad shows
  // it.
  if (EsEntrenamiento()) {
    Mostrar(boton_iniciar_carrera, true);
    GestionarGUIActivos(false, false, false, true, false);
  } else {
    Mostrar(boton_menu_dificultad, true);
    Mostrar(boton_iniciar_carrera, false);
    GestionarGUIActivos(false, false, false, false, true);
  }
}

void LogicaEscenaPreviaPartida::BotonMenuDificultad() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  Mostrar(barra_superior, false);
  Mostrar(boton_continuar, false);
  Mostrar(boton_menu_dificultad, false);
  Mostrar(boton_iniciar_carrera, true);
  GestionarGUIActivos(false, false, false, true, false);
}

void LogicaEscenaPreviaPartida::BotonIniciarCarrera() {
  // The loading message appears and the bottom bar goes before the load is requested, so both
  // changes are made ahead of the scene switch.
  Mostrar(mensaje_loading, true);
  Mostrar(barra_inferior, false);
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(
      *this, sonido_boton, EsEntrenamiento() ? DatosGenerales::CarreraEntrenamientoACargar() : DatosGenerales::CarreraACargar());
}

void LogicaEscenaPreviaPartida::BotonEncenaDesarrolloCoche() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::desarrollo_coche);
}

// Only displays the choice: nothing is stored here, and the text script receives no index, so the
// caller must already have saved the compound, as Start does. An invalid index is rejected before
// it can reach the sprite array, leaving icon and text as they were.
void LogicaEscenaPreviaPartida::EstablecerNeumaticoSeleccionado(int indice_neumatico) {
  if (!EsTipoNeumaticoValido(indice_neumatico)) return;
  if (icono_neumatico_actual) {
    icono_neumatico_actual->sprite = array_texturas_neumaticos[static_cast<std::size_t>(indice_neumatico)];
  }
  if (script_texto_escena) script_texto_escena->EstablecerHUDNeumaticosSeleccionados();
}

// Works like the compound's method: the index is checked before the array is read, and the text is
// refreshed even when no icon is set.
void LogicaEscenaPreviaPartida::EstablecerConduccionSeleccionada(int indice_conduccion) {
  if (!EsTipoConduccionValido(indice_conduccion)) return;
  if (icono_conduccion_actual) {
    icono_conduccion_actual->sprite = array_texturas_conduccion[static_cast<std::size_t>(indice_conduccion)];
  }
  if (script_texto_escena) script_texto_escena->EstablecerHUDConduccionSeleccionada();
}
