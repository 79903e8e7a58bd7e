#pragma once
// What every scene text binder does with a label: write a caption into it, when the scene linked
// one (a screen that lacks a caption simply has nothing to write).

#include <span>
#include <string_view>

namespace engine::ui {
class Label;
}

class TextoEscenas {
 public:
  TextoEscenas() = delete;

  static void Escribir(engine::ui::Label* label, std::string_view texto);
  // The same caption into every label of a group.
  static void EscribirTodos(std::span<engine::ui::Label* const> labels, std::string_view texto);
};
