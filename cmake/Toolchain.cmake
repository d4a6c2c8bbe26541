set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers leave members at their defaults on purpose. Fused multiply-adds are off so that
# single-precision results are the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

if(GORVANE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -Werror)
  add_link_options(${sanitizers})
endif()

if(GORVANE_FUZZ)
  # Edge coverage alone, and without the checks that input cannot trip: the build and the runs are much faster.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table
    -fno-sanitize=alignment,function,object-size,pointer-overflow,vptr)
  # libstdc++ 12 trips this warning inside its own stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
  # Lets ccache work with the precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${ccache_settings}
    ${CCACHE_PROGRAM})
endif()

# Linked through the folder of mold's own "ld", which a cross compiler finds as well: -fuse-ld=mold would send it
# looking for a mold of its target's name.
find_path(MOLD_FOLDER ld PATHS /usr/libexec/mold NO_DEFAULT_PATH)
if(MOLD_FOLDER)
  add_link_options(-B${MOLD_FOLDER})
  # With unique symbols, mold links in unrelated library members that merely share an inline variable.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endif()
