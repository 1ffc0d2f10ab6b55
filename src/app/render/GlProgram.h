#pragma once
// A linked GLSL ES 3.00 program with cached uniform locations.
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages with `defines` ("#define BODY\n"...) after the version line. On failure
    // returns false and fills `error` with the compiler's log, tagged with `name`.
    bool Build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines,
               std::string& error);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name);
    GLuint id() const { return _program; }

private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};
