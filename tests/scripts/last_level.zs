# After the last door there is no level left: the level menu.
set-pref maxLevel int 239
wait 1.6
expect-scene Gameplay19
expect-active Canvas/Panels/Level240
solve
expect-scene "Level Menu"
expect-pref maxLevel 240
