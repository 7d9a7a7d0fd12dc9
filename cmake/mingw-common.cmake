# Shared by both Windows toolchains: the cross compilers from Debian's mingw-w64 packages.
# The -posix variants are used because only they provide std::thread/std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER   ${ZEFIROLO_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEFIROLO_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZEFIROLO_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEFIROLO_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test executables run under Wine, in the session that tools/wine-session.sh sets up.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
