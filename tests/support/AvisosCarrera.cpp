#include "tests/support/AvisosCarrera.hpp"

#include <array>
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
  if (panel >= 0 && panel < GUICarrera::numero_paneles_informacion) {
    // Named once: the closer runs inside race frames that must not allocate.
    static const std::array<std::string, GUICarrera::numero_paneles_informacion> kCerrar = [] {
      std::array<std::string, GUICarrera::numero_paneles_informacion> nombres;
      for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = "BotonCerrarPanelInformacion_" + std::to_string(i);
      return nombres;
    }();
    return PressButton(engine, kCerrar[static_cast<std::size_t>(panel)]);
  }
  if (!menu_neumaticos) return false;
  const engine::Object* neumaticos = gui->menu_estrategia_neumaticos;
  if (neumaticos && neumaticos->activeInHierarchy())
    return PressButton(engine, scenes::kBotonCerrarEstrategiaNeumaticos);
  return false;
}

}  // namespace testing_support
