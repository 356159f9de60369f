# Style set "label_muted" of the default skin.
name
	label_muted
fg_colour
	#FF5B6470
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
