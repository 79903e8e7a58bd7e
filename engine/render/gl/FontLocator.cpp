/*
 * Asks fontconfig for the closest match to the preferred family and accepts it only if it is a
 * font file that exists on disk. The fontconfig objects are held by owning pointers, so each
 * return path frees them.
 */
#include "engine/render/gl/FontLocator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>

namespace engine::gl {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Judges by extension alone, so a collection such as .ttc is turned down.
bool IsScalableFontFile(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

}  // namespace

std::optional<std::filesystem::path> FindSystemFont(std::string& error) {
  std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  if (!config) {
    error = "fontconfig could not load its configuration";
    return std::nullopt;
  }
  PatternPtr pattern(FcPatternCreate());
  // The family is a wish, not a condition: the match may be another face.
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFontFamily));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Fontconfig expects both substitutions before matching; they add the configured aliases and
  // fill in unset properties.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch && file) {
    // The string belongs to the match, so it is copied into a path before the match is freed.
    const std::filesystem::path path(reinterpret_cast<const char*>(file));
    std::error_code ec;
    if (IsScalableFontFile(path) && std::filesystem::is_regular_file(path, ec)) return path;
  }
  error = "no TrueType font found through fontconfig (install the Debian package fonts-dejavu-core)";
  return std::nullopt;
}

}  // namespace engine::gl
