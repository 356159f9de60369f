# Style set "BLUE_BACKGROUND" of the default skin.
name
	BLUE_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
