#pragma once
// The system font the game's text is drawn in, found through fontconfig: DejaVu Sans (Debian's
// fonts-dejavu-core) when installed, else whatever scalable sans-serif face fontconfig offers.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::gl {

inline constexpr const char* kPreferredFontFamily = "DejaVu Sans";

// The font file; none, with the reason in `error`, when fontconfig knows no TrueType or OpenType
// face at all.
std::optional<std::filesystem::path> FindSystemFont(std::string& error);

}  // namespace engine::gl
