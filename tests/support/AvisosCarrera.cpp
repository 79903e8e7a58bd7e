#include "tests/support/AvisosCarrera.hpp"

#include <string>

#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "tests/support/UiDriver.hpp"

namespace testing_support {

bool CerrarAvisosCarrera(engine::Engine& engine, bool menu_neumaticos) {
  GUICarrera* gui = Referencias::script_gui_carrera;
  if (!gui) return false;
  const int panel = gui->GetPanelInformacionVisible();
  if (panel >= 0) return PressButton(engine, "BotonCerrarPanelInformacion_" + std::to_string(panel));
  if (!menu_neumaticos) return false;
  const engine::Object* neumaticos = gui->menu_estrategia_neumaticos;
  if (neumaticos && neumaticos->activeInHierarchy())
    return PressButton(engine, scenes::kBotonCerrarEstrategiaNeumaticos);
  return false;
}

}  // namespace testing_support
