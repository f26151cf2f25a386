// Numbers of the resources built into SnakesLadders.scr.
#pragma once

#define IDI_SNAKES 1
// The pictures, as RCDATA, at IDR_PICTURE_BASE + the core's picture number.
#define IDR_PICTURE_BASE 200
