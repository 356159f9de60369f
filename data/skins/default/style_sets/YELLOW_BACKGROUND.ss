# Style set "YELLOW_BACKGROUND" of the default skin.
name
	YELLOW_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFE8B820
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
