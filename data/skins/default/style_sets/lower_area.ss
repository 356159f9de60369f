# Style set "lower_area" of the default skin.
name
	lower_area
fg_colour
	#FF5B6470
bg_colour
	#FFE4E6E9
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
