# Style set "LIVE_SCRIPT_HEADLINE" of the default skin.
name
	LIVE_SCRIPT_HEADLINE
fg_colour
	#FFB8C4D2
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
