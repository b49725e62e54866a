# A new player opens the first 240 doors as a player would: each door's
# walkthrough, its code on the keypad, and every panel, prompt and ad on the
# way dismissed. The blocks of twelve from door 13 to door 144 are shuffled for
# a new player, so this seed's order is one of the orders the doors are solved in;
# from door 145 on the doors come in their own order.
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
expect-pref maxLevel 48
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
expect-pref maxLevel 60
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
expect-pref maxLevel 72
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
expect-pref maxLevel 84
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
expect-pref maxLevel 96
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
expect-pref maxLevel 108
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
expect-pref maxLevel 120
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
expect-pref maxLevel 132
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
expect-pref maxLevel 144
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
expect-pref maxLevel 156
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
expect-pref maxLevel 168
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
expect-pref maxLevel 180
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
expect-pref maxLevel 192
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
expect-pref maxLevel 204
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
expect-pref maxLevel 216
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
expect-pref maxLevel 228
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
expect-pref maxLevel 240
