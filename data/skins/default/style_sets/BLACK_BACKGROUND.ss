# Style set "BLACK_BACKGROUND" of the default skin.
name
	BLACK_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#FF101010
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
