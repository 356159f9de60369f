# Style set "VERDANA_BLACK_BIG_BOLD" of the default skin.
name
	VERDANA_BLACK_BIG_BOLD
fg_colour
	#FF101010
font_name
	LiberationSans-Bold
font_x_sz
	15
font_y_sz
	17
ssf_left_justify_text
	1
