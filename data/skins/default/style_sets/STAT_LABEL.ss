# Style set "STAT_LABEL" of the default skin.
name
	STAT_LABEL
fg_colour
	#FFB8C4D2
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
