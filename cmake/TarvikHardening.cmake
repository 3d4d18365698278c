# The hardening that Debian builds its own packages with (dpkg-buildflags with hardening=+all;
# Debian 12's dpkg leaves out the last two, which later ones add): the stack protector where a
# function has arrays or takes addresses of its locals, the fortified string and memory
# functions, relocations read-only and bound at start, each stack page touched as it grows,
# and, on x86-64, control-flow protection. PIE is the compiler's default. On Windows: address
# space randomisation with 64-bit entropy (with the relocation section it needs), no execution
# from data pages, and the stack protector.
if(TARVIK_FUZZ)
  return()  # libFuzzer's own instrumentation; nothing of it is shipped
endif()
if(EMSCRIPTEN)
  return()  # WebAssembly checks every access to its memory and cannot write its code
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(WIN32)
  # The driver links the stack protector's library (libssp) where it is asked for at the link.
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat -Wl,--enable-reloc-section)
  return()
endif()
add_compile_options(-fstack-clash-protection -Wdate-time)
# AddressSanitizer checks the string and memory functions itself, and warns of fortified ones.
if(NOT TARVIK_SANITIZE)
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  add_compile_options(-fcf-protection)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
