#include "platform/rtl/picture_scale.h"

#include <cstdio>
#include <iterator>

namespace tarvik {

int PictureScaleFor(int percent) {
  for (const int scale : kPictureScales)
    if (percent <= scale) return scale;
  return kPictureScales[std::size(kPictureScales) - 1];
}

std::string PictureSuffix(int percent) {
  if (percent == 100) return "";
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d.%02d", percent / 100, percent % 100);
  std::string factor = digits;
  while (factor.back() == '0') factor.pop_back();
  if (factor.back() == '.') factor.pop_back();
  return '@' + factor + 'x';
}

}  // namespace tarvik
