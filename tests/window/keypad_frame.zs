# The first door with the keypad open and two digits in: pictures, sliced
# buttons, text and the dimmed overlay, one frame for every back end to draw.
wait 1.7
expect-scene Gameplay0
press 70
wait 0.3
expect-text Canvas/Keypad/Tray/Display/Code 70
screenshot frame.png
