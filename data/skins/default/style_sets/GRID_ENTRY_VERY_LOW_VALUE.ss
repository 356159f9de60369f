# Style set "GRID_ENTRY_VERY_LOW_VALUE" of the default skin.
name
	GRID_ENTRY_VERY_LOW_VALUE
fg_colour
	#FFB0302A
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
