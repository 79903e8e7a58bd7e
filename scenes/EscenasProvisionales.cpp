#include "scenes/EscenasProvisionales.hpp"

#include <array>
#include <string>

#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Vec2;
using kit::Lugar;

constexpr Vec2 kTarjeta{760.0f, 300.0f};

struct Provisional {
  const char* escena;
  const std::string* titulo;
  // What the screen will be, in both languages (the stand-in has no text of its own in the table).
  const char* descripcion;
};

// The screens of the main menu whose real builders are still to come.
const std::array<Provisional, 3> kProvisionales = {{
    {NombresEscenas::pilotos, &TextoJuego::titulo_piloto,
     "Contratar y entrenar pilotos.\nHire and train drivers."},
    {NombresEscenas::desarrollo_equipo, &TextoJuego::boton_desarrollo_sede,
     "Mejoras de la sede del equipo.\nThe team's headquarters upgrades."},
    {NombresEscenas::patrocinadores, &TextoJuego::boton_patrocinadores,
     "Contratos de patrocinio.\nSponsor contracts."},
}};

// Its title in the top bar and on a card that says what is to come.
void ConstruirProvisional(engine::Scene& escena, const Provisional& provisional) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = *provisional.titulo});
  kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaProvisional", *p.contenido, Lugar::Centro(kTarjeta, {0.0f, -30.0f}),
                                     *provisional.titulo);
  kit::Parrafo(escena, "Descripcion", *t.contenido, {{0.0f, 0.0f}, {kTarjeta.x - tema::margen, 120.0f}},
               provisional.descripcion, tema::texto_secundario_cuerpo);
}

void RegistrarSiFalta(engine::SceneManager& escenas, const char* nombre, engine::SceneManager::Builder builder) {
  if (!escenas.Has(nombre)) escenas.Register(nombre, std::move(builder));
}

}  // namespace

void RegistrarEscenasProvisionales(engine::SceneManager& escenas) {
  for (const Provisional& provisional : kProvisionales) {
    RegistrarSiFalta(escenas, provisional.escena,
                     [&provisional](engine::Scene& escena) { ConstruirProvisional(escena, provisional); });
  }
}

}  // namespace scenes
