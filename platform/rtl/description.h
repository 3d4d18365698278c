// A window description as data, made from the form's .ui file at build time by ui-to-description:
// the form's settings, then its controls in the order of the file, which is their order of
// creation and, for the picture and the labels, of drawing.
#pragma once

namespace tarvik {

enum class TControlClass { Image, Label, Edit, Button, RadioButton };

struct TBounds {
  int Left, Top, Width, Height;  // in pixels at 96 pixels per inch
};

struct TControlDescription {
  TControlClass Class;
  const char* Name;
  TBounds Bounds;
  const wchar_t* Caption;   // the text; null for none
  int Color;                // blue * 65536 + green * 256 + red; -1: the kind's own colour
  const wchar_t* FontName;  // null: the form's font
  int FontHeight;           // negative: the character height in pixels
  const char* Picture;      // the picture's resource name; null for none
  const char* OnClick;      // the handler's name; null for none
  int TabOrder;             // -1: not in the tab order
  const char* Buddy;        // a label: the control it names; null for none
  const wchar_t* AccessibleName;  // the short name a screen reader says it by; null for none
};

// A colour number as 0xRRGGBB.
constexpr int RgbOf(int number) { return (number & 0xFF) << 16 | (number & 0xFF00) | (number >> 16 & 0xFF); }

struct TFormDescription {
  const wchar_t* Caption;
  int Left, Top;  // the outer top-left corner on the screen
  int ClientWidth, ClientHeight;
  int Color;
  const wchar_t* FontName;
  int FontHeight;
  const char* OnCreate;
  const TControlDescription* Controls;
  int ControlCount;
};

}  // namespace tarvik
