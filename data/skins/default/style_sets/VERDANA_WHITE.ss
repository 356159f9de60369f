# Style set "VERDANA_WHITE" of the default skin.
name
	VERDANA_WHITE
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
