// The grid window over Qt's model/view: a table model that asks the source, a table view, two
// header views and a delegate that paints cells and makes their editors.
#include "platform/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "platform/application.h"
#include "platform/qt_font.h"
#include "platform/qt_grid.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

constexpr int kTextMargin = 3;    // pixels between a cell's edge and its text
constexpr int kRowPadding = 4;    // a data row is the font's line spacing plus this
constexpr int kCheckWidening = 5; // a check box's text rectangle reaches this far each side
// The side of a check box in pixels at 100 percent; CheckRect scales it.
constexpr int kCheckSize = 13;
// Replaces a disabled cell's own background.
const QColor kDisabledGrey(192, 192, 192);

// An image device at the screen's 96 dots per inch, so metrics do not follow the display.
const QImage& ScreenDevice() {
    // 3780 dots per metre times 0.0254 is 96.01 dots per inch. The image is made on first use and
    // kept, since the metrics of every row height and text width are taken against it.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return image;
}

// The size is passed along, so text with a zero byte inside is not cut there.
QString QtText(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
std::string StdText(const QString& text) {
    return text.toUtf8().toStdString();
}

int QtModifiersToGrid(Qt::KeyboardModifiers modifiers) {
    int result = 0;
    if (modifiers & Qt::ShiftModifier) {
        result |= kGridShift;
    }
    if (modifiers & Qt::ControlModifier) {
        result |= kGridCtrl;
    }
    return result;
}

// 1 centres, 2 aligns right and any other number aligns left; vertically the text is centred.
Qt::Alignment AlignmentOf(int alignment) {
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignHCenter
                                     : alignment == 2 ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

// An empty value and "0" are unchecked; any other text, even "00", counts as checked.
// ToggleCheckBox writes back "0" or "1".
bool Checked(const std::string& value) {
    return !value.empty() && value != "0";
}

// Says whether a cell gets an editor widget. Check boxes and push buttons do not: they react in
// the mouse and key handlers, which ask ControlActive instead.
bool Editable(const GridCellStyle& style) {
    return style.enabled && !style.readOnly &&
           (style.control == kGridEdit || style.control == kGridChoice ||
            style.control == kGridMultiLine);
}

bool ControlActive(const GridCellStyle& style) {
    return style.enabled && !style.readOnly;
}

// The check indicator, centred in the cell widened by kCheckWidening on each side.
QRect CheckRect(const QRect& cell, double scale) {
    const QRect text = cell.adjusted(-kCheckWidening, 0, kCheckWidening, 0);
    // Rounded to the nearest pixel with a floor of 5: at scale 1.5 the side is int(19.5 + 0.5) =
    // 20, at 0.25 it would be 3 and becomes 5. Painting and the hit test in mousePressEvent both
    // use this rectangle, so they must keep passing the same scale.
    const int size = std::max(5, int(kCheckSize * scale + 0.5));
    return QRect(text.center().x() - size / 2, text.center().y() - size / 2, size, size);
}

} // namespace

// The defaults let a source that only shows data leave these out: no choices, and a refused store,
// which StoreStyle reports to its caller without recording an undo step.
std::vector<std::string> GridSource::CellChoices(int, int) {
    return {};
}
bool GridSource::StoreCell(int, int, const GridCellStyle&) {
    return false;
}
void GridSource::BeforePaint(GridOutput) {}

// ---- painting ---------------------------------------------------------------------------

QFont GridWindow::Impl::FontFor(const GridCellStyle& style, double scale) const {
    // Weight and slant come from the cell and replace those of the standard font, while face, size
    // and underline are kept. The size is scaled in pixels, 12 at 1.5 giving 18, and held at 1 or
    // more because Qt rejects a pixel size of 0.
    QFont result = font;
    result.setBold(style.weight >= 600);
    result.setItalic(style.italic);
    if (scale != 1.0) {
        result.setPixelSize(std::max(1, int(font.pixelSize() * scale + 0.5)));
    }
    return result;
}

// The fallback answers both for a colour not given and for a palette index outside the palette, so
// a cell that names an entry before SetPalette has supplied it still paints. The mask keeps the
// entry's red, green and blue bytes and drops the top one.
QColor GridWindow::Impl::ColourOf(const GridColour& colour, const QColor& fallback) const {
    if (!colour.given) {
        return fallback;
    }
    if (colour.paletteIndex) {
        if (colour.index < 0 || std::size_t(colour.index) >= palette.size()) {
            return fallback;
        }
        return QColor::fromRgb(palette[std::size_t(colour.index)] & 0xFFFFFFu);
    }
    return QColor(colour.red, colour.green, colour.blue);
}

// Draws one cell for both the delegate and the printing code, which pass their own scale. It takes
// all it needs from the style and the impl and asks the source nothing.
void PaintGridCell(QPainter* painter, const QRect& rect, const GridCellStyle& style,
                   const GridWindow::Impl& impl, double scale, bool selected, bool current) {
    QColor background = impl.ColourOf(style.background, Qt::white);
    // The grey wins over the cell's own colour and is set before the selection tint, so a selected
    // disabled cell is still tinted.
    if (!style.enabled) {
        background = kDisabledGrey;
    }
    QColor ink = impl.ColourOf(style.text, Qt::black);
    if (selected) {
        // One third of the cell's colour and two thirds of 0x33, 0x66, 0x99, so that differently
        // coloured cells stay distinguishable when selected. White becomes (255 + 102) / 3 = 119,
        // 153 and 187.
        background = QColor((background.red() + 2 * 0x33) / 3, (background.green() + 2 * 0x66) / 3,
                            (background.blue() + 2 * 0x99) / 3);
        ink = Qt::white;
    }
    // Font, pen, brush and clip are changed below; the save and restore keep them from reaching
    // the next cell painted with the same painter.
    painter->save();
    painter->fillRect(rect, background);
    painter->setFont(impl.FontFor(style, scale));
    painter->setPen(ink);
    const int margin = int(kTextMargin * scale + 0.5);
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    switch (style.control) {
    case kGridCheckBox: {
        const QRect box = CheckRect(rect, scale);
        painter->fillRect(box, style.enabled ? Qt::white : kDisabledGrey);
        painter->setPen(Qt::black);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle at the right and
        // bottom, hence the shorter rectangle.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (Checked(style.value)) {
            QPen pen(Qt::black, std::max(1.0, 2 * scale));
            painter->setPen(pen);
            // The tick is two strokes, from the left middle down to the bottom centre and up to
            // the top right. In a 13-pixel box the inset of 3 leaves it 7 pixels.
            const QRect in = box.adjusted(3, 3, -3, -3);
            painter->drawLine(in.left(), in.center().y(), in.center().x(), in.bottom());
            painter->drawLine(in.center().x(), in.bottom(), in.right(), in.top());
        }
        break;
    }
    case kGridPushButton: {
        // A raised look: light lines at the top and left, dark ones at the bottom and right. The
        // cell's background remains visible as a one-pixel rim around the button.
        const QRect button = rect.adjusted(1, 1, -1, -1);
        painter->fillRect(button, QColor(224, 224, 224));
        painter->setPen(Qt::white);
        painter->drawLine(button.topLeft(), button.topRight());
        painter->drawLine(button.topLeft(), button.bottomLeft());
        painter->setPen(QColor(96, 96, 96));
        painter->drawLine(button.bottomLeft(), button.bottomRight());
        painter->drawLine(button.topRight(), button.bottomRight());
        painter->setPen(style.enabled ? ink : QColor(128, 128, 128));
        painter->drawText(button, Qt::AlignCenter, QtText(style.value));
        break;
    }
    // All other kinds are plain text. A multi-line cell wraps even without wordWrap, and the clip
    // keeps long text out of the neighbouring cells.
    default: {
        int flags = int(AlignmentOf(style.alignment));
        if (style.wordWrap || style.control == kGridMultiLine) {
            flags |= Qt::TextWordWrap;
        }
        painter->setClipRect(rect);
        painter->drawText(textRect, flags, QtText(style.value));
        break;
    }
    }
    // Drawn last, over background and content, so that the frame of the current cell stays whole.
    if (current) {
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// ---- model ------------------------------------------------------------------------------

GridModel::GridModel(GridWindow::Impl* impl) : impl(impl) {}

// The counts are the model's own copy, not the source's present ones. Qt requires that they change
// only between begin and end notices, so SyncCounts is the place where they move. A valid parent
// has no children, as in any table model.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || impl->source == nullptr) {
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) {
        return {};
    }
    // The source counts cells from 1 and keeps 0 for the headers, while Qt counts from 0, hence
    // the + 1 here and in the other calls. Nothing is cached: the source is asked each time.
    const GridCellStyle style = impl->source->CellStyle(index.row() + 1, index.column() + 1);
    if (role == Qt::ToolTipRole) {
        return style.tooltip.empty() ? QVariant() : QVariant(QtText(style.tooltip));
    }
    return QtText(style.value);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (impl->source == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    // Column titles are the source's row 0 and row titles its column 0.
    const GridCellStyle style = orientation == Qt::Horizontal
                                    ? impl->source->CellStyle(0, section + 1)
                                    : impl->source->CellStyle(section + 1, 0);
    if (role == Qt::ToolTipRole) {
        return style.tooltip.empty() ? QVariant() : QVariant(QtText(style.tooltip));
    }
    return QtText(style.value);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || impl->source == nullptr) {
        return Qt::NoItemFlags;
    }
    // Disabled and read-only cells stay enabled for Qt, so they can still be selected and become
    // current; the style decides just whether they can be edited.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable(impl->source->CellStyle(index.row() + 1, index.column() + 1))) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

// The difference is announced as rows or columns added or removed at the end, not as a reset, so
// selection and current cell survive where their cells still exist. From 5 rows to 8, rows 5 to 7
// (from 0) are inserted; back to 5, the same three are removed. A missing source or a negative
// count means 0.
void GridModel::SyncCounts() {
    const int newRows = impl->source != nullptr ? std::max(0, impl->source->RowCount()) : 0;
    const int newColumns = impl->source != nullptr ? std::max(0, impl->source->ColumnCount()) : 0;
    if (newColumns > columns) {
        beginInsertColumns(QModelIndex(), columns, newColumns - 1);
        columns = newColumns;
        endInsertColumns();
    } else if (newColumns < columns) {
        beginRemoveColumns(QModelIndex(), newColumns, columns - 1);
        columns = newColumns;
        endRemoveColumns();
    }
    if (newRows > rows) {
        beginInsertRows(QModelIndex(), rows, newRows - 1);
        rows = newRows;
        endInsertRows();
    } else if (newRows < rows) {
        beginRemoveRows(QModelIndex(), newRows, rows - 1);
        rows = newRows;
        endRemoveRows();
    }
}

// ---- delegate ---------------------------------------------------------------------------

GridDelegate::GridDelegate(GridWindow::Impl* impl) : impl(impl) {}

// The base class is not called, so nothing of Qt's own item look, such as its focus frame, is
// mixed in.
void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    if (impl->source == nullptr) {
        return;
    }
    const GridCellStyle style = impl->source->CellStyle(index.row() + 1, index.column() + 1);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The current cell is read from the main view, whose selection model the frozen table shares,
    // so both tables frame the same cell.
    const bool current = impl->view != nullptr && impl->view->currentIndex() == index;
    PaintGridCell(painter, option.rect, style, *impl, impl->zoom / 100.0, selected, current);
}

// Returning null makes Qt open no editor. The beforeEdit handler runs once the cell is known to be
// editable and before a widget exists; the choices and, in setEditorData, the value are read after
// it, so changes it makes to them are seen, while the control kind was already taken.
QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    if (impl->source == nullptr) {
        return nullptr;
    }
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const GridCellStyle style = impl->source->CellStyle(row, column);
    if (!Editable(style)) {
        return nullptr;
    }
    if (impl->events.beforeEdit) {
        impl->events.beforeEdit(row, column);
    }
    QWidget* editor = nullptr;
    if (style.control == kGridChoice) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Text typed into the box must not be added to its list of choices.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // the typed text is stored; the source picks the item
        for (const std::string& choice : impl->source->CellChoices(row, column)) {
            combo->addItem(QtText(choice));
        }
        GridWindow::Impl* grid = impl;
        // The activated signal comes from a user's pick, not from setEditText. The handler may
        // itself close the editor, so the commit happens only if this box is still the open one.
        // With the box as context, the connection ends with it.
        QObject::connect(combo, &QComboBox::activated, combo, [grid, combo, row, column](int) {
            if (grid->events.controlEvent) {
                grid->events.controlEvent(row, column);
            }
            if (grid->openEditor == combo) {
                grid->CommitOpenEditor();
            }
        });
        editor = combo;
    } else if (style.control == kGridMultiLine) {
        auto* text = new QPlainTextEdit(parent);
        // Tab would otherwise be typed into the text; this way it leaves the editor.
        text->setTabChangesFocus(true);
        editor = text;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(AlignmentOf(style.alignment));
        editor = line;
    }
    editor->setFont(impl->FontFor(style, impl->zoom / 100.0));
    // Records the one open editor, which IsEditing and CommitOpenEditor work from. The index is
    // kept as a persistent one, so it follows rows or columns that the model adds or removes
    // meanwhile.
    impl->openEditor = editor;
    impl->editorIndex = index;
    return editor;
}

// The value is read from the source directly, and all of it is selected so that the first typed
// character replaces it.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (impl->source == nullptr) {
        return;
    }
    const QString value =
        QtText(impl->source->CellStyle(index.row() + 1, index.column() + 1).value);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setEditText(value);
        combo->lineEdit()->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
        text->setPlainText(value);
        text->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(value);
        line->selectAll();
    }
}

// The model's setData is bypassed: the text goes to StoreValue, which checks the cell and records
// undo. Qt gives this method no return value, so the outcome is left in lastStoreOk for
// GridView::CommitEditor.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                const QModelIndex& index) const {
    QString value;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        value = combo->currentText();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
        value = text->toPlainText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        value = line->text();
    } else {
        return;
    }
    impl->lastStoreOk = impl->StoreValue(index.row() + 1, index.column() + 1, StdText(value));
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
    QRect rect = option.rect;
    // A multi-line editor is three times as high as its cell and covers the cells below: a row of
    // 18 pixels gives 54.
    if (qobject_cast<QPlainTextEdit*>(editor) != nullptr) {
        rect.setHeight(std::max(rect.height(), 3 * rect.height()));
    }
    editor->setGeometry(rect);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Cleared only for the recorded editor, because another may already have been opened by the
    // time Qt destroys this one.
    if (impl->openEditor == editor) {
        impl->openEditor = nullptr;
        impl->editorIndex = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

// ---- headers ----------------------------------------------------------------------------

GridHeader::GridHeader(Qt::Orientation orientation, GridWindow::Impl* impl)
    : QHeaderView(orientation), impl(impl) {
    // A header made by hand is not clickable by default, unlike the one a QTableView makes for
    // itself; without this, clicks would select no rows or columns. The minimum of 1 lets the
    // source's narrowest columns through.
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(1);
}

void GridHeader::CellOf(int logicalIndex, int* row, int* column) const {
    *row = orientation() == Qt::Horizontal ? 0 : logicalIndex + 1;
    *column = orientation() == Qt::Horizontal ? logicalIndex + 1 : 0;
}

// The style draws the empty section frame first, then the cell's own background and text go on
// top. Row headers are cut to the visible width so that centred or right-aligned titles are not
// placed under the frozen table.
void GridHeader::paintSection(QPainter* painter, const QRect& sectionRect, int logicalIndex) const {
    if (!sectionRect.isValid() || impl->source == nullptr) {
        return;
    }
    int row = 0;
    int column = 0;
    CellOf(logicalIndex, &row, &column);
    const GridCellStyle style = impl->source->CellStyle(row, column);
    QRect rect = sectionRect;
    if (orientation() == Qt::Vertical) { // the rest lies under the frozen columns
        rect.setWidth(std::min(rect.width(), impl->Scaled(impl->rowHeaderWidth)));
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    QHeaderView::style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->save();
    if (style.background.given) {
        // One pixel is left free on each side so that the section's frame lines stay visible.
        painter->fillRect(rect.adjusted(1, 1, -1, -1), impl->ColourOf(style.background, Qt::white));
    }
    const double scale = impl->zoom / 100.0;
    painter->setFont(impl->FontFor(style, scale));
    painter->setPen(impl->ColourOf(style.text, Qt::black));
    const int margin = int(kTextMargin * scale + 0.5);
    painter->setClipRect(rect);
    painter->drawText(rect.adjusted(margin, 0, -margin, 0),
                      int(AlignmentOf(style.alignment)) |
                          (style.wordWrap ? int(Qt::TextWordWrap) : 0),
                      QtText(style.value));
    painter->restore();
}

// Once ApplyGeometry has fixed the height or width, minimum and maximum are equal and that size is
// the answer; before that Qt's hint, based on the contents, applies.
QSize GridHeader::sizeHint() const {
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight()) {
        return {defaultSectionSize(), minimumHeight()};
    }
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) {
        return {minimumWidth(), defaultSectionSize()};
    }
    return QHeaderView::sizeHint();
}

// A source that forbids painting swallows the paint event. ScreenPaintEnded is called only after a
// ScreenPaintAllowed that returned true, so a source can rely on the two as a pair.
bool GridHeader::viewportEvent(QEvent* event) {
    if (impl->DropCancelledMouse(event)) {
        return true;
    }
    if (event->type() != QEvent::Paint || impl->source == nullptr) {
        return QHeaderView::viewportEvent(event);
    }
    if (!impl->source->ScreenPaintAllowed()) {
        return true;
    }
    const bool handled = QHeaderView::viewportEvent(event);
    impl->source->ScreenPaintEnded();
    return handled;
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    const int index = logicalIndexAt(event->position().toPoint());
    // The base class selects the row or column through a call that carries no event, so
    // selectionCommand finds Shift in inputModifiers. It is set before the base call and cleared
    // after it.
    impl->inputModifiers = event->modifiers();
    impl->StartMouseMode(viewport(), event->button());
    impl->changedDuringInput = false;
    // Set before the selection changes, since OnSelectionChanged uses the origin to tell a
    // selected column from cells that happen to fill it.
    impl->origin = orientation() == Qt::Horizontal ? GridRangeKind::kColumns : GridRangeKind::kRows;
    // The index is -1 beyond the last section; no handler is called then. The handlers run before
    // the selection follows the press.
    if (index >= 0) {
        int row = 0;
        int column = 0;
        CellOf(index, &row, &column);
        const int modifiers = QtModifiersToGrid(event->modifiers());
        if (event->button() == Qt::LeftButton && impl->events.click) {
            impl->events.click(row, column, modifiers);
        } else if (event->button() == Qt::RightButton && impl->events.rightPress) {
            impl->events.rightPress(row, column, modifiers);
        }
    }
    QHeaderView::mousePressEvent(event);
    impl->inputModifiers = Qt::NoModifier;
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    const int index = logicalIndexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton && index >= 0 && impl->events.rightRelease) {
        int row = 0;
        int column = 0;
        CellOf(index, &row, &column);
        impl->events.rightRelease(row, column, QtModifiersToGrid(event->modifiers()));
    }
    // mouseDown must be cleared first, because EndInput does nothing while it is set.
    impl->mouseDown = false;
    impl->EndInput();
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = logicalIndexAt(event->position().toPoint());
    // The connection made in EnsureView sets handleHit during the base call when the click was on
    // a column border. The flag is cleared before and read after, so that click is reported as a
    // width request and not as a double-click on the title.
    handleHit = false;
    QHeaderView::mouseDoubleClickEvent(event); // on a border: sectionHandleDoubleClicked
    if (index >= 0 && event->button() == Qt::LeftButton && !handleHit && impl->events.doubleClick) {
        int row = 0;
        int column = 0;
        CellOf(index, &row, &column);
        impl->events.doubleClick(row, column, QtModifiersToGrid(event->modifiers()));
    }
}

// ---- view -------------------------------------------------------------------------------

GridView::GridView(GridWindow::Impl* impl, QWidget* parent) : QTableView(parent), impl(impl) {
    // Qt's corner button is a private widget without handlers to override, so its mouse events are
    // taken in eventFilter.
    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(this);
    }
}

// commitData runs the delegate's setModelData before it returns, and that overwrites lastStoreOk.
// It starts as true so that an editor with nothing to store counts as done. The editor is closed
// even when the source refused the value.
bool GridView::CommitEditor(QWidget* editor) {
    impl->lastStoreOk = true;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return impl->lastStoreOk;
}

// Qt calls this at each new layout of the table. The main view then also places the frozen table;
// the frozen one, running the same code, stops at the check below.
void GridView::updateGeometries() {
    QTableView::updateGeometries();
    if (this == impl->view && impl->scrollBarsLaidOut) {
        impl->scrollBarsLaidOut();
    }
    GridView* frozen = impl->frozenView;
    if (frozen == nullptr || this != impl->view) {
        return;
    }
    const QRect port = viewport()->geometry();
    const int headerHeight = horizontalHeader()->height();
    const int width = impl->FrozenWidth();
    // The frozen table covers the stretched part of the row header, just left of the viewport, and
    // starts one header height higher so that both column headers line up. With a 40-pixel row
    // header and 100 pixels of frozen columns the viewport starts 140 pixels in and the frozen
    // table 40.
    frozen->setGeometry(port.left() - width, port.top() - headerHeight, width,
                        port.height() + headerHeight);
    frozen->horizontalHeader()->setFixedHeight(headerHeight);
    frozen->raise();
}

bool GridView::viewportEvent(QEvent* event) {
    if (impl->DropCancelledMouse(event)) {
        return true;
    }
    if (event->type() != QEvent::Paint) {
        return QTableView::viewportEvent(event);
    }
    GridSource* source = impl->source;
    // Asked before anything else is done for the paint; a refused paint neither syncs nor tells
    // the source that painting ended.
    if (source != nullptr && !source->ScreenPaintAllowed()) {
        return true;
    }
    // Counts, widths and the source's data are brought up to date before Qt lays out cells for
    // this paint. The depth keeps a paint that arrives during this step from starting it again.
    if (impl->paintDepth == 0) {
        ++impl->paintDepth;
        impl->Sync();
        if (impl->source != nullptr) {
            impl->source->BeforePaint(GridOutput::kScreen);
        }
        --impl->paintDepth;
    }
    const bool handled = QTableView::viewportEvent(event);
    if (source != nullptr) {
        source->ScreenPaintEnded();
    }
    return handled;
}

// The click handler runs first and the base class, which moves the selection, last; a handler
// therefore still sees the former selection. The origin is set in time for OnSelectionChanged.
void GridView::mousePressEvent(QMouseEvent* event) {
    impl->StartMouseMode(viewport(), event->button());
    impl->changedDuringInput = false;
    impl->origin = GridRangeKind::kCells;
    const QModelIndex index = indexAt(event->position().toPoint());
    const int modifiers = QtModifiersToGrid(event->modifiers());
    if (index.isValid() && impl->source != nullptr) {
        const int row = index.row() + 1;
        const int column = index.column() + 1;
        if (event->button() == Qt::LeftButton) {
            if (impl->events.click) {
                impl->events.click(row, column, modifiers);
            }
            // Read after the click handler, so a change it made to the cell already counts.
            const GridCellStyle style = impl->source->CellStyle(row, column);
            if (ControlActive(style) && style.control == kGridPushButton &&
                impl->events.pushButton) {
                // The press may be in the frozen table; the handler gets the point in the main
                // view's coordinates either way, as CellRect gives them.
                const QPoint at =
                    impl->view->mapFromGlobal(viewport()->mapToGlobal(event->position().toPoint()));
                impl->events.pushButton(row, column, modifiers, {at.x(), at.y()});
            } else if (ControlActive(style) && style.control == kGridCheckBox &&
                       CheckRect(visualRect(index), impl->zoom / 100.0)
                           .contains(event->position().toPoint())) {
                // The cell is selected and made current before the toggle, so the control handler
                // finds it as the current one. A press in the cell but outside the box just
                // selects.
                QTableView::mousePressEvent(event);
                impl->ToggleCheckBox(row, column);
                return;
            }
        } else if (event->button() == Qt::RightButton && impl->events.rightPress) {
            impl->events.rightPress(row, column, modifiers);
        }
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton && index.isValid() && impl->events.rightRelease) {
        impl->events.rightRelease(index.row() + 1, index.column() + 1,
                                  QtModifiersToGrid(event->modifiers()));
    }
    // Once the button is up, EndInput reports a drag's selection as a single change, however many
    // cells it passed.
    impl->mouseDown = false;
    impl->EndInput();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The handler is called before the base class, which may open the editor.
    if (index.isValid() && event->button() == Qt::LeftButton && impl->events.doubleClick) {
        impl->events.doubleClick(index.row() + 1, index.column() + 1,
                                 QtModifiersToGrid(event->modifiers()));
    }
    QTableView::mouseDoubleClickEvent(event);
}

bool GridView::event(QEvent* event) {
    // The first show is when a grid made but not yet synced reads its source; later shows find it
    // settled.
    if (event->type() == QEvent::Show && this == impl->view) {
        impl->Settle();
    }
    // Keys are offered to the handler here, ahead of the table's own treatment, Tab included. A
    // handler that returns true consumes the key; a key without a code (0) is not offered.
    if (event->type() == QEvent::KeyPress && impl->events.keyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int modifiers = QtModifiersToGrid(key->modifiers());
        const int code = VirtualKeyOfQtKey(key->key()); // Backtab is Tab with Shift
        if (code != 0 && impl->events.keyDown(code, modifiers)) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    impl->changedDuringInput = false;
    // The origin lets OnSelectionChanged call the full selection a table rather than a block of
    // cells.
    if (event->matches(QKeySequence::SelectAll)) {
        impl->origin = GridRangeKind::kTable;
    }
    const QModelIndex current = currentIndex();
    // Space works the current cell's control without an editor. On an active push button the key
    // is consumed even without a handler; on other cells it goes on to Qt.
    if ((event->key() == Qt::Key_Space) && current.isValid() && impl->source != nullptr &&
        state() != EditingState) {
        const int row = current.row() + 1;
        const int column = current.column() + 1;
        const GridCellStyle style = impl->source->CellStyle(row, column);
        if (ControlActive(style) && style.control == kGridCheckBox) {
            impl->ToggleCheckBox(row, column);
            return;
        }
        if (ControlActive(style) && style.control == kGridPushButton) {
            if (impl->events.pushButton) {
                // A key has no position of its own, so the middle of the cell is passed instead.
                const Rect cell = impl->owner->CellRect(row, column);
                impl->events.pushButton(
                    row, column, QtModifiersToGrid(event->modifiers()),
                    {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
            }
            return;
        }
    }
    // Each table hides the columns the other one shows, so Qt's own Left and Right would stop at
    // the frozen edge.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        impl->frozenView != nullptr && current.isValid() && state() != EditingState) {
        impl->MoveAcrossColumns(event->key() == Qt::Key_Left ? -1 : 1,
                                (event->modifiers() & Qt::ShiftModifier) != 0);
        impl->EndInput();
        return;
    }
    QTableView::keyPressEvent(event);
    impl->EndInput();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (impl->events.focusGained) {
        impl->events.focusGained();
    }
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Refused whatever edit triggers are set: a further click on a selected cell does not open an
    // editor.
    if (trigger == SelectedClicked) {
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

// Replaces Qt's rule for how input changes the selection, so that it stays one block: input either
// starts a new selection, extends the present one or leaves it alone. Ctrl adds no separate
// ranges.
QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    using Flags = QItemSelectionModel;
    if (event == nullptr || !event->isInputEvent()) { // a header's row or column selection
        return (impl->inputModifiers & Qt::ShiftModifier) ? Flags::SelectCurrent
                                                          : Flags::ClearAndSelect;
    }
    const bool shift = (static_cast<const QInputEvent*>(event)->modifiers() & Qt::ShiftModifier);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (!index.isValid()) {
            return Flags::NoUpdate;
        }
        // A right press inside the selection keeps it; outside, it selects the cell like a left
        // press.
        if (mouse->button() == Qt::RightButton && selectionModel()->isSelected(index)) {
            return Flags::NoUpdate;
        }
        return shift ? Flags::SelectCurrent : Flags::ClearAndSelect;
    }
    case QEvent::MouseMove:
        // Dragging extends the selection with the left button only.
        return (static_cast<const QMouseEvent*>(event)->buttons() & Qt::LeftButton)
                   ? Flags::SelectCurrent
                   : Flags::NoUpdate;
    case QEvent::KeyPress: {
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return shift ? Flags::SelectCurrent : Flags::ClearAndSelect;
        // Backtab arrives with Shift held, which must not extend the selection, so Shift is
        // ignored for both.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Flags::ClearAndSelect;
        default:
            return Flags::NoUpdate;
        }
    }
    default:
        return Flags::NoUpdate;
    }
}

// Gives the corner the same press and release handling as the headers, as cell 0, 0. The events
// are passed on, so the button's own click still selects all.
bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        impl->StartMouseMode(static_cast<QWidget*>(watched), mouse->button());
        impl->changedDuringInput = false;
        impl->origin = GridRangeKind::kTable;
        const int modifiers = QtModifiersToGrid(mouse->modifiers());
        if (mouse->button() == Qt::LeftButton && impl->events.click) {
            impl->events.click(0, 0, modifiers);
        } else if (mouse->button() == Qt::RightButton && impl->events.rightPress) {
            impl->events.rightPress(0, 0, modifiers);
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool result = QTableView::eventFilter(watched, event);
        // The release that CancelMouseMode makes up must not reach the handler as a real one.
        if (mouse->button() == Qt::RightButton && impl->events.rightRelease && !impl->cancelling) {
            impl->events.rightRelease(0, 0, QtModifiersToGrid(mouse->modifiers()));
        }
        // the corner's click (select all) runs after this filter: end the input afterwards
        QMetaObject::invokeMethod(
            this,
            [this] {
                impl->mouseDown = false;
                impl->EndInput();
            },
            Qt::QueuedConnection);
        return result;
    }
    return QTableView::eventFilter(watched, event);
}

// ---- window state -----------------------------------------------------------------------

int GridWindow::Impl::DataRowHeightUnscaled() const {
    // At 100 percent, without zoom: a line spacing of 14 gives a row of 18. Screen and print
    // layouts both scale from this number.
    return QFontMetrics(font, &ScreenDevice()).lineSpacing() + kRowPadding;
}

// Lines are counted by the line breaks in the titles; wrapping by width is not considered. With a
// line spacing of 14, a title with two breaks needs 3 * 14 + 4 = 46. The result is at least a data
// row, also without a source.
int GridWindow::Impl::FittedHeaderRowHeight() const {
    int lines = 1;
    const int columns = source != nullptr ? std::max(0, source->ColumnCount()) : 0;
    for (int c = 1; c <= columns; ++c) {
        const std::string text = source->CellStyle(0, c).value;
        lines = std::max(lines, int(std::count(text.begin(), text.end(), '\n')) + 1);
    }
    const QFontMetrics metrics(font, &ScreenDevice());
    return std::max(DataRowHeightUnscaled(), lines * metrics.lineSpacing() + kRowPadding);
}

// A grid that was neither shown nor asked yet is left alone, so its source is not read before it
// is needed; Settle or the first show catches up.
void GridWindow::Impl::Sync() {
    if (view != nullptr && (settled || view->isVisible())) {
        SyncNow();
    }
}

void GridWindow::Impl::SyncNow() {
    if (EnsureView() == nullptr) {
        return;
    }
    // Set before the work, so that calls to Settle during it return. The counts come first because
    // ApplyGeometry walks the model's columns.
    settled = true;
    model->SyncCounts();
    ApplyGeometry();
}

// Called by methods that need real counts or positions from a grid that may never have been shown.
// It syncs the first time and does nothing afterwards.
void GridWindow::Impl::Settle() {
    if (EnsureView() != nullptr && !settled) {
        SyncNow();
    }
}

// Brings the source's widths and the row and header heights, all kept at 100 percent, into the
// headers at the current zoom. It runs within painting through Sync, so values are compared first
// and an unchanged grid causes no new layout.
void GridWindow::Impl::ApplyGeometry() {
    if (view == nullptr) {
        return; // taken when the view is made
    }
    // resizeSection emits the same signal as a user's drag; while this is set, ReportDraggedWidth
    // does not send the source's own widths back as user changes.
    applyingWidths = true;
    const int columns = model->columnCount();
    QHeaderView* frozenHeader = frozenView != nullptr ? frozenView->horizontalHeader() : nullptr;
    for (int c = 0; c < columns; ++c) {
        const int width = source != nullptr ? std::max(0, source->ColumnWidth(c + 1)) : 0;
        // A column is shown in one table and hidden in the other. With 2 frozen, columns 0 and 1
        // belong to the frozen table and the rest to the main one. A width of 0 hides it in both.
        const bool isFrozen = c < frozen && frozenHeader != nullptr;
        const auto apply = [&](QHeaderView* header, bool hidden) {
            if (header->isSectionHidden(c) != hidden) {
                header->setSectionHidden(c, hidden);
            }
            if (!hidden && header->sectionSize(c) != Scaled(width)) {
                header->resizeSection(c, Scaled(width));
            }
        };
        apply(columnHeader, width == 0 || isFrozen);
        if (frozenHeader != nullptr) {
            apply(frozenHeader, width == 0 || !isFrozen);
        }
    }
    applyingWidths = false;
    const int rowHeight = Scaled(DataRowHeightUnscaled());
    const std::array<QHeaderView*, 2> rowHeaders{
        rowHeader, frozenView != nullptr ? frozenView->verticalHeader() : nullptr};
    for (QHeaderView* header : rowHeaders) {
        if (header != nullptr && header->defaultSectionSize() != rowHeight) {
            // The frozen table's row header is a plain one with the style's minimum, which could
            // hold back small rows at a low zoom.
            header->setMinimumSectionSize(1);
            header->setDefaultSectionSize(rowHeight);
        }
    }
    if (columnHeader->height() != Scaled(headerRowHeight)) {
        columnHeader->setFixedHeight(Scaled(headerRowHeight));
    }
    // With frozen columns the row headers reach under their view, which covers the rest.
    const int rowHeaderSpan = Scaled(rowHeaderWidth) + (frozenView != nullptr ? FrozenWidth() : 0);
    if (rowHeader->width() != rowHeaderSpan) {
        rowHeader->setFixedWidth(rowHeaderSpan);
    }
    // Sizes that did not change cause no layout by themselves, so the frozen table's place is
    // worked out again explicitly.
    if (frozenView != nullptr) {
        view->Relayout();
    }
}

// True also means that no editor was open, so callers can go on in both cases; false means that
// the value was not stored.
bool GridWindow::Impl::CommitOpenEditor() {
    QWidget* editor = openEditor;
    if (editor == nullptr) {
        return true;
    }
    // An editor is a child of its table's viewport, so two steps up is the table that opened it.
    // It may be the frozen one, and the commit must go through that table.
    QWidget* port = editor->parentWidget();
    auto* owner = port != nullptr ? dynamic_cast<GridView*>(port->parentWidget()) : nullptr;
    return owner != nullptr ? owner->CommitEditor(editor) : false;
}

// The widths are scaled one by one and then added, just as ApplyGeometry sizes the sections;
// scaling the sum could differ by the rounding and leave a gap at the edge.
int GridWindow::Impl::FrozenWidth() const {
    int width = 0;
    for (int c = 0; c < frozen && c < model->columnCount() && source != nullptr; ++c) {
        width += Scaled(std::max(0, source->ColumnWidth(c + 1)));
    }
    return width;
}

GridView* GridWindow::Impl::ViewOfColumn(int column) const {
    // Columns count from 1 here, so with 2 frozen, 1 and 2 are in the frozen table and 3 is in the
    // main one.
    return column <= frozen && frozenView != nullptr ? frozenView.data() : view.data();
}

void GridWindow::Impl::ReportDraggedWidth(int logical, int size) {
    if (!applyingWidths && events.columnWidth) {
        // Half the zoom is added to round to the nearest: 100 pixels at 150 percent give (10000 +
        // 75) / 150 = 67.
        events.columnWidth(logical + 1, (size * 100 + zoom / 2) / zoom); // at 100 percent
    }
}

// Moves the current cell one visible column left or right across both tables. Columns of width 0
// are skipped; with none left in that direction, nothing changes.
void GridWindow::Impl::MoveAcrossColumns(int step, bool extend) {
    const QModelIndex current = view->currentIndex();
    int column = current.column() + step;
    while (column >= 0 && column < model->columnCount() && source->ColumnWidth(column + 1) <= 0) {
        column += step;
    }
    if (column < 0 || column >= model->columnCount()) {
        return;
    }
    const QModelIndex next = model->index(current.row(), column);
    QItemSelectionModel* selection = view->selectionModel();
    if (extend && range.kind == GridRangeKind::kCells) {
        // the anchor is the corner of the range opposite the current cell
        const int anchorRow = current.row() == range.top - 1 ? range.bottom - 1 : range.top - 1;
        // Example: rows 2 to 4 and columns 2 to 3 are selected with the current cell at row 2,
        // column 3. The anchor is then row 4, column 2, and a step to the right selects rows 2 to
        // 4 and columns 2 to 4.
        const int anchorColumn =
            current.column() == range.left - 1 ? range.right - 1 : range.left - 1;
        const int top = std::min(anchorRow, next.row());
        const int bottom = std::max(anchorRow, next.row());
        const int left = std::min(anchorColumn, column);
        const int right = std::max(anchorColumn, column);
        origin = GridRangeKind::kCells;
        selection->select(QItemSelection(model->index(top, left), model->index(bottom, right)),
                          QItemSelectionModel::ClearAndSelect);
        // NoUpdate keeps the block just selected; the default would shrink it to the new current
        // cell.
        selection->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    } else {
        origin = GridRangeKind::kCells;
        selection->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    }
    // The table that shows the new column takes the focus, so that the next key arrives there.
    GridView* owner = ViewOfColumn(column + 1);
    owner->scrollTo(next);
    owner->setFocus(Qt::OtherFocusReason);
}

// Turns Qt's selection into the one GridRange that Selection returns, counted from 1, and notes
// that it changed. Without a selection the range falls back to its default value.
void GridWindow::Impl::OnSelectionChanged() {
    if (normalizing || view == nullptr) {
        return;
    }
    const QItemSelection selection = view->selectionModel()->selection();
    GridRange next;
    if (!selection.isEmpty()) {
        int top = INT_MAX;
        int left = INT_MAX;
        int bottom = -1;
        int right = -1;
        for (const QItemSelectionRange& r : selection) {
            top = std::min(top, r.top());
            left = std::min(left, r.left());
            bottom = std::max(bottom, r.bottom());
            right = std::max(right, r.right());
        }
        // Several ranges are replaced by the rectangle around them. Selecting it emits this signal
        // again, and normalizing makes that inner call return; the bounds computed above remain
        // valid.
        if (selection.size() > 1) {
            normalizing = true;
            view->selectionModel()->select(
                QItemSelection(model->index(top, left), model->index(bottom, right)),
                QItemSelectionModel::ClearAndSelect);
            normalizing = false;
        }
        const bool allRows = top == 0 && bottom == model->rowCount() - 1;
        const bool allColumns = left == 0 && right == model->columnCount() - 1;
        next.kind = GridRangeKind::kCells;
        // Extent alone does not tell the kind: cells dragged over all rows stay cells, while a
        // click on a column title in the same grid gives columns. If the grid has a single column,
        // that click covers everything and gives the table.
        if (allRows && allColumns && origin != GridRangeKind::kCells) {
            next.kind = GridRangeKind::kTable;
        } else if (allRows && origin == GridRangeKind::kColumns) {
            next.kind = GridRangeKind::kColumns;
        } else if (allColumns && origin == GridRangeKind::kRows) {
            next.kind = GridRangeKind::kRows;
        }
        next.top = top + 1;
        next.left = left + 1;
        next.bottom = bottom + 1;
        next.right = right + 1;
    }
    const bool changed = next.kind != range.kind || next.top != range.top ||
                         next.left != range.left || next.bottom != range.bottom ||
                         next.right != range.right;
    range = next;
    if (changed) {
        // Two independent readers: EndInput reports the change once the input is over, and
        // StopSelectionTracker answers whether there was one since the start.
        changedDuringInput = true;
        if (tracking) {
            trackerChanged = true;
        }
    }
}

// Stores a value as a user's edit would: header cells, cells outside the model and cells that are
// disabled or read-only are refused. The source receives the cell's whole style with just the
// value replaced.
bool GridWindow::Impl::StoreValue(int row, int column, const std::string& value) {
    // a model never made has no rows yet, as one not yet synced
    if (source == nullptr || model == nullptr || row < 1 || column < 1 || row > model->rowCount() ||
        column > model->columnCount()) {
        return false;
    }
    GridCellStyle style = source->CellStyle(row, column);
    if (!ControlActive(style)) {
        return false;
    }
    style.value = value;
    return StoreStyle(row, column, style);
}

bool GridWindow::Impl::StoreStyle(int row, int column, const GridCellStyle& style) {
    // Changes made while steps are being replayed must not be recorded as new steps.
    const bool record = undoRecording && !replaying;
    GridCellStyle before;
    if (record) {
        // The old state has to be read before the store, which may overwrite it.
        before = source->CellStyle(row, column);
    }
    const bool stored = source->StoreCell(row, column, style);
    // A refused store leaves no step behind. Inside a transaction changes are gathered to form one
    // step; outside, each is a step of its own. A new change also makes the undone steps invalid,
    // so the redo list is emptied.
    if (stored && record) {
        GridChange change{row, column, std::move(before), style};
        if (transactionDepth > 0) {
            openTransaction.push_back(std::move(change));
        } else {
            undoSteps.push_back({std::move(change)});
        }
        redoSteps.clear();
    }
    if (!locked) {
        owner->Redraw();
    }
    return stored;
}

void GridWindow::Impl::ToggleCheckBox(int row, int column) {
    const GridCellStyle style = source->CellStyle(row, column);
    // The handler is told of the toggle only if the source accepted it.
    if (StoreValue(row, column, Checked(style.value) ? "0" : "1") && events.controlEvent) {
        events.controlEvent(row, column);
    }
}

void GridWindow::Impl::EndInput() {
    if (mouseDown || !changedDuringInput) {
        return;
    }
    // Cleared before the handler runs, so that input ended from within it does not report the same
    // change again.
    changedDuringInput = false;
    if (events.selectionChangeEnded) {
        events.selectionChangeEnded();
    }
}

// Target and button are kept so that CancelMouseMode can send the matching release to the widget
// that got the press.
void GridWindow::Impl::StartMouseMode(QWidget* target, Qt::MouseButton button) {
    mouseDown = true;
    mouseCancelled = false;
    pressTarget = target;
    pressButton = button;
}

// After a cancel the user may still hold the button, so moves and releases are swallowed until no
// button is down. With two held, the first release leaves one and the dropping goes on. A new
// press ends it and is handled normally.
bool GridWindow::Impl::DropCancelledMouse(const QEvent* event) {
    if (!mouseCancelled) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonRelease:
        mouseCancelled = static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mouseCancelled = false;
        return false;
    default:
        return false;
    }
}

// ---- GridWindow -------------------------------------------------------------------------

QFont DefaultGridFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

GridWindow::GridWindow(GridSource* source, Window* parent) : impl_(std::make_unique<Impl>()) {
    // Comes first because the fonts and metrics below need Qt's application object.
    EnsureApplication();
    Impl* d = impl_.get();
    d->owner = this;
    d->source = source;
    // The logical font describes the same font as DefaultGridFont, 12 pixels high, so StandardFont
    // is right before any SetStandardFont.
    d->logicalFont.height = -12;
    d->logicalFont.weight = 400;
    std::strcpy(d->logicalFont.faceName.data(), "Arial");
    d->font = DefaultGridFont();
    d->viewFont = d->font;
    // Two data rows high until RefitHeaderRow; it is computed from the font, which must be set
    // before.
    d->headerRowHeight = 2 * d->DataRowHeightUnscaled();
    // Separates a grid without a parent from one whose parent has no widget: the first becomes a
    // window of its own, the second gets no view.
    d->hasParent = parent != nullptr;
    d->parentWidget = parent != nullptr ? WidgetOf(parent) : nullptr;
    d->shown = parent != nullptr;
    // Under a hidden parent the view is put off until the parent is shown or focused, which the
    // watch notices; until then the settings are kept here.
    if (d->parentWidget == nullptr || d->parentWidget->isVisible()) {
        d->EnsureView();
    } else {
        d->parentWidget->installEventFilter(&d->watch);
    }
}

bool GridParentWatch::eventFilter(QObject*, QEvent* event) {
    // A focus is enough even for a grid that is not to be shown. The event is not consumed, so the
    // parent handles it as usual.
    if ((event->type() == QEvent::Show && impl->shown) || event->type() == QEvent::FocusIn) {
        impl->EnsureView();
    }
    return false;
}

// Makes the view once and applies the settings gathered before. Later calls return the same
// pointer, and null after Qt has destroyed the view with its parent; it is not made again.
GridView* GridWindow::Impl::EnsureView() {
    if (viewMade || (hasParent && parentWidget == nullptr)) {
        return view;
    }
    // Set before the building starts, so that a call arriving meanwhile returns instead of making
    // a second view.
    viewMade = true;
    QWidget* parent = parentWidget;
    if (parent != nullptr) {
        parent->removeEventFilter(&watch);
    }
    const bool parentFocused = parent != nullptr && parent->hasFocus();
    view = new GridView(this, parent);
    model = new GridModel(this);
    delegate = new GridDelegate(this);
    // Setting a model or delegate does not hand over ownership, so the view is made their parent
    // and takes them along when it is deleted.
    model->setParent(view);
    delegate->setParent(view);
    columnHeader = new GridHeader(Qt::Horizontal, this);
    rowHeader = new GridHeader(Qt::Vertical, this);
    // The headers are replaced before the model is set, so that they receive it with the table.
    // The selection model exists only after setModel, which is why its signal is connected further
    // down.
    view->setHorizontalHeader(columnHeader);
    view->setVerticalHeader(rowHeader);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setFont(viewFont);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(true);
    columnHeader->setSectionResizeMode(QHeaderView::Interactive);
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);

    // A double-click on a column border reports -1 instead of sizing the column.
    QObject::disconnect(columnHeader, &QHeaderView::sectionHandleDoubleClicked, view, nullptr);
    QObject::connect(columnHeader, &QHeaderView::sectionHandleDoubleClicked, view,
                     [this](int logical) {
                         columnHeader->handleHit = true;
                         if (events.columnWidth) {
                             events.columnWidth(logical + 1, -1);
                         }
                     });
    // The signal also comes for widths set by code; ReportDraggedWidth tells them apart by
    // applyingWidths.
    QObject::connect(columnHeader, &QHeaderView::sectionResized, view,
                     [this](int logical, int, int size) { ReportDraggedWidth(logical, size); });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [this] { OnSelectionChanged(); });
    if (sharedScrollBars) {
        // The request came before there was a view. The flag is cleared because the call below
        // returns at once while it is set.
        sharedScrollBars = false;
        GiveUpOwnScrollBars();
    }
    if (locked) {
        view->setUpdatesEnabled(false);
    }
    ApplyGeometry();
    if (geometry.has_value()) {
        view->setGeometry(*geometry);
    } else {
        view->resize(640, 480);
    }
    // Showing may deliver the show event right away, which settles the grid, so the headers, model
    // and connections must be complete by now.
    view->setVisible(shown);
    if (parent != nullptr) {
        // Focusing the parent focuses the table; a focus the parent took meanwhile moves on.
        if (parentFocused) {
            view->setFocus(Qt::OtherFocusReason);
        }
        parent->setFocusProxy(view);
    }
    return view;
}

void GridWindow::Impl::SetViewFont(const QFont& qtFont) {
    viewFont = qtFont;
    if (view != nullptr) {
        view->setFont(qtFont);
    }
}

void GridWindow::Impl::GiveUpOwnScrollBars() {
    if (sharedScrollBars) {
        return;
    }
    sharedScrollBars = true;
    if (view != nullptr) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

GridWindow::~GridWindow() {
    // The view is usually a child of the parent's widget and may already be gone with it.
    // Otherwise it is deleted here, while the impl that its model, headers and delegate point to
    // still exists.
    if (impl_->view != nullptr) {
        delete impl_->view.data();
    }
}

void GridWindow::SetEvents(GridEvents events) {
    impl_->events = std::move(events);
}

// The wish is stored in any case. If the view does not exist and the parent is hidden,
// GridParentWatch acts on it when the parent appears.
void GridWindow::Show(bool show) {
    Impl* d = impl_.get();
    d->shown = show;
    const bool parentShown = d->parentWidget == nullptr || d->parentWidget->isVisible();
    if (!d->viewMade && !(show && parentShown)) {
        return; // made when first shown
    }
    if (d->EnsureView() == nullptr) {
        return;
    }
    if (show) {
        d->Sync();
    }
    d->view->setVisible(show);
}

bool GridWindow::IsShown() const {
    // True only if the parents are visible too, unlike the stored wish of Show.
    return impl_->view != nullptr && impl_->view->isVisible();
}

void GridWindow::SetGeometry(int x, int y, int width, int height) {
    // Kept for a view that is made later; EnsureView applies it.
    impl_->geometry = QRect(x, y, width, height);
    if (impl_->view != nullptr) {
        impl_->view->setGeometry(x, y, width, height);
    }
}

void GridWindow::Refresh() {
    impl_->Sync();
}

void GridWindow::RefitHeaderRow() {
    Impl* d = impl_.get();
    d->headerRowHeight = d->FittedHeaderRowHeight();
    // Remembered so that SetStandardFont fits the row again. Titles that change afterwards need
    // another call.
    d->headerFitted = true;
    d->ApplyGeometry();
}

int GridWindow::HeaderRowHeight() const {
    return impl_->headerRowHeight;
}
int GridWindow::DataRowHeight() const {
    return impl_->DataRowHeightUnscaled();
}

void GridWindow::SetRowHeaderWidth(int width) {
    impl_->rowHeaderWidth = std::max(0, width);
    impl_->ApplyGeometry();
}

int GridWindow::RowHeaderWidth() const {
    return impl_->rowHeaderWidth;
}

bool GridWindow::SetCurrentCell(int row, int column) {
    Impl* d = impl_.get();
    // Synced even while hidden, so that the range check uses the source's present counts.
    d->SyncNow();
    if (row < 1 || column < 1 || row > d->model->rowCount() || column > d->model->columnCount()) {
        return false;
    }
    // NoUpdate moves the current cell and leaves the selection as it is.
    d->view->selectionModel()->setCurrentIndex(d->model->index(row - 1, column - 1),
                                               QItemSelectionModel::NoUpdate);
    return true;
}

bool GridWindow::CurrentCell(int* row, int* column) const {
    impl_->Settle();
    const QModelIndex current = impl_->view->currentIndex();
    if (!current.isValid()) {
        // The outputs are written only when there is a current cell.
        return false;
    }
    *row = current.row() + 1;
    *column = current.column() + 1;
    return true;
}

bool GridWindow::TransferPendingEdit() {
    return impl_->CommitOpenEditor();
}

bool GridWindow::IsEditing() const {
    return impl_->openEditor != nullptr;
}

bool GridWindow::IsChoiceListDropped() const {
    auto* combo = qobject_cast<QComboBox*>(impl_->openEditor.data());
    return combo != nullptr && combo->view()->isVisible();
}

bool GridWindow::InMouseMode() const {
    return impl_->mouseDown;
}

void GridWindow::CancelMouseMode() {
    Impl* d = impl_.get();
    if (!d->mouseDown) {
        return;
    }
    // A release off every cell and section ends the widget's own drag without a click.
    if (QWidget* target = d->pressTarget; target != nullptr) {
        const QPointF off(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, off, target->mapTo(target->window(), off),
                            target->mapToGlobal(off), d->pressButton, Qt::NoButton, Qt::NoModifier);
        // Lets eventFilter hold back the right-release handler for this made-up event.
        d->cancelling = true;
        QCoreApplication::sendEvent(target, &release);
        d->cancelling = false;
    }
    d->mouseDown = false;
    // Set after the release was sent; earlier, DropCancelledMouse would swallow that release
    // before the widget could end its drag.
    d->mouseCancelled = true;
    d->pressTarget = nullptr;
    // Reports a selection changed by the drag if the release did not already do so; on the corner,
    // for example, the end of input is still queued.
    d->EndInput();
}

// The kind decides which sides are taken from the caller: rows 2 to 3 in a grid of 5 columns
// become rows 2 to 3, columns 1 to 5. A block outside the grid is refused whole, not clipped, and
// selecting the table of an empty grid fails because its bottom is 0.
bool GridWindow::Select(const GridRange& range) {
    Impl* d = impl_.get();
    d->SyncNow();
    const int rows = d->model->rowCount();
    const int columns = d->model->columnCount();
    GridRange r = range;
    switch (range.kind) {
    case GridRangeKind::kNone:
        ClearSelection();
        return true;
    case GridRangeKind::kTable:
        r.top = 1;
        r.bottom = rows;
        r.left = 1;
        r.right = columns;
        break;
    case GridRangeKind::kRows:
        r.left = 1;
        r.right = columns;
        break;
    case GridRangeKind::kColumns:
        r.top = 1;
        r.bottom = rows;
        break;
    case GridRangeKind::kCells:
        break;
    }
    if (r.top < 1 || r.left < 1 || r.bottom < r.top || r.right < r.left || r.bottom > rows ||
        r.right > columns) {
        return false;
    }
    // The same cells can be a table, rows or plain cells; the origin carries the caller's kind to
    // OnSelectionChanged, so it must be set before selecting.
    d->origin = range.kind;
    const QModelIndex topLeft = d->model->index(r.top - 1, r.left - 1);
    d->view->selectionModel()->select(
        QItemSelection(topLeft, d->model->index(r.bottom - 1, r.right - 1)),
        QItemSelectionModel::ClearAndSelect);
    d->view->selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    return true;
}

void GridWindow::ClearSelection() {
    if (impl_->view != nullptr) { // a grid never made has nothing selected
        // The current cell is not moved by this.
        impl_->view->selectionModel()->clearSelection();
    }
}

GridRange GridWindow::Selection() const {
    return impl_->range;
}

void GridWindow::StartSelectionTracker() {
    impl_->tracking = true;
    impl_->trackerChanged = false;
}

bool GridWindow::StopSelectionTracker() {
    // Answers whether the range changed at some point since the start, even if it has returned to
    // the old one. Without a start the answer is false.
    const bool changed = impl_->tracking && impl_->trackerChanged;
    impl_->tracking = false;
    impl_->trackerChanged = false;
    return changed;
}

// A flag, not a counter. Callers that may be nested keep the returned state and pass it back, so
// an inner unlock does not release an outer lock. The step from locked to unlocked redraws, which
// also syncs what was held back.
bool GridWindow::LockUpdate(bool lock) {
    const bool previous = impl_->locked;
    impl_->locked = lock;
    if (impl_->view != nullptr) {
        impl_->view->setUpdatesEnabled(!lock);
    }
    if (previous && !lock) {
        Redraw();
    }
    return previous;
}

bool GridWindow::IsUpdateLocked() const {
    return impl_->locked;
}

void GridWindow::Redraw() {
    if (impl_->locked) {
        return;
    }
    // The sync comes first, so that new counts and widths are in place when the repaint comes.
    // update() merely schedules it, so several redraws in a row are painted together.
    impl_->Sync();
    if (impl_->view == nullptr) {
        return;
    }
    impl_->view->viewport()->update();
    impl_->columnHeader->viewport()->update();
    impl_->rowHeader->viewport()->update();
    if (impl_->frozenView != nullptr) {
        impl_->frozenView->viewport()->update();
        impl_->frozenView->horizontalHeader()->viewport()->update();
    }
}

void GridWindow::RedrawRange(int top, int left, int bottom, int right) {
    Impl* d = impl_.get();
    if (d->locked || d->view == nullptr || !d->view->isVisible()) {
        return;
    }
    const int rows = d->model->rowCount();
    const int columns = d->model->columnCount();
    // The range is clamped to the data cells: with 5 rows, rows 3 to 9 become 3 to 5, and row 0
    // becomes 1. If nothing is left, nothing is repainted.
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, rows);
    right = std::min(right, columns);
    if (bottom < top || right < left) {
        return;
    }
    const QRect first = d->view->visualRect(d->model->index(top - 1, left - 1));
    const QRect last = d->view->visualRect(d->model->index(bottom - 1, right - 1));
    d->view->viewport()->update(first.united(last));
}

void GridWindow::SetLongOperation(bool on) {
    impl_->longOperation = on;
}
bool GridWindow::InLongOperation() const {
    return impl_->longOperation;
}

bool GridWindow::FreezeColumns(int n) {
    Impl* d = impl_.get();
    d->SyncNow();
    // At least one column must remain to scroll: a grid of 5 columns accepts 1 to 4.
    if (n < 1 || n >= d->model->columnCount()) {
        return false;
    }
    // The edited column may be about to move to the other table, so its value is stored while the
    // editor still sits in the right one.
    d->CommitOpenEditor();
    if (d->frozenView == nullptr) {
        auto* frozen = new GridView(d, d->view);
        auto* header = new GridHeader(Qt::Horizontal, d);
        frozen->setHorizontalHeader(header);
        frozen->setModel(d->model);
        // One selection model for both tables: a selection made in either shows in both and
        // reaches OnSelectionChanged once. Qt accepts it only for the same model, so setModel has
        // to come before.
        frozen->setSelectionModel(d->view->selectionModel());
        d->frozenDelegate = new GridDelegate(d);
        d->frozenDelegate->setParent(frozen);
        frozen->setItemDelegate(d->frozenDelegate);
        frozen->setFont(d->view->font());
        frozen->setSelectionMode(QAbstractItemView::ContiguousSelection);
        frozen->setEditTriggers(d->view->editTriggers());
        frozen->setWordWrap(false);
        frozen->verticalHeader()->hide();
        frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen->setFrameShape(QFrame::NoFrame);
        header->setSectionResizeMode(QHeaderView::Interactive);
        // The tables scroll vertically together in both directions. This does not loop, because a
        // scroll bar set to the value it already has emits nothing.
        QObject::connect(d->view->verticalScrollBar(), &QScrollBar::valueChanged,
                         frozen->verticalScrollBar(), &QScrollBar::setValue);
        QObject::connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged,
                         d->view->verticalScrollBar(), &QScrollBar::setValue);
        QObject::connect(header, &QHeaderView::sectionResized, frozen,
                         [d](int logical, int, int size) { d->ReportDraggedWidth(logical, size); });
        d->frozenView = frozen;
    }
    // ApplyGeometry divides the columns by this number, so it is set first. A repeated call with
    // another number reuses the frozen table and just divides them again.
    d->frozen = n;
    d->ApplyGeometry();
    // The connections pass on later changes only, so the present position is copied once. A child
    // made under a visible parent stays hidden until shown, hence the show() below.
    d->frozenView->verticalScrollBar()->setValue(d->view->verticalScrollBar()->value());
    d->frozenView->show();
    Redraw();
    return true;
}

void GridWindow::UnfreezeColumns() {
    Impl* d = impl_.get();
    if (d->frozenView == nullptr) {
        return;
    }
    d->CommitOpenEditor();
    // Deleting the table empties frozenView, by which ApplyGeometry sees that the main table must
    // show all columns again. An editor inside it would be lost, so it was committed above.
    delete d->frozenView.data(); // with its delegate and header
    d->frozenDelegate = nullptr;
    d->frozen = 0;
    d->ApplyGeometry();
    // ApplyGeometry lays the view out itself only while there is a frozen table.
    d->view->Relayout();
    Redraw();
}

int GridWindow::FrozenCount() const {
    return impl_->frozen;
}

void GridWindow::SetStandardFont(const LogicalFont& font) {
    Impl* d = impl_.get();
    d->logicalFont = font;
    // An empty face name means Arial. The length is bounded by the array because a name that fills
    // it has no closing zero.
    const char* face = font.faceName[0] != 0 ? font.faceName.data() : "Arial";
    QFont qtFont(QString::fromLatin1(face, qsizetype(strnlen(face, font.faceName.size()))));
    // The sign of the height is ignored, so -16 and 16 both give 16 pixels; 0 gives the default of
    // 12.
    qtFont.setPixelSize(font.height != 0 ? std::abs(font.height) : 12);
    qtFont.setBold(font.weight >= 600);
    qtFont.setItalic(font.italic != 0);
    qtFont.setUnderline(font.underline != 0);
    d->font = qtFont;
    d->SetViewFont(qtFont);
    // a header row fitted to its titles stays fitted, in the new font
    d->headerRowHeight =
        d->headerFitted ? d->FittedHeaderRowHeight() : 2 * d->DataRowHeightUnscaled();
    d->ApplyGeometry();
    Redraw();
}

LogicalFont GridWindow::StandardFont() const {
    return impl_->logicalFont;
}

GridFontMetrics GridWindow::FontMetrics(GridOutput output) const {
    const Impl* d = impl_.get();
    QFont font = d->font;
    if (output == GridOutput::kPrinter) {
        // Adding 48, half of 96, rounds to the nearest: 13 pixels at 300 dots per inch give (3900
        // + 48) / 96 = 41. The resolution is the one stored in printerDpi, not asked from a
        // printer here.
        font.setPixelSize(std::max(1, (d->font.pixelSize() * d->printerDpi + 48) / 96));
    }
    const QFontMetrics metrics(font, &ScreenDevice());
    return {metrics.averageCharWidth(), metrics.height()};
}

int GridWindow::TextWidth(const std::string& text) const {
    // Measured in the standard font at 100 percent, like the widths the source returns; a cell's
    // own bold or the zoom is not included.
    return QFontMetrics(impl_->font, &ScreenDevice()).horizontalAdvance(QtText(text));
}

void GridWindow::SetPalette(std::vector<std::uint32_t> entries) {
    impl_->palette = std::move(entries);
    Redraw();
}

// Right and bottom are exclusive, unlike QRect's: a child's rectangle of 10 by 5 pixels that
// starts at 2, 3 in top becomes 2, 3, 12, 8. An invalid one becomes an empty Rect.
Rect RectInWidget(QWidget* top, QWidget* child, const QRect& rect) {
    if (!rect.isValid()) {
        return {};
    }
    const QPoint origin = child->mapTo(top, rect.topLeft());
    return {origin.x(), origin.y(), origin.x() + rect.width(), origin.y() + rect.height()};
}

// The result is in the main view's coordinates, whichever table shows the cell. A data cell or
// column title that is hidden or scrolled out gives an empty Rect; one partly in sight is returned
// whole, not clipped.
Rect GridWindow::CellRect(int row, int column) const {
    GridWindow::Impl* d = impl_.get();
    d->Settle();
    GridView* view = d->view;
    if (row == 0 && column == 0) {
        auto* corner = view->findChild<QAbstractButton*>();
        return corner != nullptr ? RectInWidget(view, corner, corner->rect()) : Rect{};
    }
    if (row == 0) {
        QHeaderView* header = d->ViewOfColumn(column)->horizontalHeader();
        if (header->isSectionHidden(column - 1)) {
            return {};
        }
        const QRect cell(header->sectionViewportPosition(column - 1), 0,
                         header->sectionSize(column - 1), header->height());
        if (!cell.intersects(header->viewport()->rect())) {
            return {};
        }
        return RectInWidget(view, header->viewport(), cell);
    }
    if (column == 0) {
        QHeaderView* header = d->rowHeader;
        const int y = header->sectionViewportPosition(row - 1);
        return RectInWidget(
            view, header->viewport(),
            QRect(0, y, d->Scaled(d->rowHeaderWidth), header->sectionSize(row - 1)));
    }
    GridView* owner = d->ViewOfColumn(column);
    const QRect cell = owner->visualRect(d->model->index(row - 1, column - 1));
    if (!cell.intersects(owner->viewport()->rect())) {
        return {};
    }
    return RectInWidget(view, owner->viewport(), cell);
}

Point GridWindow::ToScreen(Point point) const {
    // Makes the view if it can be made by now; otherwise the point comes back unchanged.
    GridView* view = impl_->EnsureView();
    if (view == nullptr) {
        return point;
    }
    const QPoint global = view->mapToGlobal(QPoint(point.x, point.y));
    return {global.x(), global.y()};
}

} // namespace platform
