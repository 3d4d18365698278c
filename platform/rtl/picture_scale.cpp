#include "platform/rtl/picture_scale.h"

#include <iterator>

namespace tarvik {

int PictureScaleFor(int percent) {
  for (const int scale : kPictureScales)
    if (percent <= scale) return scale;
  return kPictureScales[std::size(kPictureScales) - 1];
}

std::string PictureSuffix(int percent) {
  if (percent == 100) return "";
  // The factor with two decimals, "1.50", then without the zeros at its end; no printf, which
  // the page would load for this alone.
  std::string factor = std::to_string(percent / 100) + '.' + static_cast<char>('0' + percent % 100 / 10) +
                       static_cast<char>('0' + percent % 10);
  while (factor.back() == '0') factor.pop_back();
  if (factor.back() == '.') factor.pop_back();
  return '@' + factor + 'x';
}

}  // namespace tarvik
