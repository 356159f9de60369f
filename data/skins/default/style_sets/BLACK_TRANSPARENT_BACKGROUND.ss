# Style set "BLACK_TRANSPARENT_BACKGROUND" of the default skin.
name
	BLACK_TRANSPARENT_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#96000000
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
