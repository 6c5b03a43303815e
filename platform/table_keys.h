#pragma once

#include <optional>
#include <vector>

#include "platform/dialog.h"
#include "platform/table_window.h"

namespace platform {

// What a key asks of a table window, whatever the window system calls the key.
enum class TableKey { Previous, Next, First, Last, Choose };

// What a dialog's key asks of a table drawn in the dialog, as the table window's keys do:
// Left, Up and Shift+Tab the cell before, Right, Down and Tab the one after, Home and End
// the first and the last, Enter the highlighted one; none for other keys.
std::optional<TableKey> TableKeyFor(DialogKey key);

// The cell a key leads to from the highlighted one: among the cells with text, outside
// headings, in reading order, the one before or after it, the first or the last, or the
// highlighted one itself; none where there is none to go to.
std::optional<TableCell> CellForKey(const std::vector<TableRow>& rows,
                                    std::optional<TableCell> highlighted, TableKey key);

}  // namespace platform
