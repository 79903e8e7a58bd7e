/*
 * Builds the difficulty menu as one root node that carries the menu and its text component, with
 * one card button per difficulty below it. The card faces go to the menu and the empty labels to
 * the text component, both under the card's index, so entry i of each array belongs to the same
 * card. A press calls back into the menu with that index.
 */
#include "scenes/ConstruirMenuDificultad.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/Menus/MenuDificultad.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuDificultad.hpp"

namespace scenes {

namespace {

namespace ui = engine::ui;
constexpr float kAltoTitulo = 40.0f;
// A face that stands out from the card it sits on.
constexpr tema::EstiloBoton kEstiloBoton{tema::superficie_elevada, tema::texto};

}  // namespace

MenuDificultadConstruido ConstruirMenuDificultad(engine::Scene& escena, engine::Object& padre, const kit::Lugar& lugar) {
  MenuDificultadConstruido m;
  m.raiz = &kit::Nodo(escena, "MenuDificultad", padre, lugar);
  m.menu = &m.raiz->AddComponent<MenuDificultad>();
  m.textos = &m.raiz->AddComponent<TextoMenuDificultad>();
  m.menu->color_seleccion = tema::seleccion;
  MenuDificultad* menu = m.menu;
  constexpr int n = MenuDificultad::numero_dificultades;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The callback copies the menu pointer and the index, because it runs after this function and
    // its local struct are gone.
    kit::Boton b = kit::CrearBoton(escena, *m.raiz, {"BotonSeleccionDificultad", i}, kit::Lugar::Lleno(), {},
                                   [menu, i] { menu->BotonSeleccionDificultad(i); }, kEstiloBoton);
    kit::ColocarEnFila(*b.objeto, i, n);
    m.menu->array_botones_dificultad[k] = b.cara;
    engine::Object& titulo = kit::Nodo(escena, "Titulo", *b.objeto, kit::Lugar::Lleno());
    titulo.GetComponent<ui::RectLayout>()->Stretch({tema::separacion, tema::separacion}, {tema::separacion, 0.0f});
    // With both vertical anchors at the card's top, the height comes from size.y instead of from
    // the card, so these lines have to follow Stretch.
    titulo.GetComponent<ui::RectLayout>()->anchor_max = {1.0f, 0.0f};
    titulo.GetComponent<ui::RectLayout>()->size.y = kAltoTitulo;
    titulo.GetComponent<ui::RectLayout>()->pivot = {0.5f, 0.0f};
    auto& t = titulo.AddComponent<ui::Label>("", tema::texto);
    t.font_size = tema::letra_subtitulo;
    t.vertical_alignment = ui::VerticalAlignment::Middle;
    m.textos->array_titulos_botones[k] = &t;
    engine::Object& descripcion = kit::Nodo(escena, "Descripcion", *b.objeto, kit::Lugar::Lleno());
    // The title ends at separacion + 40, so this inset leaves half a separation between the two
    // texts.
    descripcion.GetComponent<ui::RectLayout>()->Stretch({tema::separacion, kAltoTitulo + tema::separacion * 1.5f},
                                                        {tema::separacion, tema::separacion});
    auto& d = descripcion.AddComponent<ui::Label>("", tema::texto);
    d.font_size = tema::letra_detalle;
    d.word_wrap = true;
    m.textos->array_descripciones[k] = &d;
  }
  return m;
}

}  // namespace scenes
