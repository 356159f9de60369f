# Style set "REPLAY_HEADER_TEXT" of the default skin.
name
	REPLAY_HEADER_TEXT
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
