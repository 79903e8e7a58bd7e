/*
 * Reads and writes a material's named colours and textures by a linear search over two flat lists.
 * The setters overwrite the entry of that name or append one, then bump the version even when the
 * value is unchanged. The getters fall back to white or a null texture, so only the Has methods
 * tell a missing property from one set to that same value.
 */
#include "engine/resources/Material.hpp"

#include <algorithm>

namespace engine {
namespace {

template <class List>
auto FindProperty(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}

}  // namespace

Color Material::GetColor(std::string_view property) const {
  auto it = FindProperty(colors_, property);
  return it == colors_.end() ? Color::White() : it->value;
}

void Material::SetColor(std::string_view property, const Color& value) {
  auto it = FindProperty(colors_, property);
  if (it == colors_.end()) {
    colors_.push_back({std::string(property), value});
  } else {
    it->value = value;
  }
  ++version_;
}

bool Material::HasColor(std::string_view property) const { return FindProperty(colors_, property) != colors_.end(); }

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  // Static because the getter returns a reference, which must outlive the call.
  static const std::shared_ptr<Texture> kNone;
  auto it = FindProperty(textures_, property);
  return it == textures_.end() ? kNone : it->texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  auto it = FindProperty(textures_, property);
  if (it == textures_.end()) {
    textures_.push_back({std::string(property), std::move(texture)});
  } else {
    it->texture = std::move(texture);
  }
  ++version_;
}

bool Material::HasTexture(std::string_view property) const {
  return FindProperty(textures_, property) != textures_.end();
}

}  // namespace engine
