# Style set "REPLAY_STRIP" of the default skin.
name
	REPLAY_STRIP
fg_colour
	#FFFFFFFF
bg_colour
	#FF1E2A36
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
