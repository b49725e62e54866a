# A random player wanders through the game: menus, the level menu, doors,
# panels, ads and the shop. Every step checks that progress never falls, the
# balance moves only by what the game pays or charges, the level order stays
# sound and nothing is logged as an error; the quit dialog restarts the game.
# args: --log-level warn
set-pref maxLevel int 60
wait 1.6
monkey 1500 1
monkey 1500 2
