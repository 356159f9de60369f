# Style set "VERDANA_WHITE_BP" of the default skin.
name
	VERDANA_WHITE_BP
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
