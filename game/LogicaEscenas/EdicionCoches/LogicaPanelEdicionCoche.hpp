#pragma once
// The garage's livery panel: step through the twenty teams of the class being played, paint a
// team's car with a picture from the player's files, pick its body colour from the colour table,
// or put the team back to its own livery. The garage's show car shows every change at once.
//
// Three pages share the panel: the main page (team, arrows, load, reset, colours), the colour page
// (the ten colour buttons) and the warning page a failed import opens. While the picture picker
// has no chooser dialog of its own (or headless), the main page shows a path field for the
// picture's file.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Image;
class Label;
class TextField;
}  // namespace ui
}  // namespace engine

class LogicaEscenaDesarrolloCoche;

class LogicaPanelEdicionCoche : public engine::Component {
 public:
  static constexpr int numero_equipos = 20;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void BotonFlechaDerechaPiloto();
  void BotonFlechaIzquierdaPiloto();
  // Opens the picture picker for the team shown; the answer paints it or opens the warning page.
  void BotonCargarTexturaCarroceria();
  void ResetearCarroceriaEquipo();
  void BotonColor(int indice_color);
  // Any index opens the colour page.
  void BotonPanelEdicionColores(int indice_boton);
  void BotonCerrarPaneles();
  void BotonDiscord();
  // The path typed into the panel's field answers the open pick (an empty one cancels it).
  void BotonConfirmarRutaTextura();

  void EstablecerPanelPiloto(int indice_piloto);
  void SetContadorPiloto(int cont);
  int GetContadorPiloto() const { return contador_piloto; }
  void AbrirPanelAvisos();

  int coche_seleccionado = 0;
  int contador_piloto = 0;
  engine::ui::Label* nombre_piloto = nullptr;
  engine::ui::Label* indice_coche_panel = nullptr;
  std::vector<engine::ui::Image*> array_botones_colores;
  engine::Object* panel_principal_edicion = nullptr;
  engine::Object* panel_edicion_colores = nullptr;
  engine::Object* panel_aviso_textura_incorrecta = nullptr;
  // The path field and its row, shown while a pick waits for a typed path.
  engine::Object* fila_ruta_textura = nullptr;
  engine::ui::TextField* campo_ruta_textura = nullptr;
  LogicaEscenaDesarrolloCoche* script_logica_escena_seleccion_coche = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  Coche* Registro(int equipo) const;
  void Repintar();
  void MostrarPagina(engine::Object* pagina);
  void Click();

  bool importando_ = false;
};
