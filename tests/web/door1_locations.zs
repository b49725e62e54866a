# Where door 1's controls are, for the browser test that taps them on the page:
# the same road as right_code.zs, with each control located before its tap.
wait 1.6
locate Canvas/Panels/Level1/Letter/Envelope
tap Canvas/Panels/Level1/Letter/Envelope
wait 0.5
expect-text Canvas/Panels/Level1/Letter/Note/Code "4271"
locate **/EnterCode
tap **/EnterCode
wait 1
locate Canvas/Keypad/Tray/Keys/4
locate Canvas/Keypad/Tray/Keys/2
locate Canvas/Keypad/Tray/Keys/7
locate Canvas/Keypad/Tray/Keys/1
press 4271
wait 3
expect-pref maxLevel 1
