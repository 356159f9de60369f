# Style set "LIGHT_GREY_BACKGROUND" of the default skin.
name
	LIGHT_GREY_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF0F1F3
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
