# Style set "REPLAY_PANEL_INNER" of the default skin.
name
	REPLAY_PANEL_INNER
fg_colour
	#FFFFFFFF
bg_colour
	#FF1D2C3D
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
