# Style set "GRID_ENTRY_MEDIUM_VALUE" of the default skin.
name
	GRID_ENTRY_MEDIUM_VALUE
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
