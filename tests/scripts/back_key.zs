# The back key leaves the level screen for the level menu.
wait 1.6
expect-scene Gameplay0
key back
wait 0.1
expect-scene "Level Menu"
