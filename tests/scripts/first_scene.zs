# Twelve doors of the first scene, solved as a player would, and on to the second.
wait 1.6
solve
solve
solve
solve
expect-pref maxLevel 4
solve
solve
solve
solve
solve
solve
solve
solve
expect-scene Gameplay1
expect-pref maxLevel 12
quit
expect-scene "never reached"
