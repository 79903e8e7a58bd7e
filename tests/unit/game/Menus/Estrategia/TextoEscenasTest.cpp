// The race scene's caption binders write the current language into the menus' labels (and the
// scene's other labels linked to the race binder), in Spanish and in English.

#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"
#include "tests/unit/game/Menus/Estrategia/FixtureMenusCarrera.hpp"

namespace menus_test {
namespace {

// One language for a run of the menu tests. SetUp uses the index to choose the language before the
// scene loads, the tests use it again to pick the expected entry of a text table, and the name
// becomes the ending of each test's name.
struct Idioma {
  int indice;
  const char* nombre;
};
constexpr std::array<Idioma, 2> kIdiomas = {
    {{TextoJuego::indice_idioma_espanol, "es"}, {TextoJuego::indice_idioma_ingles, "en"}}};

// The text of the label at `ruta` under `raiz` (active or not).
std::string TextoEn(const engine::Object* raiz, std::string_view ruta) {
  const engine::Object* objeto = raiz->FindChild(ruta);
  // A wrong path gives back a marker with the path in it, so the comparison that follows fails and
  // names the missing object. An object without a label gives "<no label>" in the same way.
  if (!objeto) return "<missing " + std::string(ruta) + ">";
  const auto* label = objeto->GetComponent<engine::ui::Label>();
  return label ? label->text() : "<no label>";
}

class TextosMenusCarrera : public FixtureMenusCarrera, public testing::WithParamInterface<Idioma> {
 protected:
  // The language is set before the race is loaded, and no test of this suite sets it again or asks
  // a binder to rewrite. The captions read are therefore those the scene wrote for itself while
  // loading or in the single step after it.
  void SetUp() override {
    FixtureMenusCarrera::SetUp();
    TextoJuego::EstablecerIdioma(GetParam().indice);
    CargarCarreraMenus(carrera_test::kModoCarrera);
    h.Step();
  }
  bool ingles() const { return GetParam().indice == TextoJuego::indice_idioma_ingles; }
  // Takes the Spanish text first and the English one second. Swapped arguments still compile and
  // show up only as failing comparisons.
  const char* En(const char* es, const char* en) const { return ingles() ? en : es; }
};

TEST_P(TextosMenusCarrera, TyreCardsShowTheCompoundAndItsThreeRatings) {
  const engine::Object* tarjeta = menus.panel_estrategia_neumaticos->FindChild("Tarjeta/Contenido");
  const std::array<const char*, 6> es = {"Super Blandos",      "Blandos",       "Medios", "Duros",
                                         "Lluvia Intermedios", "Lluvia Extrema"};
  const std::array<const char*, 6> en = {"Super Soft", "Soft", "Medium", "Hard", "Intermediate", "Wet"};
  // The index is both the card's number and the place in the two name tables, so the tables must
  // stay in card order. For i = 3 the path is "BotonSeleccionNeumaticos_3/Nombre" and the text
  // "Duros" or "Hard".
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string carta = "BotonSeleccionNeumaticos_" + std::to_string(i) + "/";
    // TextoEn returns a std::string, so comparing it with a C string compares the characters and
    // not the addresses.
    EXPECT_EQ(TextoEn(tarjeta, carta + "Nombre"), ingles() ? en[i] : es[i]);
    EXPECT_EQ(TextoEn(tarjeta, carta + "TituloVelocidad"), En("Velocidad máxima", "Top speed"));
    EXPECT_EQ(TextoEn(tarjeta, carta + "TituloDesgaste"), En("Desgaste neumáticos", "Tire wear"));
    EXPECT_EQ(TextoEn(tarjeta, carta + "TituloAgarre"), En("Agarre", "Grip"));
  }
}

TEST_P(TextosMenusCarrera, StyleCardsShowTitleDescriptionAndRatings) {
  const engine::Object* tarjeta = menus.panel_estrategia_conduccion->FindChild("Tarjeta/Contenido");
  const std::array<const char*, 3> es = {"Conservador", "Equilibrado", "Agresivo"};
  const std::array<const char*, 3> en = {"Conservative", "Balanced", "Aggressive"};
  // The descriptions are taken from the game's own tables instead of being repeated here.
  // Rewording one needs no change in this test, which checks that each card shows the entry of its
  // own style.
  const std::array<const TextoJuego::TextosIdiomas*, 3> descripciones = {
      &TextoJuego::array_descripcion_conduccion_conservador, &TextoJuego::array_descripcion_conduccion_equilibrado,
      &TextoJuego::array_descripcion_conduccion_agresivo};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string carta = "BotonSeleccionConduccion_" + std::to_string(i) + "/";
    EXPECT_EQ(TextoEn(tarjeta, carta + "Titulo"), ingles() ? en[i] : es[i]);
    EXPECT_EQ(TextoEn(tarjeta, carta + "Descripcion"),
              (*descripciones[i])[static_cast<std::size_t>(GetParam().indice)]);
    EXPECT_EQ(TextoEn(tarjeta, carta + "TituloRendimiento"), En("Rendimiento", "Performance"));
    EXPECT_EQ(TextoEn(tarjeta, carta + "TituloDesgaste"), En("Desgaste neumáticos", "Tire wear"));
  }
}

TEST_P(TextosMenusCarrera, SetupTabsAndEachAreasColumnHeadings) {
  const engine::Object* tarjeta = menus.panel_ajustes_coche->FindChild("Tarjeta/Contenido");
  EXPECT_EQ(TextoEn(tarjeta, "BotonAbrirPanelPestanas/BotonAbrirPanel_0/Texto"), En("MOTOR", "ENGINE"));
  EXPECT_EQ(TextoEn(tarjeta, "BotonAbrirPanelPestanas/BotonAbrirPanel_1/Texto"), En("TRANSMISIÓN", "TRANSMISSION"));
  EXPECT_EQ(TextoEn(tarjeta, "BotonAbrirPanelPestanas/BotonAbrirPanel_2/Texto"), En("SUSPENSIÓN", "SUSPENSION"));
  EXPECT_EQ(TextoEn(tarjeta, "BotonAbrirPanelPestanas/BotonAbrirPanel_3/Texto"), En("AERODINÁMICA", "AERODYNAMICS"));
  const char* velocidad = En("Velocidad máxima", "Top speed");
  const char* aceleracion = En("Aceleración", "Acceleration");
  const char* agarre = En("Agarre", "Grip");
  const char* frenada = En("Frenada", "Braking");
  const char* desgaste = En("Desgaste neumáticos", "Tire wear");
  // One row for each setup area, in the order of the tabs above, and one entry for each column.
  // Area 2 is the suspension, so "PanelAjustes_2/Cabecera_1" must read "Frenada" or "Braking".
  // Tire wear closes every row.
  const std::array<std::array<const char*, 3>, 4> cabeceras = {{{velocidad, aceleracion, desgaste},
                                                                {velocidad, aceleracion, desgaste},
                                                                {agarre, frenada, desgaste},
                                                                {velocidad, agarre, desgaste}}};
  for (std::size_t a = 0; a < 4; ++a) {
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_EQ(TextoEn(tarjeta, "PanelAjustes_" + std::to_string(a) + "/Cabecera_" + std::to_string(c)),
                cabeceras[a][c])
          << "area " << a << " column " << c;
    }
  }
}

TEST_P(TextosMenusCarrera, CarStatusTitlesAndFigureCaptions) {
  const engine::Object* tarjeta = menus.panel_estado_coche->FindChild("Tarjeta/Contenido");
  // These titles end in a colon, unlike the tabs of the setup menu that name the same four areas,
  // so the expected texts of the two tests can't be shared.
  EXPECT_EQ(TextoEn(tarjeta, "TituloAjuste_0"), En("MOTOR:", "ENGINE:"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloAjuste_1"), En("TRANSMISIÓN:", "TRANSMISSION:"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloAjuste_2"), En("SUSPENSIÓN:", "SUSPENSION:"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloAjuste_3"), En("AERODINÁMICA:", "AERODYNAMICS:"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloConfiguracion"), En("Configuración seleccionada", "Selected setup"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloRendimiento"), En("Rendimiento", "Performance"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloConduccion"), En("Conducción", "Driving"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloNeumaticos"), En("Neumáticos", "Tires"));
  EXPECT_EQ(TextoEn(tarjeta, "TituloMantenimiento"), En("MANTENIMIENTO", "MAINTENANCE"));
  const std::array<const char*, 5> es = {
      "Velocidad máxima:", "Aceleración:", "Agarre:", "Frenada:", "Desgaste neumáticos:"};
  const std::array<const char*, 5> en = {"Top speed:", "Acceleration:", "Grip:", "Braking:", "Tire wear:"};
  // The colon is part of the expected text here too. Row 4, for instance, is "Desgaste
  // neumáticos:" or "Tire wear:", while the card headings have the same words without it.
  for (std::size_t r = 0; r < 5; ++r) {
    EXPECT_EQ(TextoEn(tarjeta, "TituloResultado_" + std::to_string(r)), ingles() ? en[r] : es[r]);
  }
}

TEST_P(TextosMenusCarrera, TheRaceBinderShowsTheStyleDescriptionsOfTheStyleMenu) {
  const engine::Object* tarjeta = menus.panel_estrategia_conduccion->FindChild("Tarjeta/Contenido");
  // Compares pointers, not texts: the binder's field must hold the very label inside card 2, the
  // aggressive style. A second label with the same words would not pass.
  EXPECT_EQ(menus.texto_escenas_jugables->guitext_descripcion_mapa_motor_agresivo,
            tarjeta->FindChild("BotonSeleccionConduccion_2/Descripcion")->GetComponent<engine::ui::Label>());
}

// The generator gives readable endings, such as "/es", in place of a number. GoogleTest needs them
// to be unique and made of letters, digits or underscores, which also holds for any language added
// to kIdiomas.
INSTANTIATE_TEST_SUITE_P(Idiomas, TextosMenusCarrera, testing::ValuesIn(kIdiomas),
                         [](const testing::TestParamInfo<Idioma>& info) { return std::string(info.param.nombre); });

// ---- The race binder on its own labels ----

class TextoEscenasJugablesTest : public carrera_test::FixtureCarrera {
 protected:
  // The chosen language is static state that outlives the scene, and the test below leaves it in
  // English. Going back to Spanish keeps that from reaching tests that run later in the same
  // process.
  void TearDown() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    FixtureCarrera::TearDown();
  }
};

TEST_F(TextoEscenasJugablesTest, WritesEveryRaceCaptionAndRewritesThemInANewLanguage) {
  TextoEscenasJugables* binder = nullptr;
  std::vector<engine::ui::Label*> labels;
  Cargar([&](engine::Scene& escena) {
    engine::Object& o = escena.CreateObject("TextoEscenasJugables");
    binder = &o.AddComponent<TextoEscenasJugables>();
    // Holds the addresses of the binder's pointer fields, so that one loop can fill each field and
    // note its label. The order matters: it must match `entradas` below, and the checks refer to
    // places 0, 7, 8 and 9 by number.
    engine::ui::Label** campos[] = {&binder->guitext_rebufo,
                                    &binder->guitext_potencia_extra_rebufo,
                                    &binder->guitext_info_condiciones_climaticas_actuales,
                                    &binder->guitext_boton_entrenamiento,
                                    &binder->guitext_tabla_de_posiciones,
                                    &binder->guitext_boton_continuar,
                                    &binder->guitext_boton_abandonar,
                                    &binder->guitext_tiempo_actual_crono,
                                    &binder->guitext_mejor_tiempo_vuelta_carrera,
                                    &binder->guitext_mejor_tiempo_vuelta_final,
                                    &binder->guitext_descripcion_mapa_motor_conservador,
                                    &binder->guitext_descripcion_mapa_motor_equilibrado,
                                    &binder->guitext_descripcion_mapa_motor_agresivo,
                                    &binder->guitext_info_panel_informacion_carrera_1,
                                    &binder->guitext_info_panel_informacion_carrera_2};
    // Every field gets a label of its own, so a caption written to the wrong field shows up at two
    // places at most, and the failure message gives the index.
    for (engine::ui::Label** campo : campos) {
      *campo = &escena.CreateObject("Etiqueta", &o.transform()).AddComponent<engine::ui::Label>();
      labels.push_back(*campo);
    }
  });
  // EstablecerTexto has not been called by the test yet, so the first round of checks covers what
  // the binder writes unasked when the scene starts.
  h.Step();
  using T = TextoJuego;
  // Runs parallel to `campos`. The best-lap entry appears twice, at 8 and 9, because the race
  // label and the final one share a caption. Places 10 to 12 use the same driving-style
  // descriptions as the style cards.
  const std::array<const T::TextosIdiomas*, 15> entradas = {&T::array_rebufo,
                                                            &T::array_potencia_extra_rebufo,
                                                            &T::array_info_condiciones_climaticas_actuales,
                                                            &T::array_boton_entrenamiento,
                                                            &T::array_tabla_de_posiciones,
                                                            &T::array_boton_continuar,
                                                            &T::array_boton_abandonar,
                                                            &T::array_tiempo_actual_crono,
                                                            &T::array_texto_mejor_tiempo_vuelta,
                                                            &T::array_texto_mejor_tiempo_vuelta,
                                                            &T::array_descripcion_conduccion_conservador,
                                                            &T::array_descripcion_conduccion_equilibrado,
                                                            &T::array_descripcion_conduccion_agresivo,
                                                            &T::array_info_panel_informacion_carrera_1,
                                                            &T::array_info_panel_informacion_carrera_2};
  // The lap clock and both best-lap captions are followed by ":".
  auto esperado = [&](std::size_t i, int idioma) {
    const std::string& base = (*entradas[i])[static_cast<std::size_t>(idioma)];
    // Adding the colon makes a new string, so the lambda returns by value and no reference to a
    // temporary gets out. For i = 8 in Spanish, "Mejor vuelta" becomes "Mejor vuelta:", while i =
    // 10 comes back unchanged.
    return (i >= 7 && i <= 9) ? base + ":" : base;
  };
  // Language 0 is Spanish and 1, used in the second round, is English.
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text(), esperado(i, 0)) << i;
  // A literal beside the table check: it pins the real wording and the colon, which a comparison
  // with the table alone would let change unnoticed.
  EXPECT_EQ(labels[8]->text(), "Mejor vuelta:");

  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  // The scene is not loaded again: the same binder writes over the same labels, whose pointers
  // were kept in `labels`. The language must be set first, since the captions are written in the
  // one then in force.
  binder->EstablecerTexto();
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text(), esperado(i, 1)) << i;
  EXPECT_EQ(labels[0]->text(), "Drafting");
  EXPECT_EQ(labels[7]->text(), "Current time:");
}

}  // namespace
}  // namespace menus_test
