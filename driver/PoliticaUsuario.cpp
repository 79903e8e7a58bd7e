#include "driver/PoliticaUsuario.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"

namespace driver {
namespace {

constexpr float kNeumaticosParaParar = 25.0f;  // percent of tyre left that calls for a stop
constexpr float kGasolinaParaParar = 12.0f;    // percent of fuel left that calls for a stop
constexpr int kPanelesInformacion = 8;         // central warning panels the HUD may show
constexpr int kCarrilTrasBoxes = 1;            // lane chosen after leaving the pits
constexpr float kMargenRetenido = 2.0f;        // units/s under its target speed that count as held up
constexpr float kTiempoRetenido = 1.0f;        // s held up behind a car before trying another lane
// The lane tried to get past a car ahead, by the lane the car is in: out of the outer or inner
// lane to the centre, out of the centre to the shorter inner lane.
constexpr std::array<int, 3> kCarrilAdelantamiento = {1, 2, 1};

// The buttons the scripted user presses, found once when the race scene is first seen (never
// looked up by name in the frames that follow).
struct Botones {
  long escena = -1;  // the scene they were found in, by the engine's count of scene loads
  std::array<engine::ui::Button*, kPanelesInformacion> cerrar_informacion{};
  engine::Object* panel_neumaticos = nullptr;
  std::array<engine::ui::Button*, 6> neumaticos{};
  engine::ui::Button* cerrar_neumaticos = nullptr;
  engine::ui::Button* boxes = nullptr;
  std::array<engine::ui::Button*, 3> carriles{};  // by lane: 0 outer, 1 centre, 2 inner

  void Encontrar(engine::Scene& s, long carga) {
    escena = carga;
    // Panels and their buttons are hidden until the race shows them: look through the inactive
    // objects too.
    std::vector<engine::Object*> raices;
    s.RootObjects(raices);
    auto buscar = [&raices](std::string_view nombre) -> engine::Object* {
      for (engine::Object* r : raices) {
        if (r->name() == nombre) return r;
        if (engine::Object* o = BuscarDescendiente(*r, nombre)) return o;
      }
      return nullptr;
    };
    auto de = [](engine::Object* o) { return o ? o->GetComponent<engine::ui::Button>() : nullptr; };
    auto boton = [&](const std::string& nombre) { return de(buscar(nombre)); };
    // The panels' and menus' close buttons share their handler's name: each is found in its panel.
    auto boton_en = [&](engine::Object* panel, std::string_view nombre) {
      return panel ? de(BuscarDescendiente(*panel, nombre)) : nullptr;
    };
    for (int i = 0; i < kPanelesInformacion; ++i) {
      cerrar_informacion[static_cast<std::size_t>(i)] =
          boton_en(buscar("PanelInformacion_" + std::to_string(i)), "BotonCerrar");
    }
    panel_neumaticos = buscar(scenes::kPanelEstrategiaNeumaticos);
    for (int i = 0; i < 6; ++i) {
      neumaticos[static_cast<std::size_t>(i)] = boton(std::string(scenes::kPrefijoBotonNeumaticos) + std::to_string(i));
    }
    cerrar_neumaticos = boton_en(panel_neumaticos, scenes::kBotonCerrarMenus);
    boxes = boton("BotonPararEnBoxes");
    carriles = {boton("BotonExterior"), boton("BotonCentral"), boton("BotonInterior")};
  }

  static engine::Object* BuscarDescendiente(engine::Object& o, std::string_view nombre) {
    for (engine::Transform* hijo : o.transform().children()) {
      if (hijo->object().name() == nombre) return &hijo->object();
      if (engine::Object* d = BuscarDescendiente(hijo->object(), nombre)) return d;
    }
    return nullptr;
  }
};

void Pulsar(engine::ui::Button* boton) {
  if (boton) boton->Press();
}

// What every policy does: a panel that pauses the race is closed as a player would close it.
class PoliticaBase : public PoliticaUsuario {
 public:
  void AntesDelFotograma(engine::Engine& motor) override {
    engine::Scene* escena = motor.scenes().active();
    if (!escena || !Referencias::script_gamelogic) return;
    const long carga = motor.scenes().LoadCount();
    if (botones_.escena != carga) botones_.Encontrar(*escena, carga);
    if (GUICarrera* gui = Referencias::script_gui_carrera) {
      const int panel = gui->GetPanelInformacionVisible();
      if (panel >= 0 && panel < kPanelesInformacion) Pulsar(botones_.cerrar_informacion[static_cast<std::size_t>(panel)]);
    }
    if (botones_.panel_neumaticos && botones_.panel_neumaticos->activeInHierarchy()) {
      ElegirNeumaticos();
      Pulsar(botones_.cerrar_neumaticos);
    }
    Decidir(motor.time().delta());
  }

 protected:
  virtual void ElegirNeumaticos() {}
  virtual void Decidir(float /*dt*/) {}
  Botones botones_;
};

class PoliticaNinguna final : public PoliticaBase {};

// Pits when the tyres or the fuel run low, the engine has failed or the weather calls for other
// tyres, mounts the compound for the track, takes the centre lane again after the stop, and
// changes lane to get past a slower car it is stuck behind.
class PoliticaPorDefecto final : public PoliticaBase {
 protected:
  void ElegirNeumaticos() override {
    const int compuesto = static_cast<int>(PistaMojada() ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
    Pulsar(botones_.neumaticos[static_cast<std::size_t>(compuesto)]);
  }

  void Decidir(float dt) override {
    ControlCoche* coche = Referencias::script_coche_player;
    if (!coche || Referencias::script_gamelogic->GetFinalCarrera()) return;
    const Waypoint* activo = coche->GetWaypointActivo();
    const bool en_boxes = activo && activo->GetEstamosPitLane();
    if (coche->GetCarrilActual() == 3 && !en_boxes && !coche->GetColisionando()) {
      Pulsar(botones_.carriles[kCarrilTrasBoxes]);
      return;
    }
    if (en_boxes || coche->GetIrABoxes() || !coche->script_neumaticos) return;
    const float neumaticos = coche->script_neumaticos->GetEstadoNeumaticos();
    const float gasolina =
        coche->script_deposito_gasolina ? coche->script_deposito_gasolina->GetEstadoDepositoGasolina() : 100.0f;
    const bool montados_lluvia = EsLluvia(coche->script_neumaticos->GetNeumaticosMontados());
    const bool tiempo_cambiado = montados_lluvia != PistaMojada();
    const bool queda_mas_de_una_vuelta =
        Referencias::script_gamelogic->GetLap() < DatosGenerales::numero_vueltas_circuito;
    // A failed engine holds the car at its slowest until a stop mends it.
    const bool parar = neumaticos < kNeumaticosParaParar || gasolina < kGasolinaParaParar || tiempo_cambiado ||
                       coche->fallo_motor;
    if (queda_mas_de_una_vuelta && parar) {
      Pulsar(botones_.boxes);
      return;
    }
    Adelantar(*coche, dt);
  }

 private:
  void Adelantar(const ControlCoche& coche, float dt) {
    const bool retenido = coche.GetVelocidad() < coche.velocidad_resultante - kMargenRetenido;
    tiempo_retenido_ = retenido ? tiempo_retenido_ + dt : 0.0f;
    const int carril = coche.GetCarrilActual();
    if (tiempo_retenido_ < kTiempoRetenido || carril < 0 || carril >= static_cast<int>(kCarrilAdelantamiento.size())) {
      return;
    }
    tiempo_retenido_ = 0.0f;
    Pulsar(botones_.carriles[static_cast<std::size_t>(kCarrilAdelantamiento[static_cast<std::size_t>(carril)])]);
  }

  static bool EsLluvia(TipoNeumatico n) {
    return n == TipoNeumatico::lluvia_intermedios || n == TipoNeumatico::lluvia_extrema;
  }
  static bool PistaMojada() {
    const ClimaCarrera* clima = Referencias::script_clima_carrera;
    return clima && !clima->GetPistaSeca();
  }

  float tiempo_retenido_ = 0.0f;  // s of game time the car has run under its target speed
};

}  // namespace

const std::vector<std::string_view>& NombresPoliticas() {
  static const std::vector<std::string_view> nombres = {"default", "none"};
  return nombres;
}

std::unique_ptr<PoliticaUsuario> CrearPolitica(std::string_view nombre) {
  if (nombre == "default") return std::make_unique<PoliticaPorDefecto>();
  if (nombre == "none") return std::make_unique<PoliticaNinguna>();
  return nullptr;
}

}  // namespace driver
