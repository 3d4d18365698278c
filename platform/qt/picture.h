// Pictures from the program's resources. A ".pic" picture (see tools/pack_picture.cpp) is used
// in place, without decoding or copying, which keeps the decoding of a PNG out of start-up;
// any other file goes through Qt's image readers.
#pragma once

#include <QImage>
#include <QString>

namespace tarvik {

// A null image where the file is missing or not a picture.
QImage LoadPicture(const QString& path);

}  // namespace tarvik
