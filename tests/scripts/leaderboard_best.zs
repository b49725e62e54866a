# The highest level reached goes to the leaderboard as it rises; the menu's button shows it.
set-pref maxLevel int 230
wait 1.6
expect-scene Gameplay19
solve
expect-pref maxLevel 231
solve
expect-pref maxLevel 232
key back
wait 0.6
key back
wait 0.6
expect-scene "Main Menu"
wait 2.5
tap Canvas/Menu/Leaderboard
wait 0.3
expect-text **/LeaderboardBoard/Card/Best 232
# Signed out, the button signs in again and shows nothing; the next tap shows the board.
tap **/LeaderboardBoard/Card/SignOut
expect-inactive **/LeaderboardBoard
tap Canvas/Menu/Leaderboard
wait 0.3
expect-inactive **/LeaderboardBoard
tap Canvas/Menu/Leaderboard
wait 0.3
expect-text **/LeaderboardBoard/Card/Best 232
tap **/LeaderboardBoard/Card/Dismiss
expect-inactive **/LeaderboardBoard
