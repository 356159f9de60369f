# Style set "COMPLEX_MENU_BACKGROUND" of the default skin.
name
	COMPLEX_MENU_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#FF1C2634
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
