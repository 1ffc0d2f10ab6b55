#pragma once
// Checks of numeric command-line options: a finite number within a range, with a short message
// that prints the bounds as written ("expected a number in 0.0001..0.333, got 'nan'").
#include <CLI/CLI.hpp>

namespace OptionChecks {
CLI::Validator NumberIn(double min, double max);
CLI::Validator IntegerIn(long long min, long long max);
}  // namespace OptionChecks
