# The balancing lab end to end: the same seeds run at once, and run as two shards on "two
# machines" then merged, give the same run files, table and summary; a merge of two folders that
# disagree about a run is refused; so is every line the lab cannot run; without gnuplot the
# tables are still written. Called by ctest with
# -DARENA=<the game binary> -DWORK=<a scratch folder>.
file(REMOVE_RECURSE ${WORK})
function(lab expected)
  execute_process(COMMAND ${ARENA} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL ${expected})
    message(FATAL_ERROR "arena ${ARGN}: exit status ${status}, not ${expected}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

set(runs --seeds 3-6 --seconds 8 --weapon 左輪手槍,手槍)
lab(0 sim ${runs} --jobs 3 --out ${WORK}/whole)
lab(0 sim ${runs} --jobs 2 --shard 1/2 --out ${WORK}/shard1)
lab(0 sim ${runs} --jobs 2 --shard 2/2 --out ${WORK}/shard2)
lab(0 sim merge ${WORK}/shard1 ${WORK}/shard2 --out ${WORK}/merged)
if(NOT out MATCHES "merged 8 runs from 2 folders")
  message(FATAL_ERROR "merge did not join the eight runs:\n${out}")
endif()
foreach(f runs.csv summary.csv survival.dat kills.dat damage.dat weapons.dat)
  file(READ ${WORK}/whole/${f} whole)
  file(READ ${WORK}/merged/${f} merged)
  if(NOT whole STREQUAL merged)
    message(FATAL_ERROR "${f} of the merged shards differs from the one run:\n${whole}\n---\n${merged}")
  endif()
endforeach()
file(GLOB shard1 RELATIVE ${WORK}/shard1/runs ${WORK}/shard1/runs/*.csv)
list(LENGTH shard1 count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "shard 1 of 2 ran ${count} of the 8 runs")
endif()

# Two folders holding different results for one run: the merge refuses them, naming both.
file(MAKE_DIRECTORY ${WORK}/other/runs)
list(GET shard1 0 one)
file(READ ${WORK}/shard1/runs/${one} text)
string(REPLACE ",cap," ",results," text "${text}")
file(WRITE ${WORK}/other/runs/${one} "${text}")
lab(2 sim merge ${WORK}/shard1 ${WORK}/other --out ${WORK}/bad)
if(NOT err MATCHES "differ: the same run with two results")
  message(FATAL_ERROR "no refusal of the disagreeing runs:\n${err}")
endif()
lab(2 sim merge ${WORK}/nothing-here --out ${WORK}/bad)

lab(2 sim --runs 2 --scene Nowhere --out ${WORK}/bad)
if(NOT err MATCHES "--scene: 'Nowhere' is not a level scene; the levels are: .*LevelScene_Phone")
  message(FATAL_ERROR "no refusal of the scene:\n${err}")
endif()
lab(2 sim --runs 2 --scene Sandbox --out ${WORK}/bad)
lab(2 sim --runs 2 --weapon 水槍 --out ${WORK}/bad)
if(NOT err MATCHES "--weapon: \"水槍\" is not a weapon of the catalogue")
  message(FATAL_ERROR "no refusal of the weapon:\n${err}")
endif()
lab(2 sim --runs 2 --jobs 0 --out ${WORK}/bad)
lab(2 sim --runs 2 --shard 0/0 --out ${WORK}/bad)

# Without gnuplot on the PATH the lab still writes its tables and says why there are no plots.
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${WORK}/no-programs-here
                        ${ARENA} sim --seeds 1-1 --seconds 2 --out ${WORK}/no-plots
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "gnuplot is not installed: wrote the tables"
   OR NOT EXISTS ${WORK}/no-plots/summary.csv OR EXISTS ${WORK}/no-plots/survival.png)
  message(FATAL_ERROR "without gnuplot: status ${status}:\n${out}${err}")
endif()
