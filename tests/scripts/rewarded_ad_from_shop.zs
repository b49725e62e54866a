# The coin shop's watch-ad button plays a rewarded test ad over the paused game;
# closing it after its countdown brings the game back and pays 150 coins once.
wait 3.5
tap Canvas/CoinBar/Bar/Coins
wait 1
tap **/WatchAD
wait 0.2
expect-active TestAdOverlay
wait 5
expect-pref coins 400
wait 5.2
expect-pref coins 400
tap TestAdOverlay/Dismiss
wait 0.5
expect-inactive TestAdOverlay
expect-pref coins 550
expect-pref "rewarded watched" 1
background
foreground
wait 0.5
expect-pref coins 550
