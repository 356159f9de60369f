# Style set "REPLAY_HEADER_BAND" of the default skin.
name
	REPLAY_HEADER_BAND
fg_colour
	#FFFFFFFF
bg_colour
	#AA000000
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
