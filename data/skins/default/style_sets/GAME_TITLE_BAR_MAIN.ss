# Style set "GAME_TITLE_BAR_MAIN" of the default skin.
name
	GAME_TITLE_BAR_MAIN
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	15
font_y_sz
	18
