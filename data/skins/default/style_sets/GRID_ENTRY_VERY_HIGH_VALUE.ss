# Style set "GRID_ENTRY_VERY_HIGH_VALUE" of the default skin.
name
	GRID_ENTRY_VERY_HIGH_VALUE
fg_colour
	#FF1B5E9E
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
