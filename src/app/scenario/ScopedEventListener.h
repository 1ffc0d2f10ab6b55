#pragma once
// An event stream listener that is removed when it goes out of scope.
#include "platform/EventStream.h"

class ScopedEventListener {
public:
    ScopedEventListener() = default;
    explicit ScopedEventListener(EventStream::Listener listener) : _token(EventStream::AddListener(std::move(listener))) {}
    ~ScopedEventListener() {
        if (_token) EventStream::RemoveListener(_token);
    }
    ScopedEventListener(const ScopedEventListener&) = delete;
    ScopedEventListener& operator=(const ScopedEventListener&) = delete;

private:
    int _token = 0;
};
