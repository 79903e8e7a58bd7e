// `corvanta-sim ui` through its own command line: steps checked before anything runs, a press
// that cannot happen naming the buttons on screen, the screen printed as a table or as JSON,
// each step meeting the screen the one before left, and the store keeping what the steps changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/SimCli.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/resources/Texture.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/SimRun.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

// The folder option goes before the ui command and the test's own arguments after it, giving for
// example: --data-dir D ui press:X.
std::vector<std::string> Ui(const std::string& dir, std::vector<std::string> args) {
  args.insert(args.begin(), {"--data-dir", dir, "ui"});
  return args;
}

// The same, in the race the career is at (on the season's first track).
std::vector<std::string> UiCarrera(const std::string& dir, std::vector<std::string> args) {
  // Put in front of the steps and handed on to Ui, so the final order is folder, ui, scene, then
  // the steps.
  args.insert(args.begin(), {"--scene", "EscenaJuego_0"});
  return Ui(dir, std::move(args));
}

// The pointer leads into the screen passed in, so that JSON must outlive it. Null means no widget
// of that name is listed, which the tests use as the sign that something is not shown; with
// repeated names the first one wins.
const nlohmann::json* Widget(const nlohmann::json& screen, const std::string& name) {
  for (const auto& w : screen["widgets"]) {
    if (w["name"] == name) return &w;
  }
  return nullptr;
}

TEST(SimUi, BadStepsAndOptionsAreUsageErrorsBeforeAnythingRuns) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // The row with press:BotonPausa before fly:1 matters most: its first step is well formed, yet
  // nothing may run, as the later one is not.
  const std::vector<std::vector<std::string>> cases = {
      {"jump:3"},   {"press"},    {"press:"},          {"wait:-1"},    {"wait:abc"},
      {"wait:1e9"}, {"wait:2s"},  {"key:Q"},           {"key:"},       {"press:BotonPausa", "fly:1"},
      {"--frames", "-1"},         {"--frames", "x"},   {"--bogus"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const SimRun r = Sim(Ui(d, args));
    EXPECT_EQ(r.code, sim::kExitUsage);
    EXPECT_NE(r.err.find("error"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
  EXPECT_NE(Sim(Ui(d, {"key:Q"})).err.find("Escape"), std::string::npos) << "the keys are listed";
  EXPECT_NE(Sim(Ui(d, {"jump:3"})).err.find("press:"), std::string::npos) << "the steps are listed";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3")) << "nothing ran";
}

TEST(SimUi, AStepThatCannotBeDoneOnTheScreenItMeetsIsAnErrorNamingTheButtonsOnScreen) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  struct Caso {
    std::vector<std::string> args;
    std::string motivo;
  };
  // Each row starts the race scene anew. In the third, the first press succeeds and opens the
  // pause menu over BotonBoxes, so the error must name step 2; steps are counted from 1.
  const std::vector<Caso> casos = {
      {{"press:Nada"}, "step 1 (press:Nada): there is no button 'Nada'; buttons on screen:"},
      {{"press:BotonContinuar"}, "the button 'BotonContinuar' is not on screen"},  // the pause menu's, hidden
      {{"press:BotonPausa", "press:BotonBoxes"}, "step 2 (press:BotonBoxes): the button 'BotonBoxes' is covered"},
      {{"type:Ana"}, "there is no text field to type into"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.back());
    const SimRun r = Sim(UiCarrera(d, caso.args));
    EXPECT_EQ(r.code, sim::kExitUsage);
    EXPECT_NE(r.err.find(caso.motivo), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  const SimRun sin_escena = Sim(Ui(d, {"--scene", "NoExiste"}));
  EXPECT_EQ(sin_escena.code, sim::kExitUsage);
  EXPECT_NE(sin_escena.err.find("no scene named 'NoExiste'"), std::string::npos) << sin_escena.err;

  const SimRun r = Sim(UiCarrera(d, {"press:Nada"}));
  // The spaces around the name keep a longer button name that merely contains it from matching.
  EXPECT_NE(r.err.find(" BotonPausa "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" BotonBoxes "), std::string::npos) << r.err;
}

TEST(SimUi, AWalkFromTheStartBuysAClassWithEnoughMoneyAndTheStoreKeepsIt) {
  struct Caso {
    int dinero;
    bool comprada;
  };
  // The ENDURANCE class costs 1,000,000.
  for (const Caso caso : {Caso{1000000, true}, Caso{999999, false}}) {
    SCOPED_TRACE(caso.dinero);
    // A folder per case, so the class bought in the first is not already owned in the second.
    testing_support::TempDir dir;
    const std::string d = dir.path().string();
    // The balance has to be in the store before the walk starts, as that run is the one that
    // spends it.
    engine::Preferences::Open(dir.path())->SetInt("Money", caso.dinero);
    // The first run: the start-up scenes, then the main menu with the language panel and the tip.
    const SimRun r = Sim(Ui(d, {"--json", "wait:6", "press:BotonCerrarMenus", "press:BotonCerrarMenus",
                                "press:BotonMenuModoJuego", "press:BotonDesbloquearCoche_1"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto screen = nlohmann::json::parse(r.out);
    EXPECT_EQ(screen["scene"], "EscenaMenuPrincipal");
    const nlohmann::json* resistencia = Widget(screen, "BotonModoJuego_1");
    ASSERT_NE(resistencia, nullptr);
    // The two balances sit on either side of the price: 1,000,000 just pays for it and leaves 0,
    // while 999,999 is one short, leaving the class locked and the money untouched.
    EXPECT_EQ((*resistencia)["pressable"], caso.comprada);
    EXPECT_EQ(Widget(screen, "BotonDesbloquearCoche_1") == nullptr, caso.comprada);

    const auto store = nlohmann::json::parse(Sim({"--data-dir", d, "prefs", "dump"}).out);
    EXPECT_EQ(store["Money"]["value"], caso.comprada ? 0 : caso.dinero);
    // store is const, and operator[] on a const JSON object may not be given an absent key, so
    // contains has to come first in the condition.
    EXPECT_EQ(store.contains("CocheComprado_1") && store["CocheComprado_1"]["value"] == 1, caso.comprada);
    EXPECT_EQ(store.contains("CocheSeleccionado") && store["CocheSeleccionado"]["value"] == 1, caso.comprada);
    EXPECT_EQ(store["IdiomaEstablecido"]["value"], 1) << "the first run's mark";
  }
}

TEST(SimUi, TypingInTheNamesEditorStoresTheNameAsTyped) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // Besides its length, the name holds spaces and a letter outside ASCII, so it also shows that
  // UTF-8 gets through the argument, the field and the store unchanged.
  const std::string nombre = "Zoë Quintana-Hargreaves the Third";  // longer than its label shows
  // Straight into the main menu: its first opening shows the language panel, then the tip.
  const SimRun r = Sim(Ui(d, {"--scene", "EscenaMenuPrincipal", "press:BotonCerrarMenus", "press:BotonCerrarMenus",
                              "press:BotonMenuEdicionNombres", "press:AbrirInputFieldNombre_3", "type:" + nombre,
                              "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const auto store = nlohmann::json::parse(Sim({"--data-dir", d, "prefs", "dump"}).out);
  EXPECT_EQ(store["Nombre_Piloto_IA_2"]["value"], nombre) << "row 3, computer driver 02";
  // Once the editing is over no field is open: typing again has nowhere to go.
  const SimRun otra = Sim(Ui(d, {"--scene", "EscenaMenuPrincipal", "press:BotonMenuEdicionNombres", "type:Ana"}));
  // This second run closes no panels first: the main menu has already been opened once in this
  // folder.
  EXPECT_EQ(otra.code, sim::kExitUsage);
  EXPECT_NE(otra.err.find("there is no text field to type into"), std::string::npos) << otra.err;
}

TEST(SimUi, APickedPictureBecomesTheTeamsLiveryAndABrokenOneOpensTheWarning) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const std::string foto = (dir.path() / "foto.png").string();
  // 300 by 900 matches neither the size nor the proportions of the stored livery, so the 512 by
  // 1024 checked below shows that the picture was converted and not just copied.
  ASSERT_TRUE(engine::image::EncodePngFile(*engine::Texture::Solid("foto", 300, 900, engine::Color::White()), foto));
  const SimRun r = Sim(Ui(d, {"--scene", "EscenaDesarrolloCoche", "press:BotonPanelEdicionCoches",
                              "press:BotonFlechaDerechaPiloto", "press:BotonCargarTexturaCarroceria", "pick:" + foto,
                              "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  // The name ends in 1 because the right arrow was pressed once from team 0. The file is a PNG
  // although its name has no extension.
  const auto guardada = engine::image::DecodePngFile(dir.path() / "modelo_0_piloto_1");
  ASSERT_TRUE(guardada) << "team 2's picture, stored under its class and team";
  EXPECT_EQ(guardada->width, 512);
  EXPECT_EQ(guardada->height, 1024);

  const SimRun rota = Sim(Ui(d, {"--scene", "EscenaDesarrolloCoche", "press:BotonPanelEdicionCoches",
                                 "press:BotonCargarTexturaCarroceria", "pick:" + d, "--json"}));
  // An unreadable picture is something the game answers on screen, so the command itself still
  // succeeds. The path picked here is the data folder, which exists but is no image.
  ASSERT_EQ(rota.code, 0) << rota.err;
  // The parsed screen is a temporary that lasts until the end of this statement, so the pointer is
  // compared here and not kept.
  EXPECT_NE(Widget(nlohmann::json::parse(rota.out), "InfoCargaTextura"), nullptr) << "the warning page is shown";
  // No arrow was pressed in this run, so team 0 is the one whose picture would have been written.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "modelo_0_piloto_0"));
  // No pick is open: the step has nothing to answer.
  EXPECT_EQ(Sim(Ui(d, {"--scene", "EscenaDesarrolloCoche", "pick:" + foto})).code, sim::kExitUsage);
}

TEST(SimUi, AWalkPrintsTheScreenItEndsOnAndTheStoreKeepsWhatItChanged) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // The race's setup menu: its engine choice is stored at once.
  const SimRun walk = Sim(UiCarrera(d, {"--json", "press:BotonMenuAjustesCoche", "press:BotonSeleccionAjuste_2"}));
  ASSERT_EQ(walk.code, 0) << walk.err;
  const auto screen = nlohmann::json::parse(walk.out);
  EXPECT_EQ(screen["scene"], "EscenaJuego_0");
  EXPECT_EQ(screen["frame"], 1 + 2 + 2) << "the first frame, then two frames to settle each press";
  const nlohmann::json* motor = Widget(screen, "BotonSeleccionAjuste_2");
  ASSERT_NE(motor, nullptr);
  EXPECT_EQ((*motor)["kind"], "button");
  EXPECT_EQ((*motor)["text"], "SET 3");
  EXPECT_EQ((*motor)["pressable"], true);
  EXPECT_TRUE((*motor)["path"].get<std::string>().ends_with("/PanelAjustes_0/Fila_2/BotonSeleccionAjuste_2"));
  for (const auto& w : screen["widgets"]) {
    for (const char* campo : {"path", "name", "kind", "text", "pressable", "focused", "rect"}) {
      ASSERT_TRUE(w.contains(campo)) << w;
    }
    const auto& r = w["rect"];
    // A widget may hang over the edge but not lie wholly to one side: x = -20 with a width of 50
    // ends at 30 and passes.
    EXPECT_GE(r["x"].get<double>() + r["w"].get<double>(), 0.0) << w;
    EXPECT_LE(r["x"].get<double>(), 1280.0) << w;
    EXPECT_LE(r["y"].get<double>(), 720.0) << w;
    const std::string kind = w["kind"];
    EXPECT_TRUE(kind == "label" || kind == "button" || kind == "image" || kind == "field") << kind;
  }
  const nlohmann::json* boxes = Widget(screen, "BotonBoxes");
  // A covered button stays in the list and is marked as not pressable, unlike a hidden one, which
  // is missing from it.
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ((*boxes)["pressable"], false) << "under the open setup menu";

  const SimRun dump = Sim({"--data-dir", d, "prefs", "dump"});
  ASSERT_EQ(dump.code, 0) << dump.err;
  // The stored choice counts from 0, like the button's suffix: BotonSeleccionAjuste_2 reads SET 3
  // and stores 2.
  EXPECT_EQ(nlohmann::json::parse(dump.out)["AjustesMotorCoche0"]["value"], 2);

  // The pause menu opened by its button and closed by Esc; a wait runs frames of game time.
  const SimRun pausa = Sim(UiCarrera(d, {"--json", "--frames", "0", "press:BotonPausa", "key:Escape", "wait:1.5"}));
  ASSERT_EQ(pausa.code, 0) << pausa.err;
  const auto tras_pausa = nlohmann::json::parse(pausa.out);
  EXPECT_EQ(Widget(tras_pausa, "BotonContinuar"), nullptr);
  // Two frames for the press, two for the key and 90 for 1.5 s at 60 frames a second; with
  // --frames 0 there is no opening frame to add.
  EXPECT_EQ(tras_pausa["frame"], 2 + 2 + 90);

  // Retiring asks for the next scene 5 s later: the press settles once that load has happened.
  const SimRun retiro = Sim(UiCarrera(d, {"--json", "press:BotonPausa", "press:BotonAbandonar"}));
  ASSERT_EQ(retiro.code, 0) << retiro.err;
  // A lower bound, here 304: the opening frame, two for the first press, 300 for the 5 s and at
  // least one more for the load.
  EXPECT_GE(nlohmann::json::parse(retiro.out)["frame"].get<long>(), 1 + 2 + 5 * 60 + 1);

  // Tab frames the first button a tap would press.
  const SimRun tab = Sim(UiCarrera(d, {"--json", "key:Tab"}));
  ASSERT_EQ(tab.code, 0) << tab.err;
  int focused = 0;
  const auto tab_screen = nlohmann::json::parse(tab.out);
  for (const auto& w : tab_screen["widgets"]) {
    if (w["focused"] == true) {
      ++focused;
      EXPECT_EQ(w["kind"], "button") << w;
      EXPECT_EQ(w["pressable"], true) << w;
    }
  }
  // Counted over the whole screen, so both no focus and a focus on two widgets fail.
  EXPECT_EQ(focused, 1);

  // The table: the scene, then one line per widget.
  const SimRun tabla = Sim(UiCarrera(d, {"press:BotonPausa"}));
  ASSERT_EQ(tabla.code, 0) << tabla.err;
  // rfind with position 0 can match at the start alone, which makes this a prefix test. Frame 3 is
  // the opening frame plus two for the press.
  EXPECT_EQ(tabla.out.rfind("scene EscenaJuego_0, frame 3, ", 0), 0u) << tabla.out;
  const std::size_t fin = tabla.out.find("/BotonContinuar  \"");
  ASSERT_NE(fin, std::string::npos) << tabla.out;
  // Steps back from the button's name to the newline before it, so the next check reads the
  // beginning of that same row: the kind, then whether it can be pressed, each padded to its
  // column.
  const std::size_t inicio = tabla.out.rfind('\n', fin) + 1;
  EXPECT_EQ(tabla.out.substr(inicio, 13), "button  yes  ") << tabla.out.substr(inicio, fin - inicio);
}

}  // namespace
