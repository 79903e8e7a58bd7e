/*
 * Builds the two start-up screens around one shared cover, CrearPortada, and registers each
 * builder under its scene name. Both builders make a menu screen without a top bar, draw the cover
 * in its content and then attach their own controller to the screen's GUI object. They differ in
 * what surrounds the cover: the first scene also creates the data initialiser and the
 * advertisement manager, while the first-run scene adds a loading line in two languages.
 */
#include "scenes/EscenaPresentacion.hpp"

#include <string>

#include "assets/ResourcePaths.hpp"
#include "game/LogicaEscenas/LogicaEscenaPresentacion.hpp"
#include "game/LogicaEscenas/Presentacion.hpp"
#include "game/Publicidad/AdManager.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;

constexpr const char* kTextoNombreJuego = "CORVANTA";
constexpr float kLetraNombreJuego = 110.0f;
constexpr Vec2 kNombreJuego{900.0f, 140.0f};
constexpr Vec2 kLineaAcento{420.0f, 6.0f};
constexpr Vec2 kIconoCoche{300.0f, 120.0f};
constexpr float kSeparacionIconos = 40.0f;
constexpr float kYIconos = 150.0f;  // below the middle
constexpr Vec2 kLineaInferior{900.0f, 40.0f};

// The title: the game's name over an accent line, the three championships' cars below it.
void CrearPortada(engine::Scene& escena, engine::Object& raiz) {
  kit::Etiqueta(escena, "NombreJuego", raiz, Lugar::Centro(kNombreJuego, {0.0f, -130.0f}), kTextoNombreJuego,
                {kLetraNombreJuego, tema::texto}, ui::HorizontalAlignment::Center);
  // The line is pure decoration, so it is taken out of raycasts and cannot catch a touch.
  kit::Panel(escena, "LineaAcento", raiz, Lugar::Centro(kLineaAcento, {0.0f, -40.0f}), tema::acento).raycast_target =
      false;
  for (int c = 0; c < 3; ++c) {
    // Index 1 is the centre, so the cars spread evenly around the middle: with icons 300 wide and
    // 40 between them, x is -340, 0 and 340.
    const float x = (static_cast<float>(c) - 1.0f) * (kIconoCoche.x + kSeparacionIconos);
    kit::Icono(escena, "IconoCoche_" + std::to_string(c), raiz, Lugar::Centro(kIconoCoche, {x, kYIconos}),
               assets::IndexedPath(assets::kCarMenuIconPrefix, c), engine::Color::Clear());
  }
}

void ConstruirPresentacion(engine::Scene& escena) {
  // Of the two builders here, this one alone creates the data initialiser and AdManager, as the
  // run enters through this scene.
  escena.CreateObject("DatosInicializador").AddComponent<DatosInicializador>();
  // The interstitial manager of the run, from the first scene on: the main menu it opens asks for
  // the first advertisement.
  escena.CreateObject("AdManager").AddComponent<AdManager>();
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.barra_superior = false});
  CrearPortada(escena, *p.contenido);
  p.gui_escena->AddComponent<LogicaEscenaPresentacion>();
}

void ConstruirOpciones(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.barra_superior = false});
  CrearPortada(escena, *p.contenido);
  // No language has been chosen yet: the welcome speaks both.
  const std::string linea = TextoJuego::array_cargando[TextoJuego::indice_idioma_espanol] + "  \u00B7  " +
                            TextoJuego::array_cargando[TextoJuego::indice_idioma_ingles];
  // Placed from the bottom centre of the content; the negative y lifts the line two margins above
  // the edge.
  kit::Etiqueta(escena, "TextoCargando", *p.contenido,
                {{0.0f, -tema::margen * 2.0f}, kLineaInferior, {0.5f, 1.0f}, {0.5f, 1.0f}}, linea,
                tema::texto_secundario_cuerpo, ui::HorizontalAlignment::Center);
  p.gui_escena->AddComponent<Presentacion>();
}

}  // namespace

void RegistrarEscenasPresentacion(engine::SceneManager& escenas) {
  escenas.Register(kEscenaPresentacion, ConstruirPresentacion);
  escenas.Register(NombresEscenas::opciones, ConstruirOpciones);
}

}  // namespace scenes
