#pragma once
// OpenGL ES 3.0, for the renderer's own files only.

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine::detail {

/// A linked vertex and fragment shader pair with its uniforms looked up by name once.
class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Reads `<folder>/<name>.vert` and `.frag`, compiles and links them; false with one sentence in
    /// `error` naming the file at fault. `defines` (lines of `#define`) go in after each file's version line.
    bool Load(const std::string& folder, const std::string& name, std::string& error,
              const std::string& defines = {});
    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name);

private:
    GLuint _id = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine::detail
