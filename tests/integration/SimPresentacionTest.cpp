// The simulator settles races without their presentation — the wheels turning, the engine notes,
// the follow camera, the minimap markers, the pulsing HUD icons — and they are the same races,
// frame for frame: every car where it was, at the speed it had, in its lane and race position, and
// the random generator drawn as often.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "driver/PoliticaUsuario.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Three minutes of the dirt oval: the start, the field strung out, drifts, contacts and lane
// changes (the dirt oval's body effects draw from the race's random generator, so they must run).
constexpr double kSegundos = 180.0;
constexpr std::uint64_t kSemilla = 5;

struct Recorrido {
  std::vector<std::uint64_t> huellas;  // one a frame: every car's state
  std::uint32_t siguiente_sorteo = 0;  // the generator's next draw after the last frame
  engine::Quat giro_ruedas_player;     // the user's front axle, after the last frame
  engine::Vec3 posicion_camara{0.0f};
};

// FNV-1a over raw bytes: a float that changes in its last bit changes the hash.
template <class T>
void Mezclar(std::uint64_t& h, const T& v) {
  unsigned char b[sizeof v];
  std::memcpy(b, &v, sizeof v);
  for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
}

Recorrido Correr(bool presentacion) {
  testing_support::Harness::Options opciones;
  opciones.seed = kSemilla;
  opciones.presentation = presentacion;
  testing_support::Harness h(opciones);
  engine::Engine& motor = h.engine();
  EXPECT_TRUE(motor.scenes().LoadNow(sim::PrepararCarrera(motor, sim::OpcionesCarrera{})));
  auto politica = driver::CrearPolitica("default");
  const auto& coches = Referencias::script_instanciador_players->GetScriptsCochesPlayers();
  Recorrido r;
  while (motor.time().now() < kSegundos) {
    politica->AntesDelFotograma(motor);
    motor.Step();
    std::uint64_t huella = 14695981039346656037ull;
    for (const ControlCoche* coche : coches) {
      const engine::Transform& t = coche->transform();
      Mezclar(huella, t.localPosition());
      Mezclar(huella, t.localRotation());
      Mezclar(huella, coche->GetVelocidad());
      Mezclar(huella, coche->GetCarrilActual());
      Mezclar(huella, coche->GetPosicion());
    }
    r.huellas.push_back(huella);
  }
  r.siguiente_sorteo = motor.random().NextU32();
  const engine::Object* eje = coches[0]->object().FindChild("Coche/RuedasAltaCalidad/EjeDelantero");
  EXPECT_NE(eje, nullptr);
  if (eje) r.giro_ruedas_player = eje->transform().localRotation();
  const engine::Object* camara = h.Find("CamaraExterior");
  EXPECT_NE(camara, nullptr);
  if (camara) r.posicion_camara = camara->transform().position();
  return r;
}

std::size_t PrimeraDiferencia(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

TEST(SimPresentacion, ARaceWithoutItsPresentationIsTheSameRaceFrameForFrame) {
  const Recorrido con = Correr(true);
  const Recorrido sin = Correr(false);
  ASSERT_EQ(con.huellas.size(), sin.huellas.size());
  EXPECT_EQ(PrimeraDiferencia(con.huellas, sin.huellas), con.huellas.size()) << "the first frame that differs";
  EXPECT_EQ(con.siguiente_sorteo, sin.siguiente_sorteo) << "the random generator was drawn a different number of times";

  // And the presentation did run in one and not in the other: the user's wheels turned and the
  // camera followed the car away from the grid.
  EXPECT_NE(con.giro_ruedas_player, sin.giro_ruedas_player);
  EXPECT_GT(glm::distance(con.posicion_camara, sin.posicion_camara), 1.0f);
}
