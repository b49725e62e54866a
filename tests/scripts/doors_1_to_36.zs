# A new player opens the first 36 doors as a player would: each door's
# walkthrough, its code on the keypad, and every panel, prompt and ad on the
# way dismissed.
wait 1.6
expect-scene Gameplay0
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
expect-pref maxLevel 12
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
expect-pref maxLevel 24
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
solve
expect-pref maxLevel 36
expect-scene Gameplay3
