# `arena --weapon` with a name that is no playable catalogue weapon: exit status 2 and a message
# naming the weapons that are. Called by ctest with -DARENA=<the game binary>.
execute_process(COMMAND ${ARENA} --headless --autoplay --seconds 1 --weapon 水槍
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, not 2:\n${out}${err}")
endif()
if(NOT err MATCHES "--weapon: \"水槍\" is not a weapon of the catalogue; playable: 手槍")
  message(FATAL_ERROR "no refusal naming the playable weapons:\n${err}")
endif()
