# Style set "VERDANA_BLACK_SMALL" of the default skin.
name
	VERDANA_BLACK_SMALL
fg_colour
	#FF101010
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
