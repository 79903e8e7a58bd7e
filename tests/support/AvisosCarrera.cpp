#include "tests/support/AvisosCarrera.hpp"

#include "engine/core/Object.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/Referencias.hpp"

namespace testing_support {

CerradorAvisosCarrera::CerradorAvisosCarrera() : usuario_(driver::CrearPolitica("none")) {}

void CerradorAvisosCarrera::Update() {
  if (!cerrar_menu_neumaticos) {
    // While the tyre menu is open the race is paused: nothing else to close until it is answered.
    const GUICarrera* gui = Referencias::script_gui_carrera;
    if (gui && gui->menu_estrategia_neumaticos && gui->menu_estrategia_neumaticos->activeInHierarchy()) return;
  }
  usuario_->AntesDelFotograma(engine());
}

}  // namespace testing_support
