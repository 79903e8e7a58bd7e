/*
 * Draws the trophy room as two shelves of eight numbered places and hands the gold cups to
 * GestionadorTrofeosConseguidos. A place holds two pictures in the same spot, the shape of a title
 * still to win and the cup over it, so the shape is seen where the cup is hidden. The builder
 * creates both for the sixteen places and leaves the choice of cups to the component.
 */
#include "scenes/EscenaTrofeos.hpp"

#include <array>
#include <string>
#include <vector>

#include "assets/ResourcePaths.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/LogicaEscenas/Logros/GestionadorTrofeosConseguidos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
using kit::Vec2;

constexpr int kEstantes = 2;
constexpr int kTrofeosPorEstante = 8;
const Vec2 kTrofeo{112.0f, 140.0f};
constexpr float kAnchoHueco = 148.0f;
constexpr float kAltoEstante = 250.0f;
constexpr float kGrosorTabla = 16.0f;
constexpr float kPrimerEstante = 86.0f;  // from the top of the content

void ConstruirEscenaTrofeos(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_trofeos});
  const std::array<const std::string*, 3> clases = {&TextoJuego::subtitulo_campeonato,
                                                    &TextoJuego::subtitulo_campeonato_resistencia,
                                                    &TextoJuego::subtitulo_campeonato_alta_velocidad};
  // An index outside 0 to 2 falls back to the first class, which keeps the lookup in clases within
  // its three entries.
  const int clase = DatosCoches::GetCocheSeleccionado();
  kit::Etiqueta(escena, "ClaseTrofeos", *p.contenido, {{0.0f, tema::margen}, {800.0f, 48.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
                *clases[static_cast<std::size_t>(clase < 0 || clase > 2 ? 0 : clase)], tema::texto_titulo,
                ui::HorizontalAlignment::Center);

  engine::Object& sala = kit::Nodo(escena, "SalaTrofeos", *p.contenido, kit::Lugar::Lleno());
  auto& gestor = sala.AddComponent<GestionadorTrofeosConseguidos>();
  // Eight places of 148 make 1184, so the shelves start at (1280 - 1184) / 2 = 48.
  const float x0 = (1280.0f - kTrofeosPorEstante * kAnchoHueco) * 0.5f;
  std::vector<engine::Object*> trofeos;
  for (int e = 0; e < kEstantes; ++e) {
    // Top of the board: 86 + 250 - 16 = 320 for the first shelf and 570 for the second. Cups stand
    // above it, numbers go below.
    const float y_tabla = kPrimerEstante + static_cast<float>(e + 1) * kAltoEstante - kGrosorTabla;
    for (int t = 0; t < kTrofeosPorEstante; ++t) {
      const int indice = e * kTrofeosPorEstante + t;
      // A cup is centred in its place by (148 - 112) / 2 = 18, so the first is at x = 66.
      const float x = x0 + static_cast<float>(t) * kAnchoHueco + (kAnchoHueco - kTrofeo.x) * 0.5f;
      const float y = y_tabla - kTrofeo.y - tema::separacion_pequena;
      kit::Icono(escena, "Hueco_" + std::to_string(indice), sala, {{x, y}, kTrofeo}, assets::kTrophyNotWon).color = tema::tinte_bloqueado;  // a title still to win
      // Cups are appended in order of indice, so position 9 in the vector is the cup numbered 10.
      trofeos.push_back(&kit::Icono(escena, "Trofeo_" + std::to_string(indice), sala, {{x, y}, kTrofeo}, assets::kTrophy).object());
      kit::Etiqueta(escena, "Numero_" + std::to_string(indice), sala,
                    {{x, y_tabla + kGrosorTabla + tema::separacion_pequena}, {kTrofeo.x, 24.0f}}, std::to_string(indice + 1),
                    tema::texto_detalle, ui::HorizontalAlignment::Center);
    }
    // The shelf board, in front of the cups' feet.
    kit::Panel(escena, "Estante_" + std::to_string(e), sala,
               {{x0 - tema::separacion, y_tabla}, {kTrofeosPorEstante * kAnchoHueco + 2.0f * tema::separacion, kGrosorTabla}},
               tema::superficie_resaltada)
        .raycast_target = false;
  }
  gestor.array_trofeos = trofeos;
}

}  // namespace

void RegistrarEscenaTrofeos(engine::SceneManager& escenas) { escenas.Register(NombresEscenas::trofeos, ConstruirEscenaTrofeos); }

}  // namespace scenes
