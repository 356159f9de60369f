# Style set "VERDANA_YELLOW_BIG_BOLD" of the default skin.
name
	VERDANA_YELLOW_BIG_BOLD
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	15
font_y_sz
	18
ssf_left_justify_text
	1
