# Every outside library the build uses, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Svg)
# Every Qt call deprecated up to the Qt in use is left out, so a new use fails
# to compile rather than warn.
math(EXPR QUILLON_QT_VERSION_HEX
     "(${Qt5Core_VERSION_MAJOR} << 16) | (${Qt5Core_VERSION_MINOR} << 8) | ${Qt5Core_VERSION_PATCH}"
     OUTPUT_FORMAT HEXADECIMAL)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=${QUILLON_QT_VERSION_HEX})
set(CMAKE_AUTOMOC OFF)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(OpenSSL REQUIRED)
find_package(Poco REQUIRED COMPONENTS Foundation Net NetSSL Crypto Util XML JSON)
find_package(Iconv REQUIRED)
if(QUILLON_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(QUILLON_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
