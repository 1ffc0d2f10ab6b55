/*
 * Creates its GL buffer on first use, so filling it needs a current context.
 */
#include "app/render/StreamBuffer.h"

#include <algorithm>

StreamBuffer::~StreamBuffer() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
}

GLuint StreamBuffer::id() {
    if (!_vbo) glGenBuffers(1, &_vbo);
    return _vbo;
}

void StreamBuffer::Fill(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id());
    if (bytes > _capacity) {
        // From 100 bytes, a need for 120 allocates 200, and a need for 500 allocates 500.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}
