# Style set "VERDANA_BLACK_BIG" of the default skin.
name
	VERDANA_BLACK_BIG
fg_colour
	#FF101010
font_name
	LiberationSans-Regular
font_x_sz
	15
font_y_sz
	17
ssf_left_justify_text
	1
