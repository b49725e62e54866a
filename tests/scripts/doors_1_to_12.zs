# A new player opens the first twelve doors as a player would: each door's
# walkthrough (the tutorial tips of doors 3 to 5 included), its code on the
# keypad, and every panel and ad on the way dismissed.
wait 1.6
expect-scene Gameplay0
solve
expect-pref maxLevel 1
solve
solve
solve
solve
expect-pref maxLevel 5
solve
solve
solve
solve
solve
solve
solve
expect-pref maxLevel 12
