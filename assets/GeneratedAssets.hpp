#pragma once
// Registers a lazy maker for every generated asset path (ResourcePaths.hpp): nothing is painted,
// built or synthesised until a scene loads it, and then only once per engine. The game installs
// this into each fresh engine before its stores look for the default liveries.

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace assets {

enum class AssetKind { Picture, Mesh, Material, Sound };

struct AssetEntry {
  std::string path;
  AssetKind kind;
  bool loops = false;  // sounds that play looping (their end must lead into their start)
};

void RegisterGeneratedAssets(engine::Resources& resources);

// Every path RegisterGeneratedAssets registers, in the order it registers them. A picture is
// registered as a Texture and as a Sprite under the same path.
std::vector<AssetEntry> GeneratedAssetCatalog();

}  // namespace assets
