# Run by every whole install before it installs anything (the first install rule of
# the top CMakeLists.txt): writes <build>/install_folders.txt, the folders this
# install is about to make, for packaging/uninstall.cmake, which removes them again
# once they are empty. A folder that was there before the install is not listed,
# so /usr/local/bin and the like stay, and so does a prefix that held anything.
#
# The destinations are read from the install scripts that CMake generated in the
# build folder, so a new install() rule is covered without being named here. Of an
# earlier record the folders still there are kept: installing twice into the same
# prefix, the second install finds the folders that the first made.
#
# An install of a single component (as CPack makes) writes no install_manifest.txt
# for the uninstall target, and so no record either.
if(CMAKE_INSTALL_COMPONENT)
  return()
endif()

set(record "${POTEDEN_BUILD_DIR}/install_folders.txt")
set(folders "")
if(EXISTS "${record}")
  file(STRINGS "${record}" earlier)
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      list(APPEND folders "${folder}")
    endif()
  endforeach()
endif()

set(scripts "${POTEDEN_BUILD_DIR}/cmake_install.cmake")
while(scripts)
  list(POP_FRONT scripts script)
  file(STRINGS "${script}" lines REGEX "^ *(file\\(INSTALL DESTINATION |include\\()")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *include\\(\"([^\"]+)\"\\)")
      list(APPEND scripts "${CMAKE_MATCH_1}")
    elseif(line MATCHES "DESTINATION \"([^\"]+)\"")
      # The generated rule names its folder as "${CMAKE_INSTALL_PREFIX}/bin"; file(INSTALL)
      # puts DESTDIR in front, and so does the manifest.
      string(CONFIGURE "${CMAKE_MATCH_1}" destination)
      cmake_path(NORMAL_PATH destination)
      string(REGEX REPLACE "(.)/$" "\\1" folder "$ENV{DESTDIR}${destination}")
      while(NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
        list(APPEND folders "${folder}")
        get_filename_component(parent "${folder}" DIRECTORY)
        if(parent STREQUAL folder OR parent STREQUAL "")
          break()
        endif()
        set(folder "${parent}")
      endwhile()
    endif()
  endforeach()
endwhile()

list(REMOVE_DUPLICATES folders)
list(JOIN folders "\n" content)
file(WRITE "${record}" "${content}")
