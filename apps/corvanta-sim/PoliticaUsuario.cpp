/*
 * Makes a race's scripted user from its name; both kinds here leave the engine untouched before a
 * frame.
 */
#include "corvanta-sim/PoliticaUsuario.hpp"

#include "engine/core/Engine.hpp"

namespace sim {
namespace {

class PoliticaNinguna final : public PoliticaUsuario {
 public:
  void AntesDelFotograma(engine::Engine&) override {}
};

class PoliticaPorDefecto final : public PoliticaUsuario {
 public:
  void AntesDelFotograma(engine::Engine&) override {}
};

}  // namespace

const std::vector<std::string_view>& NombresPoliticas() {
  static const std::vector<std::string_view> nombres = {"default", "none"};
  return nombres;
}

// These names are matched apart from the list above, so a new one goes in both. Any other name
// gives null.
std::unique_ptr<PoliticaUsuario> CrearPolitica(std::string_view nombre) {
  if (nombre == "default") return std::make_unique<PoliticaPorDefecto>();
  if (nombre == "none") return std::make_unique<PoliticaNinguna>();
  return nullptr;
}

}  // namespace sim
