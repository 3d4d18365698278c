# A cross build with Debian's cross compiler for TARVIK_TRIPLET, against Debian's packages of
# the target architecture TARVIK_DEBIAN_ARCHITECTURE installed beside the amd64 ones
# (multiarch: libraries under /usr/lib/<triplet>), with this machine's Qt tools (moc, uic,
# rcc). Programs run under TARVIK_EMULATOR (qemu-user), with the target's loader and libraries
# that multiarch installs, through tests/qemu_run.sh (a crash's backtrace in the log). Included by the toolchain files of each target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TARVIK_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TARVIK_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TARVIK_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${TARVIK_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(PKG_CONFIG_EXECUTABLE ${TARVIK_TRIPLET}-pkg-config)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/qemu_run.sh ${TARVIK_EMULATOR})
