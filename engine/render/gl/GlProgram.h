#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/gl/GlApi.h"

namespace sniper::engine::gl {

// A linked shader program with its uniform locations looked up once per name. Private to the
// GL renderer.
class GlProgram {
 public:
  // Null, with one error naming the program and the compiler's message, when it does not build.
  static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertexSource,
                                          const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(m_Id); }
  // -1 when the program has no such active uniform.
  GLint Location(std::string_view uniform);
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, const glm::vec2& value);
  void Set(std::string_view uniform, const glm::vec3& value);
  void Set(std::string_view uniform, const glm::vec4& value);
  void Set(std::string_view uniform, const glm::mat3& value);
  void Set(std::string_view uniform, const glm::mat4& value);

 private:
  GlProgram(std::string name, GLuint id) : m_Name(std::move(name)), m_Id(id) {}
  std::string m_Name;
  GLuint m_Id;
  std::map<std::string, GLint, std::less<>> m_Locations;
};

// The program kept in `slot`, built on first use; one that failed to build is not tried again
// (its error was logged once). Null then.
GlProgram* BuildOnce(std::unique_ptr<GlProgram>& slot, bool& failed, const std::string& name,
                     const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace sniper::engine::gl
