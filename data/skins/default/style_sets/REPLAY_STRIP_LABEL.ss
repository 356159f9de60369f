# Style set "REPLAY_STRIP_LABEL" of the default skin.
name
	REPLAY_STRIP_LABEL
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
