# expect: fail
# An unknown command is an error, not something to skip.
wait 0.1
jump
