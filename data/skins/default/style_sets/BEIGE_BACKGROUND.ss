# Style set "BEIGE_BACKGROUND" of the default skin.
name
	BEIGE_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF3ECDC
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
