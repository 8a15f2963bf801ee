# The Windows download, made by cpack in the windows build:
# corvamap-cli-VERSION-windows-x86_64.zip holds corvamap-cli.exe, the README,
# the licence, WINDOWS.txt and the notices of the MinGW-w64 run-time linked
# into the program (its C library start-up and winpthreads), taken from
# Debian's mingw-w64-common. GCC's libstdc++ and libgcc come under its
# run-time library exception, which asks for no notice.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME corvamap-cli)
set(CPACK_PACKAGE_VENDOR "The Corvamap authors")
set(CPACK_PACKAGE_FILE_NAME corvamap-cli-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL cli)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(mingw_notices /usr/share/doc/mingw-w64-common/copyright)
if(NOT EXISTS ${mingw_notices})
  message(FATAL_ERROR "No ${mingw_notices}: install mingw-w64-common")
endif()
install(FILES README.md LICENSE packaging/windows/WINDOWS.txt DESTINATION . COMPONENT cli)
install(FILES ${mingw_notices} DESTINATION . RENAME NOTICES-mingw-w64.txt COMPONENT cli)
include(CPack)
