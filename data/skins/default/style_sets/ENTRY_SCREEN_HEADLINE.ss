# Style set "ENTRY_SCREEN_HEADLINE" of the default skin.
name
	ENTRY_SCREEN_HEADLINE
fg_colour
	#FF24577E
font_name
	LiberationSans-Bold
font_x_sz
	17
font_y_sz
	20
