# Style set "PLAYER_CELL" of the default skin.
name
	PLAYER_CELL
fg_colour
	#FFFFFFFF
mouse_over_text_colour
	#FFF2C94C
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
