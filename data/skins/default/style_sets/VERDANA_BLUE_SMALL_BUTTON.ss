# Style set "VERDANA_BLUE_SMALL_BUTTON" of the default skin.
name
	VERDANA_BLUE_SMALL_BUTTON
fg_colour
	#FF2F6F9F
mouse_over_text_colour
	#FF24577E
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
