#pragma once
// The scripted team manager of `corvanta-sim season --policy manager`: between two championship
// races it runs the team the way a careful player would, only by pressing the screens' buttons:
//
//   - garage: repairs every component that is due (7 or below) back to 10, then buys upgrade steps;
//   - drivers: spends all the driver's experience, always on his weakest skill;
//   - headquarters: buys levels, the two training areas (shorter pit stops) first;
//   - sponsors: for every slot with offers, signs the better of the two.
//
// Upgrades and headquarters levels are bought cheapest first, one list across both screens, as long
// as the money left covers the next race's bills: the driver's salary and one repair step of each
// component. Repairs come first and are never left for lack of that reserve (though never into
// debt); the driver is never replaced.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace driver {

// What the manager did between two races.
struct InformeGestor {
  bool empezado = false;  // the manager has acted since the record began
  int dinero_antes = 0;    // as the manager first acted
  int dinero_despues = 0;
  std::vector<int> reparaciones;              // one component index per repair step
  std::vector<int> mejoras;                   // one upgrade area per step bought
  std::vector<int> niveles_sede;              // one headquarters area per level bought
  std::vector<int> habilidades;               // one skill per experience point spent
  std::vector<std::pair<int, int>> patrocinadores;  // (slot, sponsor) signed
  std::vector<std::string> errores;           // presses that could not be made, with why

  nlohmann::json ToJson() const;
};

// `paso` advances the game one frame (the caller's frame loop); what the manager does is added to
// `informe`.

// In the garage (where a race result with a part due leads): repairs what is due and stays there,
// on the garage's main panel.
void GestionarTaller(engine::Engine& motor, const std::function<void()>& paso, InformeGestor& informe);

// From the main menu, or from the garage, which it leaves by its way back: the garage (repairs and
// upgrades), the drivers, the headquarters and the sponsors, ending on the main menu.
void GestionarEquipo(engine::Engine& motor, const std::function<void()>& paso, InformeGestor& informe);

}  // namespace driver
