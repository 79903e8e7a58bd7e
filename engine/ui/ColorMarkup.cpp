#include "engine/ui/ColorMarkup.hpp"

#include <cstddef>

namespace engine::ui {
namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Tag {
  std::size_t begin = 0;
  std::size_t length = 0;
  bool open = false;
  bool matched = false;
  Color color;
};

// Every well-formed opening or closing tag of the text, in order; anything else is text.
void FindTags(std::string_view text, std::vector<Tag>& tags) {
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kClose)) {
      tags.push_back({at, kClose.size(), false, false, Color()});
      continue;
    }
    if (!rest.starts_with(kOpenPrefix)) continue;
    const std::size_t end = rest.find('>', kOpenPrefix.size());
    if (end == std::string_view::npos) continue;
    Color color;
    if (!ColorMarkup::ParseHexColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()), color)) continue;
    tags.push_back({at, end + 1, true, false, color});
  }
}

// Pairs each closing tag with the nearest unpaired opening one before it.
void MatchTags(std::vector<Tag>& tags) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].open) {
      open.push_back(i);
    } else if (!open.empty()) {
      tags[open.back()].matched = true;
      tags[i].matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Color& color, bool tagged) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color && runs.back().tagged == tagged) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), color, tagged});
}

}  // namespace

bool ColorMarkup::ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  if (hex[0] != '#') return false;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i + 1]);
    const int lo = HexDigit(hex[i + 2]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = hi * 16 + lo;
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

void ColorMarkup::Parse(std::string_view text, const Color& base, std::vector<TextRun>& runs) {
  runs.clear();
  std::vector<Tag> tags;
  FindTags(text, tags);
  MatchTags(tags);

  std::vector<Color> colors;  // the open tags around the current text, innermost last
  std::size_t from = 0;
  auto flush_to = [&](std::size_t to) {
    const bool tagged = !colors.empty();
    Append(runs, text.substr(from, to - from), tagged ? colors.back() : base, tagged);
  };
  for (const Tag& tag : tags) {
    if (!tag.matched) continue;  // stays in the text as written
    flush_to(tag.begin);
    if (tag.open) {
      colors.push_back(tag.color);
    } else {
      colors.pop_back();
    }
    from = tag.begin + tag.length;
  }
  flush_to(text.size());
}

}  // namespace engine::ui
