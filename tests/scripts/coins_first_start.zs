# A first start: the first door's coin bar shows the 400 starting coins, which
# the store holds with the first-run mark; the first two doors have no hint bar.
wait 1.6
expect-scene Gameplay0
expect-text **/CoinBar/Bar/Coins/Count 400
expect-text **/CoinBar/Bar/Level/Number 1/240
expect-pref coins 400
expect-pref Initialized 123
expect-inactive **/HintBar
