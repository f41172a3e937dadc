# cmake -DBUILD=<build folder> -DSCRATCH=<folder that may be erased> -P InstallTest.cmake

# expect(what condition...): fails the test with `what` unless the condition holds.
function(expect what)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "Expected ${what}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
set(prefix "${SCRATCH}/prefix with blanks")
set(home "${SCRATCH}/home")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE result
    OUTPUT_QUIET)
expect("the installation to succeed" result EQUAL 0)

foreach(file IN ITEMS bin/kelvarinote bin/kelvarinote-setup libexec/kelvarinote/cmd libexec/kelvarinote/starter/sndinfo
        share/kelvarinote/BAT share/kelvarinote/BIN/mf2t share/icons/hicolor/scalable/apps/kelvarinote.svg share/applications/kelvarinote.desktop)
    expect("${file} to be installed" EXISTS "${prefix}/${file}")
endforeach()

file(READ "${prefix}/share/applications/kelvarinote.desktop" entry)
foreach(line IN ITEMS "Type=Application" "Exec=kelvarinote %f" "Icon=kelvarinote")
    string(FIND "${entry}" "\n${line}\n" found)
    expect("the desktop entry to hold ${line}" NOT found EQUAL -1)
endforeach()

# Without CDP on PATH the set-up falls back on the installed starter programs.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CDP_DIR KELVARINOTE_HOME=${home} PATH=/usr/bin:/bin
        "${prefix}/bin/kelvarinote-setup"
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
expect("the set-up to succeed: ${said}" result EQUAL 0)
file(STRINGS "${home}/Kelvarinote.cfg" cdp REGEX "^CDPDir")
set(starter "CDPDir\t= ${prefix}/libexec/kelvarinote/starter")
expect("the settings to name the starter programs: ${cdp}" cdp STREQUAL starter)
string(FIND "${said}" "starter programs" found)
expect("the set-up to say which CDP folder it took: ${said}" NOT found EQUAL -1)
# CDP built into the program folder later on is taken in place of the starter programs; a folder of the user's
# choosing stays.
file(WRITE "${home}/CDP/modify" "#!/bin/sh\n")
file(CHMOD "${home}/CDP/modify" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
foreach(run IN ITEMS first second)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CDP_DIR KELVARINOTE_HOME=${home} PATH=/usr/bin:/bin
            "${prefix}/bin/kelvarinote-setup"
        RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    expect("the set-up to succeed: ${said}" result EQUAL 0)
    file(STRINGS "${home}/Kelvarinote.cfg" cdp REGEX "^CDPDir")
    expect("the settings to name the built programs: ${cdp}" cdp STREQUAL "CDPDir\t= ${home}/CDP")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env CDP_DIR=${prefix}/libexec/kelvarinote/starter KELVARINOTE_HOME=${home}
        "${prefix}/bin/kelvarinote-setup" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
file(STRINGS "${home}/Kelvarinote.cfg" cdp REGEX "^CDPDir")
expect("the settings to keep the built programs: ${cdp}" cdp STREQUAL "CDPDir\t= ${home}/CDP")
file(REMOVE_RECURSE ${SCRATCH})
