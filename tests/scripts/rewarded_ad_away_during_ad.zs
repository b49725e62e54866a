# Leaving the app and coming back while a rewarded ad plays returns to the ad,
# not to the game under it; closing the ad then pays its 150 coins once.
wait 3.5
tap Canvas/CoinBar/Bar/Coins
wait 1
tap **/WatchAD
wait 2
background
wait 1
foreground
wait 0.5
expect-active TestAdOverlay
wait 7.5
expect-pref coins 400
tap TestAdOverlay/Dismiss
wait 0.5
expect-inactive TestAdOverlay
expect-pref coins 550
expect-pref "rewarded watched" 1
