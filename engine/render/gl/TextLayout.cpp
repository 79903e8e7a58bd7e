/*
 * Turns coloured UTF-8 runs into positioned glyphs in three passes over lists kept in the object.
 * Flatten fills chars_, BreakLines cuts it into index ranges in lines_, and Place reads both to
 * fill glyphs_ and end_pen_. Each pass clears its own output and relies on the one before, so the
 * order in Layout is fixed.
 */
#include "engine/render/gl/TextLayout.hpp"

namespace engine::gl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

float AlignmentShare(ui::HorizontalAlignment a) {
  switch (a) {
    case ui::HorizontalAlignment::Left:
      return 0.0f;
    case ui::HorizontalAlignment::Center:
      return 0.5f;
    case ui::HorizontalAlignment::Right:
      return 1.0f;
  }
  return 0.0f;
}

float AlignmentShare(ui::VerticalAlignment a) {
  switch (a) {
    case ui::VerticalAlignment::Top:
      return 0.0f;
    case ui::VerticalAlignment::Middle:
      return 0.5f;
    case ui::VerticalAlignment::Bottom:
      return 1.0f;
  }
  return 0.0f;
}

}  // namespace

// Expects `at` to be inside the text. The lead byte gives the length and the top bits, and each
// continuation byte adds six more: E2 82 AC goes 0x2, 0x82, 0x20AC.
char32_t TextLayout::DecodeNext(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  std::size_t length = 1;
  char32_t cp = lead;
  if (lead >= 0xF0u && lead < 0xF8u) {
    length = 4;
    cp = lead & 0x07u;
  } else if (lead >= 0xE0u && lead < 0xF0u) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xC0u && lead < 0xE0u) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0x80u) {
    ++at;  // a stray continuation byte or an invalid lead
    return kReplacement;
  }
  if (at + length > utf8.size()) {
    ++at;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(utf8[at + i]);
    if (!IsContinuation(b)) {
      // Skips the lead alone, so the byte that broke the sequence is read afresh: C3 41 gives
      // U+FFFD and then 'A'.
      ++at;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  at += length;
  return cp;
}

void TextLayout::Flatten(std::span<const ui::TextRun> runs, GlyphAdvances& advances) {
  chars_.clear();
  for (const ui::TextRun& run : runs) {
    const std::string_view text = run.text;
    std::size_t at = 0;
    while (at < text.size()) {
      const char32_t cp = DecodeNext(text, at);
      // Dropped, so that CR LF makes one line break.
      if (cp == U'\r') continue;
      const float advance = cp == U'\n' ? 0.0f : advances.Advance(cp);
      chars_.push_back({cp, run.color, advance});
    }
  }
}

void TextLayout::BreakLines(const TextBox& box) {
  lines_.clear();
  const std::size_t n = chars_.size();
  auto push_line = [this](std::size_t begin, std::size_t end) {
    // Trailing spaces don't count in the width used for alignment, but stay in the line's range,
    // so the caret still moves past a typed space.
    std::size_t shown_end = end;
    while (shown_end > begin && chars_[shown_end - 1].codepoint == U' ') --shown_end;
    float width = 0.0f;
    for (std::size_t i = begin; i < shown_end; ++i) width += chars_[i].advance;
    lines_.push_back({begin, end, width});
  };
  const bool wrap = box.wrap && box.width > 0.0f;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t begin = 0;
  std::size_t last_space = kNone;
  float pen = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t cp = chars_[i].codepoint;
    if (cp == U'\n') {
      push_line(begin, i);
      begin = i + 1;
      pen = 0.0f;
      last_space = kNone;
      continue;
    }
    const float advance = chars_[i].advance;
    // A space never starts a new line, and `i > begin` leaves at least one character on each
    // wrapped line, however narrow the box. With advances of 10 and a width of 50, "aaa bbb"
    // overflows at the second b (50 + 10) and breaks at the space.
    if (wrap && cp != U' ' && i > begin && pen + advance > box.width) {
      if (last_space != kNone) {
        push_line(begin, last_space);
        begin = last_space + 1;
        pen = 0.0f;
        // The characters since the space have moved to the new line, so the pen is measured again
        // from its start.
        for (std::size_t k = begin; k < i; ++k) pen += chars_[k].advance;
      } else {
        push_line(begin, i);
        begin = i;
        pen = 0.0f;
      }
      last_space = kNone;
    }
    if (cp == U' ') last_space = i;
    pen += advance;
  }
  // Runs even for empty text, so there is at least one line and the caret has a place.
  push_line(begin, n);
}

void TextLayout::Place(const TextBox& box) {
  glyphs_.clear();
  const float block_height = static_cast<float>(lines_.size()) * box.line_height;
  // Negative when the lines are taller than the box: 40 pixels of text centred in 20 start at -10.
  const float top = (box.height - block_height) * AlignmentShare(box.vertical);
  const float horizontal = AlignmentShare(box.horizontal);
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    const float line_top = top + static_cast<float>(l) * box.line_height;
    float pen = (box.width - line.width) * horizontal;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      if (c.codepoint != U' ') glyphs_.push_back({c.codepoint, c.color, pen, line_top});
      pen += c.advance;
    }
    end_pen_ = Vec2(pen, line_top);
  }
}

void TextLayout::Layout(std::span<const ui::TextRun> runs, const TextBox& box, GlyphAdvances& advances) {
  Flatten(runs, advances);
  BreakLines(box);
  Place(box);
}

void TextLayout::LayoutWithCaret(std::span<const ui::TextRun> runs, const TextBox& box, GlyphAdvances& advances,
                                 Vec2& caret) {
  Layout(runs, box, advances);
  caret = end_pen_;
}

}  // namespace engine::gl
