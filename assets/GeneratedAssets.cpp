/*
 * Ties each asset path to the function that makes the picture, mesh, material or sound behind it.
 * One set of Declare functions walks the whole asset list and hands each path and maker to a
 * Declarations object, which passes the pair to the resource store, writes a catalogue entry, or
 * both, depending on which pointers it was given. Declaring calls no maker; the makers are stored
 * as closures. Materials and sprites load their pictures through the same store when their own
 * maker runs, so control comes back into the store at that point. The store must therefore outlive
 * the makers that refer to it.
 */
#include "assets/GeneratedAssets.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "assets/CarMeshes.hpp"
#include "assets/CarShape.hpp"
#include "assets/CarTextures.hpp"
#include "assets/HudTextures.hpp"
#include "assets/Raster.hpp"
#include "assets/ResourcePaths.hpp"
#include "assets/Sounds.hpp"
#include "assets/TeamTextures.hpp"
#include "assets/TrackMeshes.hpp"
#include "assets/TrackTextures.hpp"
#include "assets/TrophyTextures.hpp"
#include "assets/UiTextures.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/resources/Texture.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace assets {
namespace {

using TextureMaker = std::function<std::shared_ptr<engine::Texture>()>;
using MeshMaker = std::function<std::shared_ptr<engine::Mesh>()>;
using MaterialMaker = std::function<std::shared_ptr<engine::Material>(engine::Resources&)>;
using SoundMaker = std::function<std::shared_ptr<engine::AudioClip>()>;

// One list of declarations serves both to register the makers and to list the paths, so the
// catalogue can never drift from what is registered.
class Declarations {
 public:
  // Either pointer may be null, and each method tests both before use. The object owns neither
  // target, and the closures it registers capture the store rather than this object, so it can be
  // a short-lived local.
  Declarations(engine::Resources* resources, std::vector<AssetEntry>* catalog)
      : resources_(resources), catalog_(catalog) {}

  // One call registers two resources under the same path, a Texture and a Sprite, told apart by
  // type, but adds a single catalogue entry.
  void Picture(std::string path, TextureMaker make) {
    // The last field is the loop flag, which only Sound sets from its caller. The path is copied
    // here because it is still needed below.
    if (catalog_) catalog_->push_back({path, AssetKind::Picture, false});
    if (!resources_) return;
    engine::Resources& r = *resources_;
    r.Register<engine::Texture>(path, std::move(make));
    // The sprite shares the picture loaded under the same path.
    r.Register<engine::Sprite>(path, [&r, path]() -> std::shared_ptr<engine::Sprite> {
      // Goes through the store instead of calling the picture's maker directly, so this closure
      // needs only the path. A failed load gives a null sprite, which the caller has to expect.
      auto texture = r.Load<engine::Texture>(path);
      if (!texture) return nullptr;
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = texture->name;
      sprite->texture = texture;
      // The sprite takes the picture's full size in pixels. Only the name and size are read here,
      // not the pixels, so this code does not itself ask for a deferred picture to be painted.
      sprite->w = static_cast<float>(texture->width);
      sprite->h = static_cast<float>(texture->height);
      return sprite;
    });
  }
  // A picture of known size painted only when first needed (drawn, or its pixels read).
  void DeferredPicture(std::string path, int width, int height, TextureMaker make) {
    // Keeps what follows the last slash, so "a/b/c" gives "c". With no slash, rfind returns npos,
    // and adding 1 wraps to 0, which keeps the whole path. This has to come before the path is
    // moved away in the next statement.
    std::string name = path.substr(path.rfind('/') + 1);
    Picture(std::move(path), [name = std::move(name), width, height, make = std::move(make)] {
      // Only the pixels of the painted picture are kept; its own name and size are dropped. The
      // maker must therefore paint exactly width by height, or the pixel data will not match the
      // declared size. The maker is copied into the inner closure, not moved, so the outer one can
      // be called again.
      return engine::Texture::Deferred(name, width, height, [make](engine::Texture& out) { out.rgba = make()->rgba; });
    });
  }
  void Mesh(std::string path, MeshMaker make) {
    // The catalogue entry comes first because it copies the path, which the registration then
    // moves from. Swapping the two would list an empty or unspecified path whenever both targets
    // are set.
    if (catalog_) catalog_->push_back({path, AssetKind::Mesh, false});
    if (resources_) resources_->Register<engine::Mesh>(std::move(path), std::move(make));
  }
  // Unlike the other makers, a material maker receives the store, so it can load its pictures when
  // the material is made. The pictures need not be loaded at the time the material is declared.
  void Material(std::string path, MaterialMaker make) {
    if (catalog_) catalog_->push_back({path, AssetKind::Material, false});
    if (!resources_) return;
    engine::Resources& r = *resources_;
    // Adapts the maker to a closure without arguments by binding the store by reference. Capturing
    // this object instead would leave a dangling pointer once the declaring function returns.
    r.Register<engine::Material>(std::move(path), [&r, m = std::move(make)] { return m(r); });
  }
  // The loop flag goes only into the catalogue. The registered clip is not told of it, so changing
  // the flag here does not change the clip itself.
  void Sound(std::string path, SoundMaker make, bool loops) {
    if (catalog_) catalog_->push_back({path, AssetKind::Sound, loops});
    if (resources_) resources_->Register<engine::AudioClip>(std::move(path), std::move(make));
  }

 private:
  // Null when only the catalogue is wanted; no maker is then kept.
  engine::Resources* resources_;
  // Null when only registering; no entries are then written.
  std::vector<AssetEntry>* catalog_;
};

// Gives the last part of a path, used as the material's name: "x/y" gives "y", a path without a
// slash comes back whole, and one ending in a slash gives an empty string.
std::string Name(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A lit material with an optional picture from another path.
MaterialMaker TexturedMaterial(std::string name, std::string_view texture_path, Color color = Color::White(),
                               std::string_view shader = kShaderStandard, bool transparent = false) {
  // The texture path and shader arrive as views but are stored as strings, because the closure
  // outlives the call. The road material, for one, passes a path built in the argument list, which
  // is gone by the time the maker runs.
  return [name = std::move(name), texture = std::string(texture_path), color, shader = std::string(shader),
          transparent](engine::Resources& r) {
    auto m = std::make_shared<engine::Material>(name, shader);
    m->SetColor(color);
    // An empty path means no picture: the main texture is left unset and the material has just its
    // colour.
    if (!texture.empty()) m->SetMainTexture(r.Load<engine::Texture>(texture));
    // This flag changes only the draw queue. How see-through the result is comes from the colour's
    // alpha and the picture, so a new translucent material needs both.
    if (transparent) m->render_queue = engine::Material::kTransparentQueue;
    return m;
  };
}

// Builds a body material whose picture goes into the separate decal slot, not the main texture,
// with the body colour set on its own. Repainting a car can thus change the colour and the decal
// independently.
MaterialMaker CarBodyMaterial(std::string name, std::string decal_path, Color color) {
  return [name = std::move(name), decal = std::move(decal_path), color](engine::Resources& r) {
    auto m = std::make_shared<engine::Material>(name, std::string(kShaderCarBody));
    m->SetColor(color);
    // Computer cars get their team's decal from the field setup; until then the slot is empty.
    m->SetTexture(kDecalProperty, decal.empty() ? nullptr : r.Load<engine::Texture>(decal));
    return m;
  };
}

// The closures here capture the loop indices by value, since they run long after the loops have
// ended; capturing by reference would leave them dangling. The body colour of the user's car, by
// contrast, is read while declaring and copied into its maker.
void DeclareCars(Declarations& d) {
  for (int c = 0; c < kCarClasses; ++c) {
    d.Picture(IndexedPath(kDefaultLiveryPrefix, c), [c] { return MakeDefaultLivery(c); });
    d.Picture(IndexedPath(kCarMenuIconPrefix, c), [c] { return MakeCarMenuIcon(c); });
    d.Picture(IndexedPath(kGameModeIconPrefix, c), [c] { return MakeGameModeIcon(c); });
    // Painted when first drawn: a race nobody watches never paints its twenty liveries.
    for (int t = 0; t < kTeams; ++t) {
      // The size given here must agree with what MakeTeamLivery paints, as only its pixels are
      // copied over.
      d.DeferredPicture(TeamLiveryPath(c, t), kLiverySize, kLiverySize, [c, t] { return MakeTeamLivery(c, t); });
    }
    // The number of body parts differs by class, so the bound is looked up per class. The path
    // uses the part's name while the maker gets its index, so the name table must stay in the same
    // order as the parts MakeCarBody builds.
    for (int r = 0; r < kBodyRendererCount[static_cast<std::size_t>(c)]; ++r) {
      d.Mesh(CarBodyPath(c, kBodyRendererNames[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]),
             [c, r] { return MakeCarBody(c, r); });
    }
    d.Mesh(IndexedPath(kCarGlassPrefix, c), [c] { return MakeCarGlass(c); });
    d.Mesh(IndexedPath(kCarWheelPrefix, c), [c] { return MakeWheel(c); });
    d.Mesh(IndexedPath(kCarAxlePrefix, c), [c] { return MakeAxle(c); });
    d.Mesh(IndexedPath(kCarWheelSetPrefix, c), [c] { return MakeWheelSet(c); });
    d.Mesh(IndexedPath(kCarCockpitPrefix, c), [c] { return MakeCockpit(c); });
    // The user's car shows the class's default livery on the first body colour until the field
    // setup (or the livery editor) repaints it.
    d.Material(IndexedPath(kPlayerBodyMaterialPrefix, c),
               CarBodyMaterial(Name(IndexedPath(kPlayerBodyMaterialPrefix, c)), IndexedPath(kDefaultLiveryPrefix, c),
                               DatosCoches::array_colores_carrocerias[0]));
  }
  // These materials are numbered on their own, not by class. Each path has a maker that creates a
  // separate material, so one car can be recoloured without touching another. They start white.
  for (int q = 0; q < kComputerCarMaterials; ++q) {
    const std::string path = IndexedPath(kComputerCarMaterialPrefix, q);
    d.Material(path, CarBodyMaterial(Name(path), "", Color::White()));
  }
  d.Mesh(std::string(kCarShadow), [] { return MakeCarShadow(); });
  d.Picture(std::string(kWheelTexture), [] { return MakeWheelTexture(); });
  d.Picture(std::string(kGlassTexture), [] { return MakeGlassTexture(); });
  d.Picture(std::string(kShadowTexture), [] { return MakeShadowTexture(); });
  d.Material(std::string(kTrimMaterial), TexturedMaterial("TrimMaterial", "", Hex(0x151517)));
  // Glass is both tinted with an alpha of 0.85 and put in the transparent queue.
  d.Material(std::string(kGlassMaterial),
             TexturedMaterial("GlassMaterial", kGlassTexture, Color(1.0f, 1.0f, 1.0f, 0.85f), kShaderStandard, true));
  d.Material(std::string(kWheelMaterial), TexturedMaterial("WheelMaterial", kWheelTexture));
  d.Material(std::string(kCockpitMaterial), TexturedMaterial("CockpitMaterial", ""));
  d.Material(std::string(kShadowMaterial),
             TexturedMaterial("ShadowMaterial", kShadowTexture, Color::White(), kShaderUnlit, true));
}

// Declares meshes, then pictures, then the materials that use them. The grouping is for reading:
// materials look up their pictures by path when made.
void DeclareTrack(Declarations& d) {
  d.Mesh(std::string(kKerbMesh), [] { return MakeKerb(); });
  d.Mesh(std::string(kGrassMesh), [] { return MakeGrassPlane(); });
  d.Mesh(std::string(kGrandstandMesh), [] { return MakeGrandstand(); });
  d.Mesh(std::string(kAdBoardMesh), [] { return MakeAdBoard(); });
  d.Mesh(std::string(kPitWallMesh), [] { return MakePitWall(); });
  d.Mesh(std::string(kGantryMesh), [] { return MakeGantry(); });
  d.Mesh(std::string(kGantryLampMesh), [] { return MakeGantryLamp(); });
  d.Mesh(std::string(kStartLineMesh), [] { return MakeStartLine(); });
  d.Mesh(std::string(kMarkerQuadMesh), [] { return MakeMarkerQuad(); });

  d.Picture(std::string(kKerbTexture), [] { return MakeKerbTexture(); });
  d.Picture(std::string(kGrassTexture), [] { return MakeGrassTexture(); });
  for (int i = 0; i < kAsphaltTextures; ++i)
    d.Picture(IndexedPath(kAsphaltPrefix, i), [i] { return MakeAsphaltTexture(i); });
  for (int i = 0; i < kDirtTextures; ++i) d.Picture(IndexedPath(kDirtPrefix, i), [i] { return MakeDirtTexture(i); });
  d.Picture(std::string(kPitAsphaltTexture), [] { return MakePitAsphaltTexture(); });
  d.Picture(std::string(kPitDirtTexture), [] { return MakePitDirtTexture(); });
  // The boards, circuit icons and name boards a race may show: painted when first drawn.
  for (int i = 0; i < kAdBoards; ++i) {
    // Board pictures share one size with the circuit name boards below, so a change to the board
    // constants affects both painters.
    d.DeferredPicture(IndexedPath(kAdBoardPrefix, i), kBoardWidth, kBoardHeight, [i] { return MakeAdBoardTexture(i); });
  }
  d.Picture(std::string(kCrowdTexture), [] { return MakeCrowdTexture(); });
  d.Picture(std::string(kConcreteTexture), [] { return MakeConcreteTexture(); });
  d.Picture(std::string(kStartLineTexture), [] { return MakeStartLineTexture(); });
  for (int k = 0; k < kCircuits; ++k) {
    d.DeferredPicture(IndexedPath(kCircuitIconPrefix, k), kCircuitIconSize, kCircuitIconSize,
                      [k] { return MakeCircuitIcon(k); });
    // The circuit name is looked up inside the maker, so the board shows the name held when it is
    // painted, not the one held when it was declared.
    d.DeferredPicture(IndexedPath(kCircuitNameBoardPrefix, k), kBoardWidth, kBoardHeight,
                      [k] { return MakeNameBoardTexture(DatosGenerales::GetNombreCircuitoActual(k)); });
  }
  d.Picture(std::string(kSmokeTexture), [] { return MakeSmokeTexture(); });
  d.Picture(std::string(kDirtSprayTexture), [] { return MakeDirtSprayTexture(); });

  // Binds asphalt 0 as the starting picture. The other asphalt pictures and the dirt ones are
  // registered too, but no material declared here refers to them.
  d.Material(std::string(kRoadMaterial), TexturedMaterial("RoadMaterial", IndexedPath(kAsphaltPrefix, 0)));
  d.Material(std::string(kPitLaneMaterial), TexturedMaterial("PitLaneMaterial", kPitAsphaltTexture));
  d.Material(std::string(kGrassMaterial), TexturedMaterial("GrassMaterial", kGrassTexture));
  d.Material(std::string(kKerbMaterial), TexturedMaterial("KerbMaterial", kKerbTexture));
  d.Material(std::string(kAdBoardMaterial), TexturedMaterial("AdBoardMaterial", IndexedPath(kAdBoardPrefix, 0)));
  d.Material(std::string(kGrandstandMaterial), TexturedMaterial("GrandstandMaterial", kCrowdTexture));
  d.Material(std::string(kConcreteMaterial), TexturedMaterial("ConcreteMaterial", kConcreteTexture));
  d.Material(std::string(kGantryMaterial), TexturedMaterial("GantryMaterial", ""));
  // The three lamp states are separate unlit materials that differ only in name and colour, so a
  // lamp changes state by changing material and its shade does not depend on the scene's lights.
  d.Material(std::string(kLampOffMaterial), TexturedMaterial("LampOffMaterial", "", Hex(0x2a1414), kShaderUnlit));
  d.Material(std::string(kLampRedMaterial), TexturedMaterial("LampRedMaterial", "", Hex(0xff2a14), kShaderUnlit));
  d.Material(std::string(kLampGreenMaterial), TexturedMaterial("LampGreenMaterial", "", Hex(0x2aff4a), kShaderUnlit));
  d.Material(std::string(kStartLineMaterial), TexturedMaterial("StartLineMaterial", kStartLineTexture));
}

// Numbered families take their bounds from shared constants. Raising a constant declares another
// path at once, so the matching maker must accept the new index.
void DeclareHud(Declarations& d) {
  for (int i = 0; i < kTyreCompounds; ++i)
    d.Picture(IndexedPath(kTyreCompoundPrefix, i), [i] { return MakeTyreCompoundIcon(i); });
  for (int i = 0; i < kDrivingStyles; ++i)
    d.Picture(IndexedPath(kDrivingStylePrefix, i), [i] { return MakeDrivingStyleIcon(i); });
  for (int i = 0; i < kWeatherPictures; ++i)
    d.Picture(IndexedPath(kWeatherPrefix, i), [i] { return MakeWeatherIcon(i); });
  d.Picture(std::string(kWetTrackIcon), [] { return MakeWetTrackIcon(); });
  for (int i = 0; i < kLaneIndicators; ++i) d.Picture(IndexedPath(kLanePrefix, i), [i] { return MakeLaneIcon(i); });
  d.Picture(std::string(kPitIcon), [] { return MakePitIcon(); });
  d.Picture(std::string(kPitRequestIcon), [] { return MakePitRequestIcon(); });
  d.Picture(std::string(kPitBadge), [] { return MakePitBadge(); });
  d.Picture(std::string(kDraftingIcon), [] { return MakeDraftingIcon(); });
  d.Picture(std::string(kDraftPowerIcon), [] { return MakeDraftPowerIcon(); });
  d.Picture(std::string(kEngineWarningIcon), [] { return MakeEngineWarningIcon(); });
  d.Picture(std::string(kFuelWarningIcon), [] { return MakeFuelWarningIcon(); });
  d.Picture(std::string(kHandHint), [] { return MakeHandHint(); });
  for (int i = 0; i < kMessageIcons; ++i)
    d.Picture(IndexedPath(kMessageIconPrefix, i), [i] { return MakeMessageIcon(i); });
  for (int i = 0; i < kPitGaugePictures; ++i)
    d.Picture(IndexedPath(kPitGaugePrefix, i), [i] { return MakePitGauge(i); });
  d.Picture(std::string(kStartLightOff), [] { return MakeStartLight(StartLight::Off); });
  d.Picture(std::string(kStartLightRed), [] { return MakeStartLight(StartLight::Red); });
  d.Picture(std::string(kStartLightGreen), [] { return MakeStartLight(StartLight::Green); });
  // The flag selects the look: false for the ordinary icon, true for the done one.
  d.Picture(std::string(kSeasonMapIcon), [] { return MakeSeasonMapIcon(false); });
  d.Picture(std::string(kSeasonMapIconDone), [] { return MakeSeasonMapIcon(true); });
}

void DeclareUi(Declarations& d) {
  d.Picture(std::string(kButton), [] { return MakeButton(ButtonLook::Light); });
  d.Picture(std::string(kButtonPrimary), [] { return MakeButton(ButtonLook::Primary); });
  d.Picture(std::string(kButtonAccent), [] { return MakeButton(ButtonLook::Accent); });
  d.Picture(std::string(kButtonPressed), [] { return MakeButton(ButtonLook::Pressed); });
  d.Picture(std::string(kButtonDisabled), [] { return MakeButton(ButtonLook::Disabled); });
  // True gives the standard panel and false the light one, so the flag is not a "light" switch.
  d.Picture(std::string(kPanel), [] { return MakePanel(true); });
  d.Picture(std::string(kPanelLight), [] { return MakePanel(false); });
  d.Picture(std::string(kFrame), [] { return MakeFrame(); });
  d.Picture(std::string(kBarBackground), [] { return MakeBar(false); });
  d.Picture(std::string(kBarFill), [] { return MakeBar(true); });
  d.Picture(std::string(kArrowLeft), [] { return MakeArrow(false); });
  d.Picture(std::string(kArrowRight), [] { return MakeArrow(true); });
  d.Picture(std::string(kCloseIcon), [] { return MakeCloseIcon(); });
  d.Picture(std::string(kDot), [] { return MakeDot(); });
  d.Picture(std::string(kLockIcon), [] { return MakeLockIcon(); });
  d.Picture(std::string(kMinimapMarker), [] { return MakeMinimapMarker(false); });
  d.Picture(std::string(kMinimapPlayerMarker), [] { return MakeMinimapMarker(true); });
  d.Picture(std::string(kMinimapFrame), [] { return MakeMinimapFrame(); });
  for (int i = 0; i < kAchievements; ++i) {
    d.Picture(IndexedPath(kAchievementIconPrefix, i), [i] { return MakeAchievementIcon(i); });
  }
  d.Picture(std::string(kAchievementLockedIcon), [] { return MakeAchievementLockedIcon(); });
  // Here true is the won trophy and false the one not yet won.
  d.Picture(std::string(kTrophy), [] { return MakeTrophy(true); });
  d.Picture(std::string(kTrophyNotWon), [] { return MakeTrophy(false); });
}

void DeclareTeam(Declarations& d) {
  for (int i = 0; i < kRosterDrivers; ++i)
    d.Picture(IndexedPath(kDriverPortraitPrefix, i), [i] { return MakeDriverPortrait(i); });
  // Both indices go into the path and the maker in the same order, slot first and then sponsor.
  // Swapping them in one place only would put a logo under another sponsor's path.
  for (int s = 0; s < kSponsorSlots; ++s) {
    for (int p = 0; p < kSponsorsPerSlot; ++p) d.Picture(SponsorLogoPath(s, p), [s, p] { return MakeSponsorLogo(s, p); });
  }
  for (int a = 0; a < kUpgradeAreas; ++a)
    d.Picture(IndexedPath(kUpgradeAreaPrefix, a), [a] { return MakeUpgradeAreaIcon(a); });
  for (int k = 0; k < kMaintainedParts; ++k)
    d.Picture(IndexedPath(kComponentPrefix, k), [k] { return MakeComponentIcon(k); });
  for (int a = 0; a < kHeadquartersAreas; ++a)
    d.Picture(IndexedPath(kHeadquartersAreaPrefix, a), [a] { return MakeHeadquartersIcon(a); });
  d.Picture(std::string(kLevelMark), [] { return MakeLevelMark(); });
  d.Picture(std::string(kSkillArrow), [] { return MakeSkillArrow(); });
  d.Picture(std::string(kExperienceAlert), [] { return MakeExperienceAlert(); });
  d.Picture(std::string(kTurntableTexture), [] { return MakeTurntableTexture(); });
  // Lit like the track surfaces, but in the transparent queue, unlike the shadow material, which
  // is unlit.
  d.Material(std::string(kTurntableMaterial),
             TexturedMaterial("TurntableMaterial", kTurntableTexture, Color::White(), kShaderStandard, true));
}

// The last argument marks clips meant to repeat: engine, skid, crowd, wind and music are true, and
// the one-shot effects are false.
void DeclareSounds(Declarations& d) {
  d.Sound(
      std::string(kEngineSound), [] { return MakeEngineSound(); }, true);
  d.Sound(
      std::string(kClickSound), [] { return MakeClickSound(); }, false);
  d.Sound(
      std::string(kSkidSound), [] { return MakeSkidSound(); }, true);
  d.Sound(
      std::string(kCrowdSound), [] { return MakeCrowdSound(); }, true);
  d.Sound(
      std::string(kWindSound), [] { return MakeWindSound(); }, true);
  d.Sound(
      std::string(kStartBeepSound), [] { return MakeStartBeepSound(); }, false);
  d.Sound(
      std::string(kStartSequenceSound), [] { return MakeStartSequenceSound(); }, false);
  d.Sound(
      std::string(kMessageSound), [] { return MakeMessageSound(); }, false);
  d.Sound(
      std::string(kPurchaseSound), [] { return MakePurchaseSound(); }, false);
  d.Sound(
      std::string(kRepairSound), [] { return MakeRepairSound(); }, false);
  d.Sound(
      std::string(kMusicLoop), [] { return MakeMusicLoop(); }, true);
}

// Both public functions go through this list, so a new group of declarations has to be called from
// here to be registered or listed at all. The call order is also the order of the catalogue.
void DeclareAll(Declarations& d) {
  DeclareCars(d);
  DeclareTrack(d);
  DeclareHud(d);
  DeclareUi(d);
  DeclareTeam(d);
  DeclareSounds(d);
}

}  // namespace

// Registers every maker without building a catalogue. The store is kept by reference in the
// picture and material closures, so it must stay at the same address for as long as they may be
// called.
void RegisterGeneratedAssets(engine::Resources& resources) {
  Declarations d(&resources, nullptr);
  DeclareAll(d);
}

// Walks the same declarations with no store, so the makers are built and discarded without being
// called, and listing costs no painting or sound generation. A picture appears once even though it
// is registered as both texture and sprite.
std::vector<AssetEntry> GeneratedAssetCatalog() {
  std::vector<AssetEntry> catalog;
  Declarations d(nullptr, &catalog);
  DeclareAll(d);
  return catalog;
}

}  // namespace assets
