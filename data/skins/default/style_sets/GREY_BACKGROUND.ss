# Style set "GREY_BACKGROUND" of the default skin.
name
	GREY_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#FF5B6470
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
