/*
 * Fills a table of setup effects and sends each choice either to the saved data alone or to the
 * running car. Awake writes the table, which depends on area and setting but not on the car class;
 * Start then reads the selected class, marks its saved settings and, in the race, looks up the car
 * and the field. From then on a tab press moves indice_panel_actual and a setting press acts on
 * the area that index names, so the two handlers work together through it. escena_carrera decides
 * which branch runs and has to be set before OnEnable and Start.
 */
#include "game/Menus/MenuAjustesCoche.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"

namespace {

using Tabla = const DatosCoches::ModificadorAjuste*;
// Index 2 with three columns. Both the scaling and the reversed colours depend on it, so wear has
// to stay last in each row of the table below.
constexpr int kColumnaDesgaste = MenuAjustesCoche::numero_columnas - 1;

// The three effects each area shows, in column order; tyre wear is always the last one.
constexpr std::array<std::array<Tabla, MenuAjustesCoche::numero_columnas>, MenuAjustesCoche::numero_paneles>
    kColumnasPorArea = {{
        {&DatosCoches::array_modificador_motor_velocidad_maxima, &DatosCoches::array_modificador_motor_aceleracion,
         &DatosCoches::array_modificador_motor_desgaste_neumaticos},
        {&DatosCoches::array_modificador_transmision_velocidad_maxima,
         &DatosCoches::array_modificador_transmision_aceleracion,
         &DatosCoches::array_modificador_transmision_desgaste_neumaticos},
        {&DatosCoches::array_modificador_suspension_agarre_curva, &DatosCoches::array_modificador_suspension_frenos,
         &DatosCoches::array_modificador_suspension_desgaste_neumaticos},
        {&DatosCoches::array_modificador_aerodinamica_velocidad_maxima,
         &DatosCoches::array_modificador_aerodinamica_agarre_curva,
         &DatosCoches::array_modificador_aerodinamica_desgaste_neumaticos},
    }};

// Half-open test: with numero 3, values 0 to 2 pass while -1 and 3 fail. It has to come before a
// cast to size_t, which would turn a negative index into a huge one.
bool EnRango(int valor, int numero) { return valor >= 0 && valor < numero; }

}  // namespace

void MenuAjustesCoche::Awake() {
  // A sound linked in the scene is kept; the search runs only when there is none.
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  EstablecerGuitextPorcentajesAjustes();
}

// Reads the class from the store because coche_seleccionado is not filled until Start.
void MenuAjustesCoche::OnEnable() {
  if (escena_carrera || !icono_coche) return;
  icono_coche->sprite = RecursosMenus::IconoMenuCoche(engine().resources(), DatosCoches::GetCocheSeleccionado());
}

// The class is read first because the picture, the marks and later saves all use it. The tab is
// opened through MostrarPanel rather than the button handler, so no press sound plays on opening.
void MenuAjustesCoche::Start() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  if (icono_coche) icono_coche->sprite = RecursosMenus::IconoMenuCoche(engine().resources(), coche_seleccionado);
  ActualizarAjustesCocheMenu(coche_seleccionado);
  if (escena_carrera) VincularCarrera();
  // The menu opens on the engine tab, whatever was pressed before its first frame.
  MostrarPanel(0);
}

// Fills only the links that are still empty, so those set in the scene win. A link that cannot be
// found stays null, and the methods that use it test for that.
void MenuAjustesCoche::VincularCarrera() {
  if (engine::Object* player = scene().FindWithTag(Referencias::tag_coche_player)) {
    if (!script_ajustes_coche) script_ajustes_coche = player->GetComponent<AjustesCoche>();
    if (!script_coche_player) script_coche_player = player->GetComponent<ControlCoche>();
  }
  // Slot 0 alone decides whether the field counts as linked: once it is set, the whole array is
  // kept, empty slots included.
  if (!array_scripts_coches[0] && Referencias::script_instanciador_players) {
    array_scripts_coches = Referencias::script_instanciador_players->GetScriptsCochesPlayers();
  }
  if (!script_gestionador_salida) script_gestionador_salida = Referencias::script_gestionar_salida;
}

// An index out of range gives 0, which the table would draw as a neutral "+0.0%". A stored wear
// modifier of 0.3 comes back as 1.5, while 0.3 in another column stays 0.3.
float MenuAjustesCoche::ValorModificador(int panel, int ajuste, int columna) {
  if (!EnRango(panel, numero_paneles) || !EnRango(ajuste, numero_ajustes) || !EnRango(columna, numero_columnas)) {
    return 0.0f;
  }
  // The table holds pointers to whole modifier arrays, so area and column pick the array, which is
  // dereferenced before the setting indexes it.
  const float valor = (*kColumnasPorArea[static_cast<std::size_t>(panel)]
                                        [static_cast<std::size_t>(columna)])[static_cast<std::size_t>(ajuste)];
  return columna == kColumnaDesgaste ? valor * factor_desgaste_mostrado : valor;
}

// Only values below zero go without the plus, so 1.5 reads "+1.5%" and zero reads "+0.0%".
std::string MenuAjustesCoche::TextoModificador(float valor) {
  return (valor < 0.0f ? "" : "+") + FormatoMenus::Decimales(valor, decimales_modificador) + "%";
}

engine::Color MenuAjustesCoche::ColorModificador(float valor, bool columna_desgaste) const {
  // Zero has to leave here: the comparison below would call it a loss in the performance columns
  // and a gain in the wear column.
  if (valor == 0.0f) return color_rendimiento_neutro;
  // More tyre wear is a loss, less a gain: the wear column reads the other way round.
  const bool gana = (valor > 0.0f) != columna_desgaste;
  // For +1.5 in the wear column the test is true != true, hence a loss; for -1.5 it is false !=
  // true, hence a gain.
  return gana ? color_aumenta_rendimiento : color_disminuye_rendimiento;
}

void MenuAjustesCoche::EstablecerGuitextPorcentajesAjustes() {
  for (int a = 0; a < numero_paneles; ++a) {
    for (int s = 0; s < numero_ajustes; ++s) {
      // tabla_guitext_ points at the named arrays, so labels linked into those arrays are seen
      // here without being copied.
      const Etiquetas& fila = *tabla_guitext_[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)];
      for (int c = 0; c < numero_columnas; ++c) {
        engine::ui::Label* celda = fila[static_cast<std::size_t>(c)];
        if (!celda) continue;
        // Text and colour come from the same scaled value; the factor is positive, so scaling
        // never changes which colour is chosen.
        const float valor = ValorModificador(a, s, c);
        celda->SetText(TextoModificador(valor));
        celda->SetColor(ColorModificador(valor, c == kColumnaDesgaste));
      }
    }
  }
}

// Marks the settings of the class passed in and leaves coche_seleccionado alone, so later saves
// still go to the class read in Start.
void MenuAjustesCoche::ActualizarAjustesCocheMenu(int indice_coche) {
  EstablecerAparienciaBotonActivado(panel_motor, DatosCoches::GetAjustesMotorGuardado(indice_coche));
  EstablecerAparienciaBotonActivado(panel_transmision, DatosCoches::GetAjustesTransmisionGuardado(indice_coche));
  EstablecerAparienciaBotonActivado(panel_suspension, DatosCoches::GetAjustesSuspensionGuardado(indice_coche));
  EstablecerAparienciaBotonActivado(panel_aerodinamica, DatosCoches::GetAjustesAerodinamicaGuardado(indice_coche));
}

// Repaints all the settings of the area, which clears the previous mark without having to remember
// it. A setting outside 0-2 matches no button and leaves the area with none marked.
void MenuAjustesCoche::EstablecerAparienciaBotonActivado(int indice_panel, int indice_boton_activado) {
  if (!EnRango(indice_panel, numero_paneles)) return;
  const auto a = static_cast<std::size_t>(indice_panel);
  for (int s = 0; s < numero_ajustes; ++s) {
    const bool activo = s == indice_boton_activado;
    const auto i = static_cast<std::size_t>(s);
    if (engine::ui::Image* boton = (*tabla_botones_seleccionados_[a])[i]) {
      boton->color = activo ? color_boton_set_activado : color_boton_set_desactivado;
    }
    // The marks take the tab colours, not the setting button colours, so changing
    // color_boton_panel_activado affects both marks and tabs.
    if (engine::ui::Image* marca = (*tabla_set_activo_[a])[i]) {
      marca->color = activo ? color_boton_panel_activado : color_boton_panel_desactivado;
    }
    if (engine::ui::Label* texto = (*tabla_textos_set_activo_[a])[i]) {
      texto->SetColor(activo ? color_texto_boton_activado : color_texto_boton_desactivado);
    }
  }
}

// Only paints the tabs; MostrarPanel switches the panels and records the open one.
void MenuAjustesCoche::MostrarPestanas(int indice_activa) {
  for (int p = 0; p < numero_paneles; ++p) {
    const bool activa = p == indice_activa;
    const auto i = static_cast<std::size_t>(p);
    if (engine::ui::Image* pestana = array_botones_abrir_paneles[i]) {
      pestana->color = activa ? color_boton_panel_activado : color_boton_panel_desactivado;
    }
    if (engine::ui::Label* texto = array_textos_botones_abrir_paneles[i]) {
      texto->SetColor(activa ? color_texto_boton_activado : color_texto_boton_desactivado);
    }
  }
}

void MenuAjustesCoche::BotonAbrirPanel(int indice_panel) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarPanel(indice_panel);
}

void MenuAjustesCoche::MostrarPanel(int indice_panel) {
  // Returns before anything is hidden, so a wrong index leaves the open panel and its tab as they
  // were.
  if (!EnRango(indice_panel, numero_paneles)) return;
  // Hides all the panels first, so the previous one need not be known and two are never left open
  // together.
  for (engine::Object* panel : array_paneles_ajustes) {
    if (panel) panel->SetActive(false);
  }
  if (engine::Object* panel = array_paneles_ajustes[static_cast<std::size_t>(indice_panel)]) panel->SetActive(true);
  MostrarPestanas(indice_panel);
  // BotonSeleccionAjuste reads this to know which area a setting button belongs to; it has to
  // match the visible panel.
  indice_panel_actual = indice_panel;
}

// Marks the choice first, then stores or applies it. The buttons pass only the setting, and the
// area comes from the open tab.
void MenuAjustesCoche::BotonSeleccionAjuste(int indice_ajuste) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  EstablecerAparienciaBotonActivado(indice_panel_actual, indice_ajuste);
  if (!escena_carrera) {
    // Outside the race the setting waits, saved, for the next race.
    GuardarAjuste(indice_panel_actual, indice_ajuste);
    return;
  }
  // Without the user's setup component the choice is still saved, but the running car does not
  // change.
  if (script_ajustes_coche) {
    AplicarAjusteCarrera(indice_panel_actual, indice_ajuste);
  } else {
    GuardarAjuste(indice_panel_actual, indice_ajuste);
  }
  // The field shares the user's base speed: once the race is under way the computer cars wait a
  // full period before they recompute their speed on the new base.
  const bool salida_dada = script_gestionador_salida && script_gestionador_salida->GetSalidaPermitida();
  if (salida_dada && DatosGenerales::modo == static_cast<int>(TipoModo::carrera)) {
    // Starts at 1 because slot 0 is not a computer car; empty slots are skipped.
    for (std::size_t k = 1; k < array_scripts_coches.size(); ++k) {
      if (array_scripts_coches[k]) array_scripts_coches[k]->ResetearTiempoActualizacionVelocidad();
    }
  }
}

// Saves for the class read in Start. The setters take the setting first and the class second, both
// plain integers, so swapping them would still compile. An unknown area saves nothing.
void MenuAjustesCoche::GuardarAjuste(int panel, int ajuste) {
  switch (panel) {
    case panel_motor:
      DatosCoches::SetAjustesMotorGuardado(ajuste, coche_seleccionado);
      break;
    case panel_transmision:
      DatosCoches::SetAjustesTransmisionGuardado(ajuste, coche_seleccionado);
      break;
    case panel_suspension:
      DatosCoches::SetAjustesSuspensionGuardado(ajuste, coche_seleccionado);
      break;
    case panel_aerodinamica:
      DatosCoches::SetAjustesAerodinamicaGuardado(ajuste, coche_seleccionado);
      break;
    default:
      break;
  }
}

// Requires script_ajustes_coche, which the caller has checked. The setup has to be changed before
// the modifiers are recomputed at the end, or the car would be updated from the previous choice.
void MenuAjustesCoche::AplicarAjusteCarrera(int panel, int ajuste) {
  // The setup component saves the setting for the class as it takes it.
  switch (panel) {
    case panel_motor:
      script_ajustes_coche->SetAjustesMotor(ajuste);
      break;
    case panel_transmision:
      script_ajustes_coche->SetAjustesTransmision(ajuste);
      break;
    case panel_suspension:
      script_ajustes_coche->SetAjustesSuspension(ajuste);
      break;
    case panel_aerodinamica:
      script_ajustes_coche->SetAjustesAerodinamica(ajuste);
      break;
    default:
      break;
  }
  // The car's setup modifiers, its tyres' wear rate and the field's base speed follow the setup.
  if (script_coche_player) script_coche_player->EstablecerModificadoresAjustesCoche(coche_seleccionado);
}
