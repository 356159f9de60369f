# Style set "COMPLEX_MENU_LINE" of the default skin.
name
	COMPLEX_MENU_LINE
fg_colour
	#FFB4BAC2
bg_colour
	#FFB4BAC2
font_name
	LiberationSans-Regular
font_x_sz
	10
font_y_sz
	12
