# Where an installed game keeps its parts (GNU folders under the prefix). Read before the
# libraries, since the program is built knowing where its installed assets lie.
include(GNUInstallDirs)

set(QUILTOPIA_APP_ID "example.quiltopia.Quiltopia" CACHE STRING "Reverse-DNS id of the desktop entry and metadata")
set(QUILTOPIA_INSTALL_ASSETS "${CMAKE_INSTALL_DATADIR}/quiltopia")
# The asset folder as the installed program sees it from its own folder (bin -> ../share/quiltopia).
file(RELATIVE_PATH QUILTOPIA_INSTALLED_ASSETS_RELATIVE "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${QUILTOPIA_INSTALL_ASSETS}")

set(QUILTOPIA_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
