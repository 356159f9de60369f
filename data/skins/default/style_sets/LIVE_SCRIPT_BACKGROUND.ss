# Style set "LIVE_SCRIPT_BACKGROUND" of the default skin.
name
	LIVE_SCRIPT_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#FF0C141E
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
