# Style set "GAME_TITLE_BAR_SUB" of the default skin.
name
	GAME_TITLE_BAR_SUB
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
