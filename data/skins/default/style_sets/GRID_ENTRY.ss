# Style set "GRID_ENTRY" of the default skin.
name
	GRID_ENTRY
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
