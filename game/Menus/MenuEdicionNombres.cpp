/*
 * Swaps a driver's name label for a text field and back, storing what was typed.
 * AbrirInputFieldNombre leaves the row in indice_input_field and FinalizarEdicionNombre takes it
 * from there, so a row has to be opened before it is finished.
 */
#include "game/Menus/MenuEdicionNombres.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

namespace {

void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

// Row 0 is the team's driver and the rest shift down by one: row 1 reads computer driver 0, row 19
// reads driver 18.
std::string NombreGuardado(int indice) {
  return indice == 0 ? DatosPilotos::GetNombrePilotoPlayer() : DatosPilotos::GetNombresPilotosIA(indice - 1);
}

}  // namespace

std::string MenuEdicionNombres::NombreVisible(const std::string& nombre) {
  return FormatoMenus::Recortar(nombre, max_caracteres_visibles);
}

void MenuEdicionNombres::Awake() {
  for (int i = 0; i < numero_nombres; ++i) {
    if (engine::ui::Label* label = texto_nombre[static_cast<std::size_t>(i)]) label->SetText(NombreVisible(NombreGuardado(i)));
  }
}

void MenuEdicionNombres::AbrirInputFieldNombre(int indice) {
  if (indice < 0 || indice >= numero_nombres) return;
  indice_input_field = indice;
  // Closes every row first, so going from one name to another leaves no second field open. Text in
  // a field closed this way is not stored here.
  for (int i = 0; i < numero_nombres; ++i) {
    Mostrar(array_input_field_nombre[static_cast<std::size_t>(i)], false);
    Mostrar(array_nombre[static_cast<std::size_t>(i)], true);
  }
  const auto k = static_cast<std::size_t>(indice);
  Mostrar(array_input_field_nombre[k], true);
  Mostrar(array_nombre[k], false);
  // The field opens on the name as stored, ready for typing.
  if (engine::ui::TextField* campo = texto_input_field[k]) {
    campo->SetText(NombreGuardado(indice));
    campo->Focus();
  }
}

void MenuEdicionNombres::FinalizarEdicionNombre() {
  const int i = indice_input_field;
  if (i < 0 || i >= numero_nombres) return;
  const auto k = static_cast<std::size_t>(i);
  engine::ui::TextField* campo = texto_input_field[k];
  const std::string texto = campo ? campo->text() : std::string();
  if (i == 0) {
    DatosPilotos::SetNombrePilotoPlayer(texto);
  } else {
    // The same shift as in NombreGuardado; the two have to stay in step or a name would be saved
    // to another driver.
    DatosPilotos::SetNombresPilotosIA(texto, i - 1);
  }
  if (texto_nombre[k]) texto_nombre[k]->SetText(NombreVisible(texto));
  Mostrar(array_input_field_nombre[k], false);
  Mostrar(array_nombre[k], true);
}
