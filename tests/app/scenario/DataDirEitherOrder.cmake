# Runs `arena scenario` with --data-dir after the file and before the subcommand, and fails
# unless each run passes and leaves the player record in the folder it was given (the level
# writes a default record as it starts). Called by ctest with -DARENA=<the game binary>
# -DSCENARIO=<a scenario of a level> -DDATA=<a scratch folder>.
set(after ${ARENA} scenario ${SCENARIO} --data-dir ${DATA}/after --quiet)
set(before ${ARENA} --data-dir ${DATA}/before scenario ${SCENARIO} --quiet)
foreach(order after before)
  file(REMOVE_RECURSE ${DATA}/${order})
  execute_process(COMMAND ${${order}} OUTPUT_VARIABLE out RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "--data-dir ${order} the file: exit status ${status}\n${out}")
  endif()
  if(NOT EXISTS ${DATA}/${order}/saves/player/playerData.bin)
    message(FATAL_ERROR "--data-dir ${order} the file: no record in ${DATA}/${order}")
  endif()
endforeach()
message("both orders kept the record in the folder given")
