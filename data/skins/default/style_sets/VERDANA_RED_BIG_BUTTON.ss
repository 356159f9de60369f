# Style set "VERDANA_RED_BIG_BUTTON" of the default skin.
name
	VERDANA_RED_BIG_BUTTON
fg_colour
	#FFB0302A
mouse_over_text_colour
	#FFB0302A
font_name
	LiberationSans-Regular
font_x_sz
	15
font_y_sz
	17
ssf_left_justify_text
	1
