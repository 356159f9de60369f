# Style set "PANEL_MENU_POPUP" of the default skin.
name
	PANEL_MENU_POPUP
fg_colour
	#FF22262B
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_draw_border
	1
frame_image
	panel
