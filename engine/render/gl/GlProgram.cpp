/*
 * Turns a vertex and a fragment source into a linked GL program and sets its uniforms by name.
 * Build runs both sources through Compile, links them and hands back an owning object or null. Set
 * goes through Location, which remembers the answer for each name, and then writes to whichever
 * program is current, so Use has to come before Set.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"

namespace sniper::engine::gl {
namespace {

// Returns 0 after logging the failure; GL hands out no shader named 0, so Build can test for it.
GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A reported length of 0 still gives one zeroed char, so the logged message is a valid empty
    // string.
    std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    log::Error("GlProgram '{}': the {} shader does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertexSource,
                                            const std::string& fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = vs != 0 ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (vs == 0 || fs == 0) {
    if (vs != 0) {
      glDeleteShader(vs);
    }
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked here; it goes when the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program, length, nullptr, message.data());
    log::Error("GlProgram '{}': does not link: {}", name, message.data());
    glDeleteProgram(program);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GlProgram>(new GlProgram(name, program));
}

GlProgram::~GlProgram() { glDeleteProgram(m_Id); }

GLint GlProgram::Location(std::string_view uniform) {
  auto it = m_Locations.find(uniform);
  if (it == m_Locations.end()) {
    // GL needs a terminated string, which a string_view does not promise.
    std::string name(uniform);
    const GLint location = glGetUniformLocation(m_Id, name.c_str());
    // A -1 is stored too, so a missing uniform is asked for once; GL ignores writes to location
    // -1.
    it = m_Locations.emplace(std::move(name), location).first;
  }
  return it->second;
}

void GlProgram::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, const glm::vec2& value) {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(std::string_view uniform, const glm::vec3& value) {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(std::string_view uniform, const glm::vec4& value) {
  glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(std::string_view uniform, const glm::mat3& value) {
  // glm stores columns first, as GL does, hence no transpose.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(std::string_view uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

GlProgram* BuildOnce(std::unique_ptr<GlProgram>& slot, bool& failed, const std::string& name,
                     const std::string& vertexSource, const std::string& fragmentSource) {
  if (slot == nullptr && !failed) {
    slot = GlProgram::Build(name, vertexSource, fragmentSource);
    failed = slot == nullptr;
  }
  return slot.get();
}

}  // namespace sniper::engine::gl
