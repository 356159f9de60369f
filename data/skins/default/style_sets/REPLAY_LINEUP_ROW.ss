# Style set "REPLAY_LINEUP_ROW" of the default skin.
name
	REPLAY_LINEUP_ROW
fg_colour
	#FFFFFFFF
mouse_over_text_colour
	#FFF2C94C
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
