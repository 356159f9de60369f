# Style set "REPLAY_OPTIONS_PANEL" of the default skin.
name
	REPLAY_OPTIONS_PANEL
fg_colour
	#FF22262B
bg_colour
	#FFF4F1EA
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
