# The vocabulary of the build: a folder is one library, one program or one set of tests.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# Designated initialisers leave fields at their defaults on purpose.
option(KV_WARNINGS_AS_ERRORS "Stop the build at any warning" ON)
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(KV_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# The build folder is laid out like an installation, so the program finds its files in the same way in both.
set(KV_BIN_DIR bin)
set(KV_LIBEXEC_DIR libexec/kelvarinote)
set(KV_STARTER_DIR ${KV_LIBEXEC_DIR}/starter)
set(KV_DATA_DIR share/kelvarinote)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${KV_STARTER_DIR})

find_program(KV_CCACHE ccache)
if(KV_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KV_CCACHE})
endif()
find_program(KV_MOLD mold)
if(KV_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Adds `folder`, or every folder below it, that has a CMakeLists.txt.
function(kv_add_folder folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH found)
        if(NOT found STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            add_subdirectory(${found})
        endif()
    endforeach()
endfunction()

# One of the shared precompiled headers, which the targets below reuse.
function(kv_precompiled_header name)
    cmake_parse_arguments(arg "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "\n")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(KV_CORE_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <vector> <QDir> <QFile>
    <QFileInfo> <QMap> <QObject> <QRegularExpression> <QString> <QStringList>)
set(KV_WIDGETS_HEADERS ${KV_CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QPainter> <QPlainTextEdit>
    <QPushButton> <QRadioButton> <QTimer> <QToolButton>)
kv_precompiled_header(pch_core LINKS Qt6::Core HEADERS ${KV_CORE_HEADERS})
kv_precompiled_header(pch_widgets LINKS Qt6::Widgets HEADERS ${KV_WIDGETS_HEADERS})

# The path of the current folder as includes spell it: "workspace/grid", "tests/support".
function(kv_folder_path out)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" path ${path})
    set(${out} ${path} PARENT_SCOPE)
endfunction()

function(kv_configure_target target scope links)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} ${scope} ${links})

    # A target sees its own headers through a link of its own, so including what it does not link fails to compile.
    kv_folder_path(path)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})

    if("GTest::gmock" IN_LIST links)
        target_link_libraries(${target} ${scope} Qt6::Widgets Qt6::Test)
        target_precompile_headers(${target} REUSE_FROM pch_tests)
    elseif("Qt6::Widgets" IN_LIST links)
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    elseif("Qt6::Core" IN_LIST links)
        target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()
    if(links MATCHES "Qt6::" AND scope STREQUAL "PUBLIC")
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

# kv_library(LINKS ...): the sources of src/a/b as the library a::b. Name Qt6::Core or Qt6::Widgets if it uses Qt.
function(kv_library)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    kv_folder_path(path)
    string(REPLACE "/" "_" target ${path})
    string(REPLACE "/" "::" alias ${path})
    add_library(${target} STATIC)
    add_library(${alias} ALIAS ${target})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    kv_configure_target(${target} PUBLIC "${arg_LINKS}")
endfunction()

# kv_program(NAME FOLDER dir [NO_INSTALL] LINKS ...): the sources of this folder as the program dir/NAME.
function(kv_program name)
    cmake_parse_arguments(arg "NO_INSTALL" "FOLDER" "LINKS" ${ARGN})
    add_executable(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${arg_FOLDER})
    kv_configure_target(${name} PRIVATE "${arg_LINKS}")
    if(NOT arg_NO_INSTALL)
        install(TARGETS ${name} DESTINATION ${arg_FOLDER})
    endif()
endfunction()

# Everything that the program needs at run time besides itself; kv_needed_at_run_time(TARGET...) adds to it.
add_custom_target(runtime)
function(kv_needed_at_run_time)
    add_dependencies(runtime ${ARGN})
endfunction()

# kv_tests([LABEL name] [CDP] LINKS ...): the tests of tests/a/b as the program tests/bin/tests_a_b. CDP labels them
# "cdp" too: they use the test double, and run once more against the real programs with KV_TEST_CDP set.
function(kv_tests)
    cmake_parse_arguments(arg "CDP" "LABEL" "LINKS" ${ARGN})
    kv_folder_path(path)
    string(REPLACE "/" "_" target ${path})
    kv_program(${target} FOLDER tests/bin NO_INSTALL LINKS ${arg_LINKS} tests::support::main tests::support::basics GTest::gmock)
    add_dependencies(${target} runtime cdp_double)
    if(NOT arg_LABEL)
        set(arg_LABEL quick)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES LABELS ${arg_LABEL})
    if(arg_CDP)
        add_dependencies(${target} kelvarinote-sweep-standin)
        # The tests are found only when ctest starts, so their second label is given there, after them.
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_cdp_label.cmake)
        file(WRITE ${script} "foreach(test IN LISTS ${target}_TESTS)\n"
            "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${arg_LABEL};cdp\")\nendforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
endfunction()
