#include "driver/GestorEquipo.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "driver/ButtonPress.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloEquipo.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GestionadorSlotPatrocinadores.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"

namespace driver {
namespace {

// A screen change takes the click's length and a frame; the advertisement scene two seconds.
constexpr int kMaximoFotogramasCarga = 1200;
constexpr int kEstadoDebido = 7;  // a component at this state or below is due for the workshop
constexpr int kMaximoPanelesMenu = 4;  // panels the main menu may stack before its main one
constexpr const char* kBotonCoche = "BotonEscenaCoche";
// The headquarters areas in the order the manager fills them: mechanic and engineer training
// shorten every pit stop, engineering and aerodynamics only add speed, which upgrades sell cheaper.
constexpr std::array<int, LogicaEscenaDesarrolloEquipo::numero_areas> kOrdenSede = {
    LogicaEscenaDesarrolloEquipo::area_formacion_mecanicos, LogicaEscenaDesarrolloEquipo::area_formacion_ingenieros,
    LogicaEscenaDesarrolloEquipo::area_ingenieria, LogicaEscenaDesarrolloEquipo::area_aerodinamica};
constexpr std::array<const char*, LogicaEscenaDesarrolloEquipo::numero_areas> kBotonesSede = {
    "BotonMejorarIngenieria", "BotonMejorarAerodinamica", "BotonMejorarFormacionIngenieros",
    "BotonMejorarFormacionMecanicos"};

std::string ConIndice(std::string_view nombre, int indice) { return std::string(nombre) + "_" + std::to_string(indice); }

// The purchases of one visit, cheapest first.
struct Plan {
  std::array<int, DatosCoches::numero_areas_mejora> mejoras{};           // steps per area
  std::array<int, LogicaEscenaDesarrolloEquipo::numero_areas> sede{};  // levels per area
  bool HayMejoras() const {
    return std::any_of(mejoras.begin(), mejoras.end(), [](int n) { return n > 0; });
  }
  bool HaySede() const {
    return std::any_of(sede.begin(), sede.end(), [](int n) { return n > 0; });
  }
};

// What the next race may cost: the driver's salary and one repair step of every component.
int Reserva(int clase) {
  return DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado()) +
         DatosCoches::numero_componentes_mantenimiento * DatosCoches::GetCosteReparacionCoche(clase);
}

Plan Planificar(int clase) {
  Plan plan;
  long long presupuesto = static_cast<long long>(DatosGenerales::GetDinero()) - Reserva(clase);
  std::array<int, DatosCoches::numero_areas_mejora> niveles{};
  for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) niveles[static_cast<std::size_t>(a)] = DatosCoches::GetNivelMejoraCoche(clase, a);
  std::array<int, LogicaEscenaDesarrolloEquipo::numero_areas> sede{};
  for (int a = 0; a < LogicaEscenaDesarrolloEquipo::numero_areas; ++a) sede[static_cast<std::size_t>(a)] = LogicaEscenaDesarrolloEquipo::NivelArea(a);
  while (true) {
    // The cheapest next step: upgrades first on a tie, then the headquarters in their order.
    int precio = 0, area_mejora = -1, area_sede = -1;
    for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) {
      const int nivel = niveles[static_cast<std::size_t>(a)];
      if (nivel >= DatosCoches::numero_pasos_mejora) continue;
      const int p = DatosCoches::GetCosteMejora(clase, nivel);
      if (area_mejora < 0 || p < precio) {
        precio = p;
        area_mejora = a;
      }
    }
    for (int a : kOrdenSede) {
      if (sede[static_cast<std::size_t>(a)] >= LogicaEscenaDesarrolloEquipo::numero_niveles) continue;
      if ((area_mejora < 0 && area_sede < 0) || DatosGenerales::coste_mejora_equipo < precio) {
        precio = DatosGenerales::coste_mejora_equipo;
        area_sede = a;
        area_mejora = -1;
      }
      break;  // the areas cost the same: the first open one in order stands for them all
    }
    if ((area_mejora < 0 && area_sede < 0) || precio > presupuesto) break;
    presupuesto -= precio;
    if (area_mejora >= 0) {
      ++niveles[static_cast<std::size_t>(area_mejora)];
      ++plan.mejoras[static_cast<std::size_t>(area_mejora)];
    } else {
      ++sede[static_cast<std::size_t>(area_sede)];
      ++plan.sede[static_cast<std::size_t>(area_sede)];
    }
  }
  return plan;
}

// What a signed sponsor is worth over its contract: the advance, the payments and, for an
// objective sponsor, the bonuses of every race if the last finish would have reached its target.
long long ValorOferta(int slot, int patrocinador) {
  const int carreras = DatosPatrocinadores::GetTiempoExpiracionContratoPatrocinador(slot, patrocinador);
  long long por_carrera = DatosPatrocinadores::GetRecompensasEtapa(slot, patrocinador);
  const int puesto = DatosGenerales::posicion_player_ultima_carrera + 1;
  if (puesto <= DatosPatrocinadores::GetObjetivosPatrocinadores(slot, patrocinador)) {
    por_carrera += DatosPatrocinadores::GetRecompensasObjetivoCumplido(slot, patrocinador);
  }
  return DatosPatrocinadores::GetAdelanto(slot, patrocinador) + carreras * por_carrera;
}

class Sesion {
 public:
  Sesion(engine::Engine& motor, const std::function<void()>& paso, InformeGestor& informe)
      : motor_(motor), paso_(paso), informe_(informe) {}

  const std::string& Escena() const { return motor_.scenes().ActiveName(); }

  bool Mostrado(std::string_view nombre) const {
    const engine::Object* objeto = motor_.scenes().Find(nombre);
    return objeto && IsShown(*objeto);
  }

  // A press, then the frames until any scene load it started has taken place, and one more.
  bool Pulsar(std::string_view boton) {
    std::string error;
    if (!PressButton(motor_, boton, &error)) {
      informe_.errores.push_back(Escena() + ": " + error);
      return false;
    }
    paso_();
    for (int i = 0; i < kMaximoFotogramasCarga && (motor_.scenes().LoadPending() || Utilidades::cargando_escena); ++i) {
      paso_();
    }
    paso_();
    return true;
  }

  bool EsperarEscena(std::string_view nombre) {
    for (int i = 0; i < kMaximoFotogramasCarga && Escena() != nombre; ++i) paso_();
    if (Escena() == nombre) return true;
    informe_.errores.push_back("waited in vain for " + std::string(nombre) + ", still in " + Escena());
    return false;
  }

  // From wherever a screen's way home leads, back on the main menu.
  void VolverAlMenu(std::string_view boton) {
    if (Pulsar(boton)) EsperarEscena(NombresEscenas::menu_principal);
  }

  // The main menu may open on a panel (the language choice of a first run, a tip): closed until
  // its main panel is there.
  void PanelPrincipal() {
    for (int i = 0; i < kMaximoPanelesMenu && Escena() == NombresEscenas::menu_principal && !Mostrado(kBotonCoche); ++i) {
      if (!PressButton(motor_, "BotonCerrarMenus")) break;
      paso_();
    }
  }

 private:
  engine::Engine& motor_;
  const std::function<void()>& paso_;
  InformeGestor& informe_;
};

bool HayDebido(int clase) {
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    if (DatosCoches::GetEstadoMantenimiento(i, clase) <= kEstadoDebido) return true;
  }
  return false;
}

// In the garage: every part that is due back to 10, as far as the money goes without debt; then
// back on the garage's main panel.
void Reparar(Sesion& s, InformeGestor& informe, int clase) {
  if (HayDebido(clase) && (s.Mostrado("MenuMantenimiento") || s.Pulsar("BotonMantenimiento"))) {
    for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
      if (DatosCoches::GetEstadoMantenimiento(i, clase) > kEstadoDebido) continue;
      while (DatosCoches::GetEstadoMantenimiento(i, clase) < DatosCoches::estado_mantenimiento_perfecto &&
             DatosGenerales::GetDinero() >= DatosCoches::GetCosteReparacionCoche(clase)) {
        const int antes = DatosCoches::GetEstadoMantenimiento(i, clase);
        if (!s.Pulsar(ConIndice("BotonRealizarReparacion", i)) || DatosCoches::GetEstadoMantenimiento(i, clase) == antes) break;
        informe.reparaciones.push_back(i);
      }
    }
  }
  if (!s.Mostrado("MenuPrincipal")) s.Pulsar("BotonCerrarPaneles");
}

// The garage: the workshop first; the purchases are planned with the money the repairs leave.
void Garaje(Sesion& s, InformeGestor& informe, int clase, Plan& plan) {
  if (s.Escena() != NombresEscenas::desarrollo_coche) {
    plan = Planificar(clase);
    if (!HayDebido(clase) && !plan.HayMejoras()) return;
    if (!s.Pulsar(kBotonCoche) || s.Escena() != NombresEscenas::desarrollo_coche) return;
  }
  Reparar(s, informe, clase);
  plan = Planificar(clase);
  if (plan.HayMejoras() && s.Pulsar("BotonUpgrade")) {
    for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) {
      const int pasos = plan.mejoras[static_cast<std::size_t>(a)];
      if (pasos == 0 || !s.Pulsar(ConIndice("BotonActivarPanelCentral", a))) continue;
      for (int k = 0; k < pasos; ++k) {
        const int antes = DatosCoches::GetMejorasDesbloqueadas(clase, a);
        if (!s.Pulsar(ConIndice("BotonComprarMejora", a)) || DatosCoches::GetMejorasDesbloqueadas(clase, a) == antes) break;
        informe.mejoras.push_back(a);
      }
    }
    s.Pulsar("BotonCerrarPaneles");
  }
  // The garage's way back passes the advertisement scene on its way to the main menu.
  s.VolverAlMenu("CodigoBotonAtras");
}

void Pilotos(Sesion& s, InformeGestor& informe) {
  const int piloto = DatosPilotos::GetPilotoContratado();
  if (DatosPilotos::GetExperienciaDisponiblePiloto(piloto) <= 0 || DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(piloto)) return;
  if (!s.Pulsar("BotonEscenaPilotos")) return;
  while (DatosPilotos::GetExperienciaDisponiblePiloto(piloto) > 0) {
    int habilidad = -1;
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h) {
      const int valor = DatosPilotos::GetValorHabilidadPilotos(h, piloto);
      if (valor >= DatosPilotos::nivel_maximo_habilidad) continue;
      if (habilidad < 0 || valor < DatosPilotos::GetValorHabilidadPilotos(habilidad, piloto)) habilidad = h;
    }
    if (habilidad < 0) break;
    const int antes = DatosPilotos::GetValorHabilidadPilotos(habilidad, piloto);
    if (!s.Pulsar(ConIndice("AplicarMejoraHabilidad", habilidad)) ||
        DatosPilotos::GetValorHabilidadPilotos(habilidad, piloto) == antes) {
      break;
    }
    informe.habilidades.push_back(habilidad);
  }
  s.VolverAlMenu("CodigoBotonMenuPrincipal");
}

void Sede(Sesion& s, InformeGestor& informe, const Plan& plan) {
  if (!plan.HaySede() || !s.Pulsar("BotonEscenaInfraestructura")) return;
  for (int a : kOrdenSede) {
    for (int k = 0; k < plan.sede[static_cast<std::size_t>(a)]; ++k) {
      const int antes = LogicaEscenaDesarrolloEquipo::NivelArea(a);
      if (!s.Pulsar(kBotonesSede[static_cast<std::size_t>(a)]) || LogicaEscenaDesarrolloEquipo::NivelArea(a) == antes) break;
      informe.niveles_sede.push_back(a);
    }
  }
  s.VolverAlMenu("CodigoBotonMenuPrincipal");
}

void Patrocinadores(Sesion& s, InformeGestor& informe, engine::Engine& motor) {
  // As a player does: when the main menu's badge says offers are waiting.
  if (DatosPatrocinadores::ComprobarOfertasDisponibles() <= 0 || !s.Pulsar("BotonEscenaSponsors")) return;
  std::vector<GestionadorSlotPatrocinadores*> slots;
  motor.scenes().active()->FindComponents(slots);
  for (int slot = 0; slot < DatosPatrocinadores::numero_slots; ++slot) {
    const std::string ver = ConIndice("BotonVerOfertas", slot);
    if (!s.Mostrado(ver)) continue;
    const auto it = std::find_if(slots.begin(), slots.end(), [slot](auto* g) { return g->indice_slot == slot; });
    if (it == slots.end() || !s.Pulsar(ver)) continue;
    const int primera = (*it)->GetOfertasDisponibles(0), segunda = (*it)->GetOfertasDisponibles(1);
    const int carta = ValorOferta(slot, segunda) > ValorOferta(slot, primera) ? 1 : 0;
    if (s.Pulsar(ConIndice("BotonContratar", carta)) &&
        DatosPatrocinadores::GetEstadoSlot(slot) == DatosPatrocinadores::estado_slot_contratado) {
      informe.patrocinadores.emplace_back(slot, DatosPatrocinadores::GetPatrocinadorActualSlot(slot));
    }
  }
  s.VolverAlMenu("CodigoBotonMenuPrincipal");
}

}  // namespace

nlohmann::json InformeGestor::ToJson() const {
  nlohmann::json patrocinios = nlohmann::json::array();
  for (const auto& [slot, patrocinador] : patrocinadores) patrocinios.push_back({{"slot", slot}, {"sponsor", patrocinador}});
  return {{"money_before", dinero_antes},   {"money_after", dinero_despues},      {"repairs", reparaciones},
          {"upgrades", mejoras},           {"headquarters", niveles_sede},       {"skills", habilidades},
          {"sponsors", patrocinios},       {"errors", errores}};
}

namespace {
void Empezar(InformeGestor& informe) {
  if (informe.empezado) return;
  informe.empezado = true;
  informe.dinero_antes = DatosGenerales::GetDinero();
}
}  // namespace

void GestionarTaller(engine::Engine& motor, const std::function<void()>& paso, InformeGestor& informe) {
  Empezar(informe);
  Sesion s(motor, paso, informe);
  if (s.Escena() == NombresEscenas::desarrollo_coche) Reparar(s, informe, DatosCoches::GetCocheSeleccionado());
  informe.dinero_despues = DatosGenerales::GetDinero();
}

void GestionarEquipo(engine::Engine& motor, const std::function<void()>& paso, InformeGestor& informe) {
  Empezar(informe);
  Sesion s(motor, paso, informe);
  const int clase = DatosCoches::GetCocheSeleccionado();
  Plan plan;
  s.PanelPrincipal();
  if (s.Escena() == NombresEscenas::desarrollo_coche || s.Escena() == NombresEscenas::menu_principal) {
    Garaje(s, informe, clase, plan);
  }
  if (s.Escena() == NombresEscenas::menu_principal) {
    Pilotos(s, informe);
    Sede(s, informe, plan);
    Patrocinadores(s, informe, motor);
  } else {
    informe.errores.push_back("not on the main menu but in " + s.Escena());
  }
  informe.dinero_despues = DatosGenerales::GetDinero();
}

}  // namespace driver
