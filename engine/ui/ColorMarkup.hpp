#pragma once
// The colour markup of label texts: "<color=#rrggbb>…</color>" or "<color=#rrggbbaa>…</color>",
// nestable, so a results line can show a driver's name in its team colour. A tag without its
// partner, or one that does not read as a colour, is shown as the plain text it is.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/TextRun.hpp"

namespace engine::ui {

class ColorMarkup {
 public:
  // Replaces `runs` with the runs of `text`; untagged text takes `base`. Empty runs are dropped
  // and neighbours of the same colour joined.
  static void Parse(std::string_view text, const Color& base, std::vector<TextRun>& runs);
  // The same, writing the runs over the first elements of `runs` and returning how many it wrote;
  // the elements after them are kept as they are, with their storage, for a later text.
  static std::size_t ParseInto(std::string_view text, const Color& base, std::vector<TextRun>& runs);
  // "#rrggbb" or "#rrggbbaa", hex digits of either case.
  static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine::ui
