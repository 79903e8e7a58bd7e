// The race as the player sees it, headless: every car of the field carries its model, wheels,
// effects and engine note, and they act in a race (the user's wheels roll, its engine note rises,
// only five engines are heard, the bodies sway and drift on the dirt oval); the track-side set of
// each layout stands clear of every path a car drives, has nothing the cars could touch and draws
// nothing from the race's random numbers; the gantry's lamps follow the start lights.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "game/ControlVehiculos/EfectosCoche.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "scenes/Pista/ConstruirPista.hpp"
#include "scenes/Pista/DecoradoPista.hpp"
#include "scenes/Pista/SemaforoPortico.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace coches_pista_test {
namespace {

using carrera_test::kModoCarrera;
using engine::Vec3;

constexpr int kCoches = InstanciadorPlayers::numero_coches;
constexpr int kCapaCarretera = 6;

class CochesPistaTest : public carrera_test::FixtureCarrera {
 protected:
  void CargarCarrera(int trazado, int clase = 0) {
    DatosGenerales::modo = kModoCarrera;
    DatosCoches::SetCocheSeleccionado(clase);
    RegistrarEscenasCarrera();  // with the fixture's closing of the warnings
    ASSERT_TRUE(h.Load(scenes::kPrefijoEscenaCarrera + std::to_string(trazado)));
  }
  engine::Object& Coche(int i) { return coche(i).object(); }
  engine::Object& Parte(int i, const char* ruta) {
    engine::Object* o = Coche(i).FindChild(ruta);
    EXPECT_NE(o, nullptr) << Coche(i).name() << " has no " << ruta;
    return o ? *o : Coche(i);
  }
  static bool Dibuja(const engine::Object& o) {
    const auto* r = o.GetComponent<engine::MeshRenderer>();
    return r && r->mesh && r->mesh->IsValid() && !r->mesh->indices.empty() && !r->materials.empty() &&
           std::all_of(r->materials.begin(), r->materials.end(), [](const auto& m) { return m != nullptr; });
  }
};

// ---- The cars ----

TEST_F(CochesPistaTest, EveryCarCarriesItsModelWheelsAndEffectsAndTheyActInARace) {
  CargarCarrera(0);
  ASSERT_EQ(DatosCoches::GetCocheSeleccionado(), 0) << "a STANDARD race on the dirt oval";
  for (int i = 0; i < kCoches; ++i) {
    SCOPED_TRACE(Coche(i).name());
    for (const InstanciadorPlayers::CarroceriaLibrea& c : InstanciadorPlayers::carrocerias_clase[0]) {
      if (c.ruta) {
        EXPECT_TRUE(Dibuja(Parte(i, c.ruta)));
      }
    }
    for (const char* ruta : {"Coche/RuedasAltaCalidad/EjeDelantero", "Coche/RuedasAltaCalidad/EjeTrasero",
                             "Coche/RuedasBajaCalidad", "Coche/Sombra"}) {
      EXPECT_TRUE(Dibuja(Parte(i, ruta))) << ruta;
    }
    // The wheels stand on the road under the body's ends.
    const Vec3 delante = Parte(i, "Coche/RuedasAltaCalidad/EjeDelantero").transform().localPosition();
    const Vec3 detras = Parte(i, "Coche/RuedasAltaCalidad/EjeTrasero").transform().localPosition();
    EXPECT_GT(delante.z, 1.0f);
    EXPECT_LT(detras.z, -1.0f);
    EXPECT_GT(delante.y, 0.2f);
    const auto* motor = Parte(i, "SonidoMotor").GetComponent<engine::AudioSource>();
    ASSERT_NE(motor, nullptr);
    EXPECT_NE(motor->clip, nullptr);
    EXPECT_TRUE(motor->loop);
    EXPECT_EQ(Parte(i, "SonidoMotor").tag(), "SonidoMotor");
  }

  HastaLaSalida();
  engine::Transform& eje = Parte(0, "Coche/RuedasAltaCalidad/EjeDelantero").transform();
  const engine::Quat eje_inicial = eje.localRotation();
  std::vector<int> derrapes(kCoches, 0);
  float vaiven_maximo = 0.0f;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    h.Step();
    for (int i = 0; i < kCoches; ++i) {
      derrapes[static_cast<std::size_t>(i)] += Parte(i, "ParticulasDerrapeTierra").activeSelf() ? 1 : 0;
      vaiven_maximo = std::max(vaiven_maximo, std::abs(Parte(i, "Coche/GrupoMesh").transform().localPosition().x));
    }
  }
  EXPECT_LT(std::abs(glm::dot(eje.localRotation(), eje_inicial)), 0.999f) << "the user's wheels rolled";
  EXPECT_GT(std::abs(glm::dot(eje.rotation(), Parte(0, "Coche/RuedasAltaCalidad/EjeTrasero").transform().rotation())),
            1.0f - 1e-5f)
      << "both axles roll together";
  const auto& motor_player = *Parte(0, "SonidoMotor").GetComponent<engine::AudioSource>();
  EXPECT_TRUE(motor_player.isPlaying());
  EXPECT_GT(motor_player.pitch, 0.5f) << "the note rises with the speed";
  EXPECT_GT(vaiven_maximo, EfectosCoche::rango_defecto * 0.5f) << "the bodies sway";
  EXPECT_LE(vaiven_maximo, EfectosCoche::rango_defecto + 0.02f);
  EXPECT_GT(*std::min_element(derrapes.begin(), derrapes.end()), 60) << "every car threw dirt in the bends";

  // Only the user's car and four computer cars are heard.
  std::vector<engine::Object*> motores;
  h.scene().FindAllWithTag("SonidoMotor", motores);
  std::set<std::string> oidos;
  for (engine::Object* m : motores) {
    if (m->GetComponent<engine::AudioSource>()->isPlaying()) oidos.insert(m->transform().parent()->object().name());
  }
  EXPECT_EQ(oidos, (std::set<std::string>{"Player", "PlayerIA_0", "PlayerIA_5", "PlayerIA_10", "PlayerIA_15"}));
  EXPECT_EQ(motores.size(), oidos.size());
}

// ---- The track-side set ----

// The points every car drives along: each lane's line round the main loop and the pit route from
// the pit-entry node to the pit-exit node, one point every unit.
std::vector<Vec3> Recorridos(const engine::Scene& escena) {
  std::vector<Vec3> puntos;
  const auto tramo = [&puntos](const Vec3& a, const Vec3& b) {
    const int n = std::max(1, static_cast<int>(glm::length(b - a)));
    for (int k = 0; k < n; ++k) puntos.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
  };
  const Waypoint* inicio = escena.Find("Waypoint_0")->GetComponent<Waypoint>();
  const Waypoint* entrada = nullptr;
  const Waypoint* w = inicio;
  do {
    for (int carril = 0; carril <= ControlCoche::carril_pitlane; ++carril)
      tramo(w->PuntoCarril(carril), w->GetNext()->PuntoCarril(carril));
    if (w->waypoint_pitlane) entrada = w;
    w = w->GetNext();
  } while (w != inicio);
  EXPECT_NE(entrada, nullptr);
  if (!entrada) return puntos;
  Vec3 previo = entrada->GetPosicion();
  for (const Waypoint* p = entrada->waypoint_pitlane; p && p != inicio; p = p->GetNext()) {
    tramo(previo, p->GetPosicion());
    previo = p->GetPosicion();
  }
  return puntos;
}

// The points in square cells of the ground, so the nearest of them to a place is found among
// the cells around it.
class RejillaPuntos {
 public:
  static constexpr float kCelda = 8.0f;  // units; also the farthest distance told apart

  explicit RejillaPuntos(const std::vector<Vec3>& puntos) {
    for (const Vec3& p : puntos) celdas_[Clave(Celda(p.x), Celda(p.z))].push_back(glm::vec2(p.x, p.z));
  }
  // The distance on the ground to the nearest point, or kCelda when none is that close.
  float Distancia(const Vec3& v) const {
    float minima = kCelda;
    const long cx = Celda(v.x), cz = Celda(v.z);
    for (long dx = -1; dx <= 1; ++dx) {
      for (long dz = -1; dz <= 1; ++dz) {
        const auto it = celdas_.find(Clave(cx + dx, cz + dz));
        if (it == celdas_.end()) continue;
        for (const glm::vec2& p : it->second) minima = std::min(minima, glm::length(p - glm::vec2(v.x, v.z)));
      }
    }
    return minima;
  }

 private:
  static long Celda(float x) { return static_cast<long>(std::floor(x / kCelda)); }
  static long long Clave(long x, long z) { return x * 100000LL + z; }
  std::map<long long, std::vector<glm::vec2>> celdas_;
};

// The nearest any corner of the piece (below `altura`) comes to the cars' paths, on the ground.
float DistanciaMinima(const engine::Object& pieza, const RejillaPuntos& recorridos, float altura) {
  const auto& renderer = *pieza.GetComponent<engine::MeshRenderer>();
  const engine::Mat4 mundo = pieza.transform().localToWorld();
  float minima = RejillaPuntos::kCelda;
  for (const Vec3& local : renderer.mesh->positions) {
    if (local.y <= altura) minima = std::min(minima, recorridos.Distancia(Vec3(mundo * glm::vec4(local, 1.0f))));
  }
  return minima;
}

TEST_F(CochesPistaTest, EachLayoutsSetStandsClearOfTheCarsAndHasNothingToTouch) {
  constexpr float kHolgura = 3.0f;        // units: half a car's width and a margin
  constexpr float kBajoElPortico = 5.0f;  // units: the gantry's pillars, not its beam over the road
  for (int trazado = 0; trazado < scenes::kNumeroTrazados; ++trazado) {
    SCOPED_TRACE("layout " + std::to_string(trazado));
    CargarCarrera(trazado);
    engine::Object* decorado = h.Find(scenes::kNombreDecorado);
    ASSERT_NE(decorado, nullptr);
    const RejillaPuntos recorridos(Recorridos(h.scene()));
    for (const char* nombre : {"Pianos", "Gradas", scenes::kNombreVallasPublicidad, "MuroBoxes", "PorticoSalida"}) {
      engine::Object* pieza = decorado->FindChild(nombre);
      ASSERT_NE(pieza, nullptr) << nombre;
      ASSERT_TRUE(Dibuja(*pieza)) << nombre;
      EXPECT_GE(DistanciaMinima(*pieza, recorridos, kBajoElPortico), kHolgura) << nombre;
    }
    for (const char* nombre : {"Cesped", "LineaSalida"}) EXPECT_TRUE(Dibuja(*decorado->FindChild(nombre))) << nombre;
    // The line lies across the road at the start line.
    const Vec3 linea = decorado->FindChild("LineaSalida")->transform().position();
    const Vec3 salida = h.Find("Waypoint_0")->transform().position();
    EXPECT_LT(glm::length(glm::vec2(linea.x - salida.x, linea.z - salida.z)), 5.0f);

    // Nothing but the road is on the road layer, and the set has no collision shape at all.
    std::vector<engine::Collider*> colisionadores;
    h.scene().FindComponents(colisionadores, true);
    for (const engine::Collider* c : colisionadores) {
      if (c->object().layer() == kCapaCarretera) {
        EXPECT_EQ(c->object().name(), scenes::kNombreCarretera);
      }
      EXPECT_NE(&c->object().transform().root(), &decorado->transform()) << c->object().name();
    }
  }
}

// A fresh game of the same seed draws the same next number with the set built and stepped as
// without it.
TEST(DecoradoPistaTest, BuildingTheSetDrawsNoRandomNumber) {
  const auto siguiente = [](bool con_decorado) {
    testing_support::Harness harness;
    harness.engine().scenes().Register("EscenaDecorado", [con_decorado](engine::Scene& escena) {
      if (con_decorado) scenes::ConstruirDecorado(escena, scenes::PlanificarPista(0).decorado);
    });
    EXPECT_TRUE(harness.Load("EscenaDecorado"));
    EXPECT_EQ(harness.Find(scenes::kNombreDecorado) != nullptr, con_decorado);
    harness.Step(10);
    return harness.engine().random().Range(0, 1 << 30);
  };
  EXPECT_EQ(siguiente(true), siguiente(false));
}

// Dark, then red one by one from 2 s, all green at the release at 7 s, dark a second later.
TEST_F(CochesPistaTest, TheGantryLampsFollowTheStartLights) {
  CargarCarrera(0);
  engine::Object* luces = h.Find(scenes::kNombreLucesPortico);
  ASSERT_NE(luces, nullptr);
  const scenes::SemaforoPortico& semaforo = *luces->GetComponent<scenes::SemaforoPortico>();
  const auto materiales = [&] {
    std::string s;
    for (const engine::MeshRenderer* l : semaforo.lamparas) {
      const engine::Material* m = l->materials[0].get();
      s += m == semaforo.material_verde.get() ? 'V' : (m == semaforo.material_roja.get() ? 'R' : '-');
    }
    return s;
  };
  h.Step();
  EXPECT_EQ(materiales(), "-----");
  h.RunSeconds(3.5f);
  EXPECT_EQ(materiales(), "RR---");
  HastaLaSalida();
  h.RunSeconds(0.2f);
  EXPECT_EQ(materiales(), "VVVVV");
  h.RunSeconds(1.2f);
  EXPECT_EQ(materiales(), "-----");
  EXPECT_FALSE(semaforo.enabled()) << "nothing to copy for the rest of the race";
}

}  // namespace
}  // namespace coches_pista_test
