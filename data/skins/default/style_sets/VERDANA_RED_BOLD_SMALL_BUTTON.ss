# Style set "VERDANA_RED_BOLD_SMALL_BUTTON" of the default skin.
name
	VERDANA_RED_BOLD_SMALL_BUTTON
fg_colour
	#FFB0302A
mouse_over_text_colour
	#FFB0302A
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
