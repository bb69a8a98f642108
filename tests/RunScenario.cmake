# cmake -DDRIVER=<program> -DSCRIPT=<file> -DHOME=<folder> -P RunScenario.cmake: plays one script in an empty home.
# A first line such as "# options: --consent ask" gives the driver's options.
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# options:(.*)")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME})
execute_process(COMMAND ${DRIVER} --home ${HOME} ${options} ${SCRIPT} WORKING_DIRECTORY ${HOME} COMMAND_ERROR_IS_FATAL ANY)
