#pragma once
// `corvanta-sim ui`: drives any screen as a player would, headless, for tests, tools and players'
// scripts.
//
//   ui [--scene NAME] [--frames N] [STEP]... [--json]
//
// Starts at the scene registry's first scene (or NAME, prepared as a player's way through the
// menus would leave it), runs N frames (default 1: the scene's first frame), then the steps in
// order, each once the one before has settled, and prints the active scene and every widget on
// screen. What the steps change in the career store stays in the data folder.
//
//   press:NAME    taps the shown, pressable button of that object name (or path), or the text
//                 field of that name; a missing, hidden or locked one is an error (exit 2) that
//                 names the buttons on screen
//   wait:SECONDS  runs frames for that much game time at the fixed frame time
//   type:TEXT     types TEXT in place of what the open text field holds (the only field on
//                 screen, when none is open), then ends the editing with Enter
//   key:NAME      presses a key: Escape, Enter, Backspace, Tab, Space, 1, 2, 3, P, C, Plus,
//                 Minus, F11
//
// A press or a key settles by running frames until any scene load it started has completed, then
// one more, so the next step meets the new screen. Steps are checked before anything runs.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sim {

struct OpcionesGlobales;

struct OpcionesUi {
  std::string escena;  // empty: the scene registry's first scene
  long fotogramas = 1;
  std::vector<std::string> pasos;
  bool json = false;
};

// Adds the `ui` subcommand to the simulator's command line, writing into `opciones`.
CLI::App* RegistrarComandoUi(CLI::App& app, OpcionesUi& opciones);

int EjecutarUi(const OpcionesGlobales& globales, const OpcionesUi& opciones, std::ostream& out, std::ostream& err);

}  // namespace sim
