// The body of a racing car: its sideways sway after the release, still in the box; its drift on
// a dirt track's drift nodes, the angle drawn once a second, the turn back after the bend, the dirt
// spray, and the apron lane and the body straightening that leave the body alone; the classes
// and tracks without dirt; and the dirt trail that never shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "tests/unit/game/ControlVehiculos/Efectos/FixtureEfectos.hpp"

namespace efectos_test {
namespace {

using carrera_test::kModoCarrera;
using carrera_test::kModoEntrenamiento;

class CarroceriaTest : public FixtureEfectos {
 protected:
  // The user's car alone, frozen, in a STANDARD race on the dirt scene.
  ControlCoche& CocheCongelado(int clase = 0, const char* escena = kEscenaTierra) {
    CargarCarreraEfectos(kModoEntrenamiento, clase, escena);
    CongelarCoches();
    return coche(0);
  }
  Waypoint* NodoDerrape() {
    pista.nodos[3]->es_waypoit_derrape_tierra = true;
    return pista.nodos[3];
  }
  Waypoint* NodoAsfalto() { return pista.nodos[4]; }
  bool PolvoVisible() { return objeto(0).FindChild("ParticulasDerrapeTierra")->activeSelf(); }
};

// ---- Sway ----

TEST_F(CarroceriaTest, TheBodyKeepsStillBeforeTheReleaseAndInThePitBox) {
  ControlCoche& c = CocheCongelado();
  h.RunSeconds(2.0f);
  EXPECT_EQ(grupo_mesh(0).localPosition().x, 0.0f) << "no sway at the lights";

  Salida();
  h.RunSeconds(0.3f);
  const float x = grupo_mesh(0).localPosition().x;
  EXPECT_NE(x, 0.0f);
  c.en_parada = true;
  h.RunSeconds(1.0f);
  EXPECT_EQ(grupo_mesh(0).localPosition().x, x) << "no sway in the box";
  c.en_parada = false;
  h.Step();
  EXPECT_NE(grupo_mesh(0).localPosition().x, x) << "the sway goes on after the stop";
}

TEST_F(CarroceriaTest, TheBodySwaysFromSideToSideAtADrawnSpeed) {
  CocheCongelado();
  Salida();
  EfectosCoche& e = vaiven(0);
  const float paso_maximo = EfectosCoche::velocidad_desplazamiento_maxima * kDt;
  float minimo = 0.0f, maximo = 0.0f;
  int vueltas = 0;
  std::set<float> velocidades{e.velocidad_desplazamiento};
  for (int frame = 0; frame < 60 * 12; ++frame) {
    const float antes = grupo_mesh(0).localPosition().x;
    const bool iba_derecha = e.derecha;
    h.Step();
    const float x = grupo_mesh(0).localPosition().x;
    ASSERT_NE(e.derecha, e.izquierda);
    if (e.derecha != iba_derecha) {
      ++vueltas;
      // It turns only once past the side it came to.
      if (e.derecha) {
        EXPECT_LT(antes, -kRango);
      } else {
        EXPECT_GT(antes, kRango);
      }
      velocidades.insert(e.velocidad_desplazamiento);
    }
    EXPECT_GE(e.velocidad_desplazamiento, EfectosCoche::velocidad_desplazamiento_minima);
    EXPECT_LE(e.velocidad_desplazamiento, EfectosCoche::velocidad_desplazamiento_maxima);
    EXPECT_NEAR(std::abs(x - antes), e.velocidad_desplazamiento * kDt, 1e-6f);
    EXPECT_EQ(x > antes, e.derecha);
    minimo = std::min(minimo, x);
    maximo = std::max(maximo, x);
  }
  // A side is 0.4 units from the other at 0.2..0.5 units/s: a turn every 0.8..2 s.
  EXPECT_GE(vueltas, 6);
  EXPECT_GT(velocidades.size(), 3u) << "a new speed at every turn";
  EXPECT_LT(minimo, -kRango);
  EXPECT_GT(maximo, kRango);
  EXPECT_GE(minimo, -kRango - 2.0f * paso_maximo);
  EXPECT_LE(maximo, kRango + 2.0f * paso_maximo);
}

TEST_F(CarroceriaTest, EachCarOfTheFieldDrawsItsOwnSway) {
  CargarCarreraEfectos(kModoCarrera);
  CongelarCoches();
  int a_la_derecha = 0;
  std::set<float> velocidades;
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    a_la_derecha += vaiven(i).derecha ? 1 : 0;
    velocidades.insert(vaiven(i).velocidad_desplazamiento);
  }
  EXPECT_GT(a_la_derecha, 0);
  EXPECT_LT(a_la_derecha, InstanciadorPlayers::numero_coches);
  EXPECT_GT(velocidades.size(), 15u);
  Salida();
  h.Step();
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    EXPECT_EQ(grupo_mesh(i).localPosition().x > 0.0f, vaiven(i).derecha) << "car " << i;
  }
}

// ---- Dirt drift ----

TEST_F(CarroceriaTest, OnlyStandardCarsOnTheDirtTrackDrift) {
  struct Caso {
    int clase;
    const char* escena;
    bool derrapa;
  };
  for (const Caso& caso : {Caso{0, kEscenaTierra, true}, Caso{1, kEscenaTierra, false}, Caso{2, kEscenaTierra, false},
                           Caso{0, kEscenaAsfalto, false}}) {
    SCOPED_TRACE(std::string(caso.escena) + " class " + std::to_string(caso.clase));
    ControlCoche& c = CocheCongelado(caso.clase, caso.escena);
    Salida();
    c.waypoint_activo = NodoDerrape();
    derrape(0).angulo_derrape = 12.0f;
    h.RunSeconds(2.0f);
    EXPECT_EQ(derrape(0).enabled(), caso.derrapa);
    EXPECT_EQ(PolvoVisible(), caso.derrapa);
    if (caso.derrapa) {
      EXPECT_LT(GuinadaCarroceria(0), -derrape(0).angulo_minimo_derrape * 0.5f);
    } else {
      EXPECT_NEAR(GuinadaCarroceria(0), 0.0f, 1e-3f);
    }
  }
}

TEST_F(CarroceriaTest, OnADriftNodeTheBodyTurnsIntoTheBendAndBackAfterIt) {
  ControlCoche& c = CocheCongelado();
  EfectoDerrapeTierra& d = derrape(0);
  d.retardo_actualizacion = 1000.0f;  // one angle for the whole test
  d.angulo_derrape = 12.0f;
  c.waypoint_activo = NodoDerrape();
  h.Step();
  // The share of the remaining turn taken in a frame is the rate times the frame time.
  EXPECT_NEAR(GuinadaCarroceria(0), -12.0f * d.velocidad_derrape * kDt, 0.01f);
  EXPECT_TRUE(PolvoVisible());
  h.RunSeconds(5.0f);
  EXPECT_NEAR(GuinadaCarroceria(0), -12.0f, 0.05f) << "nose into the (left) bend";

  c.waypoint_activo = NodoAsfalto();
  h.Step();
  EXPECT_NEAR(GuinadaCarroceria(0), -12.0f * (1.0f - d.velocidad_enderezar * kDt), 0.01f);
  EXPECT_FALSE(PolvoVisible());
  h.RunSeconds(5.0f);
  EXPECT_NEAR(GuinadaCarroceria(0), 0.0f, 0.05f);
}

// The turn into the bend is kept from one frame to the next and worked out again only when the
// angle changes; every frame's body turn must still be bit for bit the plain blend toward it,
// through angle changes (a zero of either sign among them), the straights and back.
TEST_F(CarroceriaTest, EveryFrameTheBodyTurnIsBitForBitThePlainBlend) {
  ControlCoche& c = CocheCongelado();
  EfectoDerrapeTierra& d = derrape(0);
  d.retardo_actualizacion = 1000.0f;  // the angles below are set, not drawn
  struct Paso {
    float angulo;
    bool curva;
  };
  const Paso pasos[] = {{12.0f, true}, {12.0f, true},  {9.5f, true},  {-0.0f, true}, {0.0f, true},
                        {0.0f, false}, {18.0f, false}, {18.0f, true}, {17.9f, true}, {17.9f, true}};
  for (const Paso& p : pasos) {
    for (int frame = 0; frame < 3; ++frame) {
      d.angulo_derrape = p.angulo;
      c.waypoint_activo = p.curva ? NodoDerrape() : NodoAsfalto();
      const engine::Quat antes = carroceria(0).localRotation();
      h.Step();
      const float dt = h.engine().time().delta();
      const engine::Quat giro = p.curva ? glm::angleAxis(glm::radians(-p.angulo), engine::Vec3(0.0f, 1.0f, 0.0f))
                                        : engine::Quat(1.0f, 0.0f, 0.0f, 0.0f);
      const float t = std::clamp(dt * (p.curva ? d.velocidad_derrape : d.velocidad_enderezar), 0.0f, 1.0f);
      const engine::Quat esperada = glm::normalize(glm::slerp(antes, giro, t));
      const engine::Quat despues = carroceria(0).localRotation();
      ASSERT_EQ(std::memcmp(&despues, &esperada, sizeof despues), 0) << p.angulo << (p.curva ? " bend" : " straight");
    }
  }
}

TEST_F(CarroceriaTest, ANewDriftAngleIsDrawnOnceASecond) {
  ControlCoche& c = CocheCongelado();
  EfectoDerrapeTierra& d = derrape(0);
  c.waypoint_activo = NodoDerrape();
  int sorteos = 0;
  float angulo = d.angulo_derrape;
  for (int frame = 0; frame < 60 * 4 + 30; ++frame) {
    h.Step();
    if (d.angulo_derrape != angulo) {
      ++sorteos;
      angulo = d.angulo_derrape;
      EXPECT_GE(angulo, d.angulo_minimo_derrape);
      EXPECT_LE(angulo, d.angulo_maximo_derrape);
    }
  }
  EXPECT_EQ(sorteos, 4);
}

TEST_F(CarroceriaTest, OnTheApronOrWhileStraighteningTheDriftLeavesTheBodyAlone) {
  enum class Caso { apron, enderezando };
  for (Caso caso : {Caso::apron, Caso::enderezando}) {
    SCOPED_TRACE(caso == Caso::apron ? "apron lane" : "straightening");
    ControlCoche& c = CocheCongelado();
    EfectoDerrapeTierra& d = derrape(0);
    d.retardo_actualizacion = 1000.0f;
    d.angulo_derrape = 12.0f;
    c.waypoint_activo = NodoDerrape();
    h.RunSeconds(3.0f);
    ASSERT_TRUE(PolvoVisible());
    const float guinada = GuinadaCarroceria(0);
    const float tiempo = d.tiempo_actualizacion;
    if (caso == Caso::apron) {
      c.carril_actual = 3;
    } else {
      objeto(0).GetComponent<EnderezarCoche>()->SetEnabled(true);
    }
    h.RunSeconds(0.2f);
    EXPECT_EQ(d.tiempo_actualizacion, tiempo) << "no drifting time";
    if (caso == Caso::apron) {
      EXPECT_EQ(GuinadaCarroceria(0), guinada);
      EXPECT_FALSE(PolvoVisible()) << "no dirt spray on the apron";
    } else {
      EXPECT_GT(GuinadaCarroceria(0), guinada) << "the straightening alone turns the body";
      EXPECT_TRUE(PolvoVisible());
    }
  }
}

TEST_F(CarroceriaTest, DrivingTheDirtOvalTheBodySlidesInTheBendsOnly) {
  CargarCarreraEfectos(kModoEntrenamiento);
  // The bends of the test oval are its dirt-drift nodes.
  for (Waypoint* w : pista.nodos) {
    w->es_waypoit_derrape_tierra = std::abs(w->transform().position().z) > pista_prueba::kLongitudRecta * 0.5f;
  }
  Salida();
  ControlCoche& c = coche(0);
  float peor_en_curva = 0.0f, peor_al_final_de_recta = 0.0f;
  int frames_recta = 0;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    h.Step();
    const bool curva = c.GetWaypointActivo()->GetWaypointDerrapeTierra();
    frames_recta = curva ? 0 : frames_recta + 1;
    if (curva) peor_en_curva = std::min(peor_en_curva, GuinadaCarroceria(0));
    // Two seconds into a straight the body is back in line.
    if (frames_recta > 120) peor_al_final_de_recta = std::max(peor_al_final_de_recta, std::abs(GuinadaCarroceria(0)));
    EXPECT_EQ(PolvoVisible(), curva);
  }
  EXPECT_LT(peor_en_curva, -EfectoDerrapeTierra::angulo_minimo_derrape_defecto * 0.5f);
  EXPECT_LT(peor_al_final_de_recta, 0.5f);
}

// ---- Dirt trail ----

TEST_F(CarroceriaTest, TheDirtTrailNeverShows) {
  CargarCarreraEfectos(kModoEntrenamiento);
  Salida();
  h.RunSeconds(1.0f);
  EXPECT_FALSE(objeto(0).GetComponent<EfectoEstelaTierra>()->enabled());
  EXPECT_FALSE(objeto(0).FindChild("ParticulasEstelaTierra")->activeSelf());
  EXPECT_FALSE(objeto(0).FindChild("ParticulasLaterales")->activeSelf());
}

}  // namespace
}  // namespace efectos_test
