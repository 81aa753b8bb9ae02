cmake_minimum_required(VERSION 3.25)
# Starts GAME on a broken assets folder, headless and windowed (SDL's dummy video, where no
# message box can show): each run must name the problem and exit non-zero.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/assets/Scenes)
file(WRITE ${WORK}/assets/Scenes/Boot.json "{\"objects\": [")
# The configuration is whole, so the broken boot scene is what the game must name.
file(COPY ${ASSETS}/Config DESTINATION ${WORK}/assets)
file(WRITE ${WORK}/script.txt "frames 3\nscene\n")
# A boot scene that reads but leads nowhere would leave a blank window for ever.
file(COPY ${ASSETS}/Config DESTINATION ${WORK}/empty-boot)
file(WRITE ${WORK}/empty-boot/Scenes/Boot.json "{\"objects\": []}")

function(expect_failure name expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          XDG_DATA_HOME=${WORK}/data ${GAME} ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: the game exited with 0 on a broken assets folder:\n${errors}")
  endif()
  string(FIND "${errors}" "mirumoa: cannot start: ${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: no message naming the problem (${expected}):\n${errors}")
  endif()
endfunction()

expect_failure(drive "Scenes/Boot.json: not valid JSON"
  --script ${WORK}/script.txt --assets ${WORK}/assets)
expect_failure(window "configuration: ${WORK}/missing/Config/game.json: cannot be read"
  --assets ${WORK}/missing --save ${WORK}/save.db)
expect_failure(empty-boot "Scenes/Boot.json: it does not lead to the title"
  --script ${WORK}/script.txt --assets ${WORK}/empty-boot)
