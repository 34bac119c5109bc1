/*
 * Measures where a picture is opaque, see-through or empty, so that its solid parts can be drawn
 * without blending and its empty ones skipped. The bitmap is sorted into a grid of square cells;
 * the largest solid blocks are taken out one after another, and what remains is gathered into
 * blended runs. Erasing each block before the next search keeps the pieces from overlapping. The
 * bounds and the rim are measured from the pixels themselves.
 */
#include "platform/desktop/render/coverage.hpp"

#include <optional>

#include "platform/desktop/render/areas.hpp"

namespace ashvolo::render {
namespace {

constexpr int cellSide = 16;
/// Smaller pictures are drawn in one piece, and smaller solid areas are not worth a draw call.
constexpr int fewestCellsToCut = 48, fewestSolidCells = 64;

enum class Cell { empty, blended, solid };

/// A rectangle of cells.
struct Block {
    int left = 0, top = 0, right = 0, bottom = 0;
    int count() const { return (right - left) * (bottom - top); }
};

class Grid {
public:
    // Rounded up, so a width of 100 gives 7 columns, the last with 4 pixels. The cells are stored
    // row by row, as at() and erase() expect.
    explicit Grid(const Bitmap& bitmap)
        : columns_((bitmap.width + cellSide - 1) / cellSide),
          rows_((bitmap.height + cellSide - 1) / cellSide) {
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column) cells_.push_back(classify(bitmap, column, row));
    }

    int count() const { return columns_ * rows_; }

    // Each height counts the solid cells that end a column at this row. Going left from each
    // column, the lowest height so far limits the block: heights of 2, 3 and 3 give 3, 6 and 6
    // cells from the last column, and the first 6 stays because only a larger block replaces it.
    // Without solid cells the result has a count of 0.
    Block largestSolidBlock() const {
        Block largest;
        std::vector<int> heights(columns_);
        for (int row = 0; row < rows_; ++row) {
            for (int right = 0; right < columns_; ++right) {
                heights[right] = at(right, row) == Cell::solid ? heights[right] + 1 : 0;
                int height = heights[right];
                for (int left = right; left >= 0 && heights[left] > 0; --left) {
                    height = std::min(height, heights[left]);
                    const Block block{left, row + 1 - height, right + 1, row + 1};
                    if (block.count() > largest.count()) largest = block;
                }
            }
        }
        return largest;
    }

    /// The runs of cells that are not empty, joined where they line up with the run above.
    std::vector<Block> runs() const {
        std::vector<Block> blocks;
        for (int row = 0; row < rows_; ++row) {
            for (int left = 0, right = 0; left < columns_; left = ++right) {
                while (right < columns_ && at(right, row) != Cell::empty) ++right;
                if (right == left) continue;
                // Only a run with the same left and right ends extends the block above; any other
                // starts a new one.
                const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
                    return block.bottom == row && block.left == left && block.right == right;
                });
                if (above != blocks.end())
                    ++above->bottom;
                else
                    blocks.push_back({left, row, right, row + 1});
            }
        }
        return blocks;
    }

    // Marked empty rather than blended, so that runs() does not draw the block a second time.
    void erase(const Block& block) {
        for (int row = block.top; row < block.bottom; ++row)
            std::fill_n(&cells_[row * columns_ + block.left], block.right - block.left, Cell::empty);
    }

private:
    /// Filtering reaches one pixel into the neighbours.
    static Cell classify(const Bitmap& bitmap, int column, int row) {
        // Column 1 reads pixels 15 to 32, one more on each side than its own 16 to 31.
        const int left = std::max(column * cellSide - 1, 0), top = std::max(row * cellSide - 1, 0);
        const int right = std::min((column + 1) * cellSide + 1, bitmap.width);
        const int bottom = std::min((row + 1) * cellSide + 1, bitmap.height);
        // The OR stays 0 only if every alpha is 0, and the AND stays 255 only if every alpha is
        // 255.
        unsigned char any = 0, all = 255;
        for (int y = top; y < bottom; ++y) {
            const unsigned char* alpha = bitmap.rgba.data() + 4L * y * bitmap.width + 3;
            for (int x = left; x < right; ++x) {
                any |= alpha[4 * x];
                all &= alpha[4 * x];
            }
            if (any != 0 && all != 255) return Cell::blended;
        }
        return any == 0 ? Cell::empty : Cell::solid;
    }

    Cell at(int column, int row) const { return cells_[row * columns_ + column]; }

    int columns_, rows_;
    std::vector<Cell> cells_;
};

Rect boundsOf(const Bitmap& bitmap) {
    std::optional<Rect> bounds;
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* alpha = bitmap.rgba.data() + 4L * y * bitmap.width + 3;
        int left = 0, right = bitmap.width;
        while (left < right && alpha[4 * left] == 0) ++left;
        while (left < right && alpha[4 * (right - 1)] == 0) --right;
        if (left == right) continue;
        const Rect row{1.0 * left, 1.0 * y, 1.0 * right, y + 1.0};
        bounds = bounds.value_or(row).united(row);
    }
    // The margin of one pixel leaves room for filtering, but stays within the picture. A picture
    // with no visible pixel gets an empty rectangle.
    return bounds ? overlap(grown(*bounds, 1), areaOf({bitmap.width, bitmap.height})) : Rect{};
}

// Looks at the red channel of the outermost pixels alone. Between the first and last rows it jumps
// from the left edge to the right; a width of 1 would make that jump 0 and never end, so it counts
// as whole rows.
Coverage::Rim rimOf(const Bitmap& bitmap) {
    unsigned char any = 0, all = 255;
    for (int y = 0; y < bitmap.height; ++y) {
        const bool isWholeRow = y == 0 || y == bitmap.height - 1 || bitmap.width == 1;
        for (int x = 0; x < bitmap.width; x += isWholeRow ? 1 : bitmap.width - 1) {
            const unsigned char red = bitmap.rgba[4L * (y * bitmap.width + x)];
            any |= red;
            all &= red;
        }
    }
    if (any == 0) return Coverage::Rim::hides;
    return all == 255 ? Coverage::Rim::shows : Coverage::Rim::mixed;
}

}  // namespace

Coverage coverageOf(const Bitmap& bitmap) {
    Coverage coverage{.bounds = boundsOf(bitmap), .rim = rimOf(bitmap)};
    // Cells at the right and bottom may stick out of the picture, so blocks are clipped to the
    // bounds.
    const auto inPixels = [&](const Block& block) {
        constexpr double side = cellSide;
        return overlap({block.left * side, block.top * side, block.right * side, block.bottom * side},
                       coverage.bounds);
    };

    Grid grid(bitmap);
    // A picture of 112 by 96 has 7 * 6 = 42 cells and stays whole; one of 128 by 96 has 48 and is
    // cut.
    if (grid.count() < fewestCellsToCut) {
        coverage.blended = {coverage.bounds};
        return coverage;
    }
    // Ends because each round erases the solid cells it found. Solid blocks too small to be taken
    // are left for the blended runs.
    for (Block block; (block = grid.largestSolidBlock()).count() >= fewestSolidCells; grid.erase(block))
        coverage.solid.push_back(inPixels(block));
    for (const Block& block : grid.runs()) coverage.blended.push_back(inPixels(block));
    return coverage;
}

}  // namespace ashvolo::render
