# Style set "VERDANA_WHITE_RATING_BAR" of the default skin.
name
	VERDANA_WHITE_RATING_BAR
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	10
font_y_sz
	12
ssf_left_justify_text
	1
