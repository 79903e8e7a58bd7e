// The race banner: one message at a time, opening, holding a second and closing on the game
// clock.

#include "engine/ui/RectLayout.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class MensajesCarreraTest : public FixtureHud {
 protected:
  void SetUp() override {
    FixtureHud::SetUp();
    CargarHud(kModoCarrera, kIdiomaIngles);
  }
  // Found through the banner's animation: the banner is not found by name while it is hidden.
  engine::ui::Image& Fondo() { return *mensajes().script_efecto_mensajes->fondo; }
  float AnchoFondo() { return Fondo().object().GetComponent<engine::ui::RectLayout>()->size.x; }
};

TEST_F(MensajesCarreraTest, AMessageArrivingWhileOneShowsIsLost) {
  // Two in the same frame, before the banner's first frame: only the first gets in.
  mensajes().MostrarNuevoMensaje("Ana", TextoJuego::mensajes_carrera_0, 0, 0);
  mensajes().MostrarNuevoMensaje("Bea", TextoJuego::mensajes_carrera_7, 3, 2);
  EXPECT_EQ(Texto("TextoMensaje_0"), "Ana");
  h.Step();
  // The lap message of the first frame is lost as well.
  EXPECT_EQ(Texto("TextoMensaje_0"), "Ana");
  EXPECT_EQ(Texto("TextoMensaje_1"), TextoJuego::mensajes_carrera_0);
  h.RunSeconds(0.8f);
  mensajes().MostrarNuevoMensaje("Carla", TextoJuego::mensajes_carrera_8, 3, 2);
  EXPECT_EQ(Texto("TextoMensaje_0"), "Ana");

  // Once the banner has gone the next message shows.
  ASSERT_TRUE(h.RunUntil([this] { return !Visible("HudMensaje"); }, 120));
  h.Step();
  mensajes().MostrarNuevoMensaje("Carla", TextoJuego::mensajes_carrera_8, 3, 2);
  EXPECT_TRUE(Visible("HudMensaje"));
  EXPECT_EQ(Texto("TextoMensaje_0"), "Carla");
  EXPECT_EQ(h.Find("IconoMensaje")->GetComponent<engine::ui::Image>()->sprite, mensajes().array_iconos_mensajes[3]);
}

TEST_F(MensajesCarreraTest, TheBannerOpensHoldsASecondAndCloses) {
  h.Step();  // the lap message opens the banner
  EfectoMensajesCarrera& efecto = *mensajes().script_efecto_mensajes;
  const float completo = efecto.ancho_original;
  ASSERT_GT(completo, 0.0f);
  EXPECT_TRUE(efecto.GetAparecer());
  EXPECT_LT(AnchoFondo(), completo);
  EXPECT_EQ(Fondo().color, efecto.array_colores_fondo[1]);

  const float apertura = completo / efecto.smooth_aparicion;
  h.RunSeconds(apertura + 0.05f);
  EXPECT_FLOAT_EQ(AnchoFondo(), completo);
  EXPECT_TRUE(efecto.esperar_con_mensaje_totalmente_visible);
  h.RunSeconds(0.9f);
  EXPECT_FALSE(efecto.GetDesaparecer());
  h.RunSeconds(0.15f);
  EXPECT_TRUE(efecto.GetDesaparecer());
  EXPECT_FALSE(Visible("TextoMensaje_0"));
  EXPECT_EQ(Fondo().color, efecto.color_fondo_desaparecer);

  // A paused race holds the banner where it is.
  h.engine().time().SetTimeScale(0.0f);
  const float ancho = AnchoFondo();
  h.Step(30);
  EXPECT_FLOAT_EQ(AnchoFondo(), ancho);
  h.engine().time().SetTimeScale(1.0f);

  h.RunSeconds(completo / efecto.smooth_desaparicion + 0.05f);
  EXPECT_FALSE(Visible("HudMensaje"));
  EXPECT_FALSE(mensajes().GetMostrandoMensaje());
  EXPECT_FLOAT_EQ(AnchoFondo(), 0.0f);
}

}  // namespace
}  // namespace hud_test
