"""The colours the dialogs, buttons and icons share."""

WHITE = (255, 255, 255)
PANEL = (250, 246, 238)
PANEL_EDGE = (214, 200, 180)
GREEN = (76, 186, 96)
BLUE = (58, 140, 222)
ORANGE = (245, 160, 40)
GOLD = (250, 200, 50)
GREY = (150, 150, 156)
INK = (70, 72, 88)
