#pragma once
// A linked GLSL program of the renderer, built from source at start-up; a shader that does not
// compile stops the start with the driver's message.

#include <string>
#include <string_view>

#include "engine/render/gl/GlApi.hpp"

namespace engine::gl {

class ShaderProgram {
 public:
  explicit ShaderProgram(const GlApi& gl) : gl_(gl) {}
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False, with the compiler's or linker's message in `error`, when the sources do not build.
  bool Build(std::string_view name, const char* vertex_source, const char* fragment_source, std::string& error);
  void Use() const { gl_.UseProgram(program_); }
  // -1 for a uniform the program does not have (the driver may drop unused ones).
  GLint Uniform(const char* name) const { return gl_.GetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint Compile(GLenum stage, const char* source, std::string& error);

  const GlApi& gl_;
  GLuint program_ = 0;
};

}  // namespace engine::gl
