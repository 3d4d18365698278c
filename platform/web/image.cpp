/*
 * Picks the picture file for a scale: at 130 percent PictureScaleFor gives 150, so the name ends
 * in "@1.5x.png".
 */
#include "platform/web/image.h"

#include <string>

#include "platform/rtl/picture_scale.h"
#include "platform/web/dom.h"

namespace tarvik {

void TImage::Rescale(int percent) {
  if (!description_.Picture) return;
  const int drawn = PictureScaleFor(percent);
  const std::string url = description_.Picture + PictureSuffix(drawn) + ".png";
  tarvik_dom_set_picture(handle_, url.c_str(), drawn);
}

}  // namespace tarvik
