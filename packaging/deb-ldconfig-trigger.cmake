# Run by cpack after it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS). A package with a
# shared library in the loader's folders tells libc's ldconfig trigger instead of calling ldconfig
# from maintainer scripts, which cpack writes: those two scripts are replaced by the trigger, and
# the package is built again with Debian's own dpkg-deb, its files owned by root.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(work "${package}.unpacked")
  file(REMOVE_RECURSE "${work}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${work}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot unpack ${package}")
  endif()
  if(EXISTS "${work}/DEBIAN/postinst" AND EXISTS "${work}/DEBIAN/shlibs")
    file(READ "${work}/DEBIAN/postinst" postinst)
    if(postinst MATCHES "ldconfig")
      file(REMOVE "${work}/DEBIAN/postinst" "${work}/DEBIAN/postrm")
      file(WRITE "${work}/DEBIAN/triggers" "activate-noawait ldconfig\n")
      execute_process(COMMAND dpkg-deb --root-owner-group -b "${work}" "${package}"
        OUTPUT_QUIET RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "cannot build ${package} again")
      endif()
    endif()
  endif()
  file(REMOVE_RECURSE "${work}")
endforeach()
