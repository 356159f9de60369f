# Style set "VERDANA_BLUE_BOLD" of the default skin.
name
	VERDANA_BLUE_BOLD
fg_colour
	#FF2F6F9F
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
