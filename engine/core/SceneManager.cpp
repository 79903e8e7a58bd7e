/*
 * Holds one active scene, replaced on each load, and a persistent one that outlives loads. Load
 * only records a name; EndOfFrame first flushes what was destroyed in both scenes, then swaps, so
 * a scene that calls Load keeps running until then. The frame steps run the active scene before
 * the persistent one.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

// The frame steps and Find use persistent_ unchecked, so this must come after the last of them.
void SceneManager::UnloadAll() {
  active_.reset();
  persistent_.reset();
}

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::Load(std::string_view name) {
  if (!Has(name)) {
    Log::Error("Scene '" + std::string(name) + "' does not exist; staying in '" + ActiveName() + "'");
    return false;
  }
  // A later request before the swap replaces this one.
  pending_ = std::string(name);
  return true;
}

bool SceneManager::LoadNow(std::string_view name) {
  if (!Load(name)) return false;
  // Destroys the active scene at once, so that scene's own code must not call this.
  EndOfFrame();
  return true;
}

const std::string& SceneManager::ActiveName() const {
  static const std::string kNone;
  return active_ ? active_->name() : kNone;
}

void SceneManager::DontDestroyOnLoad(Object& root) {
  if (&root.scene() == persistent_.get()) return;
  // Moves the whole tree even when given a child, since TransferTo detaches what it receives from
  // its parent.
  root.scene().TransferTo(root.transform().root().object(), *persistent_);
}

int SceneManager::OnSceneLoaded(LoadedHandler handler) {
  loaded_handlers_.emplace_back(next_token_, std::move(handler));
  return next_token_++;
}

void SceneManager::RemoveSceneLoaded(int token) {
  std::erase_if(loaded_handlers_, [token](const auto& h) { return h.first == token; });
}

void SceneManager::RunStarts() {
  if (active_) active_->RunStarts();
  persistent_->RunStarts();
}

void SceneManager::RunUpdates() {
  if (active_) active_->RunUpdates();
  persistent_->RunUpdates();
}

void SceneManager::RunLateUpdates() {
  if (active_) active_->RunLateUpdates();
  persistent_->RunLateUpdates();
}

void SceneManager::EndOfFrame() {
  if (active_) active_->FlushDestroyed();
  persistent_->FlushDestroyed();
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  // Cleared before the swap, so a Load made by the builder or a handler is kept for the next
  // EndOfFrame.
  pending_.clear();
  Apply(name);
}

void SceneManager::Apply(const std::string& name) {
  // The old scene goes first (its routines end with it), then the new one is built.
  active_.reset();
  active_ = std::make_unique<Scene>(engine_, name);
  ++load_count_;
  Scene& scene = *active_;
  scene.BeginCreation();
  builders_.find(name)->second(scene);
  scene.EndCreation();
  // Walks a copy, so a handler may add or remove handlers; such changes count from the next load.
  const auto handlers = loaded_handlers_;
  for (const auto& [token, handler] : handlers) handler(scene);
}

Object* SceneManager::Find(std::string_view name_or_path) const {
  if (active_) {
    if (Object* o = active_->Find(name_or_path)) return o;
  }
  return persistent_->Find(name_or_path);
}

}  // namespace engine
