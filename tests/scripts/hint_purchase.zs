# The last 50 coins buy a hint: it shows at once, shows again for free, and the
# hint bar drops its price tag. The answer is then too dear: nothing is charged
# and the coin shop opens half a second later.
set-pref maxLevel int 40
set-pref coins int 50
set-pref Initialized int 123
wait 1.6
expect-scene Gameplay3
expect-text **/CoinBar/Bar/Level/Number 41/240
tap **/HintBar/Tab/HelpButton
wait 0.5
expect-active **/HintBar/HelpPanel/Hint/Price
tap **/HintBar/HelpPanel/Hint
wait 0.2
expect-pref coins 0
expect-pref "hint open level 40" 1
expect-text **/CoinBar/Bar/Coins/Count 0
expect-active **/HintPopUp
tap **/HintPopUp/Content/Dismiss
wait 0.4
expect-inactive **/HintPopUp
tap **/HintBar/Tab/HelpButton
wait 0.5
expect-inactive **/HintBar/HelpPanel/Hint/Price
tap **/HintBar/HelpPanel/Hint
wait 0.2
expect-pref coins 0
expect-active **/HintPopUp
tap **/HintPopUp/Content/Dismiss
wait 0.4
tap **/HintBar/Tab/HelpButton
wait 0.5
tap **/HintBar/HelpPanel/Answer
wait 0.4
expect-inactive **/ShopPanel
wait 0.2
expect-active **/ShopPanel
expect-inactive **/AnswerPopUp
expect-pref coins 0
expect-pref "answer open level 40" absent
