#pragma once
// How a surface looks: a shader by name and its named properties. A car body's material has a
// tint ("_Color") and a livery decal ("_DecTex"); the road's has its asphalt or dirt picture
// ("_MainTex"). Materials are shared: changing the user's body material in place repaints every
// renderer that uses it. Properties live in small flat lists, so reading one in a frame costs a
// short scan and no allocation; setting an existing one allocates nothing either.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/resources/Texture.hpp"

namespace engine {

class Material {
 public:
  // Draw order buckets: opaque surfaces first, then see-through ones back to front.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";
  // The shader of surfaces that show their own colour whatever the light and fog (lamps, shadows,
  // map markers); every other shader is lit.
  static constexpr std::string_view kUnlitShader = "Unlit";

  Material() = default;
  explicit Material(std::string name_, std::string shader_ = "Standard")
      : name(std::move(name_)), shader(std::move(shader_)) {}

  // A colour property; white (no tint) when the material has none of that name.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);
  bool HasColor(std::string_view property) const;

  // A texture property; null when the material has none of that name (or it was cleared).
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  bool HasTexture(std::string_view property) const;

  // The shorthands a renderer and most game code use.
  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& value) { SetColor(kColor, value); }
  const std::shared_ptr<Texture>& mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

  bool transparent() const { return render_queue >= kTransparentQueue; }
  bool unlit() const { return shader == kUnlitShader; }

  struct ColorProperty {
    std::string name;
    Color value;
  };
  struct TextureProperty {
    std::string name;
    std::shared_ptr<Texture> texture;
  };
  const std::vector<ColorProperty>& colors() const { return colors_; }
  const std::vector<TextureProperty>& textures() const { return textures_; }
  // Bumped by every Set, so a renderer can tell that its uploaded copy is stale.
  std::uint32_t version() const { return version_; }

  std::string name;
  std::string shader = "Standard";
  int render_queue = kGeometryQueue;

 private:
  std::vector<ColorProperty> colors_;
  std::vector<TextureProperty> textures_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
