// Places the cells of a button group in its window, row by row.
#pragma once

#include <span>

#include "tools/button_group/sub_button.h"

// Cells of a given size, with the room left over shared evenly between them.
void SpreadFixedCells(std::span<Button3Item> items, SIZE client, SIZE cell);

// Cells that fill the window, in as many rows as makes them a little wider than high.
void DivideIntoCells(std::span<Button3Item> items, SIZE client);
