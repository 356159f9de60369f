# Style set "VERDANA_RED_BOLD_SMALL" of the default skin.
name
	VERDANA_RED_BOLD_SMALL
fg_colour
	#FFB0242E
font_name
	LiberationSans-Bold
font_x_sz
	9
font_y_sz
	11
