/*
 * Lays out one card per circuit in a four-column grid and passes the chosen index to
 * LogicaEscenaCircuitos. The builder first gives that component the bar's title and the click
 * sound, then makes the cards in a loop, working out each position from the circuit's number. The
 * buttons hold no logic of their own: a press ends in a method of the component.
 */
#include "scenes/EscenaSeleccionCircuitoEntrenamiento.hpp"

#include <string>

#include "assets/ResourcePaths.hpp"
#include "game/LogicaEscenas/LogicaEscenaCircuitos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;

constexpr int kColumnas = 4;
constexpr Vec2 kCarta{296.0f, 128.0f};
constexpr float kHueco = 12.0f;
constexpr float kArriba = 16.0f;
constexpr Vec2 kIcono{120.0f, 104.0f};
constexpr Vec2 kBotonMenuPrincipal{320.0f, 52.0f};

void ConstruirSeleccionCircuito(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_entrenamiento});
  auto& logica = p.gui_escena->AddComponent<LogicaEscenaCircuitos>();
  logica.titulo = p.barra.titulo;
  logica.sonido_boton = p.sonido_boton;

  // Four cards and three gaps make 4 * 296 + 3 * 12 = 1220, so on the 1280 canvas the grid starts
  // at 30.
  const float ancho_fila = kColumnas * kCarta.x + (kColumnas - 1) * kHueco;
  const float x0 = (1280.0f - ancho_fila) * 0.5f;
  for (int k = 0; k < LogicaEscenaCircuitos::numero_circuitos; ++k) {
    // The remainder gives the column and the quotient the row. Circuit 5 lands in column 1, row 1:
    // x = 30 + 308 = 338, y = 16 + 140 = 156.
    const float x = x0 + static_cast<float>(k % kColumnas) * (kCarta.x + kHueco);
    const float y = kArriba + static_cast<float>(k / kColumnas) * (kCarta.y + kHueco);
    // k is captured by value because the loop variable is gone by the time the card is pressed.
    kit::Boton carta = kit::CrearBoton(escena, *p.contenido, {"BotonCircuitoSeleccionado", k}, {{x, y}, kCarta}, {},
                                       [&logica, k] { logica.BotonCircuitoSeleccionado(k); }, tema::boton_tarjeta);
    kit::Icono(escena, "IconoCircuito", *carta.objeto, {{tema::separacion, 0.0f}, kIcono, {0.0f, 0.5f}, {0.0f, 0.5f}},
               assets::IndexedPath(assets::kCircuitIconPrefix, k));
    const float x_texto = kIcono.x + 2.0f * tema::separacion;
    const float ancho_texto = kCarta.x - x_texto - tema::separacion;
    kit::Etiqueta(escena, "NumeroCircuito", *carta.objeto, {{x_texto, 18.0f}, {ancho_texto, 26.0f}},
                  std::to_string(k + 1), tema::texto_detalle);
    ui::Label& nombre = kit::Parrafo(escena, "NombreCircuito", *carta.objeto, {{x_texto, 46.0f}, {ancho_texto, 64.0f}},
                                     DatosGenerales::GetNombreCircuitoActual(k), tema::texto_cuerpo);
    nombre.font_size = tema::letra_cuerpo;
  }
  kit::CrearBoton(escena, *p.contenido, {"BotonMenuPrincipal"},
                  {{0.0f, -tema::separacion}, kBotonMenuPrincipal, {0.5f, 1.0f}, {0.5f, 1.0f}},
                  TextoJuego::boton_menu_principal, [&logica] { logica.BotonMenuPrincipal(); });
}

}  // namespace

void RegistrarEscenaSeleccionCircuitoEntrenamiento(engine::SceneManager& escenas) {
  escenas.Register(NombresEscenas::seleccion_circuito_entrenamiento, ConstruirSeleccionCircuito);
}

}  // namespace scenes
