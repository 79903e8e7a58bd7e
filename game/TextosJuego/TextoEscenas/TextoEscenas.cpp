/*
 * Central null check for the text binders: a missing label is skipped, and an empty group writes
 * nothing.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"

#include "engine/ui/Label.hpp"

void TextoEscenas::Escribir(engine::ui::Label* label, std::string_view texto) {
  if (label) label->SetText(texto);
}

void TextoEscenas::EscribirTodos(std::span<engine::ui::Label* const> labels, std::string_view texto) {
  for (engine::ui::Label* label : labels) Escribir(label, texto);
}
