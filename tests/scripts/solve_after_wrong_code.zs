# After a wrong code the keypad stays open under the hint offer; solve puts both
# away, as a player would, before it plays the door.
wait 1.6
expect-scene Gameplay0
press 1234
wait 0.6
expect-active **/HintOffer
solve
expect-pref maxLevel 1
press 1234
wait 0.6
tap **/HintOffer/Card/Dismiss
solve
expect-pref maxLevel 2
