# The Debian package (cpack -G DEB, run by scripts/package): the install rules' files under /usr,
# with the dependencies dpkg-shlibdeps reads off the program's libraries.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quiltopia")
set(CPACK_PACKAGE_VENDOR "Brightmoor")
set(CPACK_PACKAGE_CONTACT "Brightmoor <games@quiltopia.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture logic (nonogram) puzzle game")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quiltopia.example")
# The control file's long description; CPack puts the summary before it, leads every line with a
# space and turns the empty line into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quiltopia is a nonogram game: the numbers beside every row and column of a
square grid tell how long the runs of filled cells in that line are. Fill
the cells the clues allow, cross out the rest, and a picture appears.

Puzzles from 5x5 to 20x20 in worlds and big worlds, a 30-minute clock, stars,
gold and a shop of items, colour painting, a guided tutorial, achievements and
leaderboards, in English, Korean and Japanese. Plays with the mouse, the
keyboard or a game controller.")
include(CPack)
