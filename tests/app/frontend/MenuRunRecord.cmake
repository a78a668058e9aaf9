# The whole way a player goes, end to end through the command line: the autoplay from the start
# screen by clicks to the level, its results and back to the menu; then the record the game left
# is read back with `arena-save dump`. Fails unless the menu showed the run's coins and best run
# and the file holds them: 2000 coins to start with and 100 a kill, the run as the best run.
# Called by ctest with -DARENA=<the game> -DSAVE=<arena-save> -DDATA=<a scratch folder>.
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND ${ARENA} --headless --autoplay --from-menu --seed 3 --data-dir ${DATA}
  OUTPUT_VARIABLE out RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the autoplay exited with ${status}:\n${out}")
endif()
if(NOT out MATCHES "results: time=([0-9:]+) kills=([0-9]+) coins=([0-9]+)")
  message(FATAL_ERROR "no results line:\n${out}")
endif()
set(time ${CMAKE_MATCH_1})
set(kills ${CMAKE_MATCH_2})
math(EXPR coins "2000 + ${kills} * 100")
set(after "menu: [^ ]+ coins=${coins} best=${time} best kills=${kills} total kills=${kills}")
if(NOT out MATCHES "menu: [^\n]+ coins=2000 best=00:00 [^\n]*\n.*${after}\nback in the menu")
  message(FATAL_ERROR "the menu did not show the run (expected \"${after}\" after it):\n${out}")
endif()
execute_process(
  COMMAND ${SAVE} dump ${DATA}/saves/player/playerData.bin
  OUTPUT_VARIABLE record RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT record MATCHES "\"coins\": ${coins},"
   OR NOT record MATCHES "\"TotalKill\": ${kills}.0,"
   OR NOT record MATCHES "\"equipmentId\": \"手槍\"")
  message(FATAL_ERROR "the record does not hold the run (${coins} coins, ${kills} kills):\n${record}")
endif()
message("${out}\n${record}")
