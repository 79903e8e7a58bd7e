/*
 * Builds the headquarters screen and registers its builder under the scene's name. The builder
 * makes the menu frame, puts the controller and the text binder on one object, then lays out one
 * card per upgrade area and a summary card below them. Along the way it stores pointers to the
 * labels and mark images in those two components, so they can reach the widgets without searching
 * for them. Button presses go the other way, through member function pointers into the controller.
 */
#include "scenes/EscenaDesarrolloEquipo.hpp"

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloEquipo.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaDesarrolloEquipo.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using kit::Lugar;
using Logica = LogicaEscenaDesarrolloEquipo;

// ---- Layout (reference canvas units) ----
constexpr float kAncho = ui::Canvas::kReferenceWidth - 2.0f * tema::margen;
// Each area card is this tall, and the next one starts tema::separacion below it.
constexpr float kAltoArea = 100.0f;
constexpr float kLadoIcono = 72.0f;
// Title and marks start to the right of the icon, one margin clear of it.
constexpr float kXContenido = kLadoIcono + tema::margen;
const Vec2 kMarca{38.0f, 30.0f};
constexpr float kHuecoMarca = 8.0f;
const Vec2 kBotonMejorar{240.0f, 60.0f};
constexpr float kAltoResumen = 140.0f;

}  // namespace

void ConstruirEscenaDesarrolloEquipo(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_desarrollo_sede});
  kit::SonidoComprarMejora(escena);
  engine::Object& holder = kit::Nodo(escena, "LogicaEscenaDesarrolloEquipo", *p.gui_escena, Lugar::Lleno());
  auto& logica = holder.AddComponent<Logica>();
  auto& textos = holder.AddComponent<TextoEscenaDesarrolloEquipo>();
  // Each component holds a pointer to the other, so both must exist before either link is set.
  logica.script_texto_escena_desarrollo_equipo = &textos;
  textos.script_logica_escena_desarrollo_equipo = &logica;
  logica.script_hud_dinero = p.barra.dinero;
  logica.color_mejorado = tema::acento;
  logica.color_no_mejorado = tema::superficie_elevada;

  // Ties one area's button name to the controller method it calls and to the controller's array
  // that receives its mark images.
  struct Area {
    const char* manejador;
    void (Logica::*comprar)();
    Logica::MarcasArea* marcas;
  };
  // Row order matters: the index also picks the icon file, the card name and the title slot in the
  // binder, so moving a row here alone would pair a button with another area's icon and title.
  const std::array<Area, Logica::numero_areas> areas = {{
      {"BotonMejorarIngenieria", &Logica::BotonMejorarIngenieria, &logica.array_hud_desarrollo_ingenieria},
      {"BotonMejorarAerodinamica", &Logica::BotonMejorarAerodinamica, &logica.array_hud_desarrollo_aerodinamica},
      {"BotonMejorarFormacionIngenieros", &Logica::BotonMejorarFormacionIngenieros,
       &logica.array_hud_desarrollo_formacion_ingenieros},
      {"BotonMejorarFormacionMecanicos", &Logica::BotonMejorarFormacionMecanicos,
       &logica.array_hud_desarrollo_formacion_mecanicos},
  }};
  Logica* l = &logica;
  // Formatted once while the scene is built, as all the areas show the same price on their
  // buttons.
  const std::string precio = FormatoMenus::Miles(DatosGenerales::coste_mejora_equipo);
  for (int a = 0; a < Logica::numero_areas; ++a) {
    const auto k = static_cast<std::size_t>(a);
    // Cards stack downwards: area 0 starts at the margin, area 2 at the margin plus twice (100 +
    // tema::separacion).
    const float y = tema::margen + static_cast<float>(a) * (kAltoArea + tema::separacion);
    kit::Tarjeta t = kit::CrearTarjeta(escena, "AreaSede_" + std::to_string(a), *p.contenido,
                                       {{tema::margen, y}, {kAncho, kAltoArea}}, {}, tema::tarjeta_sin_banda);
    engine::Object& c = *t.contenido;
    kit::Icono(escena, "IconoArea", c, {{0.0f, 0.0f}, {kLadoIcono, kLadoIcono}, {0.0f, 0.5f}, {0.0f, 0.5f}},
               assets::IndexedPath(assets::kHeadquartersAreaPrefix, a));
    // Starts empty; the binder keeps the pointer to its label.
    textos.array_titulos_niveles[k] =
        &kit::Etiqueta(escena, "TituloNivel", c, {{kXContenido, 0.0f}, {720.0f, 34.0f}}, "", tema::texto_cuerpo);
    for (int n = 0; n < Logica::numero_niveles; ++n) {
      // Marks advance by 38 + 8 = 46 units, so mark 3 starts 138 units right of the title's left
      // edge.
      ui::Image& marca = kit::Icono(escena, "MarcaNivel_" + std::to_string(n), c,
                                    {{kXContenido + static_cast<float>(n) * (kMarca.x + kHuecoMarca), 40.0f}, kMarca},
                                    assets::kLevelMark);
      // Lets the picture stretch to fill its 38 by 30 rectangle.
      marca.preserve_aspect = false;
      (*areas[k].marcas)[static_cast<std::size_t>(n)] = &marca;
    }
    // The callback outlives this function, so it copies the controller pointer and the method
    // pointer instead of referring to the local table.
    kit::CrearBoton(escena, c, {areas[k].manejador}, {{0.0f, 0.0f}, kBotonMejorar, {1.0f, 0.5f}, {1.0f, 0.5f}}, precio,
                    [l, comprar = areas[k].comprar] { (l->*comprar)(); }, tema::boton_principal);
  }

  // What the headquarters give the car and the pit crew.
  const float y_resumen = tema::margen + Logica::numero_areas * (kAltoArea + tema::separacion);
  // Takes the position the next area card would have had, right after the last one.
  kit::Tarjeta r = kit::CrearTarjeta(escena, "ResumenSede", *p.contenido, {{tema::margen, y_resumen}, {kAncho, kAltoResumen}},
                                     {}, tema::tarjeta);
  engine::Object& rc = *r.contenido;
  // The right column starts at this x; the left one is a margin narrower, which leaves the gap
  // between them.
  const float mitad = (kAncho - tema::margen) * 0.5f;
  textos.guitext_nivel_mejora_rendimiento_coche =
      &kit::Etiqueta(escena, "NivelMejoraRendimiento", rc, {{0.0f, 0.0f}, {mitad - tema::margen, 40.0f}}, "",
                     tema::texto_subtitulo);
  textos.guitext_informacion_nivel_mejora_rendimiento_coche =
      &kit::Parrafo(escena, "InfoNivelMejoraRendimiento", rc, {{0.0f, 44.0f}, {mitad - tema::margen, 64.0f}}, "",
                    tema::texto_detalle);
  textos.guitext_tiempo_parada_boxes =
      &kit::Etiqueta(escena, "TiempoParadaBoxes", rc, {{mitad, 0.0f}, {mitad, 40.0f}}, "", tema::texto_subtitulo);
  textos.guitext_informacion_tiempo_parada_boxes =
      &kit::Parrafo(escena, "InfoTiempoParadaBoxes", rc, {{mitad, 44.0f}, {mitad, 64.0f}}, "", tema::texto_detalle);
}

void RegistrarEscenaDesarrolloEquipo(engine::SceneManager& escenas) {
  // The name is a string_view, which needs an explicit conversion to std::string.
  escenas.Register(std::string(kEscenaDesarrolloEquipo), ConstruirEscenaDesarrolloEquipo);
}

}  // namespace scenes
