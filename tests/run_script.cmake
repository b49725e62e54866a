# Runs one automation script through the game binary in a fresh data folder.
# A script whose first line is "# expect: fail" must exit 1 with a FAIL line.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" first LIMIT_COUNT 1)
# A line "# args: OPTIONS" adds options to the game's command line (shell quoting).
file(STRINGS "${SCRIPT}" args REGEX "^# args: " LIMIT_COUNT 1)
string(REGEX REPLACE "^# args: " "" args "${args}")
separate_arguments(args UNIX_COMMAND "${args}")
# Seed 7 unless the script names its own.
set(seed --seed 7)
if("${args}" MATCHES "--seed")
  set(seed)
endif()
execute_process(COMMAND "${BIN}" --headless --data-dir "${WORK}" ${seed} --script "${SCRIPT}" ${args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(first MATCHES "expect: fail")
  if(NOT rc EQUAL 1 OR NOT out MATCHES "FAIL line")
    message(FATAL_ERROR "script was expected to fail with a FAIL line, exit status ${rc}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed, exit status ${rc}")
endif()
