/*
 * Repaints the price list whenever the component is enabled, so a class bought elsewhere shows its
 * mark at the next opening. It only reads DatosCoches.
 */
#include "game/Menus/MenuTienda.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

void MenuTienda::OnEnable() { ActualizarPrecios(); }

void MenuTienda::ActualizarPrecios() {
  for (int i = 0; i < numero_clases; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Every career owns the first class, whatever the store says.
    const bool comprado = i == 0 || DatosCoches::GetCocheComprado(i);
    // Label and lock are tested apart, so a row with only one of them still updates.
    if (engine::ui::Label* precio = array_guitext_precios[k]) {
      precio->SetText(comprado ? marca_comprado : FormatoMenus::Miles(DatosCoches::GetCosteDesbloqueoCoche(i)));
    }
    if (engine::Object* candado = array_candados[k]) candado->SetActive(!comprado);
  }
}
