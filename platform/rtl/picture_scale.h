// The scales the window's pictures are drawn at, the same for every window system: 100, 125,
// 150, 175 and 200 %, each with every one-pixel line of the 100 % picture whole pixels wide.
#pragma once

#include <string>

namespace tarvik {

// Every scale a picture is drawn at, in percent, smallest first.
inline constexpr int kPictureScales[] = {100, 125, 150, 175, 200};

// The picture a display of this scale (in percent) shows: its own where one is drawn for it;
// between two, the next larger one, scaled down; above 200 %, the 200 % one.
int PictureScaleFor(int percent);

// What the file name of a picture drawn at that scale carries before its extension: nothing
// at 100 %, "@1.25x", "@1.5x", "@1.75x", "@2x".
std::string PictureSuffix(int percent);

}  // namespace tarvik
