/*
 * Keeps the race screen in step with the race: it reads the cars, the lap clock and the stored
 * race data, and writes labels, pictures and row positions. Start copies the cars into arrays by
 * race index, with the user's car at 0, and Update then runs a slow and a fast refresh as their
 * deadlines on the game clock pass. Speeds, percentages and gaps are cut to an index into text
 * tables, which the constructor must have filled first. Opening a menu stops the clock, hides the
 * menus and panels and shows one; closing hides them and restarts it.
 */
#include "game/GUI/GUICarrera.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/Utilidades.hpp"

namespace {

constexpr int modo_carrera = static_cast<int>(TipoModo::carrera);
constexpr float decima_segundo = 0.1f;  // s, the step of the gap table
constexpr int indice_icono_mensaje_vuelta = 0;
constexpr int indice_color_mensaje_vuelta = 1;
// Menus in the order the panel switch gives them precedence.
enum IndiceMenu { kNeumaticos, kConduccion, kAjustes, kEstado };

// The final panel's place suffix is English in both languages.
constexpr std::array<const char*, 4> sufijos_posicion_final = {"st", "nd", "rd", "th"};

// A short text put together on the stack (a lap number and its suffix, the forecast), so the few
// texts built while the race runs cost no allocation.
class TextoCorto {
 public:
  // Text that does not fit in the space left is cut at the end of the buffer, so long translations
  // lose their tail but never write past the 64 characters.
  TextoCorto& operator<<(std::string_view parte) {
    const std::size_t n = std::min(parte.size(), buffer_.size() - longitud_);
    std::copy_n(parte.data(), n, buffer_.data() + longitud_);
    longitud_ += n;
    return *this;
  }
  TextoCorto& operator<<(int numero) {
    // A number is added whole or not at all: when its digits do not fit, the length stays as it
    // was and Vista leaves out whatever was written beyond it.
    const auto [fin, error] = std::to_chars(buffer_.data() + longitud_, buffer_.data() + buffer_.size(), numero);
    if (error == std::errc()) longitud_ = static_cast<std::size_t>(fin - buffer_.data());
    return *this;
  }
  // The view points into this object's own buffer and has no closing zero, so it must not be used
  // after the object goes out of scope or as a C string.
  std::string_view Vista() const { return {buffer_.data(), longitud_}; }

 private:
  std::array<char, 64> buffer_{};
  std::size_t longitud_ = 0;
};

}  // namespace

GUICarrera::GUICarrera() { ConstruirTablasTexto(); }

// Fills the tables to their full size, because the lookups limit an index to the table and expect
// a ready text at each place.
void GUICarrera::ConstruirTablasTexto() {
  for (int i = 0; i < numero_textos_velocidad; ++i) array_enteros_string[i] = std::to_string(i) + " mph";
  for (int i = 0; i < numero_textos_porcentaje; ++i) array_porcentajes[i] = std::to_string(i) + "%";
  // Gaps in tenths of a second: 7 → +0.7, 123 → +12.3, 600 → +60.0.
  for (int i = 0; i < numero_textos_diferencia; ++i) {
    // Below ten there is a single digit, and splitting it off as the decimal would leave nothing
    // before the point: 7 would read +.7, hence the written zero.
    if (i < 10) {
      array_tiempos_listado_string[i] = "+0." + std::to_string(i);
    } else {
      const std::string cifras = std::to_string(i);
      array_tiempos_listado_string[i] = "+" + cifras.substr(0, cifras.size() - 1) + "." + cifras.back();
    }
  }
}

void GUICarrera::Awake() {
  // References already set by the scene are kept; the search on the same object only fills the
  // empty ones.
  if (!script_gamelogic) script_gamelogic = GetComponent<GameLogic>();
  if (!script_cronometro) script_cronometro = GetComponent<Cronometro>();
  if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
  if (engine::Object* sonido = scene().Find(nombre_sonido_pulsacion)) {
    sonido_boton = sonido->GetComponent<engine::AudioSource>();
  }
}

void GUICarrera::Start() {
  // The user's car class on the car icons.
  const std::string ruta_icono = prefijo_icono_menu_coche + std::to_string(DatosCoches::GetCocheSeleccionado());
  engine::Resources& recursos = engine().resources();
  // When there is no picture for the selected class, the icons keep the sprite and colour the
  // scene gave them.
  if (recursos.Has<engine::Sprite>(ruta_icono)) {
    const std::shared_ptr<engine::Sprite> icono = recursos.Load<engine::Sprite>(ruta_icono);
    for (engine::ui::Image* imagen : array_iconos_coche_control_usuario) {
      if (!imagen || !icono) continue;
      imagen->sprite = icono;
      imagen->color = engine::Color::White();
    }
  }

  // The starting places must be saved before the first slow refresh, which moves the rows. From
  // then on a row's own position no longer tells which place of the list it came from.
  for (int k = 0; k < numero_coches; ++k) {
    engine::ui::Image* fila = array_guitextures_filas_listado[k];
    layouts_filas_[k] = fila ? fila->object().GetComponent<engine::ui::RectLayout>() : nullptr;
    if (layouts_filas_[k]) array_posiciones_originales_listado[k] = layouts_filas_[k]->position;
  }

  // The arrays are filled once, here, so the cars must exist by the time this component starts.
  // Entries may be null, and the refreshes skip those cars.
  if (script_instanciador_players) {
    array_coches_carrera = script_instanciador_players->GetPlayers();
    array_scripts_coches = script_instanciador_players->GetScriptsCochesPlayers();
    array_scripts_neumaticos = script_instanciador_players->GetScriptsNeumaticosPlayers();
  }
  // Tyre scripts that did not come with the list are taken from the car object itself.
  for (int k = 0; k < numero_coches; ++k) {
    if (!array_scripts_neumaticos[k] && array_coches_carrera[k]) {
      array_scripts_neumaticos[k] = array_coches_carrera[k]->GetComponent<Neumaticos>();
    }
  }

  const bool campeonato = DatosGenerales::modo == modo_carrera;
  if (campeonato) {
    for (int k = 0; k < numero_coches; ++k) {
      if (!array_guitext_pilotos[k]) continue;
      // AI names count from 0 without the user, so they sit one below the race index: car 1 takes
      // name 0 and car 19 takes name 18.
      array_guitext_pilotos[k]->SetText(k == 0 ? DatosPilotos::GetNombrePilotoPlayer()
                                               : DatosPilotos::GetNombresPilotosIA(k - 1));
    }
  } else {
    EstablecerTiemposEntrenamientoHudLateral();
  }
  Mostrar(gui_listado_lateral, campeonato);
  Mostrar(gui_listado_lateral_tiempos_entrenamiento, !campeonato);

  if (!script_deposito_gasolina && array_coches_carrera[0]) {
    script_deposito_gasolina = array_coches_carrera[0]->GetComponent<DepositoGasolina>();
  }
  // The first figure is set here so that the label does not show its scene text until the first
  // slow refresh.
  if (guitext_estado_neumaticos && array_scripts_neumaticos[0]) {
    guitext_estado_neumaticos->SetText(TextoPorcentaje(array_scripts_neumaticos[0]->estado_neumaticos));
  }

  EstablecerHUDConduccionSeleccionada();
  EstablecerHUDNeumaticosMontados();
  ActualizarHUDMejorTiempoVuelta(0.0f);

  // A menu button leads nowhere until its menu is in the scene.
  const std::array<std::pair<engine::ui::Button*, engine::Object*>, 4> botones = {{
      {boton_menu_estrategia_neumaticos, menu_estrategia_neumaticos},
      {boton_menu_estrategia_conduccion, menu_estrategia_conduccion},
      {boton_menu_ajustes_coche, menu_ajustes_coche},
      {boton_menu_estado_coche, menu_estado_coche},
  }};
  for (const auto& [boton, menu] : botones) {
    if (boton) boton->interactable = menu != nullptr;
  }
}

void GUICarrera::Update() {
  // Both deadlines begin at 0, so the first frame with a clock above 0 runs both refreshes. The
  // next deadline counts from the current time, not from the missed one: a slow refresh due at 5.0
  // that runs at 5.3 is next due after 10.3, and a long frame causes no burst of repeats.
  const double ahora = engine().time().now();
  if (ahora > tiempo_0) {
    RefrescoLento();
    tiempo_0 = ahora + retardo_0;
  }
  if (ahora > tiempo_1) {
    RefrescoRapido();
    tiempo_1 = ahora + retardo_1;
  }
}

// The lap counter is read here too, so a new lap can take up to one slow period to reach the label
// and the banner.
void GUICarrera::RefrescoLento() {
  const bool campeonato = DatosGenerales::modo == modo_carrera;
  if (campeonato) EstablecerPosicionesHudLateral();

  if (guitext_estado_neumaticos && array_scripts_neumaticos[0]) {
    guitext_estado_neumaticos->SetText(TextoPorcentaje(array_scripts_neumaticos[0]->estado_neumaticos));
  }
  if (guitext_estado_gasolina && script_deposito_gasolina) {
    guitext_estado_gasolina->SetText(TextoPorcentaje(script_deposito_gasolina->GetEstadoDepositoGasolina()));
  }
  if (guitext_estado_motor && array_scripts_coches[0]) {
    guitext_estado_motor->SetText(TextoPorcentaje(array_scripts_coches[0]->estado_motor));
  }

  // Crossing the line after the last lap ends a championship race: the counter stays on the last
  // lap ("Lap: 14 | 14", not 15 of 14) and no banner announces a lap nobody will drive.
  const bool carrera_terminada =
      campeonato && script_gamelogic && script_gamelogic->GetLap() > DatosGenerales::numero_vueltas_circuito;
  // Comparing with the lap last shown makes the label and the banner change once per lap and not
  // at each refresh. In training the race never counts as finished, so the laps go on being
  // announced.
  if (script_gamelogic && !carrera_terminada && script_gamelogic->GetLap() != lap_actual) {
    lap_actual = script_gamelogic->GetLap();
    // Once a lap, and the lap count has no limit in training: put together, not looked up.
    TextoCorto texto;
    texto << texto_vuelta << lap_actual;
    if (campeonato) texto << separador_vueltas << DatosGenerales::numero_vueltas_circuito;
    if (guitext_lap) guitext_lap->SetText(texto.Vista());
    MostrarMensajeVuelta(lap_actual);
  }
}

void GUICarrera::MostrarMensajeVuelta(int lap) {
  if (!script_mensajes_carrera) return;
  TextoCorto numero;
  // The suffix is looked up from 0 while laps count from 1, hence the subtraction: lap 2 asks for
  // suffix 1, the one for second.
  numero << lap << ObtenerTerminacionOrdinalNumero(lap - 1);
  script_mensajes_carrera->MostrarNuevoMensaje(numero.Vista(), TextoJuego::mensajes_carrera_6,
                                               indice_icono_mensaje_vuelta, indice_color_mensaje_vuelta);
}

// A car at 40 units/s gives 89.48 mph, times 1.55 is 138.69, and the label reads 138 mph when
// there is no wobble. Without a car the last speed stays on screen.
void GUICarrera::RefrescoRapido() {
  ControlCoche* player = array_scripts_coches[0];
  if (player) {
    const float v_prima = player->velocidad * factor_millas_por_hora;
    // The wobble is added before the show factor, so an amplitude of 4 mph moves the displayed
    // speed by up to 6.2.
    const float mostrada = EfectoCambiosVelocidadCuentakilometros(v_prima) * factor_cuentakilometros;
    // The limit keeps the table index valid. It also hides negative results: at 1 mph with a
    // wobble of -4, the -4.65 becomes 0.
    velocidad_actual_player = std::clamp(static_cast<int>(mostrada), 0, numero_textos_velocidad - 1);
    // The record is compared with the displayed speed, so it holds whole numbers, includes the
    // factor and the wobble, and can rise no higher than 299.
    if (static_cast<float>(velocidad_actual_player) > DatosEstadisticos::velocidad_record_player) {
      DatosEstadisticos::velocidad_record_player = static_cast<float>(velocidad_actual_player);
    }
  }
  if (guitext_tiempo_vuelta && script_cronometro) guitext_tiempo_vuelta->SetText(script_cronometro->TiempoCronoTexto());
  if (guitext_velocidad) guitext_velocidad->SetText(array_enteros_string[velocidad_actual_player]);
}

float GUICarrera::EfectoCambiosVelocidadCuentakilometros(float v_prima) {
  // A car that is stopped or going backwards gets its speed back unchanged, and the timer does not
  // advance meanwhile.
  if (!(v_prima > 0.0f) || !efecto_cuentakilometros_activado) return v_prima;
  // Only the frames of the fast refresh feed this timer.
  tiempo_cambio_efecto_cuentakilometros += engine().time().delta();
  // Each call adds just one frame's time, not the half second between refreshes. With frames of
  // 1/60 s it takes about 180 calls, some 90 s of game time, to pass the 3 s. Until the first draw
  // the amplitude is 0 and the needle does not wobble.
  if (tiempo_cambio_efecto_cuentakilometros > periodo_cambio_efecto_cuentakilometros) {
    rango = engine().random().Range(rango_efecto_minimo, rango_efecto_maximo_excluido);
    tiempo_cambio_efecto_cuentakilometros = 0.0f;
  }
  // The sine follows the game clock and not the number of calls, with a full swing about every 21
  // s. The phase is kept in double so that it stays smooth late in a long session.
  const double fase = static_cast<double>(frecuencia_efecto_cuentakilometros) * engine().time().now();
  return v_prima + static_cast<float>(std::sin(fase)) * static_cast<float>(rango);
}

// Each row belongs to one car for the whole race; overtaking moves the row to another place
// instead of rewriting its name. Here k is the car and p its place, counted from 0.
void GUICarrera::EstablecerPosicionesHudLateral() {
  for (int k = 0; k < numero_coches; ++k) {
    const ControlCoche* coche = array_scripts_coches[k];
    if (!coche) continue;
    // The place indexes the saved row positions, so a value outside 0 to 19 is drawn at the
    // nearest end of the list.
    const int p = std::clamp(coche->posicion, 0, numero_coches - 1);

    if (engine::Object* pit = array_indicadores_pit[k]; pit && pit->activeSelf() != coche->en_parada) {
      pit->SetActive(coche->en_parada);
    }
    if (layouts_filas_[k]) layouts_filas_[k]->position = array_posiciones_originales_listado[p];

    const Neumaticos* neumaticos = array_scripts_neumaticos[k];
    if (neumaticos && array_guitextures_neumaticos[k]) {
      const int compuesto = static_cast<int>(neumaticos->neumaticos_montados);
      // A compound outside the known types leaves the previous picture in place instead of reading
      // beyond the table.
      if (EsTipoNeumaticoValido(compuesto)) {
        const std::shared_ptr<engine::Sprite>& textura = array_texturas_neumaticos[compuesto];
        if (array_guitextures_neumaticos[k]->sprite != textura) array_guitextures_neumaticos[k]->sprite = textura;
      }
    }
    if (engine::ui::Label* diferencia = array_guitext_diferencia_tiempos[k]) {
      // The gap is asked for by place, p, and not by car index, k. The leader has no gap and shows
      // the dashes, as do all the rows when there is no game logic.
      diferencia->SetText(p == 0 || !script_gamelogic
                              ? texto_lider
                              : ConversorTiempoAString(script_gamelogic->GetDiferenciaTiempoCoche(p)));
    }
    if (neumaticos && array_texto_estado_neumaticos[k]) {
      array_texto_estado_neumaticos[k]->SetText(TextoPorcentaje(neumaticos->estado_neumaticos));
    }
  }
}

// Tenths are cut, not rounded. A gap of 75 s gives 750 and reads the last entry, +60.0, and a
// negative gap reads +0.0. The maximum must stay equal to the table size minus one, as it is used
// directly as an index.
const std::string& GUICarrera::ConversorTiempoAString(float t) const {
  const int n = static_cast<int>(t / decima_segundo);
  if (n >= diferencia_maxima_decimas) return array_tiempos_listado_string[diferencia_maxima_decimas];
  return array_tiempos_listado_string[std::max(n, 0)];
}

const std::string& GUICarrera::ObtenerTerminacionOrdinalNumero(int num) {
  switch (num) {
    case 0:
      return TextoJuego::ordinal_1;
    case 1:
      return TextoJuego::ordinal_2;
    case 2:
      return TextoJuego::ordinal_3;
    default:
      return TextoJuego::ordinal_4;
  }
}

// Decimals are dropped, so 99.9 reads 99%; values below 0 read 0% and those above 100 read 100%.
const std::string& GUICarrera::TextoPorcentaje(float valor) const {
  const int entero = std::clamp(static_cast<int>(valor), 0, numero_textos_porcentaje - 1);
  return array_porcentajes[entero];
}

// ---- Menus ----

void GUICarrera::AbrirMenu(engine::Object* menu, int indice_menu) {
  // Without the menu in the scene nothing could close it again: the race is not paused.
  if (!menu) return;
  Click();
  engine().time().SetTimeScale(0.0f);
  // Comparing one index with each menu makes exactly one flag true, so a single menu opens.
  GestionarGUIActivos(indice_menu == kNeumaticos, indice_menu == kConduccion, indice_menu == kAjustes,
                      indice_menu == kEstado, false, false, false, 0);
}

void GUICarrera::BotonAbrirMenuEstrategiaNeumaticos() { AbrirMenu(menu_estrategia_neumaticos, kNeumaticos); }
void GUICarrera::BotonAbrirMenuEstrategiaConduccion() { AbrirMenu(menu_estrategia_conduccion, kConduccion); }
void GUICarrera::BotonAbrirMenuAjustesCoche() { AbrirMenu(menu_ajustes_coche, kAjustes); }

void GUICarrera::BotonAbrirMenuEstadoCoche() {
  AbrirMenu(menu_estado_coche, kEstado);
  // The contents are refreshed after the menu is shown, and only if the scene linked a function,
  // since calling an empty one would throw.
  if (menu_estado_coche && actualizar_estado_menu_estado_coche) actualizar_estado_menu_estado_coche();
}

void GUICarrera::BotonCerrarMenus() {
  Click();
  // The scale goes back to 1 whatever it was before the menu opened, so a different game speed
  // would not survive a visit to a menu.
  engine().time().SetTimeScale(1.0f);
  DesactivarMenus();
}

void GUICarrera::GestionarGUIActivos(bool menu_estrategia_neumaticos_activo, bool menu_estrategia_conduccion_activo,
                                     bool menu_ajustes_coche_activo, bool menu_estado_coche_activo,
                                     bool menu_pausa_activo, bool final_carrera_activo, bool panel_informacion_activo,
                                     int indice_panel_informacion) {
  // Hiding first keeps the screen to one menu or panel at a time, whatever was open. With all
  // flags false the call does the same as DesactivarMenus. The time scale is left to the callers.
  DesactivarMenus();
  if (menu_estrategia_neumaticos_activo) {
    Mostrar(menu_estrategia_neumaticos, true);
    Mostrar(gui_datos_carrera, true);
  } else if (menu_estrategia_conduccion_activo) {
    Mostrar(menu_estrategia_conduccion, true);
  } else if (menu_ajustes_coche_activo) {
    Mostrar(menu_ajustes_coche, true);
  } else if (menu_estado_coche_activo) {
    Mostrar(menu_estado_coche, true);
  } else if (menu_pausa_activo) {
    Mostrar(menu_pausa, true);
  } else if (panel_informacion_activo) {
    // An index outside the table leaves everything hidden. The final panel is not tried instead,
    // even if its flag is set, because this branch has already been taken.
    if (indice_panel_informacion >= 0 && indice_panel_informacion < numero_paneles_informacion) {
      Mostrar(array_paneles_informacion[indice_panel_informacion], true);
    }
  } else if (final_carrera_activo) {
    Mostrar(gui_final_carrera, true);
  }
}

// The race data panel shown with the tyre menu is not in this list, so it keeps its current state.
void GUICarrera::DesactivarMenus() {
  for (engine::Object* menu : {menu_estrategia_neumaticos, menu_estrategia_conduccion, menu_ajustes_coche,
                               menu_estado_coche, menu_pausa, gui_final_carrera}) {
    Mostrar(menu, false);
  }
  for (engine::Object* panel : array_paneles_informacion) Mostrar(panel, false);
}

// The pause menu, the final panel and the information panels do not count as open menus here.
bool GUICarrera::GetMenuAbierto() const {
  for (const engine::Object* menu : {menu_estrategia_neumaticos, menu_estrategia_conduccion, menu_ajustes_coche,
                                     menu_estado_coche}) {
    if (menu && menu->activeSelf()) return true;
  }
  return false;
}

int GUICarrera::GetPanelInformacionVisible() const {
  for (int i = 0; i < numero_paneles_informacion; ++i) {
    if (array_paneles_informacion[i] && array_paneles_informacion[i]->activeSelf()) return i;
  }
  return -1;
}

// ---- Race logic ----

void GUICarrera::ActualizarHUDMejorTiempoVuelta(float) {
  // The text is stored even when there is no label, because both final screens show this stored
  // copy. After a new best time this method must run before them, or they show the earlier one.
  texto_mejor_tiempo_vuelta = DatosGenerales::mejor_tiempo_vuelta >= Cronometro::tiempo_maximo_texto
                                  ? texto_sin_tiempo
                                  : Cronometro::FormatearTiempo(DatosGenerales::mejor_tiempo_vuelta);
  if (guitext_mejor_tiempo_vuelta) guitext_mejor_tiempo_vuelta->SetText(texto_mejor_tiempo_vuelta);
}

void GUICarrera::EstablecerTiemposEntrenamientoHudLateral() {
  for (int i = 0; i < numero_vueltas_listado_entrenamiento; ++i) {
    engine::ui::Label* etiqueta = array_guitext_tiempos_entrenamiento[i];
    if (!etiqueta) continue;
    // The first column of the lap's row tells whether the lap was driven; the time itself comes
    // from a separate array with the same index.
    const bool vacia = DatosGenerales::matriz_datos_entrenamiento[i][0] == DatosGenerales::celda_entrenamiento_vacia;
    etiqueta->SetText(vacia ? texto_sin_tiempo
                            : Cronometro::FormatearTiempo(DatosGenerales::array_tiempos_entrenamiento[i]));
  }
}

// The place counts from 0: 0 gives "1 st" after the text and 5 gives "6 th". The limit applies to
// the suffix alone, so every place from the fourth on shares the last one, while the number is
// printed as it is.
void GUICarrera::ActivarHUDFinalCarrera(int posicion) {
  const std::size_t sufijo = static_cast<std::size_t>(std::clamp(posicion, 0, 3));
  if (guitext_posicion_final) {
    guitext_posicion_final->SetText(TextoJuego::final_carrera + " " + std::to_string(posicion + 1) + " " +
                                    sufijos_posicion_final[sufijo]);
  }
  if (guitext_tiempo_final) guitext_tiempo_final->SetText(texto_mejor_tiempo_vuelta);
  // Going through the common switch also hides any menu that was open when the race ended.
  GestionarGUIActivos(false, false, false, false, false, true, false, 0);
}

// Only the two texts are set here; unlike the race ending, it does not change which panels are
// visible.
void GUICarrera::ActivarHUDFinalEntrenamiento() {
  if (guitext_posicion_final) guitext_posicion_final->SetText(TextoJuego::final_entrenamiento);
  if (guitext_tiempo_final) guitext_tiempo_final->SetText(texto_mejor_tiempo_vuelta);
}

// ---- Pictures and indicators ----

void GUICarrera::EstablecerHUDNeumaticosMontados() {
  const Neumaticos* neumaticos = array_scripts_neumaticos[0];
  if (!icono_neumaticos_montados || !neumaticos) return;
  const int compuesto = static_cast<int>(neumaticos->neumaticos_montados);
  // The periodic refreshes do not touch this icon, so it follows a tyre change only when this
  // method is called after it.
  if (EsTipoNeumaticoValido(compuesto)) icono_neumaticos_montados->sprite = array_texturas_neumaticos[compuesto];
}

void GUICarrera::EstablecerHUDConduccionSeleccionada() {
  const int conduccion = DatosGenerales::conduccion_seleccionada;
  // An unknown driving style keeps the picture already shown.
  if (icono_conduccion_seleccionada && EsTipoConduccionValido(conduccion)) {
    icono_conduccion_seleccionada->sprite = array_textures_conduccion[conduccion];
  }
}

void GUICarrera::MostrarHUDRebufo(bool b) { Mostrar(hud_rebufo, b); }
void GUICarrera::MostrarIconoPotenciaRebufo(bool b) { Mostrar(icono_potencia_rebufo, b); }

void GUICarrera::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                                     float tiempo_inicio_lluvia, float duracion_lluvia,
                                                     float duracion_no_lluvia, float porcentaje_pista_mojada) {
  // Both values index the weather pictures. They stay at -1 for any climate other than rainy or
  // sunny, and then the icons and the forecast text are left as they were.
  int actual = -1;
  int prevista = -1;
  float segundos = 0.0f;
  // A rainy race goes through three stages: before the rain the time left is that until it starts,
  // during it the rain's duration, and afterwards the dry duration, with the changing picture kept
  // for both now and next.
  if (clima == Clima::lluvioso) {
    if (lloviendo) {
      actual = 2, prevista = 1, segundos = duracion_lluvia;
    } else if (!lluvia_finalizada) {
      actual = 1, prevista = 2, segundos = tiempo_inicio_lluvia;
    } else {
      actual = 1, prevista = 1, segundos = duracion_no_lluvia;
    }
  } else if (clima == Clima::soleado) {
    actual = 0, prevista = 0, segundos = duracion_no_lluvia;
  }

  if (actual >= 0) {
    if (icono_tiempo_actual) icono_tiempo_actual->sprite = array_texturas_tiempo_meteorologico[actual];
    if (icono_tiempo_previsto) icono_tiempo_previsto->sprite = array_texturas_tiempo_meteorologico[prevista];
    // Whole minutes after the stretch: 90 s is 1.5 minutes, times 5 is 7.5, and the label says 7
    // min.
    const int minutos = static_cast<int>(segundos / 60.0f * factor_prevision_tiempo);
    TextoCorto texto;
    texto << TextoJuego::en << " " << minutos << " min";
    if (guitext_prevision_tiempo) guitext_prevision_tiempo->SetText(texto.Vista());
  }

  // The wet-track part is updated for every climate. Any share above 0 turns the blinking on, so
  // at 0.4 it blinks while the label still reads 0%.
  if (script_parpadeo_pista_mojada) script_parpadeo_pista_mojada->SetEnabled(porcentaje_pista_mojada > 0.0f);
  if (guitext_porcentaje_pista_mojada)
    guitext_porcentaje_pista_mojada->SetText(TextoPorcentaje(porcentaje_pista_mojada));
}

const std::shared_ptr<engine::Sprite>& GUICarrera::GetArrayTexturasDesgaste(int indice) const {
  // The empty pointer is static so that a reference to it remains valid after the return when the
  // table has no pictures.
  static const std::shared_ptr<engine::Sprite> ninguna;
  if (array_texturas_desgaste_neumaticos.empty()) return ninguna;
  const int ultima = static_cast<int>(array_texturas_desgaste_neumaticos.size()) - 1;
  // With five pictures, index 7 gives the last and -1 the first. The reference points into the
  // vector, so it must not be kept across a change of its size.
  return array_texturas_desgaste_neumaticos[static_cast<std::size_t>(std::clamp(indice, 0, ultima))];
}

void GUICarrera::Click() {
  if (sonido_boton) Utilidades::ActivarSonido(*sonido_boton);
}

// Accepting null lets the callers pass elements the scene may lack, and comparing first avoids
// switching an object to the state it already has.
void GUICarrera::Mostrar(engine::Object* objeto, bool visible) {
  if (objeto && objeto->activeSelf() != visible) objeto->SetActive(visible);
}
