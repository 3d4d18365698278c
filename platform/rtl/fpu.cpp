#include "platform/rtl/fpu.h"

#include <cfenv>
#include <cstdint>

#include "platform/rtl/exceptions.h"

namespace tarvik::fpu {

void Reset() {
  std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__)
  // 0x037F: 64-bit significand, round to nearest, all six exceptions masked.
  constexpr std::uint16_t kControlWord = 0x037F;
  asm volatile("fldcw %0" : : "m"(kControlWord));
#endif
}

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace tarvik::fpu
