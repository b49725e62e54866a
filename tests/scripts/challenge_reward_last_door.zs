# A run that starts on door 20: its fifth door counted, door 24, is the last of
# its scene. The reward panel stays until it is left, then the next scene comes,
# and the 100 coins are in the wallet and on the coin bar.
set-pref maxLevel int 19
wait 1.6
expect-scene Gameplay1
set-pref coins int 500
solve
solve
solve
solve
solve
expect-scene Gameplay2
expect-pref coins 600
expect-text Canvas/CoinBar/Bar/Coins/Count 600
solve
expect-pref coins 600
expect-pref maxLevel 25
