# Style set "PBP_BACKGROUND_OVERLAY" of the default skin.
name
	PBP_BACKGROUND_OVERLAY
fg_colour
	#FF22262B
bg_colour
	#96FFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
