#pragma once
// The game's exception kinds. The engine's frame loop (component hooks, routines) catches and logs
// them like any std::exception; a routine that raises one ends there.
#include <stdexcept>
#include <string>

class GameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation that is not valid in the current state (for example a service that was never registered).
class InvalidOperationException : public GameException {
public:
    InvalidOperationException() : GameException("Operation is not valid due to the current state of the object.") {}
    explicit InvalidOperationException(const std::string& message) : GameException(message) {}
};

// An object that does not have the type it was asked for.
class InvalidCastException : public GameException {
public:
    InvalidCastException() : GameException("Specified cast is not valid.") {}
    explicit InvalidCastException(const std::string& message) : GameException(message) {}
};

// A reference whose target has been destroyed, or that was never set.
class MissingObjectException : public GameException {
public:
    MissingObjectException() : GameException("The referenced object is missing or has been destroyed.") {}
    explicit MissingObjectException(const std::string& message) : GameException(message) {}
};

// First, last, minimum or a random pick of a sequence that holds no elements.
class EmptySequenceException : public GameException {
public:
    EmptySequenceException() : GameException("Sequence contains no elements.") {}
    explicit EmptySequenceException(const std::string& message) : GameException(message) {}
};
