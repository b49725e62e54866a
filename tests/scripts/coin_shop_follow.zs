# The follow reward: 150 coins once, 1.3 s after the first tap, then the plain coin shop.
set-pref maxLevel int 230
wait 1.6
expect-scene Gameplay19
tap **/CoinBar/Bar/Coins
wait 0.5
expect-active **/ShopPanel/Card/FollowFB
tap **/ShopPanel/Card/FollowFB
expect-pref "followed fb" 1
expect-pref "followed insta" absent
wait 1.2
expect-pref coins 400
# A second follow on the same panel, before the reward: it pays nothing more.
tap **/ShopPanel/Card/FollowInsta
wait 0.15
expect-pref "followed insta" 1
expect-pref coins 550
expect-inactive **/ShopPanel
wait 1.5
expect-pref coins 550
tap **/CoinBar/Bar/Coins
wait 0.5
expect-active **/ShopPanelNoFollow
expect-inactive **/ShopPanel
tap **/ShopPanelNoFollow/Card/Dismiss
wait 0.3
expect-inactive **/ShopPanelNoFollow
expect-pref coins 550
