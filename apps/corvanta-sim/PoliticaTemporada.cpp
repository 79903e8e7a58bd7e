/*
 * Turns the name of a season policy into a new object that carries it out. The lookup and the list
 * of names both read one table, so an entry added there shows up in both. One kind of policy only
 * supplies the race's scripted user; the other also runs the driver's team routines on the menu
 * screens and holds their report until the season takes it.
 */
#include "corvanta-sim/PoliticaTemporada.hpp"

#include <utility>

#include "corvanta-sim/PantallasTemporada.hpp"
#include "driver/GestorEquipo.hpp"
#include "driver/PoliticaUsuario.hpp"

namespace sim {
namespace {

// Races with one of the race's scripted users and does nothing on the other screens.
class SoloCarrera : public PoliticaTemporada {
 public:
  explicit SoloCarrera(std::unique_ptr<driver::PoliticaUsuario> carrera) : carrera_(std::move(carrera)) {}
  driver::PoliticaUsuario& Carrera() override { return *carrera_; }

 private:
  std::unique_ptr<driver::PoliticaUsuario> carrera_;
};

// Races as "default" and runs the team between races through the garage and team screens.
class Gestor : public PoliticaTemporada {
 public:
  Gestor() : carrera_(driver::CrearPolitica("default")) {}
  driver::PoliticaUsuario& Carrera() override { return *carrera_; }
  void AntesDeLaCarrera(PantallasTemporada& pantallas) override {
    // The callback lets the routine run game frames while it works. It holds `pantallas` by
    // reference, so it is good only during this call.
    driver::GestionarEquipo(pantallas.motor(), [&pantallas] { pantallas.Fotograma(); }, informe_);
  }
  void EnDesarrolloCoche(PantallasTemporada& pantallas) override {
    driver::GestionarTaller(pantallas.motor(), [&pantallas] { pantallas.Fotograma(); }, informe_);
  }
  nlohmann::json TomarInforme() override {
    nlohmann::json j = informe_.ToJson();
    // Emptied once it is turned into JSON, so the next report does not repeat this one.
    informe_ = {};
    return j;
  }

 private:
  std::unique_ptr<driver::PoliticaUsuario> carrera_;
  driver::InformeGestor informe_;
};

struct Entrada {
  std::string_view nombre;
  std::function<std::unique_ptr<PoliticaTemporada>()> crear;
};

const std::vector<Entrada>& Tabla() {
  static const std::vector<Entrada> tabla = {
      {"default", [] { return std::make_unique<SoloCarrera>(driver::CrearPolitica("default")); }},
      {"none", [] { return std::make_unique<SoloCarrera>(driver::CrearPolitica("none")); }},
      {"manager", [] { return std::make_unique<Gestor>(); }},
  };
  return tabla;
}

}  // namespace

std::unique_ptr<PoliticaTemporada> CrearPoliticaTemporada(std::string_view nombre) {
  for (const Entrada& e : Tabla()) {
    if (e.nombre == nombre) return e.crear();
  }
  // An unknown name gives null, which the caller has to check for.
  return nullptr;
}

const std::vector<std::string_view>& NombresPoliticasTemporada() {
  // Built once, on the first call, in the table's order.
  static const std::vector<std::string_view> nombres = [] {
    std::vector<std::string_view> v;
    for (const Entrada& e : Tabla()) v.push_back(e.nombre);
    return v;
  }();
  return nombres;
}

}  // namespace sim
