#pragma once
// Every path under which the generated art and sound can be loaded (engine::Resources::Load).
// The game's own paths keep the Spanish names the game code loads; the rest are named after what
// they hold. A picture path answers both Load<Texture> and Load<Sprite> (a sprite over the whole
// picture). Nothing is made until a scene loads it.
//
// Conventions a renderer and a scene builder rely on:
// - Texture coordinates: (0, 0) is the first pixel of the picture's first row (its top-left), v
//   grows downwards with the rows, so the rows can be uploaded as they are.
// - Car space: +X right, +Y up, +Z forward, origin on the ground under the car's middle.
// - Shaders (Material::shader): kShaderStandard: colour = "_Color" × "_MainTex" × vertex colour
//   (each when present), lit. kShaderCarBody: colour = "_Color" with the livery decal "_DecTex"
//   laid over it by the decal's alpha, lit. kShaderUnlit: "_Color" × "_MainTex" × vertex colour,
//   unlit (lamps, shadows, markers). A material in the transparent queue blends by alpha.

#include <array>
#include <string>
#include <string_view>

namespace assets {

inline constexpr std::string_view kShaderStandard = "Standard";
inline constexpr std::string_view kShaderCarBody = "CarBody";
inline constexpr std::string_view kShaderUnlit = "Unlit";
inline constexpr std::string_view kDecalProperty = "_DecTex";

inline constexpr int kCarClasses = 3;             // 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED
inline constexpr int kTeams = 20;                 // livery records per class
inline constexpr int kComputerCarMaterials = 19;  // one per computer car
inline constexpr int kTyreCompounds = 6;          // TipoNeumatico 0..5
inline constexpr int kDrivingStyles = 3;          // TipoConduccion 0..2
inline constexpr int kWeatherPictures = 3;        // 0 dry, 1 changing, 2 rain
inline constexpr int kLaneIndicators = 3;         // lanes 0 outer, 1 centre, 2 inner
inline constexpr int kMessageIcons = 4;           // 0 flag, 1 pit crew, 2 tyre, 3 warning
inline constexpr int kPitGaugePictures = 101;     // 0..100 % of a pit stop
inline constexpr int kCircuits = 16;
inline constexpr int kAsphaltTextures = 3;
inline constexpr int kDirtTextures = 2;
inline constexpr int kAdBoards = 6;
inline constexpr int kGantryLamps = 5;

// ---- Paths the game code loads ----

// Livery decal of a class ("_DecTex" of every team of the class until a team imports a picture).
inline constexpr std::string_view kDefaultLiveryPrefix = "TexturasCochesLibreas/TexturaCoche_";
// Body material of computer car q (race index q + 1), 0..18.
inline constexpr std::string_view kComputerCarMaterialPrefix = "MaterialesIA/MaterialIA_";
// The class's car seen from the side, for menus and the HUD.
inline constexpr std::string_view kCarMenuIconPrefix = "TexturasIconosCoches/IconoMenuCoche_";
// The class's card in the game-mode panel.
inline constexpr std::string_view kGameModeIconPrefix = "TexturasIconoModosJuego/IconoCoche_";

// ---- Cars ----

// Body meshes, one per body renderer of the class: "Cars/Body<c>/<renderer name>".
inline constexpr std::string_view kCarBodyPrefix = "Cars/Body";
inline constexpr std::string_view kCarGlassPrefix = "Cars/Glass";        // + class: the windows
inline constexpr std::string_view kCarWheelPrefix = "Cars/Wheel";        // + class: spins about X
inline constexpr std::string_view kCarAxlePrefix = "Cars/Axle";          // + class: two wheels, spins about X
inline constexpr std::string_view kCarWheelSetPrefix = "Cars/WheelSet";  // + class: all four, in place, coarse
inline constexpr std::string_view kCarCockpitPrefix = "Cars/Cockpit";    // + class: seat, dash, cage
inline constexpr std::string_view kCarShadow = "Cars/Shadow";            // soft blob under a car
// Team livery decal with the team's race number: "Cars/Livery<c>_<team>".
inline constexpr std::string_view kTeamLiveryPrefix = "Cars/Livery";
inline constexpr std::string_view kWheelTexture = "Cars/WheelTexture";
inline constexpr std::string_view kGlassTexture = "Cars/GlassTexture";
inline constexpr std::string_view kShadowTexture = "Cars/ShadowTexture";
inline constexpr std::string_view kPlayerBodyMaterialPrefix = "Cars/PlayerBodyMaterial";  // + class
inline constexpr std::string_view kTrimMaterial = "Cars/TrimMaterial";                    // HIGH SPEED body, slot 0
inline constexpr std::string_view kGlassMaterial = "Cars/GlassMaterial";
inline constexpr std::string_view kWheelMaterial = "Cars/WheelMaterial";
inline constexpr std::string_view kCockpitMaterial = "Cars/CockpitMaterial";
inline constexpr std::string_view kShadowMaterial = "Cars/ShadowMaterial";

// Body renderer names under "Coche/GrupoMesh" of each class, as the field setup finds them.
inline constexpr std::array<std::array<std::string_view, 3>, kCarClasses> kBodyRendererNames = {{
    {"Carroceria", "", ""},
    {"Carroceria_0", "Carroceria_1", ""},
    {"Carroceria_0", "Carroceria_1", "Carroceria_2"},
}};
inline constexpr std::array<int, kCarClasses> kBodyRendererCount = {1, 2, 3};

// ---- Track side ----

inline constexpr std::string_view kKerbMesh = "Track/Kerb";    // straight 6-unit piece
inline constexpr std::string_view kGrassMesh = "Track/Grass";  // ground plane
inline constexpr std::string_view kGrandstandMesh = "Track/Grandstand";
inline constexpr std::string_view kAdBoardMesh = "Track/AdBoard";
inline constexpr std::string_view kPitWallMesh = "Track/PitWall";
inline constexpr std::string_view kGantryMesh = "Track/Gantry";          // start/finish gantry
inline constexpr std::string_view kGantryLampMesh = "Track/GantryLamp";  // one lamp lens
inline constexpr std::string_view kStartLineMesh = "Track/StartLine";    // chequered strip
inline constexpr std::string_view kMarkerQuadMesh = "Track/MarkerQuad";  // 1 × 1, facing up

inline constexpr std::string_view kKerbTexture = "Track/KerbTexture";
inline constexpr std::string_view kGrassTexture = "Track/GrassTexture";
inline constexpr std::string_view kAsphaltPrefix = "Track/Asphalt_";  // + 0..2
inline constexpr std::string_view kDirtPrefix = "Track/Dirt_";        // + 0..1
inline constexpr std::string_view kPitAsphaltTexture = "Track/PitAsphalt";
inline constexpr std::string_view kPitDirtTexture = "Track/PitDirt";
inline constexpr std::string_view kAdBoardPrefix = "Track/AdBoard_";  // + 0..5
inline constexpr std::string_view kCrowdTexture = "Track/CrowdTexture";
inline constexpr std::string_view kConcreteTexture = "Track/ConcreteTexture";
inline constexpr std::string_view kStartLineTexture = "Track/StartLineTexture";

inline constexpr std::string_view kRoadMaterial = "Track/RoadMaterial";
inline constexpr std::string_view kPitLaneMaterial = "Track/PitLaneMaterial";
inline constexpr std::string_view kGrassMaterial = "Track/GrassMaterial";
inline constexpr std::string_view kKerbMaterial = "Track/KerbMaterial";
inline constexpr std::string_view kAdBoardMaterial = "Track/AdBoardMaterial";
inline constexpr std::string_view kGrandstandMaterial = "Track/GrandstandMaterial";
inline constexpr std::string_view kConcreteMaterial = "Track/ConcreteMaterial";
inline constexpr std::string_view kGantryMaterial = "Track/GantryMaterial";
inline constexpr std::string_view kLampOffMaterial = "Track/LampOffMaterial";
inline constexpr std::string_view kLampRedMaterial = "Track/LampRedMaterial";
inline constexpr std::string_view kLampGreenMaterial = "Track/LampGreenMaterial";
inline constexpr std::string_view kStartLineMaterial = "Track/StartLineMaterial";

// ---- Race HUD ----

inline constexpr std::string_view kTyreCompoundPrefix = "Hud/TyreCompound_";  // + TipoNeumatico
inline constexpr std::string_view kDrivingStylePrefix = "Hud/DrivingStyle_";  // + TipoConduccion
inline constexpr std::string_view kWeatherPrefix = "Hud/Weather_";            // + 0 dry, 1, 2 rain
inline constexpr std::string_view kWetTrackIcon = "Hud/WetTrack";
inline constexpr std::string_view kLanePrefix = "Hud/Lane_";           // + lane 0..2
inline constexpr std::string_view kPitIcon = "Hud/Pit";                // pit button face
inline constexpr std::string_view kPitRequestIcon = "Hud/PitRequest";  // request pending
inline constexpr std::string_view kPitBadge = "Hud/PitBadge";          // side-list mark
inline constexpr std::string_view kDraftingIcon = "Hud/Drafting";
inline constexpr std::string_view kDraftPowerIcon = "Hud/DraftPower";
inline constexpr std::string_view kEngineWarningIcon = "Hud/EngineWarning";
inline constexpr std::string_view kFuelWarningIcon = "Hud/FuelWarning";
inline constexpr std::string_view kHandHint = "Hud/HandHint";
inline constexpr std::string_view kMessageIconPrefix = "Hud/Message_";  // + 0..3
inline constexpr std::string_view kPitGaugePrefix = "Hud/PitGauge_";    // + 0..100
inline constexpr std::string_view kStartLightOff = "Hud/StartLightOff";
inline constexpr std::string_view kStartLightRed = "Hud/StartLightRed";
inline constexpr std::string_view kStartLightGreen = "Hud/StartLightGreen";
inline constexpr std::string_view kSeasonMapIcon = "Hud/SeasonMapIcon";
inline constexpr std::string_view kSeasonMapIconDone = "Hud/SeasonMapIconDone";

// ---- Menus and panels ----

// Rounded rectangles for 9-slice drawing: the corners and borders lie within kSliceBorderPx of
// each edge, the middle is plain (or a vertical gradient that stretches well).
inline constexpr int kSliceBorderPx = 24;
inline constexpr std::string_view kButton = "Ui/Button";  // light, for tinting
inline constexpr std::string_view kButtonPrimary = "Ui/ButtonPrimary";
inline constexpr std::string_view kButtonAccent = "Ui/ButtonAccent";
inline constexpr std::string_view kButtonPressed = "Ui/ButtonPressed";
inline constexpr std::string_view kButtonDisabled = "Ui/ButtonDisabled";
inline constexpr std::string_view kPanel = "Ui/Panel";  // dark, see-through
inline constexpr std::string_view kPanelLight = "Ui/PanelLight";
inline constexpr std::string_view kFrame = "Ui/Frame";  // selection border only
inline constexpr std::string_view kBarBackground = "Ui/BarBackground";
inline constexpr std::string_view kBarFill = "Ui/BarFill";  // white, for tinting
inline constexpr std::string_view kArrowLeft = "Ui/ArrowLeft";
inline constexpr std::string_view kArrowRight = "Ui/ArrowRight";
inline constexpr std::string_view kCloseIcon = "Ui/Close";
inline constexpr std::string_view kDot = "Ui/Dot";  // carousel page dot
inline constexpr std::string_view kLockIcon = "Ui/Lock";
inline constexpr std::string_view kMinimapMarker = "Ui/MinimapMarker";  // white, for tinting
inline constexpr std::string_view kMinimapPlayerMarker = "Ui/MinimapPlayer";
inline constexpr std::string_view kMinimapFrame = "Ui/MinimapFrame";
inline constexpr std::string_view kCircuitIconPrefix = "Circuits/Icon_";  // + circuit 0..15
// Track-side board with the circuit's name: "Circuits/NameBoard_<k>".
inline constexpr std::string_view kCircuitNameBoardPrefix = "Circuits/NameBoard_";


// ---- Garage and team screens ----

inline constexpr int kRosterDrivers = 9;     // hireable drivers 0..8
inline constexpr int kSponsorSlots = 6;      // sponsor slots 0..5
inline constexpr int kSponsorsPerSlot = 6;   // sponsors 0..5 of each slot
inline constexpr int kUpgradeAreas = 8;      // 0 aerodynamics .. 7 exhaust
inline constexpr int kMaintainedParts = 6;   // 0 engine .. 5 electrical system
inline constexpr int kHeadquartersAreas = 4; // engineering, aerodynamics, engineer and mechanic training
inline constexpr std::string_view kDriverPortraitPrefix = "Drivers/Portrait_";  // + driver 0..8
inline constexpr std::string_view kSkillArrow = "Drivers/SkillArrow";
inline constexpr std::string_view kExperienceAlert = "Drivers/ExperienceAlert";
inline constexpr std::string_view kUpgradeAreaPrefix = "Garage/UpgradeArea_";  // + area 0..7
inline constexpr std::string_view kComponentPrefix = "Garage/Component_";      // + component 0..5
inline constexpr std::string_view kHeadquartersAreaPrefix = "Headquarters/Area_";  // + area 0..3
inline constexpr std::string_view kLevelMark = "Headquarters/LevelMark";  // white, for tinting
inline constexpr std::string_view kTurntableTexture = "Garage/Turntable";
inline constexpr std::string_view kTurntableMaterial = "Garage/TurntableMaterial";  // on the marker quad
// "Sponsors/Logo_<slot>_<sponsor>".
inline std::string SponsorLogoPath(int slot, int sponsor) {
  return "Sponsors/Logo_" + std::to_string(slot) + "_" + std::to_string(sponsor);
}

// ---- Achievements and trophies ----

inline constexpr int kAchievements = 40;
inline constexpr std::string_view kAchievementIconPrefix = "Logros/Logro_";  // + achievement 0..39
inline constexpr std::string_view kAchievementLockedIcon = "Logros/LogroBloqueado";
inline constexpr std::string_view kTrophy = "Trofeos/Trofeo";                  // a title won
inline constexpr std::string_view kTrophyNotWon = "Trofeos/TrofeoNoGanado";  // the shape of one not won

// ---- Effects ----

inline constexpr std::string_view kSmokeTexture = "Effects/Smoke";
inline constexpr std::string_view kDirtSprayTexture = "Effects/Dirt";

// ---- Sounds (44100 Hz mono) ----

inline constexpr std::string_view kEngineSound = "Sounds/Engine";  // loop, pitch 0.5..1.5
inline constexpr std::string_view kClickSound = "Sounds/Click";
inline constexpr std::string_view kSkidSound = "Sounds/Skid";                    // loop
inline constexpr std::string_view kCrowdSound = "Sounds/Crowd";                  // loop
inline constexpr std::string_view kWindSound = "Sounds/Wind";                    // loop
inline constexpr std::string_view kStartBeepSound = "Sounds/StartBeep";          // one light
inline constexpr std::string_view kStartSequenceSound = "Sounds/StartSequence";  // all five lights
inline constexpr std::string_view kMessageSound = "Sounds/Message";
inline constexpr std::string_view kPurchaseSound = "Sounds/Purchase";
inline constexpr std::string_view kRepairSound = "Sounds/Repair";
inline constexpr std::string_view kMusicLoop = "Sounds/Music";  // menus, loop

// Indexed paths: prefix + index ("Hud/TyreCompound_" + "3").
inline std::string IndexedPath(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}
// "Cars/Body2/Carroceria_1".
inline std::string CarBodyPath(int car_class, std::string_view renderer_name) {
  return std::string(kCarBodyPrefix) + std::to_string(car_class) + "/" + std::string(renderer_name);
}
// "Cars/Livery1_7".
inline std::string TeamLiveryPath(int car_class, int team) {
  return std::string(kTeamLiveryPrefix) + std::to_string(car_class) + "_" + std::to_string(team);
}

}  // namespace assets
