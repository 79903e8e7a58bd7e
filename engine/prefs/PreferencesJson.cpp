#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/prefs/Preferences.hpp"
#include "engine/prefs/ValueTypes.hpp"

namespace engine {
namespace {

// A float as the shortest decimal that reads back as the same float (0.1f dumps as 0.1, not as
// the 0.10000000149011612 of its double widening).
nlohmann::ordered_json FloatJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  if (written.ec != std::errc() || std::from_chars(text, written.ptr, shortest).ec != std::errc()) {
    return static_cast<double>(value);
  }
  return shortest;
}

nlohmann::ordered_json ValueJson(const Preferences::Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
          return FloatJson(v);
        } else {
          return v;
        }
      },
      value);
}

}  // namespace

std::string DumpPreferencesJson(const Preferences& prefs) {
  // ordered_json keeps the entries in the order given, which Entries() sorts by key.
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  for (const Preferences::Entry& entry : prefs.Entries()) {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["type"] = prefs_detail::TypeName(entry.value);
    item["value"] = ValueJson(entry.value);
    dump[entry.key] = std::move(item);
  }
  // Strings saved from older text may not be valid UTF-8; they dump with replacement characters
  // rather than failing the whole dump.
  return dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
