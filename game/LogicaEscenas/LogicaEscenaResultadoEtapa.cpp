/*
 * Settles the race just run and shows its result. In a championship, Awake updates contracts,
 * points, wins and titles; Start then applies wear, grants experience, pays the money, fills the
 * panels and moves the season on. Training only applies wear and fills the labels. The steps share
 * coche_seleccionado, final_campeonato and the season position, which must keep naming the
 * finished race until the last line of Start. The continue button then leads through the
 * championship end and the achievements, when they apply, before leaving for the garage or the
 * main menu.
 */
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

namespace {

void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

// Positions are stored from zero, so 0 is written as "1º" and 2 as "3º".
std::string Lugar(int posicion) { return std::to_string(posicion + 1) + "º"; }

}  // namespace

bool LogicaEscenaResultadoEtapa::EsEntrenamiento() {
  return DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
}

void LogicaEscenaResultadoEtapa::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  if (EsEntrenamiento()) {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    GestionarGUIActivos(false, false, false, true);
    return;
  }
  // The cast to an unsigned type lets one comparison reject both ends: a negative driver index
  // becomes a huge number and fails the size test, so the picture is left alone.
  const auto piloto = static_cast<std::size_t>(DatosPilotos::GetPilotoContratado());
  if (icono_piloto && piloto < array_texturas_pilotos.size()) icono_piloto->sprite = array_texturas_pilotos[piloto];
  // Must be set before LiquidarEstadisticas, which uses it as the class index for every statistic
  // it reads or writes.
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  LiquidarEstadisticas();
}

// Adds to stored counters and advances the contracts, so it must run once per race; a second call
// would count the same race again.
void LogicaEscenaResultadoEtapa::LiquidarEstadisticas() {
  const int c = coche_seleccionado;
  // A retired race does not count towards the sponsors' contracts.
  if (!DatosGenerales::abandonar_carrera) DatosPatrocinadores::AvanzarContratosTrasCarrera();

  // No lap completed leaves the best lap at its "none yet" value.
  texto_tiempo_etapa_mundial = DatosGenerales::mejor_tiempo_vuelta >= DatosGenerales::tiempo_vuelta_vacia
                                   ? Cronometro::texto_sin_tiempo
                                   : Cronometro::FormatearTiempo(DatosGenerales::mejor_tiempo_vuelta);

  // Copies this class's points for each player and circuit and keeps a total per player. Index 0
  // is the user, which the title check below relies on.
  for (int p = 0; p < numero_players; ++p) {
    int total = 0;
    for (int k = 0; k < numero_circuitos; ++k) {
      const int puntos = DatosGenerales::GetPuntuacionesPlayers(p, k, c);
      matriz_puntuaciones[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = puntos;
      total += puntos;
    }
    array_puntuaciones_totales[static_cast<std::size_t>(p)] = total;
  }

  // The season position still names the race just run.
  final_campeonato = DatosGenerales::GetCarreraActual(c) >= ultima_carrera;

  // Position 0 is first place. The win goes to two counters: one for the current season, which
  // restarts with it, and one for the whole career.
  if (DatosGenerales::posicion_player_ultima_carrera == 0) {
    DatosEstadisticos::SumarCarreraGanadaCampeonato(c);
    DatosEstadisticos::SetCarrerasGanadasTotales(DatosEstadisticos::GetCarrerasGanadasTotales(c) + 1, c);
  }

  if (final_campeonato) {
    // The sort works on a copy because array_puntuaciones_totales must stay in player order. With
    // the user on 90 and rivals on 90 and 70, the copy ends in 90, which equals entry 0, so the
    // title is won.
    array_puntos_totales = array_puntuaciones_totales;
    std::sort(array_puntos_totales.begin(), array_puntos_totales.end());
    // A tie for the most points is a title shared, and the user's. The flag is decided afresh for
    // this class's season: a title won in another class earlier in the session must not pay here.
    DatosGenerales::campeonato_ganado = array_puntos_totales.back() == array_puntuaciones_totales[0];
    if (DatosGenerales::campeonato_ganado) {
      DatosEstadisticos::SetCampeonatosGanados(DatosEstadisticos::GetCampeonatosGanados(c) + 1, c);
    }
    // The season's wins are counted afresh when the next season starts (race preparation), not
    // here: the achievements for wins in one championship are judged on this screen's continue
    // button, and the season's last win must still count for them.
  }

  // Counts each championship race, retired ones included.
  DatosEstadisticos::SetCarrerasTotalesJuego(DatosEstadisticos::GetCarrerasTotalesJuego(c) + 1, c);
}

// Relies on Awake having set the class and final_campeonato. Within the championship path the
// money has to be worked out before it is added to the balance and shown.
void LogicaEscenaResultadoEtapa::Start() {
  if (EsEntrenamiento()) {
    EstablecemosDesagasteCoche();
    AjustarGUI();
    return;
  }
  // Wear draws from the same random generator as the team's expenses later on, so swapping the two
  // steps would change both results for the same random sequence.
  EstablecemosDesagasteCoche();
  const int p = DatosGenerales::posicion_player_ultima_carrera;
  puntos_conseguidos = DatosGenerales::abandonar_carrera ? 0 : DatosGenerales::GetPuntuacionPosicion(p);
  ConcederExperiencia();
  EstablecerDineroConseguido();
  // The amount can be negative: a retired race brings no race income but still costs team expenses
  // and the driver's salary, so the balance may fall.
  DatosGenerales::SetDinero(DatosGenerales::GetDinero() + dinero_conseguido_etapa);
  // Refreshed after the balance is stored, so that the display can pick up the new amount.
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(false);
  AjustarGUI();
  RellenarMenuFinalCampeonato();
  // Stays last, because AjustarGUI names the race from the old position. After the final race the
  // position ends one past ultima_carrera, which is how BotonContinuar and the race preparation
  // recognise a finished season.
  DatosGenerales::SetCarreraActual(DatosGenerales::GetCarreraActual(coche_seleccionado) + 1, coche_seleccionado);
}

// A retired race skips the driver's award altogether. Otherwise the amount shown is the one
// returned by the call, so the label matches what was granted.
void LogicaEscenaResultadoEtapa::ConcederExperiencia() {
  if (DatosGenerales::abandonar_carrera) {
    experiencia_conseguida = 0;
    TextoEscenas::Escribir(guitext_valor_experiencia_conseguida_piloto, "EXP: 0");
    return;
  }
  experiencia_conseguida = DatosPilotos::OtorgarExperienciaCarrera(DatosGenerales::posicion_player_ultima_carrera,
                                                                   DatosGenerales::GetDificultad());
  TextoEscenas::Escribir(guitext_valor_experiencia_conseguida_piloto,
                         "EXP: +" + std::to_string(experiencia_conseguida));
}

void LogicaEscenaResultadoEtapa::EstablecemosDesagasteCoche() {
  engine::Random& azar = engine().random();
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    int estado = DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado);
    // A component already worn out is left as it is, and sends nobody to the garage.
    if (estado <= 0) continue;
    // Each component has its own draw and wears only when it gives 0. The loss is a second draw
    // that also starts at 0, so a component picked for wear may still lose nothing.
    if (azar.Range(0, sorteo_desgaste_maximo) == 0) {
      estado -= azar.Range(0, sorteo_perdida_maxima);
      DatosCoches::SetEstadoMantenimiento(i, estado, coche_seleccionado);
    }
    // Tested even when nothing was lost this time, so a component that was already low sends the
    // player to the garage after this race too. The flag is only ever raised in this loop; one low
    // component is enough.
    if (estado <= estado_mantenimiento_revision) ir_a_escena_coche = true;
  }
  // A separate pass, because the loop above skips worn-out components and their bars need filling
  // too. The casts to float keep the fraction; integer division would show anything below perfect
  // as empty.
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    if (engine::ui::Image* barra = array_barras_estado_componentes[static_cast<std::size_t>(i)]) {
      barra->SetFillAmount(static_cast<float>(DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado)) /
                           static_cast<float>(DatosCoches::estado_mantenimiento_perfecto));
    }
  }
}

// The bands are tested from the highest down, so an income exactly on a limit belongs to the upper
// band. The result divides the income, so a larger divisor means lower expenses.
float LogicaEscenaResultadoEtapa::SortearDivisorGastos(int ingresos, engine::Random& random) {
  if (ingresos >= ingresos_altos) return random.Range(divisor_ingresos_altos_minimo, divisor_ingresos_altos_maximo);
  if (ingresos >= ingresos_medios) return random.Range(divisor_ingresos_medios_minimo, divisor_ingresos_medios_maximo);
  return random.Range(divisor_ingresos_bajos_minimo, divisor_ingresos_bajos_maximo);
}

void LogicaEscenaResultadoEtapa::EstablecerDineroConseguido() {
  const int p = DatosGenerales::posicion_player_ultima_carrera;
  const int dif = DatosGenerales::GetDificultad();
  const bool abandonada = DatosGenerales::abandonar_carrera;

  dinero_etapa_completada = DatosPatrocinadores::GetDineroEtapaPatrocinadores();
  dinero_objetivo_patrocinador = DatosPatrocinadores::GetDineroObjetivoPatrocinadores(p);
  // Grows with difficulty and finishing place. At difficulty 0 the winner (p = 0) gets the base
  // times numero_players and the last player gets the base once; difficulty 1 doubles both.
  dinero_etapa_por_posicion = (dif + 1) * DatosGenerales::dinero_base_etapa_por_posicion * (numero_players - p);
  // Taken as copies because the title prize may be set to 0 below for display, while the shared
  // amount must stay intact for the championship panel.
  dinero_campeonato_ganado = DatosGenerales::dinero_campeonato_ganado;
  dinero_campeonato_finalizado = DatosGenerales::dinero_campeonato_finalizado;

  int ingresos = dinero_objetivo_patrocinador + dinero_etapa_por_posicion + dinero_etapa_completada;
  // The divisor follows the income the race would have paid, even when it pays nothing.
  const float r = SortearDivisorGastos(ingresos, engine().random());
  int gastos_equipo = 0;
  // A retired race earns nothing, yet the team still costs the minimum expenses divided by r.
  // Otherwise, an income of 1000 with a divisor of 4 gives expenses of 250, leaving 750 before the
  // driver's salary.
  if (abandonada) {
    ingresos = 0;
    gastos_equipo = static_cast<int>(std::floor(static_cast<float>(DatosGenerales::gastos_minimo_equipo) / r));
  } else {
    gastos_equipo = static_cast<int>(std::floor(static_cast<float>(ingresos) / r));
  }
  // Stored in DatosGenerales because AjustarGUI reads the expenses from there.
  DatosGenerales::gastos_actuales_equipo = gastos_equipo;
  gastos_piloto = DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
  dinero_conseguido_etapa = ingresos - gastos_equipo - gastos_piloto;
  // Cleared only now because the divisor needed the full amounts. From here on they are just the
  // figures shown, and they must agree with an income of 0.
  if (abandonada) {
    dinero_etapa_completada = 0;
    dinero_objetivo_patrocinador = 0;
    dinero_etapa_por_posicion = 0;
  }
  // Championship money is added after the expenses, so it neither raises them nor is reduced by
  // them. The finishing amount is paid whether or not the title was won, even when the last race
  // was retired.
  if (final_campeonato) {
    dinero_conseguido_etapa += dinero_campeonato_finalizado;
    if (DatosGenerales::campeonato_ganado) {
      dinero_conseguido_etapa += dinero_campeonato_ganado;
    } else {
      dinero_campeonato_ganado = 0;
    }
  } else {
    // Outside the last race the title flag is not consulted, since it may still hold an earlier
    // result; the prize is simply shown as 0.
    dinero_campeonato_ganado = 0;
  }
}

// Only displays values already worked out, so it has to follow the wear and money steps and come
// before the season position advances.
void LogicaEscenaResultadoEtapa::AjustarGUI() {
  using TE = TextoEscenas;
  TE::Escribir(guitext_valor_dinero_etapa_completada, FormatoMenus::Miles(dinero_etapa_completada));
  TE::Escribir(guitext_valor_dinero_objetivo_patrocinador, FormatoMenus::Miles(dinero_objetivo_patrocinador));
  TE::Escribir(guitext_valor_dinero_etapa_por_posicion, FormatoMenus::Miles(dinero_etapa_por_posicion));
  TE::Escribir(guitext_valor_dinero_campeonato_ganado, FormatoMenus::Miles(dinero_campeonato_ganado));
  TE::Escribir(guitext_valor_dinero_conseguido_etapa, FormatoMenus::Miles(dinero_conseguido_etapa));
  const std::string lugar = Lugar(DatosGenerales::posicion_player_ultima_carrera);
  TE::Escribir(guitext_valor_posicion, lugar);
  TE::Escribir(guitext_valor_posicion_grande, lugar);
  TE::Escribir(guitext_valor_tiempo_etapa_mundial, texto_tiempo_etapa_mundial);
  // Zero-based, so the label adds one: position 4 appears as the circuit's name followed by "(5)".
  const int carrera = DatosGenerales::GetCarreraActual(coche_seleccionado);
  // A training run names its circuit, not a race of the season.
  const std::string etapa =
      EsEntrenamiento()
          ? TextoJuego::boton_entrenamiento + ": " +
                DatosGenerales::GetNombreCircuitoActual(DatosGenerales::indice_circuito_entrenamiento)
          : DatosGenerales::GetNombreCircuitoActual(carrera) + "(" + std::to_string(carrera + 1) + ")";
  TE::Escribir(guitext_valor_etapa_mundial, etapa);
  TE::Escribir(guitext_valor_cabecera_etapa_mundial, etapa);
  TE::Escribir(guitext_valor_puntos, std::to_string(puntos_conseguidos));
  TE::Escribir(guitext_valor_gastos_equipo, FormatoMenus::Miles(DatosGenerales::gastos_actuales_equipo));
  TE::Escribir(guitext_valor_gastos_piloto, FormatoMenus::Miles(gastos_piloto));
  TE::Escribir(guitex_valor_cabecera_listado_entrenamiento,
               DatosGenerales::GetNombreCircuitoActual(DatosGenerales::indice_circuito_entrenamiento));
}

// Runs after every championship race, although BotonContinuar opens this panel only once the
// season is over. Before then the flag may be left from an earlier season; after the last race
// LiquidarEstadisticas has just decided it.
void LogicaEscenaResultadoEtapa::RellenarMenuFinalCampeonato() {
  const bool ganado = DatosGenerales::campeonato_ganado;
  TextoEscenas::Escribir(guitex_informacion_final_campeonato, ganado ? TextoJuego::mensaje_final_campeonato_ganado
                                                                      : TextoJuego::mensaje_final_campeonato_no_ganado);
  Mostrar(icono_campeonato_ganado, ganado);
  Mostrar(icono_campeonato_no_ganado, !ganado);
  // Reads the shared prize rather than the member copy, and writes a plain 0 when the title was
  // lost.
  TextoEscenas::Escribir(guitext_valor_recompensa_campeonato_ganado,
                         ganado ? FormatoMenus::Miles(DatosGenerales::dinero_campeonato_ganado) : "0");
  TextoEscenas::Escribir(guitext_valor_recompensa_campeonato_finalizado,
                         FormatoMenus::Miles(DatosGenerales::dinero_campeonato_finalizado));
}

void LogicaEscenaResultadoEtapa::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_final_campeonato,
                                                     bool activar_panel_logro_conseguido,
                                                     bool activar_menu_listado_entrenamiento) {
  // Results, championship end, achievements, training list: the panels, then the two bars.
  struct Combinacion {
    // The rows below are filled by position, so they depend on this order. Reordering these fields
    // would still compile but would open the wrong panels.
    bool principal, barra_superior, barra_inferior, final_campeonato, logro, entrenamiento;
  };
  Combinacion c{};
  // The first true argument decides, and each row also closes the panels it does not name. The
  // achievements panel is the only one shown without either bar.
  if (activar_menu_principal) {
    c = {true, true, true, false, false, false};
  } else if (activar_menu_final_campeonato) {
    c = {false, false, true, true, false, false};
  } else if (activar_panel_logro_conseguido) {
    c = {false, false, false, false, true, false};
  } else if (activar_menu_listado_entrenamiento) {
    c = {false, true, true, false, false, true};
  } else {
    // Returning here keeps the current panels; applying the all-false row would blank the screen.
    return;
  }
  Mostrar(menu_principal, c.principal);
  Mostrar(barra_superior, c.barra_superior);
  Mostrar(barra_inferior, c.barra_inferior);
  Mostrar(menu_final_campeonato, c.final_campeonato);
  Mostrar(panel_logro_conseguido, c.logro);
  Mostrar(menu_entrenamiento, c.entrenamiento);
}

// The championship panel's flag stays set after closing, so the next press of continue does not
// open that panel again.
void LogicaEscenaResultadoEtapa::CerrarPaneles() { GestionarGUIActivos(true, false, false, false); }

// Each press performs one step. After the last race, with an achievement unlocked, the first press
// opens the championship end, the second the achievements and the third leaves; in training the
// first press leaves.
void LogicaEscenaResultadoEtapa::BotonContinuar() {
  if (!EsEntrenamiento()) {
    // Greater than, not equal, because Start has already moved the position past the race just
    // run.
    if (DatosGenerales::GetCarreraActual(coche_seleccionado) > ultima_carrera && !menu_final_campeonato_mostrado) {
      menu_final_campeonato_mostrado = true;
      RecursosMenus::ReproducirSonido(sonido_boton);
      GestionarGUIActivos(false, true, false, false);
      return;
    }
    // The order of the conditions matters: the achievements are checked only while the flag is up
    // and the script exists. Lowering the flag before the messages are shown lets the next press
    // leave the screen.
    if (activar_comprobacion_logros && script_gestion_logros && script_gestion_logros->ComprobarAlgunLogroDesbloqueado()) {
      activar_comprobacion_logros = false;
      script_gestion_logros->MostrarMensajesLogros();
      GestionarGUIActivos(false, false, true, false);
      return;
    }
  }
  Salir();
}

// Goes to the garage when wear left a component at or below the revision limit, otherwise to the
// main menu. This holds for training too, since Start applies wear there as well.
void LogicaEscenaResultadoEtapa::Salir() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton,
                                        ir_a_escena_coche ? NombresEscenas::desarrollo_coche : NombresEscenas::menu_principal);
}
