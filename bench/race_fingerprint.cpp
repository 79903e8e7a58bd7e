// race_fingerprint SEED CLASS CIRCUIT [POLICY]: runs one championship race as `corvanta-sim race`
// does and prints one line: the frame count and a 64-bit hash of every car's position, rotation
// and speed at the end of every frame. A speed-up of the frame loop, the physics or the car code
// must leave this line unchanged: the same race, bit for bit, not only the same results table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "corvanta-sim/SimRace.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Registry.hpp"

namespace {

// A race that has not ended after this much game time is stuck.
constexpr double kTiempoMaximoCarrera = 4.0 * 3600.0;  // seconds of game time

// FNV-1a over raw bytes: a float that changes in its last bit changes the hash.
struct Huella {
  std::uint64_t valor = 14695981039346656037ull;
  void Bytes(const void* datos, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(datos);
    for (std::size_t i = 0; i < n; ++i) {
      valor ^= b[i];
      valor *= 1099511628211ull;
    }
  }
  template <class T>
  void Valor(const T& v) {
    Bytes(&v, sizeof v);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SEED CLASS CIRCUIT [POLICY]\n", argv[0]);
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::EngineConfig config;
  config.seed = std::strtoull(argv[1], nullptr, 10);  // no data dir: the career lives in memory
  config.presentation = false;                         // as `corvanta-sim race` runs it
  sim::OpcionesCarrera opciones;
  opciones.clase = std::atoi(argv[2]);
  opciones.circuito = std::atoi(argv[3]);
  if (argc > 4) opciones.politica = argv[4];
  auto politica = driver::CrearPolitica(opciones.politica);
  if (!politica) {
    std::fprintf(stderr, "no user policy named '%s'\n", opciones.politica.c_str());
    return 2;
  }
  engine::Engine motor(config);
  scenes::InstallGame(motor);
  if (!motor.scenes().LoadNow(sim::PrepararCarrera(motor, opciones)) || !Referencias::script_gamelogic) {
    std::fprintf(stderr, "the race scene could not be loaded\n");
    return 1;
  }
  const GameLogic& logica = *Referencias::script_gamelogic;
  const auto& coches = Referencias::script_instanciador_players->GetScriptsCochesPlayers();
  Huella huella;
  long fotogramas = 0;
  while (!logica.GetFinalCarrera() && motor.time().now() <= kTiempoMaximoCarrera) {
    politica->AntesDelFotograma(motor);
    motor.Step();
    ++fotogramas;
    for (const ControlCoche* coche : coches) {
      if (!coche) continue;
      const engine::Transform& t = coche->transform();
      huella.Valor(t.localPosition());
      huella.Valor(t.localRotation());
      huella.Valor(coche->GetVelocidad());
      huella.Valor(coche->GetCarrilActual());
      huella.Valor(coche->GetPosicion());
    }
  }
  std::printf("frames %ld hash %016llx\n", fotogramas, static_cast<unsigned long long>(huella.valor));
  return 0;
}
