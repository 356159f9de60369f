# Style set "REPLAY_PANEL_TITLE" of the default skin.
name
	REPLAY_PANEL_TITLE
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
