# Style set "VERDANA_BLACK_BIG_BUTTON" of the default skin.
name
	VERDANA_BLACK_BIG_BUTTON
fg_colour
	#FF22262B
mouse_over_text_colour
	#FF24577E
font_name
	LiberationSans-Regular
font_x_sz
	15
font_y_sz
	17
ssf_left_justify_text
	1
