# Style set "VERDANA_BLACK_BOLD_SMALL" of the default skin.
name
	VERDANA_BLACK_BOLD_SMALL
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	10
font_y_sz
	12
