# Shared build rules: every folder of src/ is a library built from a glob, so that adding a source,
# skin or symbol touches no list.

add_library(caldmere_common INTERFACE)
target_link_libraries(caldmere_common INTERFACE
  Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Svg nlohmann_json::nlohmann_json)
target_include_directories(caldmere_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
# No path of the source or build tree is compiled into the libraries: an installed client finds what
# it loads relative to itself. The tests get those paths (tests/CMakeLists.txt).
target_compile_definitions(caldmere_common INTERFACE QT_NO_KEYWORDS)
target_compile_options(caldmere_common INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(CALDMERE_WERROR)
  target_compile_options(caldmere_common INTERFACE -Werror)
endif()
option(CALDMERE_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(CALDMERE_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its runtime.
  target_compile_options(caldmere_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(caldmere_common INTERFACE -fsanitize=address,undefined)
elseif(CALDMERE_SANITIZE)
  target_compile_options(caldmere_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(caldmere_common INTERFACE -fsanitize=address,undefined)
endif()

# Our classes are compiled from moc's output with the error barrier around each meta call, so that an
# exception from a QML call, a binding's property or a queued slot never unwinds through QML or Qt
# (tools/moc-barrier.py). caldmere_barrier_moc(TARGET) points a target's AUTOMOC at it.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/moc-barrier
  CONTENT "#!/bin/sh\nexec python3 ${PROJECT_SOURCE_DIR}/tools/moc-barrier.py $<TARGET_FILE:Qt6::moc> \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The script's hash among moc's options makes a change of the script run moc again everywhere.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/moc-barrier.py)
file(SHA1 ${PROJECT_SOURCE_DIR}/tools/moc-barrier.py CALDMERE_MOC_BARRIER_HASH)
function(caldmere_barrier_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc-barrier)
  set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS -DCALDMERE_MOC_BARRIER=${CALDMERE_MOC_BARRIER_HASH})
endfunction()

# One precompiled header for the whole tree.
add_library(caldmere_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(caldmere_pch PUBLIC caldmere_common)
target_precompile_headers(caldmere_pch PUBLIC ${PROJECT_SOURCE_DIR}/cmake/pch.h)

# caldmere_library(NAME DIR <folder> [EXCLUDE regex] [DEPS targets...] [LIBS external...])
# Sources are every .cpp/.h below the folder; QML files there are compiled ahead of time and, with the
# SVG and XML files, become resources under qrc:/<folder>/.
function(caldmere_library name)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC caldmere_common ${ARG_DEPS} ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM caldmere_pch)
  caldmere_barrier_moc(${name})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${ARG_DIR})
  file(GLOB_RECURSE qml CONFIGURE_DEPENDS ${ARG_DIR}/*.qml)
  caldmere_qml(${name} PREFIX "/${rel}" BASE ${ARG_DIR} FILES ${qml})
  file(GLOB_RECURSE other CONFIGURE_DEPENDS ${ARG_DIR}/*.svg ${ARG_DIR}/*.xml)
  if(other)
    qt_add_resources(${name} "${name}_files" PREFIX "/${rel}" BASE ${ARG_DIR} FILES ${other})
  endif()
endfunction()

# caldmere_qml(TARGET PREFIX /a/b BASE <folder> FILES ...): QML files compiled ahead of time into the
# target, each at qrc:/a/b/<path below the folder>, the path that C++ and the skin registry look up.
# They form a QML module only for the build: its URI is the prefix ("a.b"), so that Qt puts the files
# under it. Nothing imports that module (its qmldir, qrc:/a/b/qmldir, is on no import path and beside
# no QML file), so every import and type name resolves at run time as it would for plain resources
# ("Caldmere" is registered from C++). Each file also joins the list of every compiled QML file, with
# its resource path, that the linter's test reads (tests/CMakeLists.txt).
function(caldmere_qml target)
  cmake_parse_arguments(ARG "" "PREFIX;BASE" "FILES" ${ARGN})
  if(NOT ARG_FILES)
    return()
  endif()
  foreach(file ${ARG_FILES})
    file(RELATIVE_PATH alias ${ARG_BASE} ${file})
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    set_property(GLOBAL APPEND PROPERTY CALDMERE_QML_RESOURCES "${ARG_PREFIX}/${alias}=${file}")
  endforeach()
  string(REGEX REPLACE "^/" "" uri "${ARG_PREFIX}")
  string(REPLACE "/" "." uri "${uri}")
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qml/${target}
    NO_PLUGIN NO_GENERATE_QMLTYPES NO_LINT NO_IMPORT_SCAN QML_FILES ${ARG_FILES})
endfunction()

# caldmere_tests(NAME DIR <folder> DEPS targets... [LOCK resource]): one GoogleTest binary per folder
# of tests/. Tests of one LOCK run one at a time (beside the others), for what shares a machine-wide
# resource such as a message broker's start-up under load.
function(caldmere_tests name)
  cmake_parse_arguments(ARG "" "DIR;LOCK" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} caldmere_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM caldmere_pch)
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  caldmere_barrier_moc(${name})
  set(lock)
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK ${ARG_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QSG_RENDER_LOOP=basic;QT_QUICK_BACKEND=software" ${lock})
endfunction()

# caldmere_feature(NAME [DEPS targets...]): the library caldmere_feature_NAME of src/features/NAME/,
# above the server layer. A feature that needs another names caldmere_feature_OTHER in DEPS
# (tools/check-includes.py reads that); the application links every feature.
function(caldmere_feature name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  caldmere_library(caldmere_feature_${name} DIR ${CMAKE_CURRENT_SOURCE_DIR} DEPS caldmere_net ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CALDMERE_FEATURES caldmere_feature_${name})
endfunction()
