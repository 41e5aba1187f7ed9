# The files of a game's file set (NAME.DA1 to NAME.DA5, NAME.D$$, NAME.TTL, NAME.INS), as a
# regular expression on a file's name: what the page and the packages carry of a built game.
# A saved game (NAME.$AV) or a printer copy (NAME.PRN) left beside them is a player's own.
set(QUORL_GAME_FILE_REGEX "\\.([Dd][Aa][1-5]|[Dd]\\$\\$|[Tt][Tt][Ll]|[Ii][Nn][Ss])$")
