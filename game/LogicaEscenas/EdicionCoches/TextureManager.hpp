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

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Texture;
}

class TextureManager {
 public:
  using Textura = std::shared_ptr<engine::Texture>;
  using Completada = std::function<void(bool carga_efectuada_con_exito, Textura textura_cargada)>;

  // The picker's prompt and what it may pick.
  static constexpr const char* titulo_selector = "Selecciona una imagen PNG";
  static constexpr const char* tipo_imagen = "image/png";

  TextureManager() = delete;

  // Imports a picture from the player's files as `nombre_textura`: asks the picture picker, brings
  // the picture to power-of-two sides within the limit, stores it as PNG and answers
  // `completada` exactly once, later: (true, the texture) or (false, none) when the player
  // cancelled or the file is not a readable PNG within the limits. A picture already stored under
  // the name is replaced only by a successful import.
  static void CargarTexturaYGuardar(std::string nombre_textura, int max_texture_size, Completada completada);
  // Forgets an import still waiting for the picker, without answering it (its screen closed).
  static void CancelarImportacion();
  // The import of an already chosen file, as the picker's answer runs it; none on failure.
  static Textura ImportarArchivo(const std::string& ruta, std::string_view nombre_textura, int max_texture_size);

  // The largest side an import keeps: max_texture_size when it is 1..1023, otherwise 1024.
  static int LimiteImportacion(int max_texture_size);
  // A copy whose sides are powers of two: the longer side becomes maxSize, the shorter one keeps
  // the proportions (rounded half to even), then each side goes up to the next power of two.
  static engine::Texture ResizeTextureToPOT(const engine::Texture& source, int maxSize);
  // A copy resampled to the given size; an empty picture when the size cannot be made.
  static engine::Texture ResizeTexture(const engine::Texture& source, int targetWidth, int targetHeight);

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
