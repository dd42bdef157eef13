// The grid window's editing commands: undo transactions, row sorting, the text clipboard and
// zoom.
#include <QCollator>
#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "platform/clipboard.h"
#include "platform/grid.h"
#include "platform/qt_grid.h"

namespace platform {
namespace {

// Holds the one locale shared by number, date and text sorting. It is created on first use and
// returned by reference, so SetGridLocale replaces it by plain assignment.
QLocale& SortLocale() {
    static QLocale locale;
    return locale;
}

QString QtText(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Only spaces count as blank. A text of length zero is blank too, because all_of is true for an
// empty range; a tab makes a text non-blank.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Whether a text holds only the characters of a number: 0-9 , . - e and blanks.
bool NumberCharacters(const std::string& text) {
    // The test for c != 0 is needed because strchr also finds the string's terminator, so a NUL
    // byte would otherwise pass as a number character.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c != 0 && std::strchr("0123456789,.-e ", c); });
}

// A number of the sort locale; false when the text does not read as one.
bool ReadNumber(const std::string& text, double* value) {
    // Only a comma or a point can be the decimal sign here: a locale whose sign is not a comma is
    // read with a point, and the other of the two is the grouping sign.
    const char decimal = SortLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    const char group = decimal == ',' ? '.' : ',';
    // Blanks and grouping signs are dropped wherever they stand, and the decimal sign becomes the
    // point. With a decimal comma, "1.234,5" becomes "1234.5"; with a decimal point, "1,234.5"
    // gives the same.
    std::string plain;
    for (const char c : text) {
        if (c != ' ' && c != group) {
            plain.push_back(c == decimal ? '.' : c);
        }
    }
    // Without this test a text of grouping signs alone would count as 0, since strtod stops at the
    // start of an empty string, which is also its end.
    if (plain.empty()) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtod(plain.c_str(), &end);
    // The whole text must be used up, so "1-2" fails after its first digit. An exponent too large
    // for a double, as in "1e999", gives infinity and fails as well.
    return end == plain.c_str() + plain.size() && std::isfinite(*value);
}

// The locale's short format is tried first and the long one only if that fails. On failure *date
// is left invalid.
bool ReadDate(const std::string& text, QDate* date) {
    const QString trimmed = QtText(text).trimmed();
    *date = SortLocale().toDate(trimmed, QLocale::ShortFormat);
    if (!date->isValid()) {
        *date = SortLocale().toDate(trimmed, QLocale::LongFormat);
    }
    return date->isValid();
}

enum class KeyType { kNumber, kDate, kText };

bool AnyNonEmpty(const std::vector<bool>& empty) {
    return std::find(empty.begin(), empty.end(), false) != empty.end();
}

// The values of one key column with the type they all read as. A number key's values that
// do not read as numbers ("-") sort with the empty ones.
struct KeyColumn {
    // The vectors run in parallel, one element per row of the sorted range; index 0 is the first
    // row of that range, not row 1 of the grid. Only the vector that matches type is used for
    // comparing, together with empty.
    KeyType type = KeyType::kText;
    bool ascending = true;
    std::vector<std::string> texts;
    std::vector<bool> empty;
    std::vector<double> numbers;
    std::vector<qint64> days;
};

// Reads each cell's value from the source once, so the comparisons made later while sorting need
// no further calls to it. The type is settled over the whole column, since values of different
// types could not be ordered against each other.
KeyColumn ReadKey(GridSource* source, int first, int last, const GridSortKey& key) {
    KeyColumn column;
    column.ascending = key.ascending;
    for (int row = first; row <= last; ++row) {
        column.texts.push_back(source->CellStyle(row, key.column).value);
        column.empty.push_back(IsBlank(column.texts.back()));
    }
    const std::size_t n = column.texts.size();
    column.numbers.assign(n, 0.0);
    column.days.assign(n, 0);
    // Marks values made of number characters that still read as no number. They are kept apart
    // from empty until the type is known, because in a date or text column they are ordinary
    // values.
    std::vector<bool> unread(n, false);
    bool numbers = true;
    bool anyNumber = false;
    bool dates = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (column.empty[i]) {
            continue;
        }
        numbers = numbers && NumberCharacters(column.texts[i]);
        // Once one value rules out numbers, the rest are no longer parsed as such; the same holds
        // for dates below. The entries left at 0 do no harm, as that type is then not chosen.
        if (numbers) {
            unread[i] = !ReadNumber(column.texts[i], &column.numbers[i]);
            anyNumber = anyNumber || !unread[i];
        }
        QDate date;
        dates = dates && ReadDate(column.texts[i], &date);
        if (dates) {
            column.days[i] = date.toJulianDay();
        }
    }
    // At least one value must really read as a number. A column of values like "2024-01-05" has
    // only number characters, but strtod stops at the first inner "-", so it goes on to the date
    // test instead.
    if (numbers && anyNumber) {
        column.type = KeyType::kNumber;
        for (std::size_t i = 0; i < n; ++i) {
            // In a column of "5", "-" and "3" the "-" is treated as empty from here on and sorts
            // last in both directions.
            column.empty[i] = column.empty[i] || unread[i];
        }
    } else {
        // With no non-empty value, dates is still true because nothing was tested, so such a
        // column is made text explicitly.
        column.type = dates && AnyNonEmpty(column.empty) ? KeyType::kDate : KeyType::kText;
    }
    return column;
}

} // namespace

void SetGridLocale(const std::string& localeName) {
    SortLocale() = localeName.empty() ? QLocale::system() : QLocale(QtText(localeName));
}

// Works in two passes, first lines and then fields. For example, "a\tb\r\nc\n" gives the lines
// "a\tb" and "c", and then a 2 x 2 block whose last field is "".
GridTextBlock ParseTextBlock(const std::string& text, const std::string& separator) {
    GridTextBlock block;
    std::vector<std::string> lines;
    std::string line;
    bool open = false; // a line has begun
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            // Steps over the LF of a CR LF pair, which would otherwise end a second, empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line.push_back(c);
            open = true;
        }
    }
    // Adds a last line that has no line end. After a final line end open is false, so "a\n" is one
    // row, while "a\n\n" is two, the second one empty.
    if (open) {
        lines.push_back(line);
    }
    for (const std::string& l : lines) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // An empty separator leaves each line as one field. Searching for it would match at start
        // every time without moving on, and the loop would not end.
        while (!separator.empty()) {
            const std::size_t found = l.find(separator, start);
            if (found == std::string::npos) {
                break;
            }
            fields.push_back(l.substr(start, found - start));
            start = found + separator.size();
        }
        fields.push_back(l.substr(start));
        block.columns = std::max(block.columns, int(fields.size()));
        block.cells.push_back(std::move(fields));
    }
    block.rows = int(block.cells.size());
    // Pads short rows with empty strings. PasteBlock relies on this: it indexes each row up to
    // block.columns without checking the row's own length.
    for (auto& row : block.cells) {
        row.resize(std::size_t(block.columns));
    }
    return block;
}

// ---- undo -------------------------------------------------------------------------------

bool GridWindow::Impl::Replay(const std::vector<GridChange>& changes, bool backwards) {
    // The earlier state is put back at the end, so a long operation begun by the caller stays in
    // force after the replay.
    const bool wasLong = longOperation;
    longOperation = true; // no wait cursor
    replaying = true;
    bool all = true;
    const std::size_t n = changes.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Going back must start with the newest change. If a cell went from A to B and then from B
        // to C, undoing stores B and then A; in the other order it would end at B.
        const GridChange& change = changes[backwards ? n - 1 - k : k];
        // StoreCell stands before && all, so the remaining changes are still stored after one was
        // refused. The stores go straight to the source, not through StoreValue.
        all = source->StoreCell(change.row, change.column,
                                backwards ? change.before : change.after) &&
              all;
    }
    replaying = false;
    longOperation = wasLong;
    owner->Redraw();
    return all;
}

// Changes the flag only: steps already recorded and a transaction still open are kept.
void GridWindow::SetUndoRecording(bool on) {
    impl_->undoRecording = on;
}
bool GridWindow::UndoRecording() const {
    return impl_->undoRecording;
}

// While recording is off no level is opened, so with no transaction open the matching Commit
// answers false.
void GridWindow::BeginTransaction() {
    if (impl_->undoRecording) {
        ++impl_->transactionDepth;
    }
}

bool GridWindow::Commit() {
    Impl* d = impl_.get();
    if (d->transactionDepth == 0) {
        return false;
    }
    // Inner levels only lower the count; their changes stay in the shared group until the
    // outermost Commit. A group without changes adds no step and leaves the redo steps usable.
    if (--d->transactionDepth == 0 && !d->openTransaction.empty()) {
        d->undoSteps.push_back(std::move(d->openTransaction));
        d->openTransaction.clear();
        // The undone steps started from cell values that this new step has replaced, so they can
        // no longer be redone.
        d->redoSteps.clear();
    }
    return true;
}

bool GridWindow::Rollback() {
    Impl* d = impl_.get();
    if (d->transactionDepth == 0 || d->source == nullptr) {
        return false;
    }
    // All nesting levels end at once, whatever the depth. A Commit that an outer caller still
    // makes afterwards finds depth 0 and answers false.
    d->transactionDepth = 0;
    const std::vector<GridChange> changes = std::move(d->openTransaction);
    d->openTransaction.clear();
    return d->Replay(changes, true);
}

bool GridWindow::CanRollback() const {
    return impl_->transactionDepth > 0;
}
int GridWindow::TransactionDepth() const {
    return impl_->transactionDepth;
}

// The step is taken off its stack, replayed newest change first, and put on the redo stack. It
// moves there even when a store was refused; the result only reports the refusal. Redo mirrors
// this in the recorded order.
bool GridWindow::Undo() {
    Impl* d = impl_.get();
    if (d->undoSteps.empty() || d->source == nullptr) {
        return false;
    }
    std::vector<GridChange> step = std::move(d->undoSteps.back());
    d->undoSteps.pop_back();
    const bool all = d->Replay(step, true);
    d->redoSteps.push_back(std::move(step));
    return all;
}

bool GridWindow::Redo() {
    Impl* d = impl_.get();
    if (d->redoSteps.empty() || d->source == nullptr) {
        return false;
    }
    std::vector<GridChange> step = std::move(d->redoSteps.back());
    d->redoSteps.pop_back();
    const bool all = d->Replay(step, false);
    d->undoSteps.push_back(std::move(step));
    return all;
}

bool GridWindow::CanUndo() const {
    return !impl_->undoSteps.empty();
}
bool GridWindow::CanRedo() const {
    return !impl_->redoSteps.empty();
}

// Changes name their cells by row and column number, so once rows or columns have shifted they
// would be stored into the wrong cells. An open transaction is dropped as well, without restoring
// its cells.
void GridWindow::ClearUndoHistory() {
    impl_->undoSteps.clear();
    impl_->redoSteps.clear();
    impl_->openTransaction.clear();
    impl_->transactionDepth = 0;
}

// ---- sorting ----------------------------------------------------------------------------

std::vector<int> GridWindow::SortRows(int first, int last,
                                      const std::vector<GridSortKey>& keys) const {
    const Impl* d = impl_.get();
    const int rows = d->source != nullptr ? d->source->RowCount() : 0;
    const int columns = d->source != nullptr ? d->source->ColumnCount() : 0;
    // The range is cut to the existing data rows, so the result can be shorter than the range
    // asked for, or empty.
    first = std::max(first, 1);
    last = std::min(last, rows);
    if (last < first) {
        return {};
    }
    std::vector<KeyColumn> keyColumns;
    // Only the first two entries of keys are looked at. One with a column outside the data is
    // skipped, and a third does not take its place. With no usable key the rows come back in their
    // present order.
    for (std::size_t k = 0; k < keys.size() && k < 2; ++k) {
        if (keys[k].column >= 1 && keys[k].column <= columns) {
            keyColumns.push_back(ReadKey(d->source, first, last, keys[k]));
        }
    }
    QCollator collator(SortLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort works on offsets from first, which index the key columns directly; the row numbers
    // are made at the end. With first 5 and the values "b", "" and "a", ascending, the offsets 2,
    // 0, 1 become rows 7, 5, 6.
    std::vector<int> order(std::size_t(last - first + 1));
    std::iota(order.begin(), order.end(), 0);
    auto compare = [&](int a, int b) { // < 0 when row a goes first
        for (const KeyColumn& key : keyColumns) {
            const std::size_t i = std::size_t(a);
            const std::size_t j = std::size_t(b);
            const bool emptyA = key.empty[i];
            const bool emptyB = key.empty[j];
            // Empty values are settled before the direction is applied, which keeps them last in a
            // descending sort too. When both are empty, the next key decides.
            if (emptyA || emptyB) {
                if (emptyA != emptyB) {
                    return emptyA ? 1 : -1; // empty values last in both directions
                }
                continue;
            }
            int c = 0;
            switch (key.type) {
            case KeyType::kNumber:
                c = key.numbers[i] < key.numbers[j] ? -1 : key.numbers[i] > key.numbers[j] ? 1 : 0;
                break;
            case KeyType::kDate:
                c = key.days[i] < key.days[j] ? -1 : key.days[i] > key.days[j] ? 1 : 0;
                break;
            case KeyType::kText:
                c = collator.compare(QtText(key.texts[i]), QtText(key.texts[j]));
                c = c < 0 ? -1 : c > 0 ? 1 : 0;
                break;
            }
            if (c != 0) {
                // Turning the sign, rather than reversing the finished list, lets rows with equal
                // keys keep their order in a descending sort as well.
                return key.ascending ? c : -c;
            }
        }
        return 0;
    };
    // A stable sort is required: rows that are equal in all keys stay in their present order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    for (int& row : order) {
        row += first;
    }
    return order;
}

// ---- text clipboard ---------------------------------------------------------------------

void GridWindow::SetCopySeparator(const std::string& separator) {
    impl_->copySeparator = separator;
}

void GridWindow::SetCopyHeaders(bool headerRow, bool headerColumn) {
    impl_->copyHeaderRow = headerRow;
    impl_->copyHeaderColumn = headerColumn;
}

std::string GridWindow::SelectionText() const {
    const Impl* d = impl_.get();
    const GridRange r = d->range;
    if (r.kind == GridRangeKind::kNone || d->source == nullptr) {
        return {};
    }
    std::vector<int> columns;
    if (d->copyHeaderColumn) {
        columns.push_back(0);
    }
    for (int c = r.left; c <= r.right; ++c) {
        // Hidden columns are left out here once, so header row and data rows have the same fields.
        if (d->source->ColumnWidth(c) > 0) {
            columns.push_back(c);
        }
    }
    std::string text;
    for (int row = d->copyHeaderRow ? 0 : r.top; row <= r.bottom; ++row) {
        // With the header row switched on, the loop starts at 0 and skips the rows above the
        // selection: for a selection from row 5 it writes row 0, then row 5 onwards.
        if (row == 0 || row >= r.top) {
            for (std::size_t k = 0; k < columns.size(); ++k) {
                if (k > 0) {
                    text += d->copySeparator;
                }
                text += d->source->CellStyle(row, columns[k]).value;
            }
            text += "\r\n";
        }
    }
    return text;
}

bool GridWindow::CanCopy() const {
    return impl_->range.kind != GridRangeKind::kNone;
}

bool GridWindow::Copy() {
    // The selection is tested first, so without one the clipboard keeps its contents.
    return CanCopy() && SetClipboardText(SelectionText()) == kClipboardOk;
}

// Fetches the clipboard's text on each call. It does not look at whether the current cell can be
// written.
bool GridWindow::CanPaste() const {
    int row = 0;
    int column = 0;
    std::string text;
    return CurrentCell(&row, &column) && GetClipboardText(&text) && !text.empty();
}

// Fields stored before a refusal stay stored. No transaction is opened here, so a caller who wants
// one undo step for the block has to open one around the call. A 0 x 0 block stores nothing and
// answers true.
bool GridWindow::PasteBlock(int row, int column, const GridTextBlock& block) {
    Impl* d = impl_.get();
    if (d->source == nullptr) {
        return false;
    }
    for (int i = 0; i < block.rows; ++i) {
        for (int j = 0; j < block.columns; ++j) {
            if (!d->StoreValue(row + i, column + j, block.cells[std::size_t(i)][std::size_t(j)])) {
                return false;
            }
        }
    }
    return true;
}

bool GridWindow::Paste() {
    int row = 0;
    int column = 0;
    std::string text;
    if (!CurrentCell(&row, &column) || !GetClipboardText(&text)) {
        return false;
    }
    return PasteBlock(row, column, ParseTextBlock(text, impl_->copySeparator));
}

// Stops at the first writable cell, but a selection without any is walked to its end, with one
// CellStyle call per cell.
bool GridWindow::CanClear() const {
    const Impl* d = impl_.get();
    const GridRange r = d->range;
    if (r.kind == GridRangeKind::kNone || d->source == nullptr) {
        return false;
    }
    for (int row = r.top; row <= r.bottom; ++row) {
        for (int column = r.left; column <= r.right; ++column) {
            const GridCellStyle style = d->source->CellStyle(row, column);
            if (style.enabled && !style.readOnly) {
                return true;
            }
        }
    }
    return false;
}

bool GridWindow::Clear() {
    Impl* d = impl_.get();
    // This also covers a missing selection or source, so the source can be used below without
    // another test. A selection with no writable cell answers false.
    if (!CanClear()) {
        return false;
    }
    const GridRange r = d->range;
    for (int row = r.top; row <= r.bottom; ++row) {
        for (int column = r.left; column <= r.right; ++column) {
            const GridCellStyle style = d->source->CellStyle(row, column);
            // Read-only and disabled cells are passed over and do not count as refusals; only a
            // failed store ends the loop, and cells cleared before it stay cleared.
            if (style.enabled && !style.readOnly && !d->StoreValue(row, column, "")) {
                return false;
            }
        }
    }
    return true;
}

// ---- zoom -------------------------------------------------------------------------------

bool GridWindow::SetZoom(int percent) {
    Impl* d = impl_.get();
    if (percent < 10 || percent > 400) {
        return false;
    }
    d->zoom = percent;
    // Dividing by 100.0 keeps the fraction: 75 percent gives a factor of 0.75, where whole-number
    // division would give 0.
    d->SetViewFont(d->FontFor(GridCellStyle{}, percent / 100.0));
    d->ApplyGeometry();
    Redraw();
    return true;
}

int GridWindow::Zoom() const {
    return impl_->zoom;
}

} // namespace platform
