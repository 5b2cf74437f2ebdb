# How a module adds its libraries and tests. Each module's CMakeLists.txt names its
# files and what they use; everything they have in common is written here once.

# A module's core: plain C++ with no Qt, the library poteden_<module>_core, built
# and tested without a display. Qt's headers are on no include path of a core, so a
# Qt include there breaks the build. LIBS: the other cores it builds on. NAME: the
# library's name for a module that is all core (the engine is poteden_engine).
function(poteden_add_core module)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  set(target poteden_${module}_core)
  if(ARG_NAME)
    set(target ${ARG_NAME})
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>")
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# A module's window: Qt Widgets built with the kit, the library poteden_<module>, on
# top of the module's core when there is one. LIBS: what else it uses (other windows,
# cores); never an adapter of platform/, which main() makes and hands over
# (poteden_check_windows). The kit itself, poteden_widgets, is made here too.
function(poteden_add_window module)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target poteden_${module})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  if(NOT target STREQUAL "poteden_widgets")
    target_link_libraries(${target} PUBLIC poteden_widgets)
  endif()
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  if(TARGET poteden_${module}_core)
    target_link_libraries(${target} PUBLIC poteden_${module}_core)
  endif()
  set_property(GLOBAL APPEND PROPERTY POTEDEN_WINDOWS ${target})
endfunction()

# The folders of test `name` under the build folder, made now, as the variables that
# point there (XDG_RUNTIME_DIR=...), in `variables`.
function(poteden_test_home name variables)
  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  file(MAKE_DIRECTORY "${home}/runtime" "${home}/config" "${home}/data")
  file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${variables}
    "XDG_RUNTIME_DIR=${home}/runtime" "XDG_CONFIG_HOME=${home}/config" "XDG_DATA_HOME=${home}/data" PARENT_SCOPE)
endfunction()

# A Qt Test suite, one executable run by CTest. Every test runs headless, with its own
# runtime, config and data folders so that no test touches the real user's settings,
# history or lock files. A test marked X11 needs real window frames and positions
# instead: it runs on an X display of its own with a window manager, and is skipped
# where Xvfb or openbox is missing. A test marked ACCESSIBILITY needs Qt to send its
# accessibility events, which it does only for a screen reader: it runs as an X11
# test with a session bus and the accessibility bus of its own, and is skipped where
# they are missing. ENVIRONMENT adds variables of its own (QT_SCALE_FACTOR=2).
function(poteden_add_test name)
  cmake_parse_arguments(ARG "X11;ACCESSIBILITY" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  poteden_test_home(${name} folders)
  set(environment ${ARG_ENVIRONMENT} ${folders} "QTEST_FUNCTION_TIMEOUT=60000")
  if(ARG_ACCESSIBILITY)
    set(ARG_X11 TRUE)
    set(command bash "${PROJECT_SOURCE_DIR}/tests/common/run_with_a11y_bus.sh" "$<TARGET_FILE:${name}>")
  elseif(ARG_X11)
    set(command bash "${PROJECT_SOURCE_DIR}/tests/common/run_under_x11.sh" "$<TARGET_FILE:${name}>")
  else()
    set(command ${name})
    list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}" POTEDEN_COMMAND "${command}")
  if(ARG_X11)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()

# Test `name` run once more, as `run`: the same program and settings, folders of its
# own, and the ENVIRONMENT variables given here added after the test's own, so that
# they win (LANG=de_DE.UTF-8 over LANG=C).
function(poteden_add_test_run name run)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  get_test_property(${name} POTEDEN_COMMAND command)
  add_test(NAME ${run} COMMAND ${command})
  foreach(property TIMEOUT SKIP_RETURN_CODE)
    get_test_property(${name} ${property} value)
    if(value)
      set_tests_properties(${run} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
  poteden_test_home(${run} folders)
  get_test_property(${name} ENVIRONMENT environment)
  list(FILTER environment EXCLUDE REGEX "^XDG_(RUNTIME_DIR|CONFIG_HOME|DATA_HOME)=")
  list(APPEND environment ${folders} ${ARG_ENVIRONMENT})
  set_tests_properties(${run} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# An adapter of platform/: one thing the operating system does for the windows and
# cores above, the library poteden_<name>, linked only by main() and the tests that
# use it. LIBS: what its headers need too; PRIVATE_LIBS: what only its sources use.
# BASE: not an adapter but the small pieces every part shares (the string conversion,
# the application folder, the ports windows are handed), which windows may link.
function(poteden_add_adapter name)
  cmake_parse_arguments(ARG "BASE" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  set(target poteden_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(NOT ARG_BASE)
    set_property(GLOBAL APPEND PROPERTY POTEDEN_ADAPTERS ${target})
  endif()
endfunction()


# The poteden_* libraries `target` links, directly or through others, in `result`.
function(poteden_linked_libraries target result)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS direct interface)
      # A static library's private links reach its users as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
      if(library MATCHES "^poteden_" AND TARGET ${library} AND NOT library IN_LIST seen)
        list(APPEND seen ${library})
        list(APPEND pending ${library})
      endif()
    endforeach()
  endwhile()
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

# A window takes what it needs from outside in its constructor, so that main() hands
# it the real adapters and tests their fakes: a window library (the kit included) that
# links an adapter of platform/, even through another library, fails the configure.
# Called once every library is made.
function(poteden_check_windows)
  get_property(windows GLOBAL PROPERTY POTEDEN_WINDOWS)
  get_property(adapters GLOBAL PROPERTY POTEDEN_ADAPTERS)
  foreach(window IN LISTS windows)
    poteden_linked_libraries(${window} linked)
    foreach(library IN LISTS linked)
      if(library IN_LIST adapters)
        message(FATAL_ERROR "The window library ${window} links the adapter ${library}: "
          "take what it needs in the window's constructor and let main() hand over the adapter.")
      endif()
    endforeach()
  endforeach()
endfunction()
