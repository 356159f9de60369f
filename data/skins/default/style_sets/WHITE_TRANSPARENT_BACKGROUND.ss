# Style set "WHITE_TRANSPARENT_BACKGROUND" of the default skin.
name
	WHITE_TRANSPARENT_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#C8FFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
