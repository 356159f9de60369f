# Style set "VERDANA_BLUE" of the default skin.
name
	VERDANA_BLUE
fg_colour
	#FF2F6F9F
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
