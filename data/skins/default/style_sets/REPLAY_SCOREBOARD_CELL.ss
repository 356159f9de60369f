# Style set "REPLAY_SCOREBOARD_CELL" of the default skin.
name
	REPLAY_SCOREBOARD_CELL
fg_colour
	#FFFFFFFF
bg_colour
	#FF223144
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
