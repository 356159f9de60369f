# Style set "MANAGER_HOME_HEADLINE" of the default skin.
name
	MANAGER_HOME_HEADLINE
fg_colour
	#FF24577E
font_name
	LiberationSans-Bold
font_x_sz
	18
font_y_sz
	21
ssf_left_justify_text
	1
