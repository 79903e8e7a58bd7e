#pragma once
// Drawing the loaded scenes. Headless uses the null renderer, which draws nothing.

namespace engine {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Engine& engine) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void Render(Engine&) override {}
};

}  // namespace engine
