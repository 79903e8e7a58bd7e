#pragma once
// The scripted user of `corvanta-sim`, `corvanta --autoplay` and the tests. It plays the race only
// through the on-screen buttons a player would press — the lane and pit buttons, the tyre menu's
// choice and close, the central warnings' close button — so a simulated race is a race a player
// could have played.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace driver {

class PoliticaUsuario {
 public:
  virtual ~PoliticaUsuario() = default;
  // Called before every frame of the race.
  virtual void AntesDelFotograma(engine::Engine& motor) = 0;
};

// "default": pits when tyres or fuel run low, the engine has failed or the weather calls for other
// tyres, and changes lane to get past a slower car.
// "none": never touches a button, but still closes the panels that pause the race.
std::unique_ptr<PoliticaUsuario> CrearPolitica(std::string_view nombre);
const std::vector<std::string_view>& NombresPoliticas();

}  // namespace driver
