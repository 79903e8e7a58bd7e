/*
 * Fills the table of OpenGL function pointers by asking SDL for each one by name. A small function
 * object does the lookups and gathers the names that were not found, and an empty list at the end
 * means success. A context must be current before loading, since that is what SDL looks the
 * functions up for.
 */
#include "engine/render/gl/GlApi.hpp"

#include <SDL.h>

namespace engine::gl {
namespace {

// Writes into the caller's string through a reference, so the string must outlive the loader.
class Loader {
 public:
  explicit Loader(std::string& missing) : missing_(missing) {}

  // The slot's own type is deduced as Fn, so one template serves every signature and the cast
  // cannot disagree with the slot.
  template <class Fn>
  void operator()(Fn& slot, const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address) {
      // The separator goes before every name but the first, giving for example "glEnable,
      // glFinish".
      if (!missing_.empty()) missing_ += ", ";
      missing_ += name;
    }
    // A failed lookup stores null and the loading goes on, so one run reports all the missing
    // names.
    slot = reinterpret_cast<Fn>(address);
  }

 private:
  std::string& missing_;
};

}  // namespace

// The string is cleared first because its emptiness decides the result; text left from an earlier
// call would read as a failure.
bool GlApi::Load(std::string& missing) {
  missing.clear();
  Loader get(missing);
  get(GetString, "glGetString");
  get(GetError, "glGetError");
  get(GetIntegerv, "glGetIntegerv");
  get(Viewport, "glViewport");
  get(Scissor, "glScissor");
  get(Enable, "glEnable");
  get(Disable, "glDisable");
  get(ClearColor, "glClearColor");
  get(Clear, "glClear");
  get(DepthFunc, "glDepthFunc");
  get(DepthMask, "glDepthMask");
  get(BlendFuncSeparate, "glBlendFuncSeparate");
  get(PixelStorei, "glPixelStorei");
  get(ReadBuffer, "glReadBuffer");
  get(ReadPixels, "glReadPixels");
  get(Finish, "glFinish");

  get(GenTextures, "glGenTextures");
  get(DeleteTextures, "glDeleteTextures");
  get(BindTexture, "glBindTexture");
  get(ActiveTexture, "glActiveTexture");
  get(TexImage2D, "glTexImage2D");
  get(TexSubImage2D, "glTexSubImage2D");
  get(TexParameteri, "glTexParameteri");
  get(GenerateMipmap, "glGenerateMipmap");
  get(GenSamplers, "glGenSamplers");
  get(DeleteSamplers, "glDeleteSamplers");
  get(SamplerParameteri, "glSamplerParameteri");
  get(BindSampler, "glBindSampler");

  get(GenBuffers, "glGenBuffers");
  get(DeleteBuffers, "glDeleteBuffers");
  get(BindBuffer, "glBindBuffer");
  get(BufferData, "glBufferData");
  get(BufferSubData, "glBufferSubData");
  get(GenVertexArrays, "glGenVertexArrays");
  get(DeleteVertexArrays, "glDeleteVertexArrays");
  get(BindVertexArray, "glBindVertexArray");
  get(EnableVertexAttribArray, "glEnableVertexAttribArray");
  get(VertexAttribPointer, "glVertexAttribPointer");
  get(VertexAttribDivisor, "glVertexAttribDivisor");
  get(VertexAttrib4f, "glVertexAttrib4f");

  get(CreateShader, "glCreateShader");
  get(ShaderSource, "glShaderSource");
  get(CompileShader, "glCompileShader");
  get(GetShaderiv, "glGetShaderiv");
  get(GetShaderInfoLog, "glGetShaderInfoLog");
  get(DeleteShader, "glDeleteShader");
  get(CreateProgram, "glCreateProgram");
  get(AttachShader, "glAttachShader");
  get(BindAttribLocation, "glBindAttribLocation");
  get(LinkProgram, "glLinkProgram");
  get(GetProgramiv, "glGetProgramiv");
  get(GetProgramInfoLog, "glGetProgramInfoLog");
  get(DeleteProgram, "glDeleteProgram");
  get(UseProgram, "glUseProgram");
  get(GetUniformLocation, "glGetUniformLocation");
  get(Uniform1i, "glUniform1i");
  get(Uniform1f, "glUniform1f");
  get(Uniform2f, "glUniform2f");
  get(Uniform3f, "glUniform3f");
  get(Uniform4f, "glUniform4f");
  get(UniformMatrix4fv, "glUniformMatrix4fv");

  get(DrawArrays, "glDrawArrays");
  get(DrawElements, "glDrawElements");
  get(DrawElementsInstanced, "glDrawElementsInstanced");
  // On false the table is partly filled, and the entries named in the string are null.
  return missing.empty();
}

}  // namespace engine::gl
