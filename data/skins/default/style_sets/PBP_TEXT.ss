# Style set "PBP_TEXT" of the default skin.
name
	PBP_TEXT
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
