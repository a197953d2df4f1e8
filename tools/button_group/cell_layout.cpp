/*
 * Works out the rows and columns for a group's cells and writes each cell's rectangle into its
 * item. Both layouts first search for a number of rows, derive the columns from it, and then place
 * the cells at an even pitch. All of it is integer arithmetic, so a few pixels may remain at the
 * right and bottom.
 */
#include "tools/button_group/cell_layout.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBestWidthPercent = 125;  // of a cell's height
constexpr int kCellMargin = 2;

int ColumnsFor(int count, int rows) {
    // Rounded up: 7 cells in 3 rows need 3 columns.
    return (count + rows - 1) / rows;
}

// Adds rows until about as much room is left over across as down.
int RowsOfFixedCells(int count, SIZE client, SIZE cell) {
    const auto imbalance = [&](int rows) {
        // Negative while too little room is left across. Six cells of 30 by 20 in 100 by 100 give
        // -160 for one row, -50 for two and 0 for three, so three rows are taken.
        return (client.cx - count / rows * cell.cx) - (client.cy - rows * cell.cy);
    };
    if (imbalance(1) >= 0) return 1;
    for (int rows = 2;; ++rows) {
        const bool overshot = imbalance(rows) > -imbalance(rows - 1);
        const int next = overshot ? rows : rows + 1;
        if (next == count) return count;
        if (next > count || imbalance(rows) >= 0) return next - 1;
    }
}

int RowsOfDividingCells(int count, SIZE client) {
    const auto excess = [&](int rows) {
        // At least 1, so that more rows than pixels cannot divide by zero.
        return client.cx / count * rows * 100 / std::max<int>(client.cy / rows, 1) - kBestWidthPercent;
    };
    int rows = 1;
    while (rows < count && excess(rows) < 0) ++rows;
    // Of the last two candidates the one nearer to the wanted shape wins. Six cells in 240 by 100
    // miss it by -85 in one row and by 35 in two, so two are taken.
    return rows > 1 && std::abs(excess(rows - 1)) < std::abs(excess(rows)) ? rows - 1 : rows;
}

void PlaceInGrid(std::span<Button3Item> items, int columns, const RECT& first, SIZE pitch) {
    int index = 0;
    for (Button3Item& item : items) {
        item.Cell = first;
        OffsetRect(&item.Cell, index % columns * pitch.cx, index / columns * pitch.cy);
        ++index;
    }
}

}  // namespace

void SpreadFixedCells(std::span<Button3Item> items, SIZE client, SIZE cell) {
    if (items.empty()) return;
    const auto count = static_cast<int>(items.size());
    const int wantedRows = RowsOfFixedCells(count, client, cell);
    const int columns = ColumnsFor(count, wantedRows);
    const int rows = count / columns + (count % wantedRows != 0 ? 1 : 0);
    const SIZE gap{(client.cx - columns * cell.cx) / (columns + 1), (client.cy - rows * cell.cy) / (rows + 1)};
    const SIZE pitch{cell.cx + gap.cx, cell.cy + gap.cy};
    // One pixel larger than the given size on each side.
    PlaceInGrid(items, columns, {gap.cx - 1, gap.cy - 1, pitch.cx + 1, pitch.cy + 1}, pitch);
}

void DivideIntoCells(std::span<Button3Item> items, SIZE client) {
    // A window without a client area keeps the cells it had.
    if (items.empty() || client.cx < 1 || client.cy < 1) return;
    const auto count = static_cast<int>(items.size());
    const int rows = RowsOfDividingCells(count, client);
    const int columns = ColumnsFor(count, rows);
    const SIZE pitch{(client.cx - kCellMargin) / columns, (client.cy - kCellMargin) / rows};
    PlaceInGrid(items, columns, {kCellMargin, kCellMargin, pitch.cx - 1, pitch.cy - 1}, pitch);
}
