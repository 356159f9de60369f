# Style set "GRID_BLANK" of the default skin.
name
	GRID_BLANK
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
