#include <fstream>
#include <sstream>

#include "engine/graphics/detail/gl.h"

namespace engine::detail {

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

/// The first line of a compiler's log, which names the first fault.
std::string FirstLine(const std::string& log) {
    std::string line = log.substr(0, log.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '.'))
        line.pop_back();
    return line.empty() ? "no reason given" : line;
}

GLuint Compile(GLenum kind, const std::string& path, const std::string& defines, std::string& error) {
    std::string source;
    if (!ReadFile(path, source)) {
        error = "The shader file " + path + " is missing.";
        return 0;
    }
    // The version line must come first.
    std::size_t body = source.find('\n');
    if (!defines.empty() && body != std::string::npos) source.insert(body + 1, defines);
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = "The shader file " + path + " does not compile (" + FirstLine(log) + ").";
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program::~Program() {
    if (_id != 0) glDeleteProgram(_id);
}

bool Program::Load(const std::string& folder, const std::string& name, std::string& error,
                   const std::string& defines) {
    std::string base = folder + "/" + name;
    GLuint vertex = Compile(GL_VERTEX_SHADER, base + ".vert", defines, error);
    if (vertex == 0) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, base + ".frag", defines, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // Detached, the shaders are deleted now rather than with the program: the driver keeps each one's
    // compiled form for as long as it stays attached, and the linked program no longer needs them.
    glDetachShader(_id, vertex);
    glDetachShader(_id, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(_id, sizeof(log), nullptr, log);
        error = "The shaders " + base + ".vert and .frag do not link (" + FirstLine(log) + ").";
        return false;
    }
    return true;
}

GLint Program::Uniform(const char* name) {
    auto found = _uniforms.find(name);
    if (found != _uniforms.end()) return found->second;
    GLint location = glGetUniformLocation(_id, name);
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace engine::detail
