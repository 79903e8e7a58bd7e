// The race HUD's texts against their formats, in both languages: gaps, ordinals, the speed, the
// lap counter and its banner message, the best lap, the forecast and the final panel.

#include <cmath>
#include <tuple>

#include "engine/resources/Sprite.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

// Checks the race HUD's texts by running every case once in Spanish and once in English on the
// test oval. A test loads the HUD through CargarHud, which sets the language before the scene is
// built, then takes one of two paths. It either writes race state and lets time run past a refresh
// period, or calls the GUICarrera method directly for an immediate result. The labels are then
// read back and compared with literal strings. Gaps, lap times, forecast minutes and percentages
// are expected cut, not rounded.
class GUICarreraTextosTest : public FixtureHud, public ::testing::WithParamInterface<int> {
 protected:
  int Idioma() const { return GetParam(); }
  bool Ingles() const { return GetParam() == kIdiomaIngles; }
};

// The generator turns the language index into the test name's suffix; gtest needs these suffixes
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Idiomas, GUICarreraTextosTest, ::testing::Values(kIdiomaEspanol, kIdiomaIngles),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kIdiomaIngles ? std::string("Ingles") : std::string("Espanol");
                         });

TEST_P(GUICarreraTextosTest, GapsReadInTenthsFromTheTable) {
  CargarHud(kModoCarrera, Idioma());
  // Tenths are cut, so 0.27 gives +0.2 and 59.99 gives +59.9. Input is held to 0 to 60 s: 75 reads
  // +60.0 and -1 reads +0.0.
  const std::tuple<float, const char*> casos[] = {
      {0.0f, "+0.0"},    {0.09f, "+0.0"},  {0.27f, "+0.2"},  {1.35f, "+1.3"}, {12.34f, "+12.3"},
      {59.99f, "+59.9"}, {60.0f, "+60.0"}, {75.0f, "+60.0"}, {-1.0f, "+0.0"},
  };
  for (const auto& [segundos, texto] : casos) EXPECT_EQ(gui().ConversorTiempoAString(segundos), texto) << segundos;
}

TEST_P(GUICarreraTextosTest, OrdinalsFollowTheLanguage) {
  CargarHud(kModoCarrera, Idioma());
  // The number is a zero-based place, so 0 is "st" and 10, the eleventh, is "th". An out-of-range
  // -1 falls to "th" too, while Spanish has one ending for all.
  const std::tuple<int, const char*, const char*> casos[] = {{0, "st", "ª"}, {1, "nd", "ª"},  {2, "rd", "ª"},
                                                             {3, "th", "ª"}, {10, "th", "ª"}, {-1, "th", "ª"}};
  for (const auto& [num, ingles, espanol] : casos) {
    // The method is static and takes no language, so the expected ending depends on the one
    // CargarHud has set.
    EXPECT_EQ(GUICarrera::ObtenerTerminacionOrdinalNumero(num), Ingles() ? ingles : espanol) << num;
  }
}

TEST_P(GUICarreraTextosTest, TheLapCounterShowsLapOneBeforeTheStartAndStopsAtTheLastLap) {
  CargarHud(kModoCarrera, Idioma());
  h.Step();
  // The lap counter and first banner must already be there while the start is still held.
  ASSERT_FALSE(salida().salida_permitida);
  const std::string vueltas = std::to_string(DatosGenerales::numero_vueltas_circuito);
  EXPECT_EQ(Texto("TextoVuelta"), "Lap: 1 | " + vueltas);
  EXPECT_TRUE(Visible("HudMensaje"));
  EXPECT_EQ(Texto("TextoMensaje_0"), Ingles() ? "1st" : "1ª");
  EXPECT_EQ(Texto("TextoMensaje_1"), TextoJuego::mensajes_carrera_6);

  // The next lap shows at the next slow refresh, within 5 s, with its own banner.
  h.RunSeconds(2.0f);  // the first banner has closed
  ASSERT_FALSE(Visible("HudMensaje"));
  logica().lap = 2;
  // With the 2.0 s already run this makes 5.1 s, just past the slow refresh at 5 s and early
  // enough to catch the new banner still open.
  h.RunSeconds(3.1f);
  EXPECT_EQ(Texto("TextoVuelta"), "Lap: 2 | " + vueltas);
  EXPECT_EQ(Texto("TextoMensaje_0"), Ingles() ? "2nd" : "2ª");

  // Finishing the last lap ends the race: the counter stays on the last lap, with no new banner.
  // (The start reminder would pause the race meanwhile.)
  central().SetEnabled(false);
  logica().lap = DatosGenerales::numero_vueltas_circuito;
  // Longer than one slow period, so at least one refresh sees the new lap wherever the period
  // stood.
  h.RunSeconds(5.1f);
  const std::string ultima = std::to_string(DatosGenerales::numero_vueltas_circuito);
  ASSERT_EQ(Texto("TextoVuelta"), "Lap: " + ultima + " | " + vueltas);
  h.RunSeconds(2.0f);
  // The last lap's own banner must be gone first, or the final check could not tell it from a new
  // one.
  ASSERT_FALSE(Visible("HudMensaje"));
  // The race is over: the screen that follows it is held off, so the counter stays to be read.
  Utilidades::cargando_escena = true;
  // One lap past the total: the counter must hold at the total instead of showing this number.
  logica().lap = DatosGenerales::numero_vueltas_circuito + 1;
  h.RunSeconds(5.1f);
  EXPECT_EQ(Texto("TextoVuelta"), "Lap: " + ultima + " | " + vueltas);
  EXPECT_FALSE(Visible("HudMensaje"));
}

TEST_P(GUICarreraTextosTest, TrainingCountsLapsWithoutALimitAndListsLapTimes) {
  // Stored training laps are static data, so they are cleared before loading for the first row to
  // start without a time.
  DatosGenerales::LimpiarDatosEntrenamiento();
  CargarHud(kModoEntrenamiento, Idioma());
  h.Step();
  EXPECT_EQ(Texto("TextoVuelta"), "Lap: 1");
  EXPECT_TRUE(Visible("ListadoLateralTiemposEntrenamiento"));
  EXPECT_FALSE(Visible("ListadoLateral"));
  EXPECT_EQ(Texto("TiempoEntrenamiento_0"), "--:--,--");

  // Lap index 0 feeds row 0: 83.456 s is 1 min 23.456 s, cut to 01:23,45. Row 1 has no stored lap
  // and keeps its dashes.
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 83.456f, 2, 1, 1, 1, 1);
  // Refills the list at once, with no wait for a refresh.
  gui().EstablecerTiemposEntrenamientoHudLateral();
  EXPECT_EQ(Texto("TiempoEntrenamiento_0"), "01:23,45");
  EXPECT_EQ(Texto("TiempoEntrenamiento_1"), "--:--,--");
}

TEST_P(GUICarreraTextosTest, TheSpeedometerReadsMilesPerHourScaled) {
  CargarHud(kModoCarrera, Idioma());
  // Both moving cases fit a factor of about 3.465: 50 gives 173.25, shown as 173, and 80 gives
  // 277.2, shown as 277.
  const std::tuple<float, const char*> casos[] = {{0.0f, "0 mph"}, {50.0f, "173 mph"}, {80.0f, "277 mph"}};
  for (const auto& [velocidad, texto] : casos) {
    player().velocidad = velocidad;
    // Just over one fast period, so the label is rewritten with this case's speed before it is
    // read.
    h.RunSeconds(GUICarrera::periodo_refresco_rapido + 0.05f);
    EXPECT_EQ(Texto("TextoVelocidad"), texto) << velocidad;
  }
  // The record holds the whole scaled figure, not the raw 80; the speeds rise, so the last case is
  // the highest.
  EXPECT_FLOAT_EQ(DatosEstadisticos::velocidad_record_player, 277.0f);
  EXPECT_EQ(Texto("TextoTiempoVuelta"), "00:00");  // the clock waits for the release
}

TEST_P(GUICarreraTextosTest, AStandingCarShowsNoWobble) {
  CargarHud(kModoCarrera, Idioma());
  // CargarHud switches the wobble off to keep readings exact, so it has to be turned on here.
  gui().efecto_cuentakilometros_activado = true;
  gui().rango = 4;
  player().velocidad = 0.0f;
  h.RunSeconds(2.0f);
  EXPECT_EQ(Texto("TextoVelocidad"), "0 mph");
  EXPECT_FLOAT_EQ(gui().EfectoCambiosVelocidadCuentakilometros(0.0f), 0.0f);
  // A moving car's needle stays within the wobble's amplitude of the true reading.
  const float v = 100.0f;
  const float mostrada = gui().EfectoCambiosVelocidadCuentakilometros(v);
  // The range excludes its maximum, so the largest whole offset is one less.
  EXPECT_LE(std::abs(mostrada - v), static_cast<float>(GUICarrera::rango_efecto_maximo_excluido - 1));
}

TEST_P(GUICarreraTextosTest, TheBestLapReadsFromTheStoreAndNoTimeFromThreeHundredSeconds) {
  CargarHud(kModoCarrera, Idioma());
  h.Step();
  EXPECT_EQ(Texto("TextoMejorTiempoVuelta"), "--:--,--");
  // 299.99 s is the last value shown as a time, 4 min 59.99 s; exactly 300 already counts as no
  // time.
  const std::tuple<float, const char*> casos[] = {
      {83.456f, "01:23,45"}, {299.99f, "04:59,99"}, {300.0f, "--:--,--"}, {450.0f, "--:--,--"}};
  for (const auto& [tiempo, texto] : casos) {
    DatosGenerales::mejor_tiempo_vuelta = tiempo;
    gui().ActualizarHUDMejorTiempoVuelta(0.0f);  // the argument is not read
    EXPECT_EQ(Texto("TextoMejorTiempoVuelta"), texto) << tiempo;
    // The HUD also keeps the formatted text in a member, which must match the label.
    EXPECT_EQ(gui().texto_mejor_tiempo_vuelta, texto);
  }
}

TEST_P(GUICarreraTextosTest, TheFinalPanelNamesThePlaceWithAnEnglishSuffixInBothLanguages) {
  CargarHud(kModoCarrera, Idioma());
  h.Step();
  DatosGenerales::mejor_tiempo_vuelta = 61.5f;
  // The best lap is brought up to date before the panel is filled; its 61.5 s is the 01:01,50
  // expected there at the end.
  gui().ActualizarHUDMejorTiempoVuelta(61.5f);
  const std::string final_ = Ingles() ? "Finish" : "Final";
  // Places are zero-based, so 19 reads "20 th". Unlike the lap banner's ordinals, the suffix here
  // ignores the language.
  const std::tuple<int, std::string> casos[] = {{0, final_ + " 1 st"},
                                                {1, final_ + " 2 nd"},
                                                {2, final_ + " 3 rd"},
                                                {3, final_ + " 4 th"},
                                                {19, final_ + " 20 th"}};
  for (const auto& [posicion, texto] : casos) {
    gui().ActivarHUDFinalCarrera(posicion);
    EXPECT_EQ(Texto("TextoPosicionFinal"), texto);
  }
  EXPECT_TRUE(Visible("GuiFinalCarrera"));
  EXPECT_EQ(Texto("TextoTiempoFinal"), "01:01,50");
}

TEST_P(GUICarreraTextosTest, TheTrainingFinalPanelIsFilledButShownByItsCaller) {
  CargarHud(kModoEntrenamiento, Idioma());
  h.Step();
  // Fills both labels but leaves the panel inactive; showing it is a separate step.
  gui().ActivarHUDFinalEntrenamiento();
  // The panel is hidden: its labels are read through the HUD.
  EXPECT_FALSE(Visible("GuiFinalCarrera"));
  EXPECT_EQ(gui().guitext_posicion_final->text(), Ingles() ? "Training finished" : "Fin del entrenamiento");
  EXPECT_EQ(gui().guitext_tiempo_final->text(), "--:--,--");
}

TEST_P(GUICarreraTextosTest, TheForecastPicksItsPicturesAndAnnouncesFiveTimesTheMinutes) {
  CargarHud(kModoCarrera, Idioma());
  const auto& texturas = gui().array_texturas_tiempo_meteorologico;
  const std::string en = Ingles() ? "In" : "En";
  // Holds the method's arguments in call order, then the indices of the two expected pictures and
  // the expected minutes.
  struct Caso {
    Clima clima;
    bool lloviendo, finalizada;
    float inicio, duracion, seco;
    int actual, prevista;
    const char* numero;
  };
  // The figure is seconds / 60 * 5, cut only at the end: 479 s gives 39.9 and so 39, where whole
  // minutes first would give 35. Rain to come counts from inicio (120 gives 10), rain falling from
  // duracion, and rain over or dry weather from seco (239 gives 19, 200 gives 16).
  const Caso casos[] = {
      {Clima::lluvioso, false, false, 120.0f, 300.0f, 200.0f, 1, 2, "10"},  // rain to come
      {Clima::lluvioso, true, false, 0.0f, 479.0f, 200.0f, 2, 1, "39"},     // raining
      {Clima::lluvioso, false, true, 0.0f, 0.0f, 239.0f, 1, 1, "19"},       // rain over
      {Clima::soleado, false, false, 0.0f, 0.0f, 200.0f, 0, 0, "16"},       // dry
  };
  for (const Caso& c : casos) {
    gui().ActualizarHUDPrevisionTiempoCarrera(c.clima, c.lloviendo, c.finalizada, c.inicio, c.duracion, c.seco, 0.0f);
    EXPECT_EQ(gui().icono_tiempo_actual->sprite, texturas[static_cast<std::size_t>(c.actual)]);
    EXPECT_EQ(gui().icono_tiempo_previsto->sprite, texturas[static_cast<std::size_t>(c.prevista)]);
    EXPECT_EQ(Texto("TextoPrevisionTiempo"), en + " " + c.numero + " min");
  }
  // Any other weather leaves the forecast as it was; the wet track still shows.
  gui().ActualizarHUDPrevisionTiempoCarrera(static_cast<Clima>(7), true, false, 600.0f, 600.0f, 600.0f, 37.8f);
  EXPECT_EQ(gui().icono_tiempo_actual->sprite, texturas[0]);
  // Still the dry case's 200 s; the 600 s just passed would have read 50.
  EXPECT_EQ(Texto("TextoPrevisionTiempo"), en + " 16 min");
  EXPECT_EQ(Texto("TextoPistaMojada"), "37%");
  // The blinking runs while the track is wet and must stop once the wetness is back to 0.
  EXPECT_TRUE(gui().script_parpadeo_pista_mojada->enabled());
  gui().ActualizarHUDPrevisionTiempoCarrera(Clima::soleado, false, false, 0.0f, 0.0f, 200.0f, 0.0f);
  EXPECT_EQ(Texto("TextoPistaMojada"), "0%");
  EXPECT_FALSE(gui().script_parpadeo_pista_mojada->enabled());
}

}  // namespace
}  // namespace hud_test
