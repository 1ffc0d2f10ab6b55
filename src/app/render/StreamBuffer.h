#pragma once
// A GL array buffer refilled every frame. Storage is allocated only when the data outgrows it (then
// doubled); otherwise the data is written into the existing storage, so a steady frame asks the
// driver for no new memory.
#include <GLES3/gl3.h>

#include <cstddef>

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    GLuint id();
    // Binds the buffer to GL_ARRAY_BUFFER and writes `bytes` from `data` at its start.
    void Fill(const void* data, size_t bytes);

private:
    GLuint _vbo = 0;
    size_t _capacity = 0;
};
