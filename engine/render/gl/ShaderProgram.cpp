/*
 * Compiles a vertex and a fragment shader, links them into one program and owns that program until
 * destruction. Build must succeed before Use or Uniform are of any use, as both work on the
 * program it creates.
 */
#include "engine/render/gl/ShaderProgram.hpp"

#include <vector>

namespace engine::gl {

ShaderProgram::~ShaderProgram() {
  if (program_) gl_.DeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = gl_.CreateShader(stage);
  gl_.ShaderSource(shader, 1, &source, nullptr);
  gl_.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  gl_.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero. Keeping at least one zeroed char makes log.data()
  // a valid string even when the driver has no message.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  gl_.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  gl_.DeleteShader(shader);
  return 0;
}

bool ShaderProgram::Build(std::string_view name, const char* vertex_source, const char* fragment_source,
                          std::string& error) {
  std::string stage_error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex_source, stage_error);
  // The fragment stage is skipped after a vertex failure, so stage_error keeps the first message.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment_source, stage_error) : 0;
  if (!vs || !fs) {
    if (vs) gl_.DeleteShader(vs);
    error = "shader '" + std::string(name) + "', " + stage_error;
    return false;
  }
  program_ = gl_.CreateProgram();
  gl_.AttachShader(program_, vs);
  gl_.AttachShader(program_, fs);
  gl_.LinkProgram(program_);
  // An attached shader is only marked for deletion here; GL frees it once the program lets go of
  // it.
  gl_.DeleteShader(vs);
  gl_.DeleteShader(fs);
  GLint ok = GL_FALSE;
  gl_.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  GLint length = 0;
  gl_.GetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  gl_.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = "shader '" + std::string(name) + "' does not link: " + log.data();
  // program_ stays set after a failed link, and the destructor deletes it.
  return false;
}

}  // namespace engine::gl
