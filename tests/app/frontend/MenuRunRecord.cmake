# The front end end to end through the command line. First the scenario that goes the whole way
# by clicks (start screen, name, loading screen, menu, level, results, menu); then the record it
# left is read back with `arena-save dump`: 2000 coins to start with and 700 for its 7 kills, the
# kills as the best run's and the total, the starting weapon equipped. Then the autoplay from the
# start screen, which must reach the level and report there. Called by ctest with
# -DARENA=<the game> -DSAVE=<arena-save> -DSCENARIO=<frontend_path.json> -DDATA=<a scratch folder>.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${ARENA} scenario ${SCENARIO} --data-dir ${DATA}/scenario --quiet
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (${status}):\n${out}")
endif()
execute_process(COMMAND ${SAVE} dump ${DATA}/scenario/saves/player/playerData.bin
                OUTPUT_VARIABLE record RESULT_VARIABLE status)
foreach(field "\"coins\": 2700," "\"bestKill\": 7.0," "\"TotalKill\": 7.0," "\"equipmentId\": \"手槍\"")
  if(NOT status EQUAL 0 OR NOT record MATCHES "${field}")
    message(FATAL_ERROR "the record does not hold ${field}:\n${record}")
  endif()
endforeach()
execute_process(
  COMMAND ${ARENA} --headless --autoplay --from-menu --seconds 12 --seed 3 --data-dir ${DATA}/autoplay
  OUTPUT_VARIABLE out RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT out MATCHES "^autoplay from the start screen, seed 3\nmenu: [^\n]+ coins=2000 "
   OR NOT out MATCHES "t=10s run clock=" OR NOT out MATCHES "stopped after 12 simulated seconds")
  message(FATAL_ERROR "the autoplay from the start screen did not reach the level (${status}):\n${out}")
endif()
message("${record}\n${out}")
