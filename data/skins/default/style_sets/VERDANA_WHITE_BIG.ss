# Style set "VERDANA_WHITE_BIG" of the default skin.
name
	VERDANA_WHITE_BIG
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
