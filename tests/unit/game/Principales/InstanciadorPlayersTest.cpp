// The field setup: the grid placement table, the lanes by slot, the cars' names and look-ups, and
// the lone car of a training run.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Resources.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

// Checks how a race's field is laid out, first through the two static rules that map cars to slots
// and slots to lanes, then on whole scenes loaded by the fixture. The scene tests read the
// `InstanciadorPlayers` that the load leaves behind and compare its arrays with the objects found
// by name, their positions, lanes and materials. Anything that must influence the field, such as
// the random seed, the car models or a chosen colour, is therefore set before
// `CargarCarreraPrueba`. Championship races fill all twenty entries, while training fills only
// entry 0.
TEST(ParrillaSalida, ComputerCarsFillTheSlotsAroundTheUsersInRaceIndexOrder) {
  struct Caso {
    int ranura_player;
    int indice_carrera;
    int ranura;
  };
  const Caso casos[] = {
      // The user on slot 6: cars 1-6 take slots 0-5, cars 7-19 take slots 7-19.
      {6, 0, 6},
      {6, 1, 0},
      {6, 6, 5},
      {6, 7, 7},
      {6, 19, 19},
      // The user on slot 9: cars 1-9 take slots 0-8, cars 10-19 take slots 10-19.
      {9, 0, 9},
      {9, 1, 0},
      {9, 9, 8},
      {9, 10, 10},
      {9, 19, 19},
      {7, 7, 6},
      {7, 8, 8},
      {8, 8, 7},
      {8, 9, 9},
  };
  // Cars with an index up to the user's slot move down one and the later ones keep their own
  // index. With the user on slot 7, car 7 takes slot 6 and car 8 takes slot 8.
  for (const Caso& c : casos) {
    EXPECT_EQ(InstanciadorPlayers::RanuraSalida(c.indice_carrera, c.ranura_player), c.ranura)
        << "car " << c.indice_carrera << " with the user on slot " << c.ranura_player;
  }
  for (int ranura_player = 6; ranura_player <= 9; ++ranura_player) {
    // A set drops duplicates, so twenty entries from twenty cars mean that no two share a slot.
    std::set<int> ocupadas;
    for (int k = 0; k < 20; ++k) ocupadas.insert(InstanciadorPlayers::RanuraSalida(k, ranura_player));
    EXPECT_EQ(ocupadas.size(), 20u) << "every slot holds exactly one car";
  }
}

TEST(ParrillaSalida, ComputerCarsStartInTheLaneOfTheirSlot) {
  // Slots 0-5 give lane 0, slots 6-12 lane 1 and slots 13-19 lane 2.
  const int carril_por_ranura[20] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  for (int s = 0; s < 20; ++s) EXPECT_EQ(InstanciadorPlayers::CarrilSegunRanura(s), carril_por_ranura[s]) << s;
}

class InstanciadorPlayersTest : public FixtureCarrera {};

TEST_F(InstanciadorPlayersTest, AChampionshipFieldStandsOnItsGridSlots) {
  std::set<int> ranuras_player;
  for (std::uint64_t semilla = 1; semilla <= 12; ++semilla) {
    // Seeded before the load, because the user's slot is drawn while the field is set up; twelve
    // seeds give the draw the chance to differ, which the last check of the test needs.
    h.engine().random().Seed(semilla);
    CargarCarreraPrueba(kModoCarrera);
    InstanciadorPlayers& ip = instanciador();
    const int ranura_player = ip.indice_posicion_salida_player;
    ranuras_player.insert(ranura_player);
    ASSERT_GE(ranura_player, 6);
    ASSERT_LE(ranura_player, 9);
    for (int k = 0; k < 20; ++k) {
      const auto i = static_cast<std::size_t>(k);
      engine::Object* objeto = ip.GetPlayers()[i];
      ASSERT_NE(objeto, nullptr);
      // Computer cars are numbered from 0 but sit in the arrays from index 1, so race index 13 is
      // "PlayerIA_12".
      EXPECT_EQ(objeto->name(), k == 0 ? std::string("Player") : "PlayerIA_" + std::to_string(k - 1));
      EXPECT_EQ(ip.array_nombres_coches[i], objeto->name());
      EXPECT_EQ(ip.GetScriptsCochesPlayers()[i], objeto->GetComponent<ControlCoche>());
      // Relies on the slot rule tested above to find the start point each car should stand on; car
      // 0 gets the user's drawn slot.
      const int ranura = InstanciadorPlayers::RanuraSalida(k, ranura_player);
      const engine::Vec3 punto = h.Find("PuntoInicioPlayers_" + std::to_string(ranura))->transform().position();
      const engine::Vec3 p = objeto->transform().position();
      EXPECT_NEAR(p.x, punto.x, 1e-4f) << "car " << k;
      EXPECT_NEAR(p.z, punto.z, 1e-4f) << "car " << k;
      // Put on the road: 0.3 above the surface.
      EXPECT_NEAR(p.y, pista.altura + 0.3f, 1e-4f) << "car " << k;
      // The user is expected in lane 1 whatever the slot, and the others in the lane of their
      // slot: with the user on slot 6, car 6 stands on slot 5 and so in lane 0.
      const int carril = k == 0 ? 1 : InstanciadorPlayers::CarrilSegunRanura(ranura);
      EXPECT_EQ(coche(k).GetCarrilActual(), carril) << "car " << k;
      EXPECT_EQ(coche(k).carril_base, carril) << "car " << k;
    }
    EXPECT_TRUE(coche(0).soy_player);
    EXPECT_TRUE(coche(5).soy_ia);
    EXPECT_EQ(Referencias::script_coche_player, &coche(0));
  }
  EXPECT_GT(ranuras_player.size(), 1u) << "the user's slot is drawn";
}

TEST_F(InstanciadorPlayersTest, ACarIsFoundByItsObjectsInstanceIdentifier) {
  CargarCarreraPrueba(kModoCarrera);
  InstanciadorPlayers& ip = instanciador();
  for (int k : {0, 1, 13, 19}) {
    EXPECT_EQ(ip.GetScriptCocheSegunIDObjeto(ip.GetPlayers()[static_cast<std::size_t>(k)]->GetInstanceID()), &coche(k));
  }
  // An object of the scene that is no car gives null, and so does the identifier 0.
  EXPECT_EQ(ip.GetScriptCocheSegunIDObjeto(h.Find("Waypoints")->GetInstanceID()), nullptr);
  EXPECT_EQ(ip.GetScriptCocheSegunIDObjeto(0), nullptr);
}

// The user's lane does not come from the slot table here: slot 0 would give lane 0, yet the car is
// expected in lane 1. The other nineteen entries stay null in both arrays, so code that walks them
// must check each one.
TEST_F(InstanciadorPlayersTest, TrainingHoldsTheUsersCarAloneInTheCentreLaneOfSlotZero) {
  CargarCarreraPrueba(kModoEntrenamiento);
  InstanciadorPlayers& ip = instanciador();
  EXPECT_EQ(ip.indice_posicion_salida_player, 0);
  ASSERT_NE(ip.GetPlayers()[0], nullptr);
  EXPECT_EQ(ip.GetPlayers()[0]->name(), "Player");
  for (std::size_t k = 1; k < 20; ++k) {
    EXPECT_EQ(ip.GetPlayers()[k], nullptr);
    EXPECT_EQ(ip.GetScriptsCochesPlayers()[k], nullptr);
  }
  EXPECT_EQ(h.Find("PlayerIA_0"), nullptr);
  EXPECT_EQ(ip.GetScriptCocheSegunIDObjeto(0), nullptr) << "an empty slot's identifier finds no car";
  EXPECT_EQ(ip.GetScriptCocheSegunIDObjeto(ip.GetPlayers()[0]->GetInstanceID()), &coche(0));
  EXPECT_EQ(coche(0).GetCarrilActual(), 1);
  const engine::Vec3 punto = h.Find("PuntoInicioPlayers_0")->transform().position();
  EXPECT_NEAR(ip.GetPlayers()[0]->transform().position().z, punto.z, 1e-4f);
}

// Loads a championship race for each of the three car classes and follows the livery from the
// team's data to the car's material and on to the renderers of its body parts. The default
// textures and the car models are created first, since the teams compared here come from them.
TEST_F(InstanciadorPlayersTest, EveryCarWearsItsTeamsLiveryOnItsClasssBodyParts) {
  DatosCoches::RegistrarTexturasPorDefecto(h.engine().resources());
  DatosInicializador::CrearModelosCoches();
  struct Pieza {
    const char* ruta;
    std::size_t ranura;  // the slot that carries the livery
  };
  // Indexed by class. In class 2 the first body part carries the livery in material slot 1, while
  // the other parts use slot 0.
  const std::vector<std::vector<Pieza>> piezas = {
      {{"Coche/GrupoMesh/Carroceria", 0}},
      {{"Coche/GrupoMesh/Carroceria_0", 0}, {"Coche/GrupoMesh/Carroceria_1", 0}},
      {{"Coche/GrupoMesh/Carroceria_0", 1}, {"Coche/GrupoMesh/Carroceria_1", 0}, {"Coche/GrupoMesh/Carroceria_2", 0}},
  };
  for (int clase = 0; clase < 3; ++clase) {
    const auto equipos = DatosCoches::ObtenerArrayModeloCoches(clase);
    // Gives team 4 colour 8 before the race loads, so that the load has a chosen colour to apply.
    equipos[4].SetIndiceColorCarroceriaGuardado(8, 4);
    CargarCarreraPrueba(kModoCarrera, clase);
    InstanciadorPlayers& ip = instanciador();
    for (int q = 0; q < 19; ++q) {
      auto material = h.engine().resources().Load<engine::Material>("MaterialesIA/MaterialIA_" + std::to_string(q));
      ASSERT_NE(material, nullptr);
      EXPECT_EQ(ip.array_materiales_coches_ia[static_cast<std::size_t>(q)], material);
      // Team 0 is the user's, so computer car q wears team q + 1: material 3 belongs to team 4,
      // the one recoloured above.
      const Coche& equipo = equipos[static_cast<std::size_t>(q + 1)];
      // A team without an imported picture races in its own livery, with its race number.
      const auto& librea = material->GetTexture("_DecTex");
      EXPECT_EQ(librea, equipo.GetTexturaPintada()) << "team " << q + 1;
      ASSERT_NE(librea, nullptr);
      // The name carries class and team, so a livery from the wrong class or a neighbouring team
      // fails here: class 1, car 3 expects "Livery1_4".
      EXPECT_EQ(librea->name, "Livery" + std::to_string(clase) + "_" + std::to_string(q + 1));
      EXPECT_EQ(material->GetColor("_Color"),
                DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(equipo.GetIndiceColorCarroceria())]);
      engine::Object* objeto = h.Find("PlayerIA_" + std::to_string(q));
      for (const Pieza& pieza : piezas[static_cast<std::size_t>(clase)]) {
        auto* renderer = objeto->FindChild(pieza.ruta)->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << pieza.ruta;
        // Stops the test before the next line would index past the renderer's materials.
        ASSERT_GT(renderer->materials.size(), pieza.ranura);
        EXPECT_EQ(renderer->materials[pieza.ranura], material) << "class " << clase << " " << pieza.ruta;
        if (pieza.ranura > 0) {
          EXPECT_NE(renderer->materials[0], material) << "the first slot keeps its own material";
        }
      }
    }
    EXPECT_EQ(DatosCoches::array_colores_carrocerias[8],
              h.engine().resources().Load<engine::Material>("MaterialesIA/MaterialIA_3")->GetColor("_Color"))
        << "team 4's chosen colour";
    // The user's car is repainted in place, on the material its template wears.
    const auto& propio = ip.array_materiales_modelo_coche_player[static_cast<std::size_t>(clase)];
    EXPECT_EQ(propio->GetTexture("_DecTex"), equipos[0].GetTexturaPintada());
    EXPECT_EQ(propio->GetTexture("_DecTex")->name, "Livery" + std::to_string(clase) + "_0");
    EXPECT_EQ(propio->GetColor("_Color"),
              DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(equipos[0].GetIndiceColorCarroceria())]);
    const auto* renderer_player = h.Find("Player")
                                      ->FindChild(piezas[static_cast<std::size_t>(clase)][0].ruta)
                                      ->GetComponent<engine::MeshRenderer>();
    // The livery is the last material of the first body part, which matches slot 1 in class 2
    // without a separate case.
    EXPECT_EQ(renderer_player->materials.back(), propio);
  }
}

TEST_F(InstanciadorPlayersTest, ATrainingCarKeepsItsTemplatesPaint) {
  DatosCoches::RegistrarTexturasPorDefecto(h.engine().resources());
  DatosInicializador::CrearModelosCoches();
  // The user's team has a picture of its own, which only a championship race puts on the car.
  const auto propia = engine::Texture::Solid("LibreaPropia", 4, 4, engine::Color(1.0f, 0.0f, 1.0f));
  // Set before the load, so the picture is already there for the setup to use; the check then
  // shows that a training run leaves it off the user's material.
  DatosCoches::ObtenerArrayModeloCoches(0)[0].SetTexturaCarroceria(propia);
  CargarCarreraPrueba(kModoEntrenamiento);
  EXPECT_NE(instanciador().array_materiales_modelo_coche_player[0]->GetTexture("_DecTex"), propia);
}

}  // namespace
}  // namespace carrera_test
