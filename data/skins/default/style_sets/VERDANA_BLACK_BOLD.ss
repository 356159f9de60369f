# Style set "VERDANA_BLACK_BOLD" of the default skin.
name
	VERDANA_BLACK_BOLD
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
