# Style set "WORLD_LEAGUE_BOX" of the default skin.
name
	WORLD_LEAGUE_BOX
fg_colour
	#FF22262B
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
