# Style set "VERDANA_WHITE_SMALL" of the default skin.
name
	VERDANA_WHITE_SMALL
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	10
font_y_sz
	12
