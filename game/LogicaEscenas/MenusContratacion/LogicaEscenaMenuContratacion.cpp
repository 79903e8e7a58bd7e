/*
 * Shows the stored driver data on the portraits, labels and bars, and changes it through
 * GastarExperiencia and ContratarPiloto, which check their conditions before writing. The data
 * does not notify the screen, so each handler that changes it must refill the widgets itself. Two
 * indices steer the screen: indice_piloto_actual, a copy of the hired driver's index, and
 * indice_pilotos_disponibles, the candidate being browsed. RellenarCandidato also caches the cost
 * that the confirmation view later shows and compares with the money.
 */
#include "game/LogicaEscenas/MenusContratacion/LogicaEscenaMenuContratacion.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/GUI/LogicaIconoAlertaExperienciaPiloto.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace {

// A null image gives a null layout, so callers test one pointer for both a missing image and a
// missing component.
engine::ui::RectLayout* LayoutDe(const engine::ui::Image* imagen) {
  return imagen ? imagen->object().GetComponent<engine::ui::RectLayout>() : nullptr;
}

void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

void Escribir(engine::ui::Label* label, const std::string& texto) {
  if (label) label->SetText(texto);
}

// The width per trait point and the left edge of a bars' background.
void GeometriaBarras(const engine::ui::Image* fondo, float& factor, float& origen) {
  // Without a layout the outputs keep their earlier values; from the initial 0 the bars would then
  // get no width.
  const engine::ui::RectLayout* layout = LayoutDe(fondo);
  if (!layout) return;
  // A background 200 wide gives 20 units per point, so a trait of 7 makes a bar 140 wide.
  factor = layout->size.x / LogicaEscenaMenuContratacion::escala_rasgos;
  // The pivot is a fraction of the width: position 50, width 200 and pivot 0.5 put the left edge
  // at -50.
  origen = layout->position.x - layout->size.x * layout->pivot.x;
}

bool PilotoValido(int indice) { return indice >= 0 && indice < LogicaEscenaMenuContratacion::numero_pilotos; }

}  // namespace

void LogicaEscenaMenuContratacion::Awake() {
  indice_piloto_actual = DatosPilotos::GetPilotoContratado();
  DesactivarBotonesHabilidad();
  ActualizarGUiexperienciaDisponible();
  // Both geometries must be known before the fills below, because each Ficha copies its factor and
  // origin when it is built.
  GeometriaBarras(fondo_muestra_barra_personalidad, factor_barras_personalidad, posicion_x_origen_barras);
  GeometriaBarras(fondo_muestra_barra_personalidad_contratacion, factor_barras_personalidad_contratacion,
                  posicion_x_origen_barras_contratacion);
  // A sound already assigned is kept; the scene is searched only when there is none.
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  indice_pilotos_disponibles = 0;
  RellenarPilotoActual();
  RellenarCandidato();
  ActualizarBotonReemplazar();
}

// Static and free of widgets: the caller refreshes the screen. With a maximum of 100, a skill at
// 99 and 2 points end as 100 and 1, and the next call returns false with that point unspent.
bool LogicaEscenaMenuContratacion::GastarExperiencia(int indice_piloto, int indice_habilidad) {
  if (!PilotoValido(indice_piloto) || indice_habilidad < 0 || indice_habilidad >= numero_habilidades) return false;
  const int puntos = DatosPilotos::GetExperienciaDisponiblePiloto(indice_piloto);
  const int valor = DatosPilotos::GetValorHabilidadPilotos(indice_habilidad, indice_piloto);
  // At the maximum the skill's button gives way to its "max level" panel.
  if (puntos <= 0 || valor >= DatosPilotos::nivel_maximo_habilidad) return false;
  DatosPilotos::SetValorHabilidadPilotos(indice_habilidad, indice_piloto, valor + 1);
  DatosPilotos::SetExperienciaDisponiblePiloto(indice_piloto, puntos - 1);
  return true;
}

// All refusals come before the first write, so money and driver change together or not at all.
// Money equal to the cost is enough and leaves 0. Refusing the driver already hired also keeps a
// repeated call from charging twice.
bool LogicaEscenaMenuContratacion::ContratarPiloto(int indice_piloto) {
  if (!PilotoValido(indice_piloto) || indice_piloto == DatosPilotos::GetPilotoContratado()) return false;
  const int coste = DatosPilotos::GetCosteContratacionPiloto(indice_piloto);
  const int dinero = DatosGenerales::GetDinero();
  if (dinero < coste) return false;
  DatosGenerales::SetDinero(dinero - coste);
  DatosPilotos::SetPilotoContratado(indice_piloto);
  // Read after the new driver is stored, so the name is asked for with him in place.
  DatosPilotos::nombre_player_actual = DatosPilotos::GetNombrePilotoPlayer();
  return true;
}

std::string LogicaEscenaMenuContratacion::TextoIndicadorPiloto(int indice_piloto) {
  return std::to_string(indice_piloto + 1) + "|" + std::to_string(numero_pilotos);
}

// Fills one card, whichever view it belongs to. Single widgets may be null and are skipped, but
// the two array pointers are dereferenced unchecked and must be set. Only the portrait tests the
// index; the data getters receive it as it is, so callers must pass a valid roster index.
void LogicaEscenaMenuContratacion::RellenarFicha(const Ficha& ficha, int indice_piloto, const std::string& nombre) {
  if (ficha.retrato && PilotoValido(indice_piloto)) {
    ficha.retrato->sprite = array_iconos_pilotos[static_cast<std::size_t>(indice_piloto)];
  }
  Escribir(ficha.nombre, nombre);
  Escribir(ficha.sueldo, FormatoMenus::Miles(DatosPilotos::GetSueldoPiloto(indice_piloto)));
  for (int t = 0; t < numero_rasgos; ++t) {
    engine::ui::RectLayout* barra = LayoutDe((*ficha.barras)[static_cast<std::size_t>(t)]);
    if (!barra) continue;
    const float ancho = DatosPilotos::GetValorPersonalidadPiloto(t, indice_piloto) * ficha.factor;
    barra->size.x = ancho;
    // Keeps the left edge fixed while the width changes, whatever the bar's own pivot: origin -50,
    // width 140 and pivot 0.5 give position 20, so the bar spans -50 to 90.
    barra->position.x = ficha.origen + ancho * barra->pivot.x;
  }
  for (int h = 0; h < numero_habilidades; ++h) {
    Escribir((*ficha.habilidades)[static_cast<std::size_t>(h)],
             std::to_string(DatosPilotos::GetValorHabilidadPilotos(h, indice_piloto)));
  }
}

// Reads the hired index again, so it also serves after a hire. It fills the main and the hiring
// card together, which lets the view changes merely switch panels on and off.
void LogicaEscenaMenuContratacion::RellenarPilotoActual() {
  indice_piloto_actual = DatosPilotos::GetPilotoContratado();
  const std::string nombre = DatosPilotos::GetNombrePilotoPlayer();
  RellenarFicha({icono_panel_principal_piloto_actual, nombre_piloto_actual, guitext_valor_sueldo_piloto,
                 &array_barras_personalidad_piloto_actual, &array_guitext_habilidades_piloto_actual,
                 factor_barras_personalidad, posicion_x_origen_barras},
                indice_piloto_actual, nombre);
  RellenarFicha({icono_piloto_actual_contratacion, nombre_piloto_actual_contratacion,
                 guitext_valor_sueldo_piloto_actual_contratacion, &array_barras_personalidad_piloto_actual_contratacion,
                 &array_guitext_habilidades_piloto_actual_contratacion, factor_barras_personalidad_contratacion,
                 posicion_x_origen_barras_contratacion},
                indice_piloto_actual, nombre);
}

// Candidates appear under their default name, even when the one browsed is the hired driver. The
// cached cost must follow every change of the candidate index, or the confirmation would quote
// another driver's price.
void LogicaEscenaMenuContratacion::RellenarCandidato() {
  const int d = indice_pilotos_disponibles;
  RellenarFicha({icono_piloto_disponible_contratacion, nombre_piloto_disponible_contratacion,
                 guitext_valor_sueldo_piloto_disponible_contratacion,
                 &array_barras_personalidad_piloto_disponible_contratacion,
                 &array_guitext_habilidades_piloto_disponible_contratacion, factor_barras_personalidad_contratacion,
                 posicion_x_origen_barras_contratacion},
                d, DatosPilotos::GetNombreDefectoPilotoPlayer(d));
  coste_contratacion_piloto = DatosPilotos::GetCosteContratacionPiloto(d);
  Escribir(guitext_valor_coste_contratacion_piloto, FormatoMenus::Miles(coste_contratacion_piloto));
  Escribir(guitext_indicador_indice_piloto, TextoIndicadorPiloto(d));
}

// Compares with the cached indice_piloto_actual, so after a hire RellenarPilotoActual has to run
// first.
void LogicaEscenaMenuContratacion::ActualizarBotonReemplazar() {
  Mostrar(boton_reemplazar, !ComprobarSiEsPilotoContratado(indice_pilotos_disponibles));
}

// Works in both directions: a newly hired driver with lower skills gets back the buttons that the
// previous one had lost.
void LogicaEscenaMenuContratacion::DesactivarBotonesHabilidad() {
  const int d = DatosPilotos::GetPilotoContratado();
  for (int h = 0; h < numero_habilidades; ++h) {
    const bool maximo = DatosPilotos::GetValorHabilidadPilotos(h, d) >= DatosPilotos::nivel_maximo_habilidad;
    Mostrar(array_paneles_boton[static_cast<std::size_t>(h)], !maximo);
    Mostrar(array_paneles_nivel_maximo_alcanzado[static_cast<std::size_t>(h)], maximo);
  }
}

void LogicaEscenaMenuContratacion::ActualizarGUiexperienciaDisponible() {
  const int d = DatosPilotos::GetPilotoContratado();
  experiencia_disponible = DatosPilotos::GetExperienciaDisponiblePiloto(d);
  // The maximum text takes precedence over the count, even when points are left over.
  Escribir(guitext_experiencia_disponible, DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(d)
                                               ? texto_experiencia_maxima
                                               : "+" + std::to_string(experiencia_disponible) + "\nEXP");
  for (engine::Object* flecha : flechas_upgrade) Mostrar(flecha, experiencia_disponible > 0);
}

void LogicaEscenaMenuContratacion::ActualizarIconoExperiencia() {
  if (script_icono_experiencia) script_icono_experiencia->ActualizarEstadoIconoExperienciaPiloto();
}

// The cached points are tested first, then GastarExperiencia checks the stored ones. A refused
// press makes no sound and changes no data.
void LogicaEscenaMenuContratacion::AplicarMejoraHabilidad(int indice_habilidad) {
  if (experiencia_disponible > 0 && GastarExperiencia(indice_piloto_actual, indice_habilidad)) {
    RecursosMenus::ReproducirSonido(sonido_boton);
    RellenarPilotoActual();
    ActualizarGUiexperienciaDisponible();
    ActualizarIconoExperiencia();
  }
  // Swaps the button for its panel when this point reached the maximum; after a refused press it
  // just sets the panels from the stored values again.
  DesactivarBotonesHabilidad();
}

// Every caller passes exactly one true, so one view replaces another in a single call.
void LogicaEscenaMenuContratacion::MostrarVistas(bool principal, bool contratacion, bool validacion) {
  Mostrar(gui_principal, principal);
  Mostrar(barra_superior, principal);
  Mostrar(gui_menu_contratacion, contratacion);
  Mostrar(gui_panel_validacion, validacion);
}

// Browsing restarts at the first candidate on each opening, and the card is filled before its view
// is shown.
void LogicaEscenaMenuContratacion::AbrirMenuContratacion() {
  indice_pilotos_disponibles = 0;
  ActualizarBotonReemplazar();
  RellenarCandidato();
  if (script_hud_dinero_contratacion) script_hud_dinero_contratacion->ActualizarHUDDinero(false);
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarVistas(false, true, false);
}

void LogicaEscenaMenuContratacion::CerrarMenuContratacion() {
  ActualizarGUiexperienciaDisponible();
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarVistas(true, false, false);
}

void LogicaEscenaMenuContratacion::BotonDerechaPiloto() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // Wraps at the end: with nine drivers, 8 + 1 = 9 gives 0.
  indice_pilotos_disponibles = (indice_pilotos_disponibles + 1) % numero_pilotos;
  ActualizarBotonReemplazar();
  RellenarCandidato();
}

void LogicaEscenaMenuContratacion::BotonIzquierdaPiloto() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // The count is added first because the remainder of a negative number is negative in C++: from
  // 0, (0 + 9 - 1) % 9 gives 8, where -1 % 9 would give -1.
  indice_pilotos_disponibles = (indice_pilotos_disponibles + numero_pilotos - 1) % numero_pilotos;
  ActualizarBotonReemplazar();
  RellenarCandidato();
}

void LogicaEscenaMenuContratacion::AbrirPanelValidacion() {
  // Too little money: the button does nothing at all.
  if (DatosGenerales::GetDinero() < coste_contratacion_piloto) return;
  Escribir(nombre_piloto_validacion, DatosPilotos::GetNombreDefectoPilotoPlayer(indice_pilotos_disponibles));
  Escribir(guitext_coste_validacion, FormatoMenus::Miles(coste_contratacion_piloto));
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarVistas(false, false, true);
}

// ContratarPiloto checks money and driver afresh instead of relying on the earlier test. The main
// view returns either way; the money display and the cards are refreshed only after a real hire.
void LogicaEscenaMenuContratacion::BotonAceptar() {
  const bool contratado = ContratarPiloto(indice_pilotos_disponibles);
  if (contratado && script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(true);
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarVistas(true, false, false);
  if (!contratado) return;
  // Goes first because it updates indice_piloto_actual, which ActualizarBotonReemplazar compares
  // below.
  RellenarPilotoActual();
  DesactivarBotonesHabilidad();
  ActualizarGUiexperienciaDisponible();
  ActualizarIconoExperiencia();
  ActualizarBotonReemplazar();
}

// Leads to the main view, not back to the hiring view.
void LogicaEscenaMenuContratacion::BotonCancelar() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  MostrarVistas(true, false, false);
}
