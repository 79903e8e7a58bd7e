/*
 * Runs a script of steps such as press:BUTTON or wait:SECONDS on a chosen scene, then prints the
 * widgets on screen as a table or JSON. LeerPaso finds a step's kind in kTiposPaso and has its
 * argument checked, once as the command line is parsed and again before the engine is made, so a
 * mistyped script runs no frame. EjecutarUi then carries the steps out in order; each kind but
 * `wait` ends in Asentar, so the next step meets a loaded screen. The first step that fails ends
 * the run, and no screen is printed.
 */
#include "corvanta-sim/SimUi.hpp"
#include "corvanta-sim/ValidacionCli.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "corvanta-sim/SimCli.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "driver/ButtonPress.hpp"
#include "driver/PreparacionCarrera.hpp"
#include "driver/Widgets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/GalleryPicker.hpp"
#include "engine/core/KeyNames.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/TextField.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "scenes/Registry.hpp"

namespace sim {
namespace {

constexpr double kEsperaMaxima = 3600.0;  // seconds of game time one wait may run
// A scene load that a press started and that has not completed after this many frames is stuck
// (a load waiting on a paused clock, say): reported rather than waited for.
constexpr long kFotogramasMaximosCarga = 60L * 600L;
constexpr long kFotogramasMaximos = 100000000L;

struct Contexto {
  engine::Engine& motor;
};

// Runs the frame that takes what was done, then frames until any scene load it started has
// completed, then one more, so the next step meets the screen as a player would.
bool Asentar(Contexto& c, std::string& error) {
  c.motor.Step();
  long fotogramas = 0;
  // A load counts as finished only when both the game's own flag and the engine's pending load are
  // clear. The limit counts the frames of this loop, 36000 of them.
  while (Utilidades::cargando_escena || c.motor.scenes().LoadPending()) {
    if (++fotogramas > kFotogramasMaximosCarga) {
      error = "the scene load it started never completed";
      return false;
    }
    c.motor.Step();
  }
  c.motor.Step();
  return true;
}

// Appends to `campos` the fields of the active scene, then those of the persistent one. That order
// matters to callers that take the first match.
void CamposEnPantalla(engine::Engine& motor, std::vector<engine::ui::TextField*>& campos) {
  std::vector<engine::ui::TextField*> todos;
  if (engine::Scene* activa = motor.scenes().active()) activa->FindComponents(todos);
  motor.scenes().persistent().FindComponents(todos);
  for (engine::ui::TextField* campo : todos) {
    if (driver::IsShown(campo->object())) campos.push_back(campo);
  }
}

std::string ListaCampos(const std::vector<engine::ui::TextField*>& campos) {
  if (campos.empty()) return "no text field is on screen";
  std::string lista = "text fields on screen:";
  for (const engine::ui::TextField* campo : campos) lista += " " + campo->object().name();
  return lista;
}

// ---- The steps ----

std::string ComprobarNombre(std::string_view argumento) {
  return argumento.empty() ? "a name is missing" : std::string();
}

// Buttons come first, and a text field is looked for only when no button could be pressed. If
// there is no such field either, the button's error is kept and the fields on screen are added to
// it.
bool Pulsar(Contexto& c, std::string_view nombre, std::string& error) {
  if (!driver::PressButton(c.motor, nombre, &error)) {
    // A tap on a text field opens it for typing.
    std::vector<engine::ui::TextField*> campos;
    CamposEnPantalla(c.motor, campos);
    engine::ui::TextField* campo = nullptr;
    for (engine::ui::TextField* f : campos) {
      // A field matches by its plain name or its full path, and must be enabled. When several
      // match, the first one is kept; a path tells apart fields that share a name.
      if (!campo && f->enabled() && (f->object().name() == nombre || driver::ObjectPath(f->object()) == nombre)) {
        campo = f;
      }
    }
    if (!campo) {
      if (!campos.empty()) error += "; " + ListaCampos(campos);
      return false;
    }
    // Editing is ended before this field takes the focus; the other way round, the call could act
    // on the field just opened.
    engine::ui::EndEditing(c.motor, campo);
    campo->Focus();
  }
  return Asentar(c, error);
}

// The whole argument must be a number: "1.5" passes, while "1.5s", " 2" and an empty argument do
// not. from_chars also reads "inf" and "nan", hence the finite check.
std::optional<double> Segundos(std::string_view argumento) {
  double segundos = -1.0;
  const auto [fin, fallo] = std::from_chars(argumento.data(), argumento.data() + argumento.size(), segundos);
  if (fallo != std::errc() || fin != argumento.data() + argumento.size() || !std::isfinite(segundos) ||
      segundos < 0.0 || segundos > kEsperaMaxima) {
    return std::nullopt;
  }
  return segundos;
}

std::string ComprobarSegundos(std::string_view argumento) {
  return Segundos(argumento) ? std::string()
                             : "'" + std::string(argumento) + "' is not a number of seconds from 0 to 3600";
}

// The result is used without a test because ComprobarSegundos has accepted this same text before
// any step runs. It does not settle the screen: just the frames asked for are run, so a load may
// still be under way afterwards.
bool Esperar(Contexto& c, std::string_view argumento, std::string&) {
  const double paso = c.motor.time().fixedDelta();
  // Rounds up to whole frames: at 60 per second, 0.51 s is 30.6 and runs 31. The small subtraction
  // keeps a rounding error from adding a frame, so a quotient of 30.0000001 still gives 30, and 0
  // s gives none.
  const auto fotogramas = static_cast<long>(std::ceil(*Segundos(argumento) / paso - 1e-6));
  for (long i = 0; i < fotogramas; ++i) c.motor.Step();
  return true;
}

// Any argument will do, the empty one included: for `type` it empties the field, for `pick` it
// cancels.
std::string ComprobarTexto(std::string_view) { return {}; }

bool Escribir(Contexto& c, std::string_view texto, std::string& error) {
  std::vector<engine::ui::TextField*> campos;
  CamposEnPantalla(c.motor, campos);
  engine::ui::TextField* campo = nullptr;
  for (engine::ui::TextField* f : campos) {
    if (!campo && f->focused()) campo = f;
  }
  // With no field open, a single enabled field on screen is opened by itself. With two or more the
  // choice would be a guess, so the step fails and lists them.
  if (!campo && campos.size() == 1 && campos.front()->enabled()) {
    campo = campos.front();
    campo->Focus();
  }
  if (!campo) {
    error = (campos.empty() ? "there is no text field to type into; " : "no text field is open (press one first); ") +
            ListaCampos(campos);
    return false;
  }
  // The text typed replaces what the field held, as a player clearing it first would.
  campo->SetText("");
  // The text and then Enter are handed over before Asentar runs the frame that takes them, so
  // Enter follows the whole text.
  c.motor.input().PushText(std::string(texto));
  c.motor.input().PushKey(engine::Key::Enter);
  return Asentar(c, error);
}

std::string ComprobarTecla(std::string_view argumento) {
  return engine::KeyFromName(argumento) ? std::string()
                                        : "no key named '" + std::string(argumento) + "' (keys: " +
                                              engine::KeyNames() + ")";
}

bool PulsarTecla(Contexto& c, std::string_view argumento, std::string& error) {
  // Dereferenced without a test, as ComprobarTecla has already found the key's name.
  c.motor.input().PushKey(*engine::KeyFromName(argumento));
  return Asentar(c, error);
}

// The picture picker's answer: the open pick takes this file (an empty path cancels it).
bool ResponderSelector(Contexto& c, std::string_view ruta, std::string& error) {
  engine::platform::GalleryPicker& selector = c.motor.gallery();
  // The pick must already be open, so the step that presses the loading button has to come before
  // this one.
  if (!selector.Pending()) {
    error = "no picture is being picked (press a button that loads one first)";
    return false;
  }
  selector.AnswerWith(std::string(ruta));
  return Asentar(c, error);
}

// What a step of a script can be: "KIND:ARGUMENT".
struct TipoPaso {
  std::string_view nombre;
  // Empty when the argument is right, else what is wrong with it (checked before anything runs).
  std::string (*comprobar)(std::string_view argumento);
  // False, with why in `error`, when the step cannot be done on the screen it meets.
  bool (*ejecutar)(Contexto& c, std::string_view argumento, std::string& error);
};

// A new kind of step needs one row here; the lookup and the list of kinds in the error message
// both read this table. Steps keep pointers to its rows, so it must outlive them.
constexpr std::array<TipoPaso, 5> kTiposPaso = {{
    {"press", ComprobarNombre, Pulsar},
    {"wait", ComprobarSegundos, Esperar},
    {"type", ComprobarTexto, Escribir},
    {"key", ComprobarTecla, PulsarTecla},
    {"pick", ComprobarTexto, ResponderSelector},
}};

// The argument is a view into the step's text, not a copy, so that string must stay alive and
// unchanged while the step is used.
struct Paso {
  const TipoPaso* tipo = nullptr;
  std::string_view argumento;
};

// Empty when `texto` is a step, else what is wrong with it.
std::string LeerPaso(std::string_view texto, Paso& paso) {
  // Only the first colon divides, so "type:a:b" types "a:b". Without a colon the whole text is
  // taken as the kind, which lets a bare "press" be told that its argument is missing instead of
  // being called unknown.
  const std::size_t dos_puntos = texto.find(':');
  const std::string_view nombre = texto.substr(0, dos_puntos);
  for (const TipoPaso& tipo : kTiposPaso) {
    if (tipo.nombre != nombre) continue;
    if (dos_puntos == std::string_view::npos) return "'" + std::string(texto) + "' needs a ':' and its argument";
    paso = {&tipo, texto.substr(dos_puntos + 1)};
    const std::string fallo = tipo.comprobar(paso.argumento);
    return fallo.empty() ? fallo : "'" + std::string(texto) + "': " + fallo;
  }
  std::string tipos;
  for (const TipoPaso& tipo : kTiposPaso) tipos += (tipos.empty() ? "" : ", ") + std::string(tipo.nombre) + ":";
  return "'" + std::string(texto) + "' is not a step (steps: " + tipos + ")";
}

// ---- The screen ----

std::string Escapado(const std::string& texto) {
  // Line breaks, quotes and backslashes are escaped so that each widget keeps to one row and its
  // closing quote can be told from one in the text.
  std::string s;
  for (char ch : texto) {
    if (ch == '\n') {
      s += "\\n";
    } else if (ch == '"' || ch == '\\') {
      s += '\\';
      s += ch;
    } else {
      s += ch;
    }
  }
  return s;
}

void Imprimir(engine::Engine& motor, bool json, std::ostream& out) {
  std::vector<driver::Widget> widgets;
  driver::VisibleWidgets(motor, widgets);
  const std::string& escena = motor.scenes().ActiveName();
  const long fotograma = static_cast<long>(motor.time().frameCount());
  if (json) {
    nlohmann::json j = {{"scene", escena}, {"frame", fotograma}, {"widgets", nlohmann::json::array()}};
    for (const driver::Widget& w : widgets) {
      j["widgets"].push_back({{"path", w.path},
                              {"name", w.name},
                              {"kind", driver::NombreTipoWidget(w.kind)},
                              {"text", w.text},
                              {"pressable", w.pressable},
                              {"focused", w.focused},
                              {"rect", {{"x", w.rect.x}, {"y", w.rect.y}, {"w", w.rect.width}, {"h", w.rect.height}}}});
    }
    out << j.dump(2) << '\n';
    return;
  }
  out << "scene " << escena << ", frame " << fotograma << ", " << widgets.size() << " widgets on screen\n";
  out << "kind    press      x      y      w      h  path  \"text\"\n";
  // Holds just the columns of limited width; path and text can be of any length and go straight to
  // the stream.
  char linea[96];
  for (const driver::Widget& w : widgets) {
    std::snprintf(linea, sizeof linea, "%-6s  %-5s %6.0f %6.0f %6.0f %6.0f  ", driver::NombreTipoWidget(w.kind).data(),
                  w.pressable ? "yes" : "no", w.rect.x, w.rect.y, w.rect.width, w.rect.height);
    out << linea << w.path << "  \"" << Escapado(w.text) << "\"" << (w.focused ? "  (focused)" : "") << "\n";
  }
}

}  // namespace

CLI::App* RegistrarComandoUi(CLI::App& app, OpcionesUi& opciones) {
  auto* ui = app.add_subcommand("ui", "Drive any screen as a player would, then print the screen");
  ui->add_option("--scene", opciones.escena, "Scene to start in (default: the game's first scene)")
      ->check(EscenaRegistrada());
  ui->add_option("--frames", opciones.fotogramas, "Frames to run once the scene is loaded, before the first step")
      ->check(CLI::Range(0L, kFotogramasMaximos));
  ui->add_option("steps", opciones.pasos,
                 "Steps, in order: press:BUTTON, wait:SECONDS, type:TEXT, key:NAME, pick:PATH (after -- a step may start "
                 "with '-')")
      ->check(CLI::Validator(
          [](std::string& texto) {
            // This parse is only for the check, and its step is dropped. The validator accepts on
            // an empty string, which is what LeerPaso returns for a good step.
            Paso paso;
            return LeerPaso(texto, paso);
          },
          "STEP"));
  ui->add_flag("--json", opciones.json, "Print the screen as one JSON object {scene, frame, widgets}");
  return ui;
}

int EjecutarUi(const OpcionesGlobales& globales, const OpcionesUi& opciones, std::ostream& out, std::ostream& err) {
  // The steps are parsed again to be kept, with views into `opciones.pasos`, which outlives the
  // run. This also covers a caller that did not come through the command line.
  std::vector<Paso> pasos(opciones.pasos.size());
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    if (const std::string fallo = LeerPaso(opciones.pasos[i], pasos[i]); !fallo.empty()) {
      err << "error: " << fallo << '\n';
      return kExitUsage;
    }
  }
  engine::Engine motor(ConfiguracionMotor(globales));
  scenes::InstallGame(motor);
  const std::string escena = driver::PrepararArranque(motor, opciones.escena);
  // Tested after the game is installed, since that is what registers the scenes, and on the name
  // PrepararArranque returned rather than the one asked for.
  if (!motor.scenes().Has(escena)) {
    err << "error: no scene named '" << escena << "'\n";
    return kExitUsage;
  }
  motor.scenes().LoadNow(escena);
  for (long i = 0; i < opciones.fotogramas; ++i) motor.Step();

  Contexto contexto{motor};
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    std::string error;
    if (!pasos[i].tipo->ejecutar(contexto, pasos[i].argumento, error)) {
      // Steps are numbered from 1 in the message and quoted as they were typed.
      err << "error: step " << i + 1 << " (" << opciones.pasos[i] << "): " << error << '\n';
      return kExitUsage;
    }
  }
  Imprimir(motor, opciones.json, out);
  return 0;
}

}  // namespace sim
