# Cross build for arm64 (64-bit ARM: Raspberry Pi OS 64-bit, Debian arm64).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TARVIK_TRIPLET aarch64-linux-gnu)
set(TARVIK_DEBIAN_ARCHITECTURE arm64)
set(TARVIK_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
