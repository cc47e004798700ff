# What the Debian packages carry beside the programs and the library: the copyright file and the
# changelog in each package's documentation folder, the man pages, compressed as Debian wants
# them (gzip -9n: no name or time stamp inside, so the same sources give the same bytes).
#
# The install components are the packages: runtime (libnoxquillstone0), development
# (libnoxquillstone-dev), program (quillstone), studio (quillstone-studio).
set(QS_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QS_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# One compressed copy of FILE in the build folder; its path in OUTPUT_VARIABLE.
function(qs_gzip file output_variable)
  get_filename_component(name ${file} NAME)
  set(output ${QS_PACKAGING_OUT}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QS_PACKAGING_OUT}
    COMMAND sh -c "gzip -9n -c '${file}' > '${output}'"
    DEPENDS ${file}
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(${output_variable} ${output} PARENT_SCOPE)
endfunction()

qs_gzip(${QS_PACKAGING_DIR}/debian/changelog QS_CHANGELOG_GZ)
qs_gzip(${QS_PACKAGING_DIR}/man/quillstone.1 QS_PROGRAM_MAN_GZ)
qs_gzip(${QS_PACKAGING_DIR}/man/quillstone-studio.1 QS_STUDIO_MAN_GZ)
add_custom_target(qs_packaging_files ALL DEPENDS ${QS_CHANGELOG_GZ} ${QS_PROGRAM_MAN_GZ} ${QS_STUDIO_MAN_GZ})

set(QS_DEB_NAME_runtime libnoxquillstone0)
set(QS_DEB_NAME_development libnoxquillstone-dev)
set(QS_DEB_NAME_program quillstone)
set(QS_DEB_NAME_studio quillstone-studio)
foreach(component runtime development program studio)
  install(FILES ${QS_PACKAGING_DIR}/debian/copyright ${QS_CHANGELOG_GZ}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${QS_DEB_NAME_${component}} COMPONENT ${component})
endforeach()
install(FILES ${QS_PROGRAM_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# The studio as a desktop application: its entry, icons, the file types it opens, its AppStream
# description.
if(TARGET quillstone-studio)
  install(FILES ${QS_STUDIO_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT studio)
  set(desktop ${QS_PACKAGING_DIR}/desktop)
  install(FILES ${desktop}/org.quillstone.Studio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT studio)
  install(FILES ${desktop}/org.quillstone.Studio.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT studio)
  install(FILES ${desktop}/org.quillstone.Studio.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME org.quillstone.Studio.xml COMPONENT studio)
  install(FILES ${desktop}/icons/org.quillstone.Studio.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT studio)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${desktop}/icons/org.quillstone.Studio-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME org.quillstone.Studio.png COMPONENT studio)
  endforeach()
endif()

# `cpack -G DEB` in a build folder makes the four packages, installed under /usr.
set(CPACK_PACKAGE_NAME "quillstone")
set(CPACK_PACKAGE_VENDOR "Quillstone")
set(CPACK_PACKAGE_CONTACT "Quillstone developers <developers@quillstone.invalid>")
# Each package's description is its component's: the first line the synopsis, then the long text.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development program studio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillstone.invalid/")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Dependencies on shared libraries are found by dpkg-shlibdeps; those between the four packages
# follow from the components' DEPENDS below and name the exact version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# dpkg-shlibdeps runs in each component's staging folder and finds the library in the runtime one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "../runtime/usr/${CMAKE_INSTALL_LIBDIR}")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libnoxquillstone0)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The shlibs file lets other packages' dpkg-shlibdeps depend on this library (of this version on,
# while it is 0.x). The library's folder is known to the loader through libc's ldconfig trigger,
# which cpack does not write: packaging/deb-ldconfig-trigger.cmake puts it in place of cpack's
# maintainer scripts that call ldconfig themselves, after the packages are made.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_POST_BUILD_SCRIPTS ${QS_PACKAGING_DIR}/deb-ldconfig-trigger.cmake)
# The PostgreSQL client is loaded when a report first asks a server; without it the other sources
# work. The Liberation fonts keep line breaks of layouts made with Arial and Times New Roman.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "libpq5, fonts-liberation2")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "report-layout component library for Qt 6 applications
Quillstone is a report designer control for C++ desktop applications built
with Qt 6. A user lays out a report page of text fields, boxes, pictures,
barcodes, a repeating data field and a summary; the control fills it with
the application's data rows, paginates, previews, prints and exports it.

This package holds the shared library and its translations.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libnoxquillstone-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "report-layout component library for Qt 6 applications - development
Quillstone is a report designer control for C++ desktop applications built
with Qt 6.

This package holds the headers, the CMake package for
find_package(noxQuillstone), and the Qt Designer plugin that puts the
designer and preview widgets in Qt Designer's widget box.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quillstone)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_PROGRAM_DEPENDS runtime)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "render, export and print report layouts from the command line
The quillstone program fills report layouts with rows from JSON or CSV files
or database queries and writes the pages as PDF, pictures, spreadsheets or
CSV, exports the page items as JSON, prints them, and makes one document per
customer from one set of rows.")

set(CPACK_DEBIAN_STUDIO_PACKAGE_NAME quillstone-studio)
set(CPACK_DEBIAN_STUDIO_PACKAGE_SECTION editors)
set(CPACK_COMPONENT_STUDIO_DEPENDS runtime)
set(CPACK_COMPONENT_STUDIO_DESCRIPTION "report designer
Quillstone Studio lays out report pages of text fields, boxes, pictures,
barcodes, a data field with group headers and footers, and a summary; fills
them with rows from files or databases; previews, prints and exports them.")
include(CPack)
