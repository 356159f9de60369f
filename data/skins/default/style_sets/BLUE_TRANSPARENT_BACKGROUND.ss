# Style set "BLUE_TRANSPARENT_BACKGROUND" of the default skin.
name
	BLUE_TRANSPARENT_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#AA102860
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
