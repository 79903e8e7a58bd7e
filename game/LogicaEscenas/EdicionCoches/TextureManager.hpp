#pragma once
// The livery pictures kept on disk: a team's body texture that the player imported from the
// gallery is stored as a PNG file in the data folder and loaded again at every start-up, until the
// player resets the team. Pictures are read with size limits (a file over 16 MiB or a picture over
// 4096 pixels a side is refused before it is decoded) and written atomically, so a damaged, foreign
// or half-written file reads as "no picture", stays where it is, and never stops the game.
//
// Names are plain file names inside the data folder (VariablesGlobalesTexturasCargadas builds
// them from the class and team numbers); a name with a path separator, or anything but letters,
// digits, '_' and '-', is refused.

#include <memory>
#include <string_view>

namespace engine {
struct Texture;
}

class TextureManager {
 public:
  TextureManager() = delete;

  // The stored picture `nombre_textura`, brought down to max_textura_carrocerias on its longer
  // side when larger; null when there is no such file or it cannot be read as a picture.
  static std::shared_ptr<engine::Texture> CargarTexturaGuardada(std::string_view nombre_textura);
  // Deletes the stored picture when there is one; nothing happens otherwise.
  static void EliminarTexturaGuardada(std::string_view nombre_textura);
  // Writes the picture as PNG to the data folder under `filename`, replacing any file of that name
  // only once the new one is complete. False when it could not be written.
  static bool SaveTextureAsPNG(const engine::Texture& texture, std::string_view filename);
  // Prepares a picture to be drawn as a body texture. The renderer draws pictures as they are
  // (nothing is compressed); sides that are not powers of two, which an import never leaves, get
  // a development warning.
  static void ConfigurarTextura(engine::Texture& textura_cargada);
};
