#include "game/LogicaEscenas/EdicionCoches/LogicaPanelEdicionCoche.hpp"

#include <memory>
#include <span>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/GalleryPicker.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"
#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"
#include "game/LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloCoche.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Utilidades/ConfiguracionJuego.hpp"

void LogicaPanelEdicionCoche::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (std::size_t i = 0; i < array_botones_colores.size() && i < DatosCoches::array_colores_carrocerias.size(); ++i) {
    if (array_botones_colores[i]) array_botones_colores[i]->color = DatosCoches::array_colores_carrocerias[i];
  }
  EstablecerPanelPiloto(0);
  if (fila_ruta_textura) fila_ruta_textura->SetActive(false);
}

void LogicaPanelEdicionCoche::Update() {
  // The game's own path field stands in for a chooser dialog while a pick waits for it.
  if (fila_ruta_textura) {
    const bool pedir_ruta = importando_ && engine().gallery().NeedsPathEntry();
    if (fila_ruta_textura->activeSelf() != pedir_ruta) fila_ruta_textura->SetActive(pedir_ruta);
  }
  // A picture dropped on the window while the panel is open paints the team shown.
  if (!importando_ && object().activeInHierarchy()) {
    std::string soltada = engine().gallery().TakeDroppedFile();
    if (!soltada.empty()) {
      BotonCargarTexturaCarroceria();
      engine().gallery().AnswerWith(std::move(soltada));
    }
  }
}

void LogicaPanelEdicionCoche::OnDestroy() {
  // The garage closes before the picker answered: nobody is left to hear it.
  if (importando_) TextureManager::CancelarImportacion();
}

Coche* LogicaPanelEdicionCoche::Registro(int equipo) const {
  const std::span<Coche> equipos = DatosCoches::ObtenerArrayModeloCoches(coche_seleccionado);
  if (equipo < 0 || static_cast<std::size_t>(equipo) >= equipos.size()) return nullptr;
  return &equipos[static_cast<std::size_t>(equipo)];
}

void LogicaPanelEdicionCoche::Repintar() {
  if (script_logica_escena_seleccion_coche) script_logica_escena_seleccion_coche->EstablecerMateriales(contador_piloto);
}

void LogicaPanelEdicionCoche::Click() { RecursosMenus::ReproducirSonido(sonido_boton); }

void LogicaPanelEdicionCoche::EstablecerPanelPiloto(int indice_piloto) {
  if (nombre_piloto) {
    nombre_piloto->SetText(indice_piloto == 0 ? DatosPilotos::GetNombrePilotoPlayer()
                                              : DatosPilotos::GetNombresPilotosIA(indice_piloto - 1));
  }
  if (indice_coche_panel) indice_coche_panel->SetText(std::to_string(indice_piloto + 1));
}

void LogicaPanelEdicionCoche::SetContadorPiloto(int cont) { contador_piloto = cont; }

void LogicaPanelEdicionCoche::BotonFlechaDerechaPiloto() {
  contador_piloto = contador_piloto >= numero_equipos - 1 ? 0 : contador_piloto + 1;
  EstablecerPanelPiloto(contador_piloto);
  Repintar();
  Click();
}

void LogicaPanelEdicionCoche::BotonFlechaIzquierdaPiloto() {
  contador_piloto = contador_piloto <= 0 ? numero_equipos - 1 : contador_piloto - 1;
  EstablecerPanelPiloto(contador_piloto);
  Repintar();
  Click();
}

void LogicaPanelEdicionCoche::BotonCargarTexturaCarroceria() {
  Click();
  // A pick of this panel is open already (a double click, Enter held down): it goes on. Starting
  // another would cancel it, and its answer would then leave the new pick untracked, to be
  // answered after the garage has closed.
  if (importando_) return;
  const int equipo = contador_piloto;
  importando_ = true;
  if (campo_ruta_textura) campo_ruta_textura->SetText("");
  TextureManager::CargarTexturaYGuardar(
      VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(coche_seleccionado, equipo),
      VariablesGlobalesTexturasCargadas::max_textura_carrocerias,
      [this, equipo](bool exito, TextureManager::Textura textura) {
        importando_ = false;
        if (!exito) {
          AbrirPanelAvisos();
          return;
        }
        // The picture was stored under the team it was chosen for: that team wears it, and is
        // shown again if the player stepped to another meanwhile.
        if (Coche* registro = Registro(equipo)) registro->SetTexturaCarroceria(std::move(textura));
        // A picture dropped while the warning of an earlier failure showed: that warning is over.
        if (panel_aviso_textura_incorrecta && panel_aviso_textura_incorrecta->activeSelf()) {
          MostrarPagina(panel_principal_edicion);
        }
        contador_piloto = equipo;
        EstablecerPanelPiloto(contador_piloto);
        Repintar();
      });
}

void LogicaPanelEdicionCoche::BotonConfirmarRutaTextura() {
  Click();
  if (!campo_ruta_textura) return;
  engine().gallery().AnswerWith(campo_ruta_textura->text());
}

void LogicaPanelEdicionCoche::ResetearCarroceriaEquipo() {
  if (Coche* registro = Registro(contador_piloto)) registro->ResetearCarroceria();
  Repintar();
  Click();
}

void LogicaPanelEdicionCoche::BotonColor(int indice_color) {
  if (Coche* registro = Registro(contador_piloto)) registro->SetIndiceColorCarroceriaGuardado(indice_color, contador_piloto);
  Repintar();
  Click();
}

void LogicaPanelEdicionCoche::MostrarPagina(engine::Object* pagina) {
  for (engine::Object* p : {panel_principal_edicion, panel_edicion_colores, panel_aviso_textura_incorrecta}) {
    if (p) p->SetActive(p == pagina);
  }
}

void LogicaPanelEdicionCoche::BotonPanelEdicionColores(int /*indice_boton*/) {
  MostrarPagina(panel_edicion_colores);
  Click();
}

void LogicaPanelEdicionCoche::BotonCerrarPaneles() {
  MostrarPagina(panel_principal_edicion);
  Click();
}

void LogicaPanelEdicionCoche::AbrirPanelAvisos() { MostrarPagina(panel_aviso_textura_incorrecta); }

void LogicaPanelEdicionCoche::BotonDiscord() {
  Click();
  engine().links().Open(ConfiguracionJuego::enlace_servidor_comunidad);
}
