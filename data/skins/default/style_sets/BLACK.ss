# Style set "BLACK" of the default skin.
name
	BLACK
fg_colour
	#FF000000
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
