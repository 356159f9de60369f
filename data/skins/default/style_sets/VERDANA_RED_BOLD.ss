# Style set "VERDANA_RED_BOLD" of the default skin.
name
	VERDANA_RED_BOLD
fg_colour
	#FFB0242E
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
