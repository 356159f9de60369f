# Style set "VERDANA_BLUE_BIG_BUTTON" of the default skin.
name
	VERDANA_BLUE_BIG_BUTTON
fg_colour
	#FF2F6F9F
mouse_over_text_colour
	#FF24577E
font_name
	DejaVuSans-Bold
font_x_sz
	16
font_y_sz
	19
ssf_left_justify_text
	1
