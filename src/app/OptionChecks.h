#pragma once
// Checks of numeric command-line options: a finite number within a range, with a short message
// that prints the bounds as written ("expected a number in 0.0001..0.333, got 'nan'").
#include <CLI/CLI.hpp>

namespace OptionChecks {
CLI::Validator NumberIn(double min, double max);
CLI::Validator IntegerIn(long long min, long long max);
// A seed: a whole number in 0..2^64-1, written in digits (no sign, no wrap-around).
CLI::Validator Seed();
// A text that must not be empty (a folder, an event name).
CLI::Validator NonEmpty();
}  // namespace OptionChecks
