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
    /// As `Load`, but links on the first `Ready()`: for a program few frames draw with, whose linked form
    /// the driver would otherwise hold (about a megabyte in a software driver) from the start. A shader
    /// that does not compile is still reported here.
    bool Defer(const std::string& folder, const std::string& name, std::string& error,
               const std::string& defines = {});
    /// Linked, linking a deferred program first; a failed link logs its error once and stays not ready.
    bool Ready();
    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name);

private:
    bool Link(std::string& error);

    GLuint _id = 0;
    GLuint _vertex = 0, _fragment = 0;  ///< compiled, waiting for their link
    std::string _base;                  ///< the files' folder and name, for the link's error
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine::detail
