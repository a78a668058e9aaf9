# Runs `arena --headless --autoplay` twice with the same seed, each on a fresh data folder, and
# fails unless both print the same lines. The last line gives the wall time and is left out.
# Called by ctest with -DARENA=<the game binary> -DDATA=<a scratch folder>.
foreach(run 1 2)
  file(REMOVE_RECURSE ${DATA}/${run})
  file(MAKE_DIRECTORY ${DATA}/${run})
  execute_process(
    COMMAND ${ARENA} --headless --autoplay --seconds 20 --seed 3 --data-dir ${DATA}/${run}
    OUTPUT_VARIABLE out${run} RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${status}:\n${out${run}}")
  endif()
  string(REGEX REPLACE "wall time [^\n]*\n$" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs with seed 3 differ:\n--- first\n${out1}--- second\n${out2}")
endif()
if(NOT out1 MATCHES "t=20s run clock=")
  message(FATAL_ERROR "no progress line at 20 s:\n${out1}")
endif()
message("both runs printed:\n${out1}")
