#pragma once
// The car-setup table as the garage and the race's setup menu place it: the four area tabs
// "BotonAbrirPanel_0".."_3" and, per area, a table "PanelAjustes_<a>" (the engine's shown first)
// with the headings of its three effect columns "Cabecera_<c>" and its three settings "Fila_<s>",
// each with the mark of the saved one "MarcaAjuste", its button "BotonSeleccionAjuste_<s>"
// ("SET 1".."SET 3") and what it does to each effect "Valor_<c>". The menu (MenuAjustesCoche)
// gets every widget and the colours it paints them with, the caption binder (TextoMenuAjustes)
// the tabs and headings. The car's picture beside the tabs is the screen's own.

#include "scenes/Kit/Kit.hpp"

class MenuAjustesCoche;
class TextoMenuAjustes;

namespace scenes {

// How large the table is on its screen, in canvas units, and the styles that differ between the
// garage's full screen and the race's smaller dialog.
struct MedidasTablaAjustes {
  kit::Lugar pestanas;
  tema::EstiloPestana estilo_pestanas;  // the tabs, and the marks of the saved settings
  kit::Lugar tabla;                     // each area's table, in the same parent as the tabs
  float ancho_columna_ajustes = 0.0f;   // the settings' column; the effects share out the rest
  float alto_cabecera = 0.0f;
  tema::EstiloTexto texto_cabecera;
  float inicio_filas = 0.0f;  // from the table's top to its first setting's
  float alto_fila = 0.0f;
  float paso_fila = 0.0f;  // from one setting's top to the next
  float x_marca = 0.0f;
  float hueco_marca = 0.0f;    // from the mark to its setting's button
  engine::Vec2 boton;          // a setting's button; the mark beside it is as tall
  engine::Color color_neutro;  // a value that neither helps nor harms
};

void ConstruirTablaAjustes(engine::Scene& escena, engine::Object& padre, MenuAjustesCoche& menu,
                           TextoMenuAjustes& textos, const MedidasTablaAjustes& medidas);

}  // namespace scenes
