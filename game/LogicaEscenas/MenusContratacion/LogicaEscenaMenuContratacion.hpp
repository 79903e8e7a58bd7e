#pragma once
// The drivers screen. Its main view shows the team's driver: portrait, name, salary per race, the
// five personality bars and the four skills, with the experience points waiting to be spent; one
// press of a skill's button spends one point on that skill. The hiring view sets the team's
// driver beside a candidate of the nine-driver roster ("n|9", browsed left and right); replacing
// the driver costs the candidate's hiring cost, asked for once more in a confirmation view. Each
// driver keeps his own skills and points, so one hired again comes back as he left.
//
// Views: main (with the top bar) -> hiring -> confirmation -> main; the top bar hides outside the
// main view.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

namespace engine {
class AudioSource;
class Object;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class HUDDinero;
class LogicaIconoAlertaExperienciaPiloto;

class LogicaEscenaMenuContratacion : public engine::Component {
 public:
  static constexpr int numero_pilotos = DatosPilotos::numero_pilotos_player;
  static constexpr int numero_habilidades = DatosPilotos::numero_habilidades;
  static constexpr int numero_rasgos = DatosPilotos::numero_rasgos_personalidad;
  static constexpr float escala_rasgos = 10.0f;  // a trait of 10 fills its bar's background
  inline static const std::string texto_experiencia_maxima = "MAX\nEXP";

  using Barras = std::array<engine::ui::Image*, numero_rasgos>;
  using Habilidades = std::array<engine::ui::Label*, numero_habilidades>;

  // Skill buttons, experience label, bar geometry, click; fills both views for the team's driver
  // and candidate 0.
  void Awake() override;

  // A skill's button: spends one point of experience on skill `indice_habilidad`.
  void AplicarMejoraHabilidad(int indice_habilidad);
  void AbrirMenuContratacion();
  void CerrarMenuContratacion();
  // The next candidate of the roster, after the last the first again.
  void BotonDerechaPiloto();
  // The previous one, before the first the last.
  void BotonIzquierdaPiloto();
  // The replace button: asks for confirmation when the money reaches the candidate's cost.
  void AbrirPanelValidacion();
  // Confirms the replacement.
  void BotonAceptar();
  // Back to the main view without hiring.
  void BotonCancelar();

  // Caches the team's driver's points and shows them ("+3\nEXP", "MAX\nEXP"), with the arrows
  // while there is anything to spend.
  void ActualizarGUiexperienciaDisponible();
  // Each skill's button, or its "max level" panel at 100.
  void DesactivarBotonesHabilidad();
  bool ComprobarSiEsPilotoContratado(int indice) const { return indice == indice_piloto_actual; }
  int GetIndicePilotosDisponibles() const { return indice_pilotos_disponibles; }

  // ---- The one road to each change, for the buttons, the scripted user and the tests ----
  // One point of the driver's unspent experience onto a skill below 100. False (nothing changed)
  // without points or at the maximum.
  static bool GastarExperiencia(int indice_piloto, int indice_habilidad);
  // Replaces the team's driver by `indice_piloto` for his hiring cost, when the money reaches it
  // and he is not the team's driver already. False (nothing changed) otherwise.
  static bool ContratarPiloto(int indice_piloto);
  // "n|9" for candidate index n - 1.
  static std::string TextoIndicadorPiloto(int indice_piloto);

  // Views.
  engine::Object* gui_principal = nullptr;
  engine::Object* barra_superior = nullptr;
  engine::Object* gui_menu_contratacion = nullptr;
  engine::Object* gui_panel_validacion = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_pilotos> array_iconos_pilotos{};

  // Main view.
  engine::ui::Image* icono_panel_principal_piloto_actual = nullptr;
  engine::ui::Label* nombre_piloto_actual = nullptr;
  engine::ui::Label* guitext_valor_sueldo_piloto = nullptr;
  Barras array_barras_personalidad_piloto_actual{};
  engine::ui::Image* fondo_muestra_barra_personalidad = nullptr;
  Habilidades array_guitext_habilidades_piloto_actual{};
  engine::ui::Label* guitext_experiencia_disponible = nullptr;
  std::array<engine::Object*, numero_habilidades> flechas_upgrade{};
  std::array<engine::Object*, numero_habilidades> array_paneles_boton{};
  std::array<engine::Object*, numero_habilidades> array_paneles_nivel_maximo_alcanzado{};

  // Hiring view, the team's driver.
  engine::ui::Image* icono_piloto_actual_contratacion = nullptr;
  engine::ui::Label* nombre_piloto_actual_contratacion = nullptr;
  engine::ui::Label* guitext_valor_sueldo_piloto_actual_contratacion = nullptr;
  Barras array_barras_personalidad_piloto_actual_contratacion{};
  Habilidades array_guitext_habilidades_piloto_actual_contratacion{};
  engine::ui::Image* fondo_muestra_barra_personalidad_contratacion = nullptr;

  // Hiring view, the candidate.
  engine::ui::Label* guitext_indicador_indice_piloto = nullptr;
  engine::ui::Image* icono_piloto_disponible_contratacion = nullptr;
  engine::ui::Label* nombre_piloto_disponible_contratacion = nullptr;
  engine::ui::Label* guitext_valor_sueldo_piloto_disponible_contratacion = nullptr;
  engine::ui::Label* guitext_valor_coste_contratacion_piloto = nullptr;
  Barras array_barras_personalidad_piloto_disponible_contratacion{};
  Habilidades array_guitext_habilidades_piloto_disponible_contratacion{};
  engine::Object* boton_reemplazar = nullptr;

  // Confirmation view: who would come, and for how much.
  engine::ui::Label* nombre_piloto_validacion = nullptr;
  engine::ui::Label* guitext_coste_validacion = nullptr;

  HUDDinero* script_hud_dinero_barra_superior = nullptr;
  // The money on the hiring view, where the top bar is hidden; refreshed as the view opens.
  HUDDinero* script_hud_dinero_contratacion = nullptr;
  // The screen's alert of points to spend, which looks again once they are spent or the driver
  // changes.
  LogicaIconoAlertaExperienciaPiloto* script_icono_experiencia = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

  int indice_piloto_actual = 0;
  int indice_pilotos_disponibles = 0;
  int coste_contratacion_piloto = 0;
  int experiencia_disponible = 0;
  float factor_barras_personalidad = 0.0f;
  float factor_barras_personalidad_contratacion = 0.0f;
  float posicion_x_origen_barras = 0.0f;
  float posicion_x_origen_barras_contratacion = 0.0f;

 private:
  struct Ficha {
    engine::ui::Image* retrato;
    engine::ui::Label* nombre;
    engine::ui::Label* sueldo;
    Barras* barras;
    Habilidades* habilidades;
    float factor;
    float origen;
  };
  void RellenarFicha(const Ficha& ficha, int indice_piloto, const std::string& nombre);
  void RellenarPilotoActual();
  void RellenarCandidato();
  void MostrarVistas(bool principal, bool contratacion, bool validacion);
  void ActualizarBotonReemplazar();
  void ActualizarIconoExperiencia();
};
