# Cross-builds for 64-bit Arm with Debian's cross compiler and the :arm64 libraries (scripts/setup arm64).
# Header-only packages come from the host. Programs built here run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Only the arm64 pkg-config files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The root of the :arm64 packages is / itself. The cross compiler's own root, /usr/aarch64-linux-gnu, has an older
# loader than the libc6:arm64 those libraries bring, and the two together hang at a thread's start.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
