// The show cars' bodies painted with the user's liveries, the turntable's turn about the world
// vertical, and the effects' frame work allocating nothing on a field of twenty cars.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/resources/Material.hpp"
#include "game/ControlVehiculos/MaterialesCoche.hpp"
#include "game/ControlVehiculos/Rotor.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/game/ControlVehiculos/Efectos/FixtureEfectos.hpp"

namespace efectos_test {
namespace {

// Builds small scenes on the test harness, runs frames and reads back what the components left in
// the materials and transforms. Three of the tests use a scene of one object made through
// CargarEscaparate, while the allocation test loads the whole race field of FixtureEfectos. The
// livery test writes the static team records before its scene is loaded and keeps shared pointers
// to the materials, so it can inspect them after the frame. MismaRotacion compares orientations by
// the absolute dot product, because q and -q are the same turn, so whole extra turns go unnoticed.
bool MismaRotacion(const engine::Quat& a, const engine::Quat& b) {
  return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-5f;
}

class EscaparateTest : public FixtureEfectos {
 protected:
  // A scene of one object carrying `preparar`'s component.
  template <class F>
  void CargarEscaparate(F preparar) {
    // The callable is copied into the scene builder, so the builder does not depend on this
    // function's parameter still being alive.
    Cargar([preparar](engine::Scene& escena) { preparar(escena.CreateObject("Escaparate")); }, "EscenaEscaparate");
  }
};

TEST_F(EscaparateTest, EachClassBodyWearsTheUserTeamsLivery) {
  DatosCoches::RegistrarTexturasPorDefecto(h.engine().resources());
  DatosInicializador::CrearModelosCoches();
  // Team 0 of each class in a colour of its own (the default is colour 0 for all three).
  const std::array<int, 3> colores = {0, 7, 3};
  // Three different palette indices make a mix-up visible: painting all the bodies from class 0's
  // record would fail the colour check for classes 1 and 2.
  for (int c = 0; c < 3; ++c)
    DatosCoches::ObtenerArrayModeloCoches(c)[0].SetIndiceColorCarroceriaGuardado(colores[c], 0);

  std::array<std::shared_ptr<engine::Material>, 3> materiales;
  // A separate material for each class, since the livery is written into the material itself and a
  // shared one could only show a single class's paint.
  for (auto& m : materiales) m = std::make_shared<engine::Material>("CarroceriaEscaparate", "CarBody");
  CargarEscaparate([&materiales](engine::Object& o) {
    o.AddComponent<MaterialesCoche>().array_materiales_carrocerias = materiales;
  });
  // One frame is all the component gets, so the painting must be done by the end of it.
  h.Step();
  for (int c = 0; c < 3; ++c) {
    const Coche& equipo = DatosCoches::ObtenerArrayModeloCoches(c)[0];
    const engine::Material& m = *materiales[static_cast<std::size_t>(c)];
    // A null picture on both sides would satisfy the comparison below without a livery, so the
    // test stops here if the record has none.
    ASSERT_NE(equipo.GetTexturaCarroceria(), nullptr);
    EXPECT_EQ(m.GetTexture("_DecTex"), equipo.GetTexturaCarroceria()) << "class " << c;
    // The expected colour goes through the palette: class 1 saved index 7, so its material must
    // show entry 7.
    EXPECT_EQ(m.GetColor("_Color"), DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(colores[c])])
        << "class " << c;
  }
  EXPECT_NE(materiales[0]->GetTexture("_DecTex"), materiales[1]->GetTexture("_DecTex")) << "one picture per class";
}

TEST_F(EscaparateTest, WithoutTeamRecordsTheBodiesKeepTheirPaint) {
  auto material = std::make_shared<engine::Material>("CarroceriaEscaparate", "CarBody");
  // A recognisable colour set beforehand, so that a repaint without records would show.
  material->SetColor(engine::Color::FromBytes(10, 200, 30));
  CargarEscaparate([material](engine::Object& o) {
    // Class 1 without a material is skipped.
    o.AddComponent<MaterialesCoche>().array_materiales_carrocerias = {material, nullptr, material};
  });
  h.Step();
  EXPECT_EQ(material->color(), engine::Color::FromBytes(10, 200, 30));
  EXPECT_FALSE(material->HasTexture("_DecTex"));
}

TEST_F(EscaparateTest, TheTurntableTurnsAboutTheWorldVertical) {
  // Zero must hold still, a negative speed turns the other way, and 400 degrees passes a full turn
  // and must end where 40 would.
  for (float velocidad : {0.0f, 90.0f, -45.0f, 400.0f}) {
    SCOPED_TRACE("degrees/s " + std::to_string(velocidad));
    // Tilted, so that a turn about its own up axis would show.
    const engine::Quat inclinado = engine::QuatFromEuler(engine::Vec3(30.0f, 10.0f, 0.0f));
    CargarEscaparate([velocidad, inclinado](engine::Object& o) {
      o.transform().SetRotation(inclinado);
      o.AddComponent<Rotor>().velocidad_rotacion = velocidad;
    });
    // Looked up again after each load, because each pass builds a new object.
    engine::Transform& t = h.Find("Escaparate")->transform();
    h.RunSeconds(1.0f);
    // Multiplying on the left applies the turn in world axes after the tilt; on the right it would
    // turn about the object's own tilted up axis.
    const engine::Quat esperada = glm::angleAxis(glm::radians(velocidad), engine::Vec3(0.0f, 1.0f, 0.0f)) * inclinado;
    EXPECT_TRUE(MismaRotacion(t.rotation(), esperada));
    // A turn about the world vertical cannot change the height of the forward vector, so it must
    // keep the value the tilt gave it.
    EXPECT_NEAR(t.forward().y, (inclinado * engine::Vec3(0.0f, 0.0f, 1.0f)).y, 1e-5f);
  }
}

TEST_F(EscaparateTest, TheEffectsOfTwentyCarsAllocateNothingInAFrame) {
  CargarCarreraEfectos(carrera_test::kModoCarrera);
  for (Waypoint* w : pista.nodos) {
    // Marks the nodes in the outer part of both ends as dirt, the absolute value covering +z and
    // -z, so that the drift has work to do while the middle stays normal.
    w->es_waypoit_derrape_tierra = std::abs(w->transform().position().z) > pista_prueba::kLongitudRecta * 0.5f;
  }
  Salida();
  // Far enough for the leaders to reach the far bend in the frames counted.
  h.RunSeconds(3.0f);
  // The pointers are gathered before the counting starts, so the growth of this vector is not
  // charged to the effects.
  std::vector<engine::Component*> efectos;
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    efectos.push_back(&vaiven(i));
    efectos.push_back(&derrape(i));
    efectos.push_back(&ruedas(i));
    efectos.push_back(&sonido(i));
  }
  for (int frame = 0; frame < 120; ++frame) {
    h.Step();
    // Read after the step, so that only the Update calls made by hand below fall between the two
    // counts and the rest of the engine's frame is left out.
    const std::size_t antes = testing_support::AllocationsSoFar();
    for (engine::Component* e : efectos) {
      // Effects that are switched off, such as the engine sound of a car that is not heard, are
      // passed over.
      if (e->isActiveAndEnabled()) e->Update();
    }
    EXPECT_EQ(testing_support::AllocationsSoFar(), antes) << "frame " << frame;
  }
  int derrapando = 0;
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    // Guards against an empty success: if no car stood on a dirt node after the last frame, the
    // zero counts would say little about the drift.
    derrapando += coche(i).GetWaypointActivo()->GetWaypointDerrapeTierra() ? 1 : 0;
  }
  EXPECT_GT(derrapando, 0) << "the drift ran on some cars";
}

}  // namespace
}  // namespace efectos_test
