#include "corvanta-sim/PoliticaTemporada.hpp"

#include <utility>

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

struct Entrada {
  std::string_view nombre;
  std::function<std::unique_ptr<PoliticaTemporada>()> crear;
};

const std::vector<Entrada>& Tabla() {
  static const std::vector<Entrada> tabla = {
      {"default", [] { return std::make_unique<SoloCarrera>(driver::CrearPolitica("default")); }},
      {"none", [] { return std::make_unique<SoloCarrera>(driver::CrearPolitica("none")); }},
  };
  return tabla;
}

}  // namespace

std::unique_ptr<PoliticaTemporada> CrearPoliticaTemporada(std::string_view nombre) {
  for (const Entrada& e : Tabla()) {
    if (e.nombre == nombre) return e.crear();
  }
  return nullptr;
}

const std::vector<std::string_view>& NombresPoliticasTemporada() {
  static const std::vector<std::string_view> nombres = [] {
    std::vector<std::string_view> v;
    for (const Entrada& e : Tabla()) v.push_back(e.nombre);
    return v;
  }();
  return nombres;
}

}  // namespace sim
