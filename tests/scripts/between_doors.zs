# A new player meets what stands between doors where a player would: the
# picture hint of the second door, the coin shop's countdown to a rewarded
# interstitial, the level-complete panel after a door, the game intro with the
# message before the next door on coming back from the menu (in English, then
# in French), the rating dialog and the daily reminders in the settings, and
# the exit ad on leaving. Codes are typed straight from the doors' solutions.
wait 1.6
expect-scene Gameplay0
solve
# the second door has a picture hint beside it
tap Canvas/Panels/Level2/PictureHint
wait 0.5
tap **/PictureHints/Panel/Card/HintDisplay/Lock
wait 0.3
expect-pref coins 350
screenshot between_doors_picture_hint.png
tap **/PictureHints/Panel/Card/Dismiss
wait 0.3
# the coin shop's shorter offer: a countdown, then a rewarded interstitial
tap **/CoinBar/Bar/Coins
wait 0.6
tap **/CountdownAd
wait 1.2
expect-active **/RewardedInterstitialPopup/Card
screenshot between_doors_countdown.png
wait 6
expect-active **/TestAdOverlay
wait 12
tap **/TestAdOverlay/Dismiss
wait 1
expect-pref coins 500
solve
solve
solve
solve
press 8350
wait 3
expect-active **/LevelUpRewardPanel
expect-text **/LevelUpRewardPanel/Card/LevelNumber "Your Level - 7/240"
screenshot between_doors_level_complete.png
tap **/LevelUpRewardPanel/Card/Dismiss
wait 1
expect-inactive **/LevelUpRewardPanel
# home and back: the game intro names the door and carries the last door's message
tap **/MenuBar/Bar/Home
wait 1
expect-scene "Main Menu"
wait 2.5
tap Canvas/Menu/Play
wait 2
expect-scene Gameplay0
expect-active **/GameIntro
expect-text **/GameIntro/Card/DoorNumber "Door 7"
expect-text **/GameIntro/Card/IntroMessage "Next door: a shelf full of glasses."
screenshot between_doors_game_intro.png
tap **/GameIntro/Card/Dismiss
wait 1
solve
solve
solve
solve
solve
press 9317
wait 3
# a minute has passed since the last interstitial: one comes over the panel
expect-active **/TestAdOverlay
wait 5
tap **/TestAdOverlay/Dismiss
wait 0.5
expect-text **/LevelUpRewardPanel/Card/LevelNumber "Your Level - 13/240"
# the last door of a room waits for the player before the next room comes in
expect-scene Gameplay0
tap **/LevelUpRewardPanel/Card/Dismiss
wait 2
expect-scene Gameplay1
expect-pref maxLevel 12
# the settings: the rating dialog while the game is not rated, and the reminders
tap **/MenuBar/Bar/Home
wait 1
expect-scene "Main Menu"
wait 2.5
tap Canvas/Menu/Icons/Settings
wait 0.5
expect-text Canvas/Settings/Card/Reminders/Label "Off"
tap Canvas/Settings/Card/Reminders
expect-text Canvas/Settings/Card/Reminders/Label "On"
tap Canvas/Settings/Card/Rate
wait 0.5
expect-active Canvas/RateDialog/Dialog
screenshot between_doors_rate_dialog.png
tap Canvas/RateDialog/Dialog/Card/Rate
wait 0.5
expect-pref "App Rated" 1
expect-inactive Canvas/Settings/Card/Rate
tap Canvas/Settings/Card/Close
wait 0.5
# in French, the game intro speaks French
tap Canvas/Menu/Icons/Language
wait 0.5
tap Canvas/Language/Card/Choices/FR
wait 0.5
tap Canvas/Menu/Play
wait 2
expect-active **/GameIntro
expect-text **/GameIntro/Card/DoorNumber "Porte 13"
expect-text **/GameIntro/Card/IntroMessage "Bravo ! Une nouvelle pièce et de nouvelles portes vous attendent."
screenshot between_doors_game_intro_fr.png
tap **/GameIntro/Card/Dismiss
wait 1
solve
expect-pref maxLevel 13
# leaving from the quit dialog shows the exit ad; closing it ends the game
tap **/MenuBar/Bar/Home
wait 1
wait 2.5
tap Canvas/Menu/Icons/Quit
wait 0.3
tap Canvas/Quit/Card/Yes
wait 1
expect-active **/TestAdOverlay
screenshot between_doors_exit_ad.png
wait 5
tap **/TestAdOverlay/Dismiss
wait 0.5
expect-scene "never reached: the game has quit"
