# The last panel of a scene leads to the next scene.
set-pref maxLevel int 11
wait 1.6
expect-scene Gameplay0
expect-active Canvas/Panels/Level12
solve
expect-scene Gameplay1
expect-pref maxLevel 12
