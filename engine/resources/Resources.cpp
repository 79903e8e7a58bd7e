/*
 * Makes an asset on its first load and hands the same instance to later loads, using one map of
 * makers and one of loaded assets. Failed loads are logged but not stored, so the next one tries
 * again.
 */
#include "engine/resources/Resources.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

void Resources::RegisterErased(std::type_index type, std::string path, ErasedMaker maker) {
  // Must come before the insertion, which moves away the path that the view points into.
  if (auto it = loaded_.find(KeyView{type, path}); it != loaded_.end()) loaded_.erase(it);
  makers_.insert_or_assign(Key{type, std::move(path)}, std::move(maker));
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
  const KeyView key{type, path};
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto maker = makers_.find(key);
  if (maker == makers_.end()) {
    const bool other_type =
        std::any_of(makers_.begin(), makers_.end(), [path](const auto& m) { return m.first.path == path; });
    Log::Error(other_type ? "The resource at '" + std::string(path) + "' is of another type"
                          : "No resource at '" + std::string(path) + "'");
    return nullptr;
  }
  // A copy: a maker may load (or even register) other assets while it runs.
  const ErasedMaker make = maker->second;
  auto made = make();
  if (!made) {
    Log::Error("The maker of '" + std::string(path) + "' made nothing");
    return nullptr;
  }
  // Assigns over an entry that the maker may have stored by loading this same key.
  loaded_.insert_or_assign(Key{type, std::string(path)}, made);
  return made;
}

}  // namespace engine
