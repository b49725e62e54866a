# A run that starts on door 145: that door announces the challenge of the run,
# the fifth door counted pays its 100 coins, and no later door pays again. solve
# dismisses every panel and level-end ad on the way, the reward panel and an
# interstitial over it included.
set-pref maxLevel int 144
wait 1.6
expect-scene Gameplay12
set-pref coins int 37
solve
solve
solve
solve
expect-pref coins 37
solve
expect-pref coins 137
solve
solve
solve
expect-pref coins 137
expect-pref maxLevel 152
