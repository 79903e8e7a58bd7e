#pragma once
// Scenes by name. A load asked for during a frame happens at the end of that frame; objects
// marked to survive loads live in a scene of their own that is never unloaded.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.hpp"

namespace engine {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedHandler = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Asks for a load at the end of the frame. An unknown name logs an error and changes nothing.
  // A second request in the same frame replaces the first.
  bool Load(std::string_view name);
  // Loads at once (start-up and tests, outside a frame).
  bool LoadNow(std::string_view name);
  bool LoadPending() const { return !pending_.empty(); }
  // Scenes loaded so far. A new scene may take the place in memory of the one it replaces, so a
  // tool that keeps pointers into a scene tells scenes apart by this count, not by address.
  long LoadCount() const { return load_count_; }

  Scene* active() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  const std::string& ActiveName() const;

  // Unloads the active and the surviving scene while the manager still answers (the engine's
  // teardown: components that leave then may still unsubscribe here).
  void UnloadAll();

  // The object (a root) and its subtree survive every later load.
  void DontDestroyOnLoad(Object& root);

  // Called after a new scene is built and awoken, before its first frame.
  int OnSceneLoaded(LoadedHandler handler);
  void RemoveSceneLoaded(int token);

  // Frame steps over the active and the surviving scene.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void EndOfFrame();

  // Searches the active scene first, then the surviving objects.
  Object* Find(std::string_view name_or_path) const;

 private:
  void Apply(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_;
  long load_count_ = 0;
  std::vector<std::pair<int, LoadedHandler>> loaded_handlers_;
  int next_token_ = 1;
};

}  // namespace engine
