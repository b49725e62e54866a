# args: --ad-fill slow
# A rewarded ad asked for before one has loaded, and loading while the app is in
# the background, waits for the player to come back; only watching it pays.
wait 3.5
tap Canvas/CoinBar/Bar/Coins
wait 1
tap **/WatchAD
wait 0.2
background
wait 25
expect-inactive TestAdOverlay
foreground
wait 0.5
expect-active TestAdOverlay
expect-pref coins 400
wait 10
tap TestAdOverlay/Dismiss
wait 0.5
expect-inactive TestAdOverlay
expect-pref coins 550
