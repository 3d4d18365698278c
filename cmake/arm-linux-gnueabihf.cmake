# Cross build for armhf (32-bit ARM with hardware floating point: the 32-bit Raspberry Pi
# systems, Debian armhf). Its long double is a 64-bit double: the core computes the extended
# float in software.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TARVIK_TRIPLET arm-linux-gnueabihf)
set(TARVIK_DEBIAN_ARCHITECTURE armhf)
set(TARVIK_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
