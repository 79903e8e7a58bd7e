#pragma once
// Assets by path ("TexturasCochesLibreas/TexturaCoche_0", "MaterialesIA/MaterialIA_3"). Nothing
// is read from an asset folder: the game registers a maker for each path, and the first Load of a
// path makes the asset and keeps it, so every later Load shares that one instance (changing a
// loaded material changes it for everyone who loaded it).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
 public:
  template <class T>
  using Maker = std::function<std::shared_ptr<T>()>;

  // A second Register of the same path and type replaces the maker and forgets what the old one
  // made (those who loaded it keep their copy).
  template <class T>
  void Register(std::string path, Maker<T> maker) {
    RegisterErased(std::type_index(typeid(T)), std::move(path),
                   [m = std::move(maker)]() -> std::shared_ptr<void> { return m(); });
  }

  // The asset, made on first use; null (with an error logged) when no maker has the path for
  // this type, or when the maker made nothing (asked again next time).
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
  }
  template <class T>
  bool Has(std::string_view path) const {
    return makers_.find(KeyView{std::type_index(typeid(T)), path}) != makers_.end();
  }

 private:
  struct KeyView {
    std::type_index type;
    std::string_view path;
  };
  struct Key {
    std::type_index type;
    std::string path;
  };
  // Ordered by type, then path; Loads look up by view, so they build no string.
  struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.type, k.path}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.type != y.type ? x.type < y.type : x.path < y.path;
    }
  };
  using ErasedMaker = std::function<std::shared_ptr<void>()>;

  void RegisterErased(std::type_index type, std::string path, ErasedMaker maker);
  std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);

  std::map<Key, ErasedMaker, KeyLess> makers_;
  std::map<Key, std::shared_ptr<void>, KeyLess> loaded_;
};

}  // namespace engine
