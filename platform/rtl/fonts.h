// The faces that stand in for the description's fonts where they are missing (everywhere but
// on Windows): a fixed-pitch face for "Terminal" and a sans-serif one for "MS Sans Serif", used
// at the same pixel heights.
#pragma once

#include <string_view>

namespace tarvik {

// The face that draws the named font; any other name stands for itself.
std::string_view SubstituteFont(std::string_view name);

}  // namespace tarvik
