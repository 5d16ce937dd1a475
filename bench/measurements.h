// Everything that the benchmark measures, with the limits that the program has to keep.
#pragma once

#include <variant>

#include "school.h"

namespace keron {

// One run. It checks that what it measures has really happened.
using Measure = double (*)(School&);

// The most that ten times the records may multiply a figure by.
inline constexpr double kMostGrowth = 12;

enum class Growth {
  kLinear,
  kExchangeSort,  // Quadratic by its nature; only its limit binds it.
};

struct Measurement {
  const char* name;
  Measure measure;
  // For 10,000 records: none, a figure, or whatever another measurement comes to.
  std::variant<std::monostate, int, Measure> limit;
  Growth growth = Growth::kLinear;
  const char* unit = "ms";
};

std::vector<Measurement> Measurements();

}  // namespace keron
