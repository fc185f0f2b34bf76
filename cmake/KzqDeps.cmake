# Debian packages (scripts/install-deps installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
find_package(CURL REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(Threads REQUIRED)

add_library(kzq_deps INTERFACE)
target_link_libraries(kzq_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_MIXER PkgConfig::SDL2_TTF
  PkgConfig::EPOXY PkgConfig::PUGIXML PkgConfig::FONTCONFIG PkgConfig::LIBTHAI CURL::libcurl Threads::Threads)
if(TARGET RapidJSON)
  target_link_libraries(kzq_deps INTERFACE RapidJSON)
elseif(RapidJSON_INCLUDE_DIRS)
  target_include_directories(kzq_deps INTERFACE ${RapidJSON_INCLUDE_DIRS})
endif()
