/*
 * Turns a vertex and a fragment source into a linked GL program, compiling the same block of
 * defines into both stages so that one source pair can give several variants. Build runs Compile
 * per stage, then links, and passes the driver's log back as text. Uniform asks the linked
 * program, so it needs a successful Build first.
 */
#include "app/render/GlProgram.h"

#include <vector>

namespace {
GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& log) {
    // GLSL wants the version directive before any other code, so the defines go in as a separate
    // string between it and the source.
    const char* sources[] = {"#version 300 es\n", defines.c_str(), source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(length + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines,
                      std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, log);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, defines, log) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        error = "shader " + name + ": " + log;
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are merely flagged for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(_program, sizeof text, nullptr, text);
        error = "shader " + name + ": link: " + text;
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    // A name the linker dropped gives -1, which is cached too and which the glUniform calls
    // silently ignore.
    const GLint location = glGetUniformLocation(_program, name);
    _uniforms.emplace(name, location);
    return location;
}
