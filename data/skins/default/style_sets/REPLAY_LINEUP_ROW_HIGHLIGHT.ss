# Style set "REPLAY_LINEUP_ROW_HIGHLIGHT" of the default skin.
name
	REPLAY_LINEUP_ROW_HIGHLIGHT
fg_colour
	#FF162230
bg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
