# The right code: accepted 0.5 s after the fourth digit, the door opens 0.5 s
# later, progress is saved at 1.5 s and the next door shows at 2.3 s.
wait 1.6
press 4271
# 0.5 s after acceptance the keypad goes and the door opens.
wait 0.95
expect-active Canvas/Keypad
expect-inactive Canvas/Panels/Level1/Door/Open
wait 0.05
expect-inactive Canvas/Keypad
expect-active Canvas/Panels/Level1/Door/Open
expect-active **/Confetti
expect-pref maxLevel absent
wait 0.95
expect-pref maxLevel absent
wait 0.05
expect-pref maxLevel 1
expect-active Canvas/Panels/Level1
wait 0.75
expect-active Canvas/Panels/Level1
expect-inactive Canvas/Panels/Level2
wait 0.05
expect-inactive Canvas/Panels/Level1
expect-active Canvas/Panels/Level2
# A solved door ignores the codes typed while it opens; the next one takes its own.
press 5930
wait 1.05
expect-active Canvas/Panels/Level2/Door/Open
