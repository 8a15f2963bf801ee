# Two Debian packages from one build (cd build/release && cpack):
# corvamap-cli, the command line with its coordinate system module and no
# Qt, and corvamap, the window, which depends on it. Their other
# dependencies are read from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvamap)
set(CPACK_PACKAGE_VENDOR "The Corvamap authors")
set(CPACK_PACKAGE_CONTACT
  "The Corvamap authors <maintainers@users.noreply.c-seed-da0fd22b.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE corvamap)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME corvamap-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
  "convert IDRISI raster images into Surfer grids
corvamap-cli turns a raster image in the IDRISI layout (a .doc header and
an .img data file, or an .rdc header beside an .rst image) into a Surfer
grid: ASCII, Surfer 6 or Surfer 7 binary. It converts one image or many
in one run, and writes the coordinate system the header names beside the
grid as .prj and .grd.aux.xml files, through PROJ. MIT licence.")
set(CPACK_COMPONENTS_ALL cli)

if(CORVAMAP_WITH_QT)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME corvamap)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_SECTION science)
  set(CPACK_COMPONENT_WINDOW_DEPENDS cli)
  set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "convert IDRISI raster images into Surfer grids in a window
Corvamap is a small window over the conversion of corvamap-cli: choose or
drop an IDRISI image (or several), see its size, set a contraction and the
value range of the grid header, and convert it into a Surfer grid. The
menu entry opens .rdc images from a file manager. MIT licence.")
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()

include(CPack)
