# Third-party libraries, all from packages.txt. Asio, CLI11, GLM and nlohmann-json are headers on the default path.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(LuaJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(Protobuf REQUIRED IMPORTED_TARGET protobuf)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)

# Found by file: their pkg-config entries would link a second Lua interpreter.
add_library(lua_modules INTERFACE)
foreach(module socket mime cjson lpeg compat53-string)
  find_library(LUA_MODULE_${module} lua5.1-${module} REQUIRED)
  target_link_libraries(lua_modules INTERFACE ${LUA_MODULE_${module}})
endforeach()
