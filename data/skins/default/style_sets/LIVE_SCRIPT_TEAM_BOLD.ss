# Style set "LIVE_SCRIPT_TEAM_BOLD" of the default skin.
name
	LIVE_SCRIPT_TEAM_BOLD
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
