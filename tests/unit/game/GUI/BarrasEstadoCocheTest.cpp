// The car-performance bars of the upgrade screen: their figures from the class's base figures and
// the upgrades bought, and the bars growing from the background's left edge to their lengths.

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/BarrasEstadoCoche.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class BarrasEstadoCocheTest : public FixtureHud {
 protected:
  void CargarBarras(int clase) {
    DatosCoches::SetCocheSeleccionado(clase);
    Cargar([this](engine::Scene& escena) {
      engine::Object& lienzo = escena.CreateObject("CanvasPrueba");
      lienzo.AddComponent<engine::ui::Canvas>();
      barras_ = &scenes::ConstruirBarrasEstadoCoche(escena, lienzo.transform(), {40.0f, 300.0f});
    });
  }
  engine::ui::RectLayout& Layout(const char* nombre, int i) {
    return *h.Find((nombre + std::to_string(i)).c_str())->GetComponent<engine::ui::RectLayout>();
  }
  BarrasEstadoCoche* barras_ = nullptr;
};

TEST_F(BarrasEstadoCocheTest, TheFiguresAddTheUpgradesThatFeedEachValue) {
  // Aerodynamics 2, engine 3, tyres 1, suspension 4, transmission 5.
  const int niveles[5] = {2, 3, 1, 4, 5};
  for (int area = 0; area < 5; ++area) DatosCoches::SetNivelMejoraCoche(0, area, niveles[area]);
  CargarBarras(0);
  h.Step();
  // Class 0: 190 mph, 2.5 s, 3 and 80 %; sums 7, 5, 6 and 5.
  EXPECT_EQ(Texto("TextoBarra_0"), "197 mph");
  EXPECT_EQ(Texto("TextoBarra_1"), "2.25 seg");
  EXPECT_EQ(Texto("TextoBarra_2"), "3.3 t");
  EXPECT_EQ(Texto("TextoBarra_3"), "+82.5%");

  // A purchase shows at once.
  DatosCoches::SetNivelMejoraCoche(0, 1, 4);
  barras_->ReescalarBarras();
  EXPECT_EQ(Texto("TextoBarra_1"), "2.2 seg");
}

TEST_F(BarrasEstadoCocheTest, TheBarsGrowFromTheLeftEdgeTowardTheirLengths) {
  for (int area = 0; area < 5; ++area) DatosCoches::SetNivelMejoraCoche(2, area, 4);
  CargarBarras(2);
  h.Step();
  engine::ui::RectLayout& fondo = Layout("FondoBarra_", 0);
  const float factor = fondo.size.x / BarrasEstadoCoche::unidades_fondo;
  const float origen = fondo.position.x - fondo.size.x * fondo.pivot.x;
  EXPECT_LT(Layout("BarraPrestacion_", 0).size.x, 10.0f);  // just started

  h.RunSeconds(6.0f);
  for (int i = 0; i < BarrasEstadoCoche::numero_barras; ++i) {
    const float base = DatosCoches::ModificadoresParametrosCoche(i, 2) * barras_->array_multiplicadores_prestaciones[i];
    const float suma = 8.0f;  // two areas at level 4
    engine::ui::RectLayout& prestacion = Layout("BarraPrestacion_", i);
    engine::ui::RectLayout& mejora = Layout("BarraMejora_", i);
    EXPECT_NEAR(prestacion.size.x, base * factor, 0.05f) << i;
    EXPECT_NEAR(mejora.size.x, factor * (base + suma * 0.5f), 0.05f) << i;
    EXPECT_FLOAT_EQ(prestacion.position.x - prestacion.size.x * prestacion.pivot.x, origen) << i;
    EXPECT_FLOAT_EQ(mejora.position.x - mejora.size.x * mejora.pivot.x, origen) << i;
  }

  // Enabling again restarts both bars from nothing.
  barras_->ReescalarBarras();
  EXPECT_FLOAT_EQ(Layout("BarraMejora_", 0).size.x, 0.0f);
  EXPECT_FLOAT_EQ(Layout("BarraPrestacion_", 3).size.x, 0.0f);
}

}  // namespace
}  // namespace hud_test
