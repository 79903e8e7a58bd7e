#pragma once
// What the simulator's scripted user does in a season besides racing: the way through the
// screens is fixed (main menu → championship → preparation → race → advertisement scene →
// results → main menu, by way of car development when a component needs maintenance), and a
// season policy decides what to do on the screens along it — in the race, and on the two screens
// where a team manager would act between races: the main menu before the championship button and
// car development after a race. Every decision goes through the screens' own buttons, pressed with
// `PantallasTemporada`.
//
// A policy is made by name; the table of names is in PoliticaTemporada.cpp, so another policy (a
// manager that repairs and upgrades, say) is one more entry there.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace driver {
class PoliticaUsuario;
}

namespace sim {

class PantallasTemporada;

class PoliticaTemporada {
 public:
  virtual ~PoliticaTemporada() = default;
  // The scripted user of the race, called before every frame of it.
  virtual driver::PoliticaUsuario& Carrera() = 0;
  // In the main menu, before the championship button is pressed. The season presses it next, so a
  // policy that leaves the main menu must come back to it.
  virtual void AntesDeLaCarrera(PantallasTemporada& /*pantallas*/) {}
  // In car development, where the results lead when a component needs maintenance. The season
  // leaves it next by the top bar's back button.
  virtual void EnDesarrolloCoche(PantallasTemporada& /*pantallas*/) {}
  // What the policy did on those screens since the last call (null for a policy that only races);
  // the season keeps it with the race that follows.
  virtual nlohmann::json TomarInforme() { return nullptr; }
};

// "default": races with the race's default scripted user and leaves the other screens as they
// are. "none": races without touching a button (the race's "none") and leaves them too.
// "manager": races as "default" and runs the team between races (driver::GestionarEquipo):
// repairs, upgrades, experience, headquarters and sponsors, through their screens.
std::unique_ptr<PoliticaTemporada> CrearPoliticaTemporada(std::string_view nombre);
const std::vector<std::string_view>& NombresPoliticasTemporada();

}  // namespace sim
