#include "driver/Widgets.hpp"

#include <algorithm>

#include "driver/ButtonPress.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ColorMarkup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/Navigation.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"

namespace driver {
namespace {

std::string TextoPlano(const engine::ui::Label& label) {
  std::vector<engine::ui::TextRun> runs;
  engine::ui::ColorMarkup::Parse(label.text(), label.color(), runs);
  std::string texto;
  for (const auto& run : runs) texto += run.text;
  return texto;
}

// What a chart shows, in words: how many lines, and how many points they join ("20 lines, 700 points").
std::string ResumenGrafica(const engine::ui::LineChart& chart) {
  std::size_t puntos = 0;
  for (const auto& serie : chart.series()) puntos += serie.points.size();
  const std::size_t lineas = chart.series().size();
  return std::to_string(lineas) + (lineas == 1 ? " line, " : " lines, ") + std::to_string(puntos) +
         (puntos == 1 ? " point" : " points");
}

// The widget an object is, if it is one: a button or a field whatever it holds, else a chart, else
// a label, else a picture. An object with no enabled widget component is a plain node of the layout.
bool ComoWidget(engine::Engine& engine, const engine::Object& o, Widget& w) {
  const auto* button = o.GetComponent<engine::ui::Button>();
  const auto* field = o.GetComponent<engine::ui::TextField>();
  const auto* label = o.GetComponent<engine::ui::Label>();
  const auto* image = o.GetComponent<engine::ui::Image>();
  const auto* chart = o.GetComponent<engine::ui::LineChart>();
  if (button && button->enabled()) {
    w.kind = TipoWidget::button;
    const auto* caption = o.GetComponentInChildren<engine::ui::Label>();
    w.text = caption ? TextoPlano(*caption) : std::string();
    w.pressable = button->CanPress() && engine::ui::TapReaches(engine, o);
    w.focused = engine.navigation().focused_id() == o.GetInstanceID();
  } else if (field && field->enabled()) {
    w.kind = TipoWidget::field;
    w.text = field->text();
    w.pressable = engine::ui::TapReaches(engine, o);
    w.focused = field->focused();
  } else if (chart && chart->enabled()) {
    w.kind = TipoWidget::chart;
    w.text = ResumenGrafica(*chart);
  } else if (label && label->enabled()) {
    w.kind = TipoWidget::label;
    w.text = TextoPlano(*label);
  } else if (image && image->enabled()) {
    w.kind = TipoWidget::image;
  } else {
    return false;
  }
  w.path = ObjectPath(o);
  w.name = o.name();
  w.rect = engine::ui::RectLayout::RectOf(o);
  return true;
}

// Parents before children, siblings in drawing order; a canvas placed inside is a layer of its own.
void Recorrer(engine::Engine& engine, const engine::Object& o, bool raiz, std::vector<Widget>& out) {
  if (!o.activeSelf()) return;
  if (!raiz && o.GetComponent<engine::ui::Canvas>()) return;
  Widget w;
  if (IsShown(o) && ComoWidget(engine, o, w)) out.push_back(std::move(w));
  for (const engine::Transform* hijo : o.transform().children()) Recorrer(engine, hijo->object(), false, out);
}

}  // namespace

std::string_view NombreTipoWidget(TipoWidget tipo) {
  switch (tipo) {
    case TipoWidget::label: return "label";
    case TipoWidget::button: return "button";
    case TipoWidget::image: return "image";
    case TipoWidget::field: return "field";
    case TipoWidget::chart: return "chart";
  }
  return "label";
}

void VisibleWidgets(engine::Engine& engine, std::vector<Widget>& out) {
  std::vector<engine::ui::Canvas*> lienzos;
  if (engine::Scene* activa = engine.scenes().active()) activa->FindComponents(lienzos);
  engine.scenes().persistent().FindComponents(lienzos);
  // The order they draw in: the lower sort order first, the earlier canvas first within one.
  std::stable_sort(lienzos.begin(), lienzos.end(), [](const engine::ui::Canvas* a, const engine::ui::Canvas* b) {
    return a->sort_order < b->sort_order;
  });
  for (const engine::ui::Canvas* lienzo : lienzos) Recorrer(engine, lienzo->object(), true, out);
}

}  // namespace driver
