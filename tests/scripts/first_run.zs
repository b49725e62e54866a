# A fresh data folder: the start-up defaults, then the first door about 1.5 s in.
expect-pref "Play Music" 1
expect-pref "Play Sound" 1
expect-pref "Show Interstitial" 0
expect-pref "Checked for app version" 0
expect-pref MaxLevelsSet 240
expect-pref maxLevel absent
expect-scene Intro
wait 1.4
expect-scene Intro
wait 0.2
expect-scene Gameplay0
expect-active Canvas/Panels/Level1
expect-inactive Canvas/Panels/Level2
expect-inactive Canvas/Keypad
expect-pref "Last Played Level" 0
