# From a level back to the level menu, into an open level, then home and out.
set-pref maxLevel int 12
wait 1.6
expect-scene Gameplay1
key back
wait 0.6
expect-scene "Level Menu"
expect-inactive Canvas/Scroll/Content/13/Unit/Padlock
expect-active Canvas/Scroll/Content/14/Unit/Padlock
expect-text Canvas/Scroll/Content/13/Unit/Number "Level 13"
tap Canvas/Scroll/Content/14/Unit
wait 0.3
expect-scene "Level Menu"
tap Canvas/Scroll/Content/2/Unit
wait 0.6
expect-scene Gameplay0
key back
wait 0.6
key back
wait 0.6
expect-scene "Main Menu"
wait 2.5
tap Canvas/Menu/Icons/Settings
wait 0.5
drag Canvas/Settings/Card/Sound/Track/Handle -480 0
expect-pref sfx 0
tap Canvas/Settings/Card/Close
wait 0.5
tap Canvas/Menu/Icons/Quit
wait 0.3
tap Canvas/Quit/Card/Yes
# the exit ad loaded on the menu; closing it ends the game
wait 5.5
tap **/TestAdOverlay/Dismiss
wait 0.5
expect-scene "never reached: the game has quit"
