/*
 * Turns race events into lines of text in one open file. Escuchar registers the static AlAnotar
 * with this object as its context, so each event reaches Anotar, which formats it into linea_ with
 * the names last loaded by AlCargarEscena.
 */
#include "game/Principales/RegistroCarreraTexto.hpp"

#include <span>

#include "engine/core/Scene.hpp"
#include "game/Principales/GameLogic.hpp"

RegistroCarreraTexto::~RegistroCarreraTexto() {
  // The report holds this object's address, so it must still be alive here to have the listener
  // cleared.
  if (informe_) informe_->SetOyente(nullptr, nullptr);
}

bool RegistroCarreraTexto::Abrir(const std::string& ruta, std::string& error) {
  return archivo_.Open(ruta, error);
}

void RegistroCarreraTexto::Escuchar(InformeCarrera& informe) {
  if (informe_ && informe_ != &informe) informe_->SetOyente(nullptr, nullptr);
  informe_ = &informe;
  informe.SetOyente(&RegistroCarreraTexto::AlAnotar, this);
}

void RegistroCarreraTexto::AlAnotar(void* contexto, const EventoCarrera& evento) {
  static_cast<RegistroCarreraTexto*>(contexto)->Anotar(evento);
}

void RegistroCarreraTexto::Anotar(const EventoCarrera& evento) {
  // The line, then its end of line in the byte kept for it.
  const std::string_view texto =
      FormatoInformeCarrera::LineaEvento(evento, nombres_, std::span<char>(linea_.data(), linea_.size() - 1));
  // LineaEvento was given one byte less than linea_ holds, so this index stays in range even for a
  // full line.
  linea_[texto.size()] = '\n';
  if (!archivo_.Write({linea_.data(), texto.size() + 1})) ++lineas_perdidas_;
}

void RegistroCarreraTexto::AnotarLinea(std::string_view texto) {
  if (!archivo_.Write(texto) || !archivo_.Write("\n")) ++lineas_perdidas_;
}

void RegistroCarreraTexto::AlCargarEscena(engine::Scene& escena) {
  ActualizarNombres();
  if (escena.FindComponent<GameLogic>()) AnotarLinea(FormatoInformeCarrera::LineaInicio());
}
