#include <fstream>
#include <sstream>

#include "engine/base/log.h"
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
    if (_vertex != 0) glDeleteShader(_vertex);
    if (_fragment != 0) glDeleteShader(_fragment);
}

bool Program::Load(const std::string& folder, const std::string& name, std::string& error,
                   const std::string& defines) {
    return Defer(folder, name, error, defines) && Link(error);
}

bool Program::Defer(const std::string& folder, const std::string& name, std::string& error,
                    const std::string& defines) {
    _base = folder + "/" + name;
    _vertex = Compile(GL_VERTEX_SHADER, _base + ".vert", defines, error);
    if (_vertex == 0) return false;
    _fragment = Compile(GL_FRAGMENT_SHADER, _base + ".frag", defines, error);
    if (_fragment == 0) {
        glDeleteShader(_vertex);
        _vertex = 0;
        return false;
    }
    return true;
}

bool Program::Ready() {
    if (_vertex != 0) {
        std::string error;
        if (!Link(error)) Log::Error("graphics: {}", error);
        // Linked after the others, it lets the compiler's tables go again as they went after them.
        glReleaseShaderCompiler();
    }
    return _id != 0;
}

bool Program::Link(std::string& error) {
    _id = glCreateProgram();
    glAttachShader(_id, _vertex);
    glAttachShader(_id, _fragment);
    glLinkProgram(_id);
    // Detached, the shaders are deleted now rather than with the program: the driver keeps each one's
    // compiled form for as long as it stays attached, and the linked program no longer needs them.
    glDetachShader(_id, _vertex);
    glDetachShader(_id, _fragment);
    glDeleteShader(_vertex);
    glDeleteShader(_fragment);
    _vertex = _fragment = 0;
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(_id, sizeof(log), nullptr, log);
        error = "The shaders " + _base + ".vert and .frag do not link (" + FirstLine(log) + ").";
        glDeleteProgram(_id);
        _id = 0;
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
