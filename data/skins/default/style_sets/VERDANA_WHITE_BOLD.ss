# Style set "VERDANA_WHITE_BOLD" of the default skin.
name
	VERDANA_WHITE_BOLD
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
