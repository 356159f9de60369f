# Style set "STAT_GRID" of the default skin.
name
	STAT_GRID
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
