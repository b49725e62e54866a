# A wrong code shakes the keypad, empties it and brings up the hint offer; a
# fifth digit changes nothing but starts a second check, of the emptied code.
wait 1.6
press 1111
expect-text Canvas/Keypad/Tray/Display/Code 1111
wait 0.3
press 2
expect-text Canvas/Keypad/Tray/Display/Code 1111
wait 0.2
expect-text Canvas/Keypad/Tray/Display/Code ""
expect-active **/HintOffer
tap **/HintOffer/Card/Dismiss
expect-inactive **/HintOffer
wait 0.3
expect-active **/HintOffer
tap **/HintOffer/Card/Dismiss
# Delete on an empty code leaves it empty; delete takes off the last digit.
tap Canvas/Keypad/Tray/Keys/Delete
expect-text Canvas/Keypad/Tray/Display/Code ""
press 70
tap Canvas/Keypad/Tray/Keys/Delete
expect-text Canvas/Keypad/Tray/Display/Code 7
tap Canvas/Keypad/Tray/Keys/Close
expect-inactive Canvas/Keypad
expect-active Canvas/Panels/Level1
expect-pref maxLevel absent
