#pragma once
// `ferrowisp check`: loads every scene, template and data asset of the assets folder, so a bad
// file is found before anyone plays it.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Checks every data file; prints the first problem and returns 1, or prints a summary and
/// returns 0.
int CheckAssets(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
