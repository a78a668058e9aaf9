# Input the game cannot run with, end to end through the binary: each case exits 2 with a message
# naming what is wrong, never a crash, a hang or a fallback. Called by ctest with
# -DARENA=<the game binary> -DASSETS=<the shipped assets> -DWORK=<a scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

# Runs the game with ARGV and checks exit status 2 and that its output matches `pattern`.
function(refused what pattern)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                  TIMEOUT 60)
  if(NOT status EQUAL 2)
    message(SEND_ERROR "${what}: exit status ${status}, not 2:\n${out}${err}")
  elseif(NOT "${out}${err}" MATCHES "${pattern}")
    message(SEND_ERROR "${what}: no message matching '${pattern}':\n${out}${err}")
  endif()
endfunction()

# A project settings file the game cannot start with, in every mode that starts a world.
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(READ ${WORK}/assets/project.json project)
string(REPLACE "\"fixedTimestep\": 0.02" "\"fixedTimestep\": 1e-9" tiny "${project}")
string(REPLACE "\"fixedTimestep\": 0.02" "\"fixedTimestep\": 1e999" huge "${project}")
if(tiny STREQUAL project)
  message(FATAL_ERROR "project.json no longer holds \"fixedTimestep\": 0.02; mend this test")
endif()
file(WRITE ${WORK}/assets/project.json "${tiny}")
refused("headless, a frame step of 1e-9" "project.json: fixedTimestep: 1e-09 is outside"
        ${ARENA} --headless --seconds 1 --assets ${WORK}/assets --data-dir ${WORK}/data)
refused("screenshot, a frame step of 1e-9" "project.json: fixedTimestep: 1e-09 is outside"
        ${ARENA} --screenshot ${WORK}/x.png --scene Sandbox --assets ${WORK}/assets)
file(WRITE ${WORK}/assets/project.json "${huge}")
refused("autoplay, a number beyond a double" "project.json: .*1e999"
        ${ARENA} --headless --autoplay --seconds 1 --assets ${WORK}/assets --data-dir ${WORK}/data)

# Scenarios: a folder as the file, and no private data folder to be had.
refused("a folder as the scenario" "not a regular file \\(a folder\\)" ${ARENA} scenario ${WORK})
file(WRITE ${WORK}/s.json "{ \"scene\": \"Sandbox\", \"until\": 0.1 }")
refused("no temporary folder" "cannot make a private data folder"
        ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/nowhere ${ARENA} scenario ${WORK}/s.json)
