// A picture from the player's files becoming a team's livery: the picker's answer, the sizes an
// import keeps, and the files it refuses. Whatever the file, the answer comes once and the game
// runs on; only a good import replaces what is stored.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GalleryPicker.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/resources/Texture.hpp"
#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Runs whole livery imports against a live harness: it writes source files to a temporary folder,
// starts an import through TextureManager, answers the gallery picker and steps frames until the
// callback has run. Results are read in two places, the callback's arguments and the file stored
// in the harness's data folder, and the two have to agree. The order is start, answer, step,
// because the answer reaches the callback during a frame. The last tests leave the shared helper
// aside to overlap, cancel and drop picks.
engine::Texture Imagen(int ancho, int alto) {
  return *engine::Texture::Solid("prueba", ancho, alto, engine::Color::FromBytes(30, 140, 220));
}

// A path that cannot be opened gives an empty vector and no error, so comparing two reads means
// something only once a good import has stored a file.
Bytes Leer(const fs::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening truncates what was there, and the stream closes on return, so the bytes are on disk
// before the picker's answer is read. Empty input leaves a zero-length file.
void Escribir(const fs::path& ruta, const Bytes& bytes) {
  std::ofstream out(ruta, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ImportacionLibrea : public ::testing::Test {
 protected:
  engine::platform::GalleryPicker& selector() { return h_.engine().gallery(); }
  // The stored file carries the bare import name with no extension, although its content decodes
  // as PNG.
  fs::path Guardada(const char* nombre) const { return h_.data_dir() / nombre; }
  fs::path Origen(const char* nombre) const { return fuera_.path() / nombre; }
  fs::path OrigenPng(const char* nombre, int ancho, int alto) const {
    const fs::path ruta = Origen(nombre);
    // EXPECT and not ASSERT, because a gtest ASSERT can only return from a void function.
    EXPECT_TRUE(engine::image::EncodePngFile(Imagen(ancho, alto), ruta));
    return ruta;
  }

  // veces counts the calls, so a missing answer (0) and a repeated one (2) both show; textura
  // stays null when the import fails.
  struct Respuesta {
    int veces = 0;
    bool exito = false;
    std::shared_ptr<engine::Texture> textura;
  };
  // Starts an import, answers the picker with `ruta` and steps the frame that delivers it.
  Respuesta Importar(const std::string& ruta, const char* nombre = "modelo_1_piloto_7", int limite = 1024) {
    // The callback writes into this local by reference, so the answer has to arrive before the
    // function returns.
    Respuesta r;
    TextureManager::CargarTexturaYGuardar(nombre, limite, [&r](bool exito, std::shared_ptr<engine::Texture> t) {
      ++r.veces;
      r.exito = exito;
      r.textura = std::move(t);
    });
    EXPECT_TRUE(selector().Pending());
    EXPECT_EQ(selector().Request().title, "Selecciona una imagen PNG");
    EXPECT_EQ(selector().Request().mime_type, "image/png");
    h_.Step();
    EXPECT_EQ(r.veces, 0) << "the answer waits for the player";
    selector().AnswerWith(ruta);
    // Two steps follow the answer, so that a second delivery would raise veces above 1.
    h_.Step();
    h_.Step();
    return r;
  }

  testing_support::Harness h_;
  testing_support::TempDir fuera_;  // the player's own files, outside the data folder
};

TEST_F(ImportacionLibrea, SizesAnImportKeeps) {
  struct Caso {
    int ancho, alto, limite, ancho_guardado, alto_guardado;
  };
  // 512x512 already has power-of-two sides within the limit and is kept. 300x900 is scaled to a
  // long side of 1024, the short one becoming 341 and then 512. 64x48 with limit 0 uses 1024:
  // 1024x768, then 1024x1024. 70x70 at limit 100 becomes 100x100 and then 128x128, so a stored
  // side can exceed the limit.
  for (const Caso& c : {Caso{1000, 500, 1024, 1024, 512}, Caso{512, 512, 1024, 512, 512},
                        Caso{300, 900, 1024, 512, 1024}, Caso{2048, 1024, 1024, 1024, 512},
                        Caso{64, 48, 0, 1024, 1024}, Caso{64, 48, 2000, 1024, 1024}, Caso{70, 70, 100, 128, 128}}) {
    SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " limit " + std::to_string(c.limite));
    const Respuesta r = Importar(OrigenPng("foto.png", c.ancho, c.alto).string(), "modelo_1_piloto_7", c.limite);
    ASSERT_EQ(r.veces, 1);
    ASSERT_TRUE(r.exito);
    ASSERT_TRUE(r.textura);
    EXPECT_EQ(r.textura->width, c.ancho_guardado);
    EXPECT_EQ(r.textura->height, c.alto_guardado);
    // Decoded from disk, since the callback's texture alone would not prove what was saved.
    const auto guardada = engine::image::DecodePngFile(Guardada("modelo_1_piloto_7"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->width, c.ancho_guardado);
    EXPECT_EQ(guardada->height, c.alto_guardado);
  }
}

TEST_F(ImportacionLibrea, LimitAndPowerOfTwoRules) {
  // The tested limits 1 and 1023 are kept; 0, a negative one and 2000 become 1024.
  EXPECT_EQ(TextureManager::LimiteImportacion(0), 1024);
  EXPECT_EQ(TextureManager::LimiteImportacion(1023), 1023);
  EXPECT_EQ(TextureManager::LimiteImportacion(1), 1);
  EXPECT_EQ(TextureManager::LimiteImportacion(2000), 1024);
  EXPECT_EQ(TextureManager::LimiteImportacion(-5), 1024);
  // The shorter side keeps the proportions, then both go up to a power of two: 5:2 at 1024 gives
  // 409.6 → 410 → 512; 2:1 at 3 gives 1.5, a half, rounded to the even 2.
  EXPECT_EQ(TextureManager::ResizeTextureToPOT(Imagen(500, 200), 1024).height, 512);
  // The long side goes 6 → 3 → 4, past the limit of 3.
  const engine::Texture pequena = TextureManager::ResizeTextureToPOT(Imagen(6, 3), 3);
  EXPECT_EQ(pequena.width, 4);
  EXPECT_EQ(pequena.height, 2);
  EXPECT_TRUE(TextureManager::ResizeTextureToPOT(engine::Texture{}, 1024).empty());
}

TEST_F(ImportacionLibrea, AGoodImportReplacesTheStoredPictureAtOnce) {
  // Both sources have power-of-two sides, so they keep their size and a stored width of 32 can
  // only come from the second.
  ASSERT_TRUE(Importar(OrigenPng("a.png", 64, 64).string()).exito);
  const Bytes antes = Leer(Guardada("modelo_1_piloto_7"));
  const Respuesta r = Importar(OrigenPng("b.png", 32, 16).string());
  ASSERT_TRUE(r.exito);
  EXPECT_NE(Leer(Guardada("modelo_1_piloto_7")), antes);
  EXPECT_EQ(TextureManager::CargarTexturaGuardada("modelo_1_piloto_7")->width, 32);
  // No temporary file is left beside it.
  int archivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(h_.data_dir())) {
    if (e.path().filename().string().starts_with("modelo_")) ++archivos;
  }
  EXPECT_EQ(archivos, 1);
}

TEST_F(ImportacionLibrea, BadFilesAnswerFailedAndLeaveTheStoredPicture) {
  // A good picture is stored first; without it the comparisons below would match one missing file
  // with another.
  ASSERT_TRUE(Importar(OrigenPng("bueno.png", 16, 16).string()).exito);
  const Bytes guardado = Leer(Guardada("modelo_1_piloto_7"));
  const Bytes png = Leer(OrigenPng("plantilla.png", 40, 30));

  Escribir(Origen("truncada.png"), Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
  Bytes firma = png;
  firma[1] = 'Q';
  Escribir(Origen("firma.png"), firma);
  // A header that declares 100000 × 100000 pixels: refused from the header, nothing decoded.
  Bytes enorme = png;
  // In a PNG the width starts at byte 16 and the height at byte 20, four bytes each with the
  // highest first: 0x000186A0 is 100000.
  for (int i : {16, 20}) {
    enorme[static_cast<std::size_t>(i)] = 0;
    enorme[static_cast<std::size_t>(i) + 1] = 0x01;
    enorme[static_cast<std::size_t>(i) + 2] = static_cast<char>(0x86);
    enorme[static_cast<std::size_t>(i) + 3] = static_cast<char>(0xA0);
  }
  Escribir(Origen("enorme.png"), enorme);
  Escribir(Origen("vacia.png"), {});
  fs::create_directory(Origen("carpeta.png"));
  // A JPEG's first bytes under a PNG name.
  Escribir(Origen("foto.png"), Bytes{static_cast<char>(0xFF), static_cast<char>(0xD8), static_cast<char>(0xFF),
                                     static_cast<char>(0xE0), 0, 16, 'J', 'F', 'I', 'F', 0});
  std::vector<std::string> malas = {"truncada.png", "firma.png", "enorme.png", "vacia.png",
                                    "carpeta.png",  "foto.png",  "no-existe.png"};
  if (::geteuid() != 0) {  // root reads any file, so an unreadable one needs another user
    // The copy is a valid picture, so only its permissions can make the import fail.
    ASSERT_TRUE(fs::copy_file(Origen("plantilla.png"), Origen("cerrada.png")));
    ::chmod(Origen("cerrada.png").c_str(), 0);
    malas.push_back("cerrada.png");
  }
  for (const std::string& mala : malas) {
    SCOPED_TRACE(mala);
    // Importar also expects a pending request, so each pass shows that the failure before it left
    // the picker ready for another pick.
    const Respuesta r = Importar((fuera_.path() / mala).string());
    EXPECT_EQ(r.veces, 1);
    EXPECT_FALSE(r.exito);
    EXPECT_FALSE(r.textura);
    EXPECT_EQ(Leer(Guardada("modelo_1_piloto_7")), guardado);
  }
  // Cancelled: an empty answer.
  const Respuesta cancelada = Importar("");
  // A cancelled picker still calls back once with a failure, unlike CancelarImportacion, which
  // silences the callback.
  EXPECT_EQ(cancelada.veces, 1);
  EXPECT_FALSE(cancelada.exito);
  EXPECT_EQ(Leer(Guardada("modelo_1_piloto_7")), guardado);
}

TEST_F(ImportacionLibrea, EachPickIsAnsweredOnceAndAClosedScreenHearsNothing) {
  int primera = 0, segunda = 0;
  TextureManager::CargarTexturaYGuardar("modelo_0_piloto_1", 1024, [&](bool exito, auto) {
    ++primera;
    EXPECT_FALSE(exito);
  });
  // A second import while the first waits: the first hears it was cancelled.
  TextureManager::CargarTexturaYGuardar("modelo_0_piloto_2", 1024, [&](bool, auto) { ++segunda; });
  // Counted before any frame step: starting the second import answers the first one inside the
  // call.
  EXPECT_EQ(primera, 1);
  selector().AnswerWith(OrigenPng("x.png", 8, 8).string());
  selector().AnswerWith("/otra/respuesta.png");  // only the first answer counts
  h_.Step();
  h_.Step();
  EXPECT_EQ(segunda, 1);
  EXPECT_TRUE(fs::exists(Guardada("modelo_0_piloto_2")));

  int tercera = 0;
  TextureManager::CargarTexturaYGuardar("modelo_0_piloto_3", 1024, [&](bool, auto) { ++tercera; });
  TextureManager::CancelarImportacion();
  // The late answer finds no pick open, so the callback stays silent and nothing is stored.
  selector().AnswerWith(OrigenPng("y.png", 8, 8).string());
  h_.Step();
  EXPECT_EQ(tercera, 0);
  EXPECT_FALSE(selector().Pending());
  EXPECT_FALSE(fs::exists(Guardada("modelo_0_piloto_3")));
}

TEST_F(ImportacionLibrea, ADroppedFileAnswersTheOpenPickOrWaitsForTheScreen) {
  bool exito = false;
  TextureManager::CargarTexturaYGuardar("modelo_2_piloto_0", 1024, [&](bool e, auto) { exito = e; });
  selector().OfferDroppedFile(OrigenPng("soltada.png", 20, 20).string());
  h_.Step();
  EXPECT_TRUE(exito);
  // The drop was used up by the open pick, so it is not handed out a second time.
  EXPECT_TRUE(selector().TakeDroppedFile().empty());

  // With no pick open the path is held until taken, and taking it clears it. Only the string
  // matters here; the test creates no such file.
  selector().OfferDroppedFile("/tmp/otra.png");
  EXPECT_EQ(selector().TakeDroppedFile(), "/tmp/otra.png");
  EXPECT_TRUE(selector().TakeDroppedFile().empty());
}

}  // namespace
