# Style set "GRID_ENTRY_LOW_VALUE" of the default skin.
name
	GRID_ENTRY_LOW_VALUE
fg_colour
	#FFC87020
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
