# The Debian package, made by `cpack -G DEB` in the build folder from the
# install rules. Its dependencies are computed from the programs' libraries
# (dpkg-shlibdeps); the MIME, desktop and icon caches are refreshed by the
# triggers of shared-mime-info, desktop-file-utils and the icon theme, so the
# package has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME svd-browser)
set(CPACK_PACKAGE_VENDOR "The SVD Browser developers")
set(CPACK_PACKAGE_CONTACT "The SVD Browser developers <maintainers@svdbrowser.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browser for Roland JUPITER-80/50 backup files")
set(CPACK_PACKAGE_DESCRIPTION
  "SVD Browser opens the backup files (.svd) of the Roland JUPITER-80 and
JUPITER-50 synthesizers: which model wrote a backup, its registrations, live
sets and tones, and which records use which. It searches and sorts the lists
and never changes a backup.
.
svd-tool prints the same lists and every decoded record as text, CSV or JSON.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Staged with DESTDIR, so that the install scripts see the real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# As Debian's dh_strip does: the compiler's notes go with the symbols.
install(CODE "set(svd_objcopy \"${CMAKE_OBJCOPY}\")\nset(svd_bindir \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program svd-browser svd-tool)
      execute_process(COMMAND "${svd_objcopy}" --remove-section=.comment --remove-section=.note
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${svd_bindir}/${program}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/svdbrowser/svd-browser")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
