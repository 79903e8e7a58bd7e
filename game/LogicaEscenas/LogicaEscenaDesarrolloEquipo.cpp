/*
 * Sells headquarters levels and keeps the values they give in step. A button goes through
 * BotonMejorar to MejorarSede, which works on the store alone; when a purchase succeeds, the money
 * display is refreshed and EstablecerMejorasSedeCompletadas redraws the screen from the store. A
 * table of function pointers lets the same code serve the four areas, whose store accessors
 * differ. The public level counters are a copy written on each redraw, not the source of truth.
 */
#include "game/LogicaEscenas/LogicaEscenaDesarrolloEquipo.hpp"

#include "engine/ui/Image.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaDesarrolloEquipo.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

namespace {

// The store's operations of each area, in area order.
struct OperacionesArea {
  // Both take the zero-based level within the area, not the area number.
  bool (*comprado)(int);
  void (*comprar)(int);
};
// The order must match the area constants of the class, since the area number indexes this table
// directly; a swapped pair would buy a level in the wrong area.
constexpr std::array<OperacionesArea, LogicaEscenaDesarrolloEquipo::numero_areas> kOperaciones = {{
    {&DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas, &DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas},
    {&DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas,
     &DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas},
    {&DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas,
     &DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas},
    {&DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas,
     &DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas},
}};

bool AreaValida(int area) { return area >= 0 && area < LogicaEscenaDesarrolloEquipo::numero_areas; }

}  // namespace

void LogicaEscenaDesarrolloEquipo::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  if (!sonido_comprar_mejora) {
    sonido_comprar_mejora = RecursosMenus::BuscarSonido(scene(), RecursosMenus::nombre_sonido_comprar_mejora);
  }
}

void LogicaEscenaDesarrolloEquipo::Start() { EstablecerMejorasSedeCompletadas(); }

bool LogicaEscenaDesarrolloEquipo::NivelComprado(int area, int indice) {
  // The range check comes first, as && then keeps an invalid area from indexing the table.
  return AreaValida(area) && kOperaciones[static_cast<std::size_t>(area)].comprado(indice);
}

int LogicaEscenaDesarrolloEquipo::NivelArea(int area) {
  // Levels 0, 1 and 3 bought give 2: the count stops at the gap, and 2 is also the index to buy
  // next.
  int nivel = 0;
  while (nivel < numero_niveles && NivelComprado(area, nivel)) ++nivel;
  return nivel;
}

float LogicaEscenaDesarrolloEquipo::CalcularTiempoParadaBoxes(int nivel_formacion_ingenieros,
                                                              int nivel_formacion_mecanicos) {
  return tiempo_parada_boxes_base -
         reduccion_parada_por_nivel * static_cast<float>(nivel_formacion_ingenieros + nivel_formacion_mecanicos);
}

void LogicaEscenaDesarrolloEquipo::GuardarValoresDerivados() {
  int suma = 0;
  // Levels 5, 3, 2 and 0 add up to a development level of 10, and only the last two areas shorten
  // the stop: 4 − 0.05 × 2 = 3.9 s.
  for (int a = 0; a < numero_areas; ++a) suma += NivelArea(a);
  DatosGenerales::SetTiempoParadaBoxes(
      CalcularTiempoParadaBoxes(NivelArea(area_formacion_ingenieros), NivelArea(area_formacion_mecanicos)));
  DatosGenerales::SetNivelDesarrolloEquipo(suma);
}

bool LogicaEscenaDesarrolloEquipo::MejorarSede(int area) {
  if (!AreaValida(area)) return false;
  const int dinero = DatosGenerales::GetDinero();
  const int nivel = NivelArea(area);
  if (dinero < DatosGenerales::coste_mejora_equipo || nivel >= numero_niveles) return false;
  DatosGenerales::SetDinero(dinero - DatosGenerales::coste_mejora_equipo);
  // The next level is the first gap, wherever later levels stand.
  kOperaciones[static_cast<std::size_t>(area)].comprar(nivel);
  GuardarValoresDerivados();
  return true;
}

void LogicaEscenaDesarrolloEquipo::EstablecerMejorasSedeCompletadas() {
  // Starting from the unbought colour means that a level bought beyond a gap stays painted as
  // unbought.
  for (MarcasArea* marcas : marcas_) {
    for (engine::ui::Image* marca : *marcas) {
      if (marca) marca->color = color_no_mejorado;
    }
  }
  for (int a = 0; a < numero_areas; ++a) {
    const int nivel = NivelArea(a);
    *contadores_[static_cast<std::size_t>(a)] = nivel;
    const MarcasArea& marcas = *marcas_[static_cast<std::size_t>(a)];
    for (int i = 0; i < nivel; ++i) {
      if (engine::ui::Image* marca = marcas[static_cast<std::size_t>(i)]) marca->color = color_mejorado;
    }
  }
  GuardarValoresDerivados();
  // Read back after the derived values have been stored and before the text refresh, so the
  // getters are current by then.
  tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
  nivel_mejora_rendimiento_coche = DatosGenerales::GetNivelDesarrolloEquipo();
  if (script_texto_escena_desarrollo_equipo) script_texto_escena_desarrollo_equipo->EstablecerTexto();
}

void LogicaEscenaDesarrolloEquipo::BotonMejorar(int area) {
  // The click is heard even when the purchase is refused; the purchase sound follows only a
  // success.
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (!MejorarSede(area)) return;
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
  RecursosMenus::ReproducirSonido(sonido_comprar_mejora);
  EstablecerMejorasSedeCompletadas();
}

void LogicaEscenaDesarrolloEquipo::BotonMejorarIngenieria() { BotonMejorar(area_ingenieria); }
void LogicaEscenaDesarrolloEquipo::BotonMejorarAerodinamica() { BotonMejorar(area_aerodinamica); }
void LogicaEscenaDesarrolloEquipo::BotonMejorarFormacionIngenieros() { BotonMejorar(area_formacion_ingenieros); }
void LogicaEscenaDesarrolloEquipo::BotonMejorarFormacionMecanicos() { BotonMejorar(area_formacion_mecanicos); }

void LogicaEscenaDesarrolloEquipo::BotonMenuPrincipal() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::menu_principal);
}
