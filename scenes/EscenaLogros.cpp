/*
 * Builds the achievements screen as a grid of boxes, each with an icon and a title, and registers
 * that builder under the scene's name. The builder decides no achievement's state itself: it makes
 * one object with a checker component and a text component, gives the checker its textures and
 * colours, then hands both of them the widgets as the loop creates them. One index ties together
 * an achievement's icon file, its box and its entry in each array.
 */
#include "scenes/EscenaLogros.hpp"

#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/LogicaEscenas/Logros/ComprobadorLogrosDesbloqueados.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaLogros.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;

// Four columns of ten: each achievement a box with its icon on the left and its title beside it.
constexpr int kColumnas = 4;
constexpr float kAltoCelda = 62.0f;
constexpr float kLadoIcono = 52.0f;
// A locked achievement: its padlock medallion dimmed, its title in the secondary colour.

std::shared_ptr<engine::Sprite> Sprite(engine::Resources& recursos, std::string_view ruta) {
  // A path with no sprite behind it gives null instead of a load that could fail, so the textures
  // stored below may be null.
  return recursos.Has<engine::Sprite>(ruta) ? recursos.Load<engine::Sprite>(ruta) : nullptr;
}

void ConstruirEscenaLogros(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_logros});
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& logica = escena.CreateObject("ComprobadorLogrosDesbloqueados");
  auto& comprobador = logica.AddComponent<ComprobadorLogrosDesbloqueados>();
  auto& textos = logica.AddComponent<TextoEscenaLogros>();
  comprobador.textura_logro_vacio = Sprite(recursos, assets::kAchievementLockedIcon);
  comprobador.color_logro_bloqueado = tema::tinte_bloqueado;
  comprobador.color_texto_bloqueado = tema::texto_secundario;

  engine::Object& rejilla = kit::Nodo(escena, "Logros", *p.contenido, kit::Lugar::Lleno(tema::separacion));
  // The quarter includes the gap to the next column; the box itself is made narrower by
  // separacion_pequena.
  const float ancho_celda = (kit::Vec2(1280.0f - 2.0f * tema::separacion, 0.0f).x) / kColumnas;
  for (int i = 0; i < ComprobadorLogrosDesbloqueados::numero_logros; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Rows fill from left to right: achievement 5 falls in column 1 (5 % 4) and row 1 (5 / 4), so
    // its y is 62.
    const float x = static_cast<float>(i % kColumnas) * ancho_celda;
    const float y = static_cast<float>(i / kColumnas) * kAltoCelda;
    ui::Image& caja = kit::Panel(escena, "Logro_" + std::to_string(i), rejilla,
                                 {{x, y}, {ancho_celda - tema::separacion_pequena, kAltoCelda - tema::separacion_pequena}},
                                 tema::superficie_elevada);
    caja.raycast_target = false;
    comprobador.array_texturas_logros[k] = Sprite(recursos, assets::IndexedPath(assets::kAchievementIconPrefix, i));
    comprobador.array_guitextures_logros[k] =
        &kit::Icono(escena, "Icono", caja.object(), {{tema::separacion_pequena, 2.0f}, {kLadoIcono, kLadoIcono}}, {},
                    engine::Color::White());
    ui::Label& titulo = kit::Etiqueta(escena, "Titulo", caja.object(),
                                      {{kLadoIcono + tema::separacion, 0.0f},
                                       {ancho_celda - kLadoIcono - 2.0f * tema::separacion, kAltoCelda - tema::separacion_pequena}},
                                      "", {tema::letra_detalle, tema::texto});
    titulo.word_wrap = true;
    comprobador.array_textos_logros[k] = &titulo;
    // Both components hold the same label, created empty, so a change made through one is seen
    // through the other.
    textos.array_titulos_logros[k] = &titulo;
  }
}

}  // namespace

void RegistrarEscenaLogros(engine::SceneManager& escenas) {
  escenas.Register(NombresEscenas::logros, ConstruirEscenaLogros);
}

}  // namespace scenes
