# Style set "DEFAULT_BUTTON" of the default skin.
name
	DEFAULT_BUTTON
fg_colour
	#FFFFFFFF
mouse_over_colour
	#28FFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
