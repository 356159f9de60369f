# Style set "GRID_BLANK_FIXED_TOP" of the default skin.
name
	GRID_BLANK_FIXED_TOP
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssef_grid_fix_top_row
	1
grid_scrollbar_width
	14
