# expect: fail
# A check that does not hold stops the run with its line number.
wait 0.1
expect-scene Gameplay7
