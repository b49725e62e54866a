# expect: fail
# Tapping what is not on screen fails.
wait 1.6
tap Canvas/Keypad/Tray/Keys/5
