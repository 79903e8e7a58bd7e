// The team livery records and the livery pictures kept in the data folder: the start-up component
// builds 3 x 20 records, a stored picture replaces a team's body texture, a reset deletes it, and a
// damaged or foreign picture file reads as "no picture" and stays on disk.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/resources/Texture.hpp"
#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"
#include "game/LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "tests/unit/game/Principales/DatosPersistentes/FixtureCoches.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Adds the start-up scene and short accessors to the car fixture. SetUp leaves the store without
// records, so a test that needs them calls CargarEscenaInicio first, and calls it again after
// Reiniciar.
class LibreasCoches : public coches_test::FixtureCoches {
 protected:
  // The start-up scene: one object carrying the initializer, created as a scene load creates it.
  void CargarEscenaInicio() {
    // Registration and load go together, so a test can repeat the call after a restart or several
    // times in one run.
    h.engine().scenes().Register("EscenaInicioPrueba", [](engine::Scene& escena) {
      escena.CreateObject("DatosInicializador").AddComponent<DatosInicializador>();
    });
    ASSERT_TRUE(h.Load("EscenaInicioPrueba"));
  }
  // The tests compare the result by pointer with the textures held in the records, so they rely on
  // repeated loads of one path giving the same object.
  std::shared_ptr<engine::Texture> TexturaClase(int clase) {
    return h.engine().resources().Load<engine::Texture>("TexturasCochesLibreas/TexturaCoche_" + std::to_string(clase));
  }
  // The stored file carries the bare picture name with no extension, for example
  // modelo_2_piloto_5.
  fs::path Ruta(int clase, int equipo) const {
    return h.data_dir() / VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(clase, equipo);
  }
  // The class must be 0 to 2, the team 0 to 19, and the records already built, since an empty
  // array has no element to refer to. Fetch the reference again after Reiniciar, which drops the
  // records.
  Coche& Registro(int clase, int equipo) {
    return DatosCoches::ObtenerArrayModeloCoches(clase)[static_cast<std::size_t>(equipo)];
  }
};

// A file that can't be opened gives the same empty vector as an empty file, so existence has to be
// checked separately.
Bytes Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
// Opening the stream for output truncates the file, so nothing of a longer earlier content is left
// behind.
void Escribir(const fs::path& ruta, const Bytes& bytes) {
  std::ofstream f(ruta, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The CRC-32 that PNG chunks use: it starts from all ones, works from the low bit up and is
// inverted at the end. Subtracting the low bit from 0 gives all ones or zero, which applies the
// polynomial only when that bit is set.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
// PNG stores its numbers with the high byte first, so 13 becomes 00 00 00 0d.
void Poner32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// A well-formed PNG signature and image header that claims a picture of ancho x alto, followed by a
// tiny data chunk: a file that looks right until its size is believed.
Bytes PngQueDice(std::uint32_t ancho, std::uint32_t alto) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr = {'I', 'H', 'D', 'R'};
  Poner32(ihdr, ancho);
  Poner32(ihdr, alto);
  for (std::uint8_t v : {8, 6, 0, 0, 0}) ihdr.push_back(v);  // 8-bit RGBA, no interlace
  // The length counts the data alone: two sizes of 4 bytes and 5 single bytes make 13. The four
  // letters of the chunk type are left out of the length but go into the CRC.
  Poner32(b, 13);
  b.insert(b.end(), ihdr.begin(), ihdr.end());
  Poner32(b, Crc32(ihdr.data(), ihdr.size()));
  const Bytes idat = {'I', 'D', 'A', 'T', 0x78, 0x9c, 0x03, 0x00};
  Poner32(b, 4);
  b.insert(b.end(), idat.begin(), idat.end());
  // Both checksums are correct, so a reader that verifies them does not turn the file away for
  // that and has to deal with the claimed size.
  Poner32(b, Crc32(idat.data(), idat.size()));
  return b;
}

// Rows are stored one after another with 4 bytes per pixel. In a 64 x 32 texture, pixel (63, 31)
// starts at (31 x 64 + 63) x 4 = 8188, the last 4 of its 8192 bytes. The coordinates must lie
// inside the texture.
std::array<std::uint8_t, 4> Pixel(const engine::Texture& t, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4u;
  return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2], t.rgba[i + 3]};
}

// The three channels differ from each other, so swapped channels would show in the pixel checks.
const engine::Color kMagenta = engine::Color::FromBytes(200, 20, 180);

TEST_F(LibreasCoches, StartUpSceneBuildsTwentyRecordsPerClassWithTheDefaults) {
  CargarEscenaInicio();
  for (int clase = 0; clase < 3; ++clase) {
    const auto registros = DatosCoches::ObtenerArrayModeloCoches(clase);
    // The loop below indexes up to 19, so a wrong size has to stop the test here.
    ASSERT_EQ(registros.size(), 20u);
    const auto predeterminada = TexturaClase(clase);
    ASSERT_TRUE(predeterminada);
    EXPECT_EQ(DatosCoches::array_texturas_carrocerias_predeterminadas[static_cast<std::size_t>(clase)], predeterminada);
    for (int equipo = 0; equipo < 20; ++equipo) {
      const Coche& r = registros[static_cast<std::size_t>(equipo)];
      EXPECT_EQ(r.indice_coche, clase);
      EXPECT_EQ(r.indice_piloto, equipo);
      EXPECT_TRUE(r.GetTexturaEditable());
      // There are ten colours for twenty teams, so the second ten repeat the first: teams 3 and 13
      // both start with colour 3.
      EXPECT_EQ(r.indice_color_carroceria_predeterminado, equipo % 10);
      EXPECT_EQ(r.GetIndiceColorCarroceria(), equipo % 10);
      EXPECT_EQ(r.textura_carroceria_predeterminada, predeterminada);
      EXPECT_EQ(r.GetTexturaCarroceria(), predeterminada);
    }
  }
  EXPECT_EQ(Registro(1, 13).GetIndiceColorCarroceria(), 3);
  EXPECT_NE(TexturaClase(0), TexturaClase(1));
  // A class outside 0 to 2 gives an empty array.
  EXPECT_TRUE(DatosCoches::ObtenerArrayModeloCoches(3).empty());
  EXPECT_TRUE(DatosCoches::ObtenerArrayModeloCoches(-1).empty());
  // Building the records stores nothing: the colours are read, not written.
  EXPECT_TRUE(prefs().Entries().empty());
}

TEST_F(LibreasCoches, DefaultTexturesArePlainClassColoursAndAnEarlierMakerWins) {
  // The store's own placeholders (the installed game registers the generated art before them).
  engine::Resources propios;
  DatosCoches::RegistrarTexturasPorDefecto(propios);
  for (int clase = 0; clase < 3; ++clase) {
    const auto t = propios.Load<engine::Texture>("TexturasCochesLibreas/TexturaCoche_" + std::to_string(clase));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 256);
    EXPECT_EQ(t->height, 256);
    ASSERT_EQ(t->rgba.size(), 256u * 256u * 4u);
    EXPECT_EQ(Pixel(*t, 10, 0)[3], 255);
    // The stripe along the middle is lighter than the body.
    for (int canal = 0; canal < 3; ++canal) {
      // A channel that is equal in the stripe and the body passes too; only a darker one fails.
      EXPECT_GE(Pixel(*t, 10, 128)[static_cast<std::size_t>(canal)], Pixel(*t, 10, 0)[static_cast<std::size_t>(canal)]);
    }
  }

  engine::Resources otros;
  // This maker is registered before the defaults and has to survive them. Class 1 then keeps the
  // texture named "arte", while class 0, which had no maker, gets the 256-pixel placeholder.
  otros.Register<engine::Texture>("TexturasCochesLibreas/TexturaCoche_1",
                                  [] { return engine::Texture::Solid("arte", 8, 8, kMagenta); });
  DatosCoches::RegistrarTexturasPorDefecto(otros);
  EXPECT_EQ(otros.Load<engine::Texture>("TexturasCochesLibreas/TexturaCoche_1")->name, "arte");
  EXPECT_EQ(otros.Load<engine::Texture>("TexturasCochesLibreas/TexturaCoche_0")->width, 256);
}

TEST_F(LibreasCoches, ColourChoiceIsStoredPerRecordAndReadBackWhenRebuilt) {
  CargarEscenaInicio();
  Registro(1, 13).SetIndiceColorCarroceriaGuardado(7, 999);  // the team argument is not used
  EXPECT_EQ(Registro(1, 13).GetIndiceColorCarroceria(), 7);
  // The key is built from the record's own class and team, 1 and 13, as the missing key for 999
  // confirms.
  EXPECT_EQ(prefs().GetInt("IndiceColorCarroceriaCoche_1_Piloto_13", -1), 7);
  EXPECT_FALSE(prefs().HasKey("IndiceColorCarroceriaCoche_1_Piloto_999"));

  // Outside the colour table: refused, nothing stored.
  for (int malo : {10, -1}) {
    Registro(2, 4).SetIndiceColorCarroceriaGuardado(malo, 4);
    EXPECT_EQ(Registro(2, 4).GetIndiceColorCarroceria(), 4);
  }
  EXPECT_FALSE(prefs().HasKey("IndiceColorCarroceriaCoche_2_Piloto_4"));

  // A damaged save: colours outside the table read as the team's default.
  prefs().SetInt("IndiceColorCarroceriaCoche_0_Piloto_5", 10);
  // Written directly to the preferences, because the setter refuses such values and they would
  // never reach the save through it.
  prefs().SetInt("IndiceColorCarroceriaCoche_0_Piloto_6", -3);
  // Colours are read from the save while the records are built, so both the restart and the
  // start-up scene are needed before the checks.
  Reiniciar();
  CargarEscenaInicio();
  EXPECT_EQ(Registro(1, 13).GetIndiceColorCarroceria(), 7);
  EXPECT_EQ(Registro(1, 3).GetIndiceColorCarroceria(), 3);  // same team number, other class
  EXPECT_EQ(Registro(0, 5).GetIndiceColorCarroceria(), 5);
  EXPECT_EQ(Registro(0, 6).GetIndiceColorCarroceria(), 6);
}

TEST_F(LibreasCoches, StoredPictureReplacesTheTextureUntilTheTeamIsReset) {
  // The picture has to be on disk before the start-up scene runs, since the records look for it
  // while they are being built.
  ASSERT_TRUE(
      TextureManager::SaveTextureAsPNG(*engine::Texture::Solid("importada", 64, 32, kMagenta), "modelo_2_piloto_5"));
  ASSERT_TRUE(fs::is_regular_file(Ruta(2, 5)));
  CargarEscenaInicio();

  Coche& equipo = Registro(2, 5);
  ASSERT_TRUE(equipo.GetTexturaCarroceria());
  EXPECT_NE(equipo.GetTexturaCarroceria(), TexturaClase(2));
  // The class texture stays in the record beside the picture, which is what a reset returns to.
  EXPECT_EQ(equipo.textura_carroceria_predeterminada, TexturaClase(2));
  EXPECT_EQ(equipo.GetTexturaCarroceria()->width, 64);
  EXPECT_EQ(equipo.GetTexturaCarroceria()->height, 32);
  // The last pixel of the last row shows that the whole picture came back, with its exact colour
  // and full opacity.
  EXPECT_EQ(Pixel(*equipo.GetTexturaCarroceria(), 63, 31), (std::array<std::uint8_t, 4>{200, 20, 180, 255}));
  // Only that class and team.
  EXPECT_EQ(Registro(1, 5).GetTexturaCarroceria(), TexturaClase(1));
  EXPECT_EQ(Registro(2, 6).GetTexturaCarroceria(), TexturaClase(2));

  equipo.SetIndiceColorCarroceriaGuardado(9, 5);
  equipo.ResetearCarroceria();
  EXPECT_EQ(equipo.GetTexturaCarroceria(), TexturaClase(2));
  EXPECT_EQ(equipo.GetIndiceColorCarroceria(), 5);
  // A reset stores the team's default colour, 5, over the 9 and does not remove the key.
  EXPECT_EQ(prefs().GetInt("IndiceColorCarroceriaCoche_2_Piloto_5", -1), 5);
  EXPECT_FALSE(fs::exists(Ruta(2, 5)));

  Reiniciar();
  CargarEscenaInicio();
  // The reset also holds in a new run: with the file gone, the rebuilt record has nothing but the
  // class texture to use.
  EXPECT_EQ(Registro(2, 5).GetTexturaCarroceria(), TexturaClase(2));

  // A team that never had a picture: only its colour goes back.
  Registro(0, 0).SetIndiceColorCarroceriaGuardado(2, 0);
  Registro(0, 0).ResetearCarroceria();
  EXPECT_EQ(Registro(0, 0).GetIndiceColorCarroceria(), 0);
  EXPECT_EQ(Registro(0, 0).GetTexturaCarroceria(), TexturaClase(0));
}

TEST_F(LibreasCoches, RecordsThatMayNotTakeAPictureAndDroppedTextures) {
  ASSERT_TRUE(TextureManager::SaveTextureAsPNG(*engine::Texture::Solid("x", 16, 16, kMagenta), "modelo_0_piloto_2"));
  // This record and the editable one below share class, team and stored picture. The last
  // constructor argument alone decides whether the picture is taken.
  Coche fijo(0, 2, false);
  fijo.EstablecerTexturas(TexturaClase(0));
  EXPECT_EQ(fijo.GetTexturaCarroceria(), TexturaClase(0));
  Coche editable(0, 2, true);
  editable.EstablecerTexturas(TexturaClase(0));
  EXPECT_EQ(editable.GetTexturaCarroceria()->width, 16);
  // Releasing lets go of both pointers, the texture in use and the class default.
  editable.LiberarTexturasCarroceria();
  EXPECT_FALSE(editable.GetTexturaCarroceria());
  EXPECT_FALSE(editable.textura_carroceria_predeterminada);
}

TEST_F(LibreasCoches, LargePictureIsBroughtToTheLargestBodyTextureSideInItsProportions) {
  struct Caso {
    int ancho, alto, ancho_cargado, alto_cargado;
  };
  // The longer side is brought down to 1024 and the other by the same factor: 2048 x 128 is halved
  // to 1024 x 64, and 96 x 1536 is cut to two thirds, 64 x 1024. A side of exactly 1024 is left as
  // it is.
  for (const Caso& caso : {Caso{2048, 128, 1024, 64}, Caso{96, 1536, 64, 1024}, Caso{1024, 40, 1024, 40}}) {
    ASSERT_TRUE(TextureManager::SaveTextureAsPNG(*engine::Texture::Solid("grande", caso.ancho, caso.alto, kMagenta),
                                                 "modelo_1_piloto_19"));
    const auto t = TextureManager::CargarTexturaGuardada("modelo_1_piloto_19");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, caso.ancho_cargado);
    EXPECT_EQ(t->height, caso.alto_cargado);
    EXPECT_EQ(t->rgba.size(), static_cast<std::size_t>(caso.ancho_cargado * caso.alto_cargado * 4));
    EXPECT_EQ(Pixel(*t, caso.ancho_cargado / 2, caso.alto_cargado / 2),
              (std::array<std::uint8_t, 4>{200, 20, 180, 255}));
  }
}

TEST_F(LibreasCoches, DamagedOrForeignPictureReadsAsNoPictureAndStaysOnDisk) {
  struct Caso {
    const char* que;
    Bytes bytes;
  };
  Bytes basura;
  // A fixed pattern, the same in each run. Its first byte is 7, where a PNG begins with 0x89.
  for (int i = 0; i < 5000; ++i) basura.push_back(static_cast<std::uint8_t>((i * 131 + 7) & 0xff));
  Bytes truncado = PngQueDice(32, 32);
  // The signature, the chunk length and the header with its type take 8 + 4 + 17 = 29 bytes, so
  // the cut at 30 falls inside the header's checksum.
  truncado.resize(30);
  // The two oversized claims carry four bytes of picture data each. Believing the first would mean
  // 10000 x 10000 x 4 = 400,000,000 bytes of pixels.
  const std::array<Caso, 5> casos = {{
      {"garbage bytes", basura},
      {"empty file", {}},
      {"a PNG claiming 10000 x 10000", PngQueDice(10000, 10000)},
      {"a PNG claiming 4097 x 16", PngQueDice(4097, 16)},
      {"a cut-off PNG", truncado},
  }};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    Escribir(Ruta(0, 3), caso.bytes);
    EXPECT_FALSE(TextureManager::CargarTexturaGuardada("modelo_0_piloto_3"));
    // Drops the records of the previous case, so the scene builds them afresh with the damaged
    // file in place.
    DatosCoches::ReiniciarValoresEnMemoria();
    CargarEscenaInicio();
    EXPECT_EQ(Registro(0, 3).GetTexturaCarroceria(), TexturaClase(0));
    // Leer returns no bytes for a missing file, which would pass as a match in the empty-file
    // case, so existence is asserted first.
    ASSERT_TRUE(fs::exists(Ruta(0, 3)));
    EXPECT_EQ(Leer(Ruta(0, 3)), caso.bytes);
  }
  // A folder carrying the picture's name is neither read nor removed.
  fs::remove(Ruta(0, 3));
  // The file of the last case had to be removed first, because a directory can't be created over a
  // file of the same name.
  fs::create_directory(Ruta(0, 3));
  EXPECT_FALSE(TextureManager::CargarTexturaGuardada("modelo_0_piloto_3"));
  TextureManager::EliminarTexturaGuardada("modelo_0_piloto_3");
  EXPECT_TRUE(fs::is_directory(Ruta(0, 3)));
}

TEST_F(LibreasCoches, PictureNamesStayInsideTheDataFolder) {
  EXPECT_EQ(VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(1, 7), "modelo_1_piloto_7");
  EXPECT_EQ(VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(0, 0), "modelo_0_piloto_0");
  // The same 1024 sets the sizes expected in the large-picture test, so the two have to change
  // together.
  EXPECT_EQ(VariablesGlobalesTexturasCargadas::max_textura_carrocerias, 1024);

  // A real picture reachable through a name with separators is still refused by that name.
  const auto imagen = engine::Texture::Solid("v", 8, 8, kMagenta);
  fs::create_directory(h.data_dir() / "sub");
  // The picture really exists and decodes, so the refusals below come from the name and not from a
  // missing file.
  ASSERT_TRUE(engine::image::EncodePngFile(*imagen, h.data_dir() / "sub" / "modelo"));
  // This path leaves the data folder and comes back into it. It ends at the same picture, yet it
  // has to be refused like the others.
  const std::string rodeo = "../" + h.data_dir().filename().string() + "/sub/modelo";
  for (const std::string& nombre : {std::string("sub/modelo"), rodeo, std::string(".."), std::string("."),
                                    std::string(""), std::string("sub\\modelo")}) {
    SCOPED_TRACE(nombre);
    EXPECT_FALSE(TextureManager::CargarTexturaGuardada(nombre));
    EXPECT_FALSE(TextureManager::SaveTextureAsPNG(*imagen, nombre));
    // Deletion reports nothing, so the check after it looks at the disk: the picture in the
    // subfolder must outlast each of these names.
    TextureManager::EliminarTexturaGuardada(nombre);
    EXPECT_TRUE(fs::exists(h.data_dir() / "sub" / "modelo"));
  }

  // Deleting a picture that was never stored does nothing; an empty picture is not written.
  TextureManager::EliminarTexturaGuardada("modelo_2_piloto_19");
  EXPECT_FALSE(TextureManager::SaveTextureAsPNG(engine::Texture{}, "modelo_2_piloto_19"));
  // The refused save must not leave a file behind either, not even an empty one.
  EXPECT_FALSE(fs::exists(Ruta(2, 19)));
}

TEST_F(LibreasCoches, NewRunDropsTheRecordsUntilTheStartUpSceneBuildsThemAgain) {
  CargarEscenaInicio();
  ASSERT_EQ(DatosCoches::ObtenerArrayModeloCoches(0).size(), 20u);
  Reiniciar();
  for (int clase = 0; clase < 3; ++clase) EXPECT_TRUE(DatosCoches::ObtenerArrayModeloCoches(clase).empty());
  // Reiniciar has already registered the default textures with the new engine, but the store's own
  // pointers stay null until the start-up scene fills them.
  for (const auto& t : DatosCoches::array_texturas_carrocerias_predeterminadas) EXPECT_FALSE(t);
  CargarEscenaInicio();
  // The last team of the last class is checked, which needs all three arrays to be filled again.
  EXPECT_EQ(Registro(2, 19).GetTexturaCarroceria(), TexturaClase(2));
}

}  // namespace
