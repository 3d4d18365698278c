/*
 * Converts between the 8-bit and UTF-16 texts with the system's own functions, each called twice:
 * first without a buffer for the length, then to fill a string of exactly that length. Sizes are
 * passed explicitly, so an embedded null is converted too, and an empty text gives an empty one.
 */
#include "platform/win32/text.h"

#include <windows.h>

namespace tarvik {
namespace {

std::wstring Widen(UINT code_page, const std::string& text) {
  const int n = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

}  // namespace

std::string ToText(const std::wstring& s) {
  const int n = WideCharToMultiByte(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring FromText(const std::string& text) { return Widen(CP_ACP, text); }
std::wstring FromUtf8(const std::string& text) { return Widen(CP_UTF8, text); }

std::wstring WindowText(HWND window) {
  // One more than the length, for the terminating null; the count GetWindowTextW returns leaves it
  // out, so resize cuts it off.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace tarvik
