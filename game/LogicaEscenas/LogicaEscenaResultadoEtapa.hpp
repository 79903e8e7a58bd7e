#pragma once
// The race-result screen ("EscenaResultadoPartida"): where a championship race is settled.
//
// The race has stored every car's points for the circuit; this screen reads the standings,
// decides at the sixteenth race whether the user is champion, counts the statistics, moves the
// sponsor contracts on, wears the car's components, awards the hired driver's experience, pays the
// race (position prize and sponsors, less team expenses and the driver's salary) and moves the
// season on by one race. All of it is written before the first frame, so a player who leaves the
// screen by any means has been paid and has had the season advanced; only the achievements wait
// for the continue button, which shows them.
//
// After a training run the screen only wears the car and shows the lap list.
//
// Beside continue, the race report shows how the race went, lap by lap (MenuInformeCarrera).
//
// The continue button takes up to three presses at the end of a season: the end-of-championship
// panel, then the newly reached achievements, then the way out (the car-development scene when a
// component needs maintenance, else the main menu).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
class Random;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class GestionLogrosDesbloqueados;
class HUDDinero;
class MenuInformeCarrera;

class LogicaEscenaResultadoEtapa : public engine::Component {
 public:
  static constexpr int numero_players = 20;
  static constexpr int numero_circuitos = 16;
  static constexpr int ultima_carrera = numero_circuitos - 1;  // season position of the last race
  // A maintained component at this state or below sends the user to the car-development scene.
  static constexpr int estado_mantenimiento_revision = 7;
  // One component in three wears in a race, by 0 or 1 state.
  static constexpr int sorteo_desgaste_maximo = 3;
  static constexpr int sorteo_perdida_maxima = 2;
  // Expense divisor: the richer the race, the smaller the share kept by the team's expenses.
  static constexpr int ingresos_altos = 30000;
  static constexpr int ingresos_medios = 15000;
  static constexpr float divisor_ingresos_altos_minimo = 2.5f, divisor_ingresos_altos_maximo = 3.0f;
  static constexpr float divisor_ingresos_medios_minimo = 3.0f, divisor_ingresos_medios_maximo = 4.0f;
  static constexpr float divisor_ingresos_bajos_minimo = 4.0f, divisor_ingresos_bajos_maximo = 8.0f;

  // Reads the class and, in a championship race, settles the statistics, the sponsor contracts and
  // the champion; in training shows the lap list.
  void Awake() override;
  // The rest of the settlement, then the labels and the season's advance (championship); the wear
  // and the labels (training).
  void Start() override;

  // The continue button.
  void BotonContinuar();
  // Back to the results panel (the achievement panel's close button).
  void CerrarPaneles();
  // The race report's button beside continue: opens the report of the race just run over the screen.
  void BotonInformeCarrera();
  // Shows exactly one panel combination: the first true argument wins, none true changes nothing.
  void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_final_campeonato,
                           bool activar_panel_logro_conseguido, bool activar_menu_listado_entrenamiento);

  // The steps of the settlement, public for the screen's tests.
  void EstablecemosDesagasteCoche();
  void EstablecerDineroConseguido();
  void AjustarGUI();
  // The expense divisor for an income, drawn in its band (both ends included).
  static float SortearDivisorGastos(int ingresos, engine::Random& random);

  bool GetIrAEscenaCoche() const { return ir_a_escena_coche; }
  bool GetFinalCampeonato() const { return final_campeonato; }

  int coche_seleccionado = 0;
  bool final_campeonato = false;
  bool ir_a_escena_coche = false;
  bool activar_comprobacion_logros = true;
  bool menu_final_campeonato_mostrado = false;
  std::array<std::array<int, numero_circuitos>, numero_players> matriz_puntuaciones{};
  std::array<int, numero_players> array_puntuaciones_totales{};
  std::array<int, numero_players> array_puntos_totales{};
  int puntos_conseguidos = 0;
  int experiencia_conseguida = 0;
  int dinero_etapa_completada = 0;
  int dinero_objetivo_patrocinador = 0;
  int dinero_etapa_por_posicion = 0;
  int dinero_campeonato_ganado = 0;
  int dinero_campeonato_finalizado = 0;
  int dinero_conseguido_etapa = 0;
  int gastos_piloto = 0;
  std::string texto_tiempo_etapa_mundial;

  // ---- Scene ----
  engine::Object* menu_principal = nullptr;
  engine::Object* menu_final_campeonato = nullptr;
  engine::Object* menu_entrenamiento = nullptr;
  engine::Object* panel_logro_conseguido = nullptr;
  engine::Object* barra_superior = nullptr;
  engine::Object* barra_inferior = nullptr;

  engine::ui::Label* guitext_valor_dinero_etapa_completada = nullptr;
  engine::ui::Label* guitext_valor_dinero_objetivo_patrocinador = nullptr;
  engine::ui::Label* guitext_valor_dinero_etapa_por_posicion = nullptr;
  engine::ui::Label* guitext_valor_dinero_campeonato_ganado = nullptr;
  engine::ui::Label* guitext_valor_dinero_conseguido_etapa = nullptr;
  engine::ui::Label* guitext_valor_posicion = nullptr;
  engine::ui::Label* guitext_valor_posicion_grande = nullptr;
  engine::ui::Label* guitext_valor_etapa_mundial = nullptr;
  engine::ui::Label* guitext_valor_cabecera_etapa_mundial = nullptr;
  engine::ui::Label* guitext_valor_puntos = nullptr;
  engine::ui::Label* guitext_valor_gastos_equipo = nullptr;
  engine::ui::Label* guitext_valor_gastos_piloto = nullptr;
  engine::ui::Label* guitext_valor_experiencia_conseguida_piloto = nullptr;
  engine::ui::Label* guitext_valor_tiempo_etapa_mundial = nullptr;
  engine::ui::Label* guitex_valor_cabecera_listado_entrenamiento = nullptr;
  engine::ui::Label* guitex_informacion_final_campeonato = nullptr;
  engine::ui::Label* guitext_valor_recompensa_campeonato_finalizado = nullptr;
  engine::ui::Label* guitext_valor_recompensa_campeonato_ganado = nullptr;
  engine::Object* icono_campeonato_ganado = nullptr;
  engine::Object* icono_campeonato_no_ganado = nullptr;
  engine::ui::Image* icono_piloto = nullptr;
  // The state of each maintained component after the race, as a bar's fill (scene; any may be
  // missing).
  std::array<engine::ui::Image*, 6> array_barras_estado_componentes{};
  std::vector<std::shared_ptr<engine::Sprite>> array_texturas_pilotos;

  HUDDinero* script_hud_dinero = nullptr;
  GestionLogrosDesbloqueados* script_gestion_logros = nullptr;
  MenuInformeCarrera* script_menu_informe_carrera = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void LiquidarEstadisticas();
  void ConcederExperiencia();
  void RellenarMenuFinalCampeonato();
  void Salir();
  static bool EsEntrenamiento();
};
