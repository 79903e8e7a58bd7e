#pragma once
// The race in words, as it happens, for a player who prefers reading or uses a screen reader
// (corvanta --race-log FILE): every event the race report records is appended to the file as one
// line in the current language ("Lap 12 — pit stop: Mara Quint fits Soft tires (6.3 s)"), handed to
// the system at once so that `tail -f` or a screen reader sees it as it happens. Nothing is
// allocated while the race runs: the line is written into fixed room. The drivers' names are read
// when a scene loads, never during a race frame; a race's part of the file opens with a line that
// names the race.

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/AppendFile.hpp"
#include "game/Principales/FormatoInformeCarrera.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "game/Principales/NombresPilotosCarrera.hpp"

namespace engine {
class Scene;
}

class RegistroCarreraTexto {
 public:
  RegistroCarreraTexto() = default;
  // Stops listening to the report it listens to.
  ~RegistroCarreraTexto();
  RegistroCarreraTexto(const RegistroCarreraTexto&) = delete;
  RegistroCarreraTexto& operator=(const RegistroCarreraTexto&) = delete;

  // Opens the player's file for appending; false with the reason in `error`.
  bool Abrir(const std::string& ruta, std::string& error);
  // From now on every event recorded in `informe` is written (the report has one listener).
  void Escuchar(InformeCarrera& informe);
  // Reads the drivers' names again (they may have been renamed between races).
  void ActualizarNombres() { nombres_.Cargar(); }
  // A scene has loaded: the names are read again, and a race or a training run that starts there
  // opens its part of the log with a line of its own ("Race: California, 24 laps").
  void AlCargarEscena(engine::Scene& escena);
  // Writes the event's line. A write the system refuses (a full disk) loses that line only.
  void Anotar(const EventoCarrera& evento);
  // Writes a line of text as it stands.
  void AnotarLinea(std::string_view texto);

  int LineasPerdidas() const { return lineas_perdidas_; }

 private:
  static void AlAnotar(void* contexto, const EventoCarrera& evento);

  engine::platform::AppendFile archivo_;
  NombresPilotosCarrera nombres_;
  std::array<char, FormatoInformeCarrera::bytes_linea + 1> linea_{};
  InformeCarrera* informe_ = nullptr;
  int lineas_perdidas_ = 0;
};
