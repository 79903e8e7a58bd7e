// The race's car-status panel: the maintenance loss, the saved setup, the style and compound on
// the car, and the performance figures they add up to.

#include "tests/unit/game/Menus/Estrategia/FixtureMenusCarrera.hpp"

namespace menus_test {
namespace {

TEST(TextoReduccionRendimiento, ShowsTwiceThePenaltyAsALossOrOkWithoutOne) {
  struct Caso {
    std::array<int, 6> estados;
    const char* texto;
  };
  for (const Caso& caso : {Caso{{10, 10, 10, 10, 10, 10}, "OK"}, Caso{{10, 10, 10, 10, 10, 4}, "-1.00 %"},
                           Caso{{7, 10, 10, 10, 10, 10}, "-0.50 %"}, Caso{{0, 0, 0, 0, 0, 0}, "-10.00 %"},
                           Caso{{9, 10, 10, 10, 10, 10}, "-0.17 %"}}) {
    int suma = 0;
    for (int e : caso.estados) suma += e;
    const float reduccion = static_cast<float>(60 - suma) * (1.0f / 12.0f);
    EXPECT_EQ(MenuEstadoCoche::TextoReduccionRendimiento(reduccion), caso.texto) << suma;
  }
}

TEST(TextoValorResultante, TwoDecimalsWithAPlusFromZeroUp) {
  EXPECT_EQ(MenuEstadoCoche::TextoValorResultante(8.0f), "+8.00%");
  EXPECT_EQ(MenuEstadoCoche::TextoValorResultante(0.0f), "+0.00%");
  EXPECT_EQ(MenuEstadoCoche::TextoValorResultante(-0.8f), "-0.80%");
  EXPECT_EQ(MenuEstadoCoche::TextoValorResultante(1.125f), "+1.13%");
  // A sum that lands a hair below zero reads as the zero it is.
  EXPECT_EQ(MenuEstadoCoche::TextoValorResultante(-1e-7f), "+0.00%");
}

class MenuEstadoCarrera : public FixtureMenusCarrera {
 protected:
  MenuEstadoCoche& menu() { return *menus.menu_estado_coche; }
  std::string Valor(int fila) { return Texto("ValorResultado_" + std::to_string(fila)); }
  // Opens the panel as the HUD's button does.
  void Abrir() {
    gui().BotonAbrirMenuEstadoCoche();
    ASSERT_EQ(escala(), 0.0f);
    ASSERT_TRUE(Mostrado("PanelEstadoCoche"));
  }
};

TEST_F(MenuEstadoCarrera, OpeningFillsThePanelFromTheStoresAndTheCar) {
  for (int i = 0; i < 5; ++i) DatosCoches::SetEstadoMantenimiento(i, 10, 0);
  DatosCoches::SetEstadoMantenimiento(5, 4, 0);
  DatosCoches::SetAjustesMotorGuardado(0, 0);
  DatosCoches::SetAjustesTransmisionGuardado(2, 0);
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::apretar);
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  // The mounted compound is what counts, not the one chosen for the next stop.
  neumaticos(0).SetNeumaticosMontados(static_cast<int>(TipoNeumatico::super_blandos));
  DatosCoches::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::duros);
  // A car without setup effects: only style and compound move the figures.
  ControlCoche& player = coche(0);
  player.modificador_velocidad_maxima = 0.0f;
  player.modificador_aceleracion = 0.0f;
  player.modificador_agarre_curva = 0.0f;
  player.modificador_frenos = 0.0f;

  Abrir();
  EXPECT_EQ(Texto("ReduccionMantenimiento"), "-1.00 %");
  EXPECT_EQ(Texto("ValorAjuste_0"), "SET 1");
  EXPECT_EQ(Texto("ValorAjuste_1"), "SET 3");
  EXPECT_EQ(Texto("ValorAjuste_2"), "SET 2");
  EXPECT_EQ(Texto("ValorAjuste_3"), "SET 2");
  EXPECT_EQ(Texto("ConduccionSeleccionada"), "Agresivo");
  EXPECT_EQ(Texto("NeumaticoSeleccionado"), "Super Blandos");
  EXPECT_EQ(menu().icono_neumatico->sprite, menu().array_texturas_icono_neumatico[0]);
  EXPECT_EQ(menu().icono_conduccion->sprite, menu().array_texturas_icono_conduccion[2]);
  // Push (4) and super soft (4) on both top speed and acceleration.
  EXPECT_EQ(Valor(0), "+8.00%");
  EXPECT_EQ(Valor(1), "+8.00%");
  EXPECT_EQ(Valor(2), "+0.00%");
  EXPECT_EQ(Valor(3), "+0.00%");
  const float w = neumaticos(0).GetCoeficienteDesgasteNeumaticos();
  EXPECT_FLOAT_EQ(menu().valor_resultante_desgaste_neumaticos, w * 5.0f);
  EXPECT_EQ(Valor(4), MenuEstadoCoche::TextoValorResultante(w * 5.0f));

  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_EQ(escala(), 1.0f);
  EXPECT_FALSE(Mostrado("PanelEstadoCoche"));
}

TEST_F(MenuEstadoCarrera, TheFiguresAddTheCarsSetupToStyleAndCompound) {
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::equilibrado);
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  Neumaticos& n = neumaticos(0);
  n.SetNeumaticosMontados(static_cast<int>(TipoNeumatico::medios));
  n.modificador_carrera_desgaste = 0.0f;
  n.parametro_habilidad_piloto_desgaste = 0.0f;
  // SET 2 everywhere: top speed 0.3, acceleration -0.8, grip 0.3, braking 0.9, tyre wear 0.1.
  coche(0).EstablecerModificadoresAjustesCoche(0);

  Abrir();
  EXPECT_EQ(Texto("ReduccionMantenimiento"), "OK");
  EXPECT_EQ(Texto("ConduccionSeleccionada"), "Equilibrado");
  EXPECT_EQ(Texto("NeumaticoSeleccionado"), "Medios");
  EXPECT_EQ(Valor(0), "+4.30%");  // 0.3 + balanced 2 + mediums 2
  EXPECT_EQ(Valor(1), "+3.20%");  // mediums 2 + balanced 2 - 0.8
  EXPECT_EQ(Valor(2), "+0.30%");
  EXPECT_EQ(Valor(3), "+0.90%");
  EXPECT_EQ(Valor(4), "+8.00%");  // (mediums balanced 1.5 + setup 0.1) x 5
}

TEST_F(MenuEstadoCarrera, RefreshingAgainFollowsAStyleChangedInTheRace) {
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::apretar);
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  neumaticos(0).SetNeumaticosMontados(static_cast<int>(TipoNeumatico::duros));
  Abrir();
  const std::string velocidad_apretar = Valor(0);
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));

  gui().BotonAbrirMenuEstrategiaConduccion();
  ASSERT_TRUE(Pulsar("BotonSeleccionConduccion_0"));
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  Abrir();
  EXPECT_EQ(Texto("ConduccionSeleccionada"), "Conservador");
  // Push adds 4 to top speed, conservative nothing; hards add nothing either way.
  EXPECT_NEAR(std::stof(velocidad_apretar) - std::stof(Valor(0)), 4.0f, 1e-4f);
}

}  // namespace
}  // namespace menus_test
