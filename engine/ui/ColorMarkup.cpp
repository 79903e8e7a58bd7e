#include "engine/ui/ColorMarkup.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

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
void MatchTags(std::vector<Tag>& tags, std::vector<std::size_t>& open) {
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

// A new run keeps room for a line of this many bytes, so that the texts a screen cycles through
// (names, times, gaps) fit in it without growing it again.
constexpr std::size_t kRunCapacity = 64;

// Adds a run after the `used` runs already written, reusing the storage of a run the text had
// before: re-texting a label allocates nothing once its runs have room.
void Append(std::vector<TextRun>& runs, std::size_t& used, std::string_view text, const Color& color, bool tagged) {
  if (text.empty()) return;
  if (used > 0 && runs[used - 1].color == color && runs[used - 1].tagged == tagged) {
    runs[used - 1].text.append(text);
    return;
  }
  if (used < runs.size()) {
    TextRun& run = runs[used];
    run.text.assign(text);
    run.color = color;
    run.tagged = tagged;
  } else {
    std::string storage;
    storage.reserve(std::max(text.size(), kRunCapacity));
    storage.assign(text);
    runs.push_back({std::move(storage), color, tagged});
  }
  ++used;
}

// Working lists of Parse, kept between calls so that parsing allocates nothing once they have
// grown to the texts' tag counts.
struct Scratch {
  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  std::vector<Color> colors;  // the open tags around the current text, innermost last
};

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
  const std::size_t used = ParseInto(text, base, runs);
  runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(used), runs.end());
}

std::size_t ColorMarkup::ParseInto(std::string_view text, const Color& base, std::vector<TextRun>& runs) {
  thread_local Scratch scratch;
  std::vector<Tag>& tags = scratch.tags;
  std::vector<Color>& colors = scratch.colors;
  tags.clear();
  scratch.open.clear();
  colors.clear();
  FindTags(text, tags);
  MatchTags(tags, scratch.open);

  std::size_t used = 0;
  std::size_t from = 0;
  auto flush_to = [&](std::size_t to) {
    const bool tagged = !colors.empty();
    Append(runs, used, text.substr(from, to - from), tagged ? colors.back() : base, tagged);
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
  return used;
}

}  // namespace engine::ui
