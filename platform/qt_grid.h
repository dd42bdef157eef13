// For the layer's own *_qt.cpp files only: the Qt side of the grid window (grid_qt.cpp).
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/grid.h"

class QImage;
class QScrollBar;
class QPainter;

namespace platform {

class GridModel;
class GridView;
class GridHeader;
class GridDelegate;

// The data cells of the source, 0-based: model (r, c) is grid cell (r + 1, c + 1).
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(GridWindow::Impl* impl);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes the source's counts, inserting or removing rows and columns at the end.
    void SyncCounts();

private:
    GridWindow::Impl* impl;
    int rows = 0;
    int columns = 0;
};

// Paints data cells from their styles and makes one editor per control kind.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridWindow::Impl* impl);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    GridWindow::Impl* impl;
};

// Column headers (row 0) or row headers (column 0).
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, GridWindow::Impl* impl);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A header of fixed thickness (as the grid keeps both) needs no measuring of its
    // sections' texts, which Qt does at every change of the view's geometry.
    QSize sizeHint() const override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Grid row and column of a section.
    void CellOf(int logicalIndex, int* row, int* column) const;
    GridWindow::Impl* impl;

public:
    bool handleHit = false; // set while a double-click lands on a section border
};

class GridView : public QTableView {
public:
    explicit GridView(GridWindow::Impl* impl, QWidget* parent);
    // Stores and closes an editor of this view; true when it stored.
    bool CommitEditor(QWidget* editor);
    void Relayout() { updateGeometries(); }

protected:
    bool event(QEvent* event) override; // keys to GridEvents::keyDown first, Tab included
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // One range: Shift extends from the anchor, Ctrl adds nothing, a right press inside the
    // selection keeps it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    bool eventFilter(QObject* watched, QEvent* event) override; // the corner button
    void updateGeometries() override;                           // places the frozen columns' view

private:
    GridWindow::Impl* impl;
};

// Watches the parent's widget of a grid whose view is not made yet: the parent's showing (the
// grid being shown) or its focus makes the view. Alive as long as the grid, so holders of the
// grid's Impl can tell when it is gone.
class GridParentWatch : public QObject {
public:
    explicit GridParentWatch(GridWindow::Impl* impl) : impl(impl) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridWindow::Impl* impl;
};

// One store made through the grid, for undo.
struct GridChange {
    int row = 0;
    int column = 0;
    GridCellStyle before;
    GridCellStyle after;
};

struct GridWindow::Impl {
    GridWindow* owner = nullptr;
    GridSource* source = nullptr;
    GridEvents events;
    // After each layout of the view's scroll bars (a tab window's shared bars follow them).
    std::function<void()> scrollBarsLaidOut;
    QPointer<GridView> view;
    QPointer<GridView> frozenView; // the first `frozen` data columns, over the main view
    int frozen = 0;
    GridModel* model = nullptr;
    GridDelegate* delegate = nullptr;
    GridDelegate* frozenDelegate = nullptr; // its own, so each view commits only its editors
    QPointer<QWidget> openEditor;           // of either view
    QPersistentModelIndex editorIndex;
    GridHeader* columnHeader = nullptr;
    GridHeader* rowHeader = nullptr;

    // The view, its headers, model and delegate are made when the grid is first shown or its
    // Qt state is first needed (EnsureView); until then these keep what they are to take.
    GridParentWatch watch{this};
    QPointer<QWidget> parentWidget; // null for a top-level grid
    bool hasParent = false;
    bool viewMade = false;
    bool shown = false;            // as Show last asked
    std::optional<QRect> geometry; // as SetGeometry last asked; else 640 x 480
    QFont viewFont;                // the view's own font (the standard one, or zoomed)
    bool sharedScrollBars = false; // the view's own bars stay off (a tab window's are used)

    LogicalFont logicalFont;
    QFont font; // the standard font at 100 percent
    std::vector<std::uint32_t> palette;
    int headerRowHeight = 0; // unscaled
    bool headerFitted = false; // refitted to its titles, not the initial two rows
    int rowHeaderWidth = 40; // unscaled
    int zoom = 100;          // percent
    bool locked = false;
    bool longOperation = false;
    bool applyingWidths = false; // own width changes are not reported
    bool normalizing = false;
    bool mouseDown = false;
    QPointer<QWidget> pressTarget; // the widget that took the press of the mouse mode
    Qt::MouseButton pressButton = Qt::NoButton;
    bool cancelling = false;     // while the cancel's own release is handled
    bool mouseCancelled = false; // until the cancelled press is released
    bool changedDuringInput = false;
    bool tracking = false;
    bool trackerChanged = false;
    bool lastStoreOk = true;
    bool settled = false; // the view follows the source (set for good once shown or needed)
    int paintDepth = 0;
    GridOutput output = GridOutput::kScreen;
    int printerDpi = 600;                         // of the last printer context
    Qt::KeyboardModifiers inputModifiers;         // of the header or corner press being handled
    GridRangeKind origin = GridRangeKind::kCells; // where the last selection gesture began
    GridRange range;

    bool undoRecording = true;
    bool replaying = false; // undo and redo store without recording
    int transactionDepth = 0;
    std::vector<GridChange> openTransaction;
    std::vector<std::vector<GridChange>> undoSteps;
    std::vector<std::vector<GridChange>> redoSteps;
    std::string copySeparator = "\t";
    bool copyHeaderRow = false;
    bool copyHeaderColumn = false;

    int Scaled(int pixels) const { return (pixels * zoom + 50) / 100; }
    QFont FontFor(const GridCellStyle& style, double scale) const;
    QColor ColourOf(const GridColour& colour, const QColor& fallback) const;
    int DataRowHeightUnscaled() const;
    // The header row's height for its columns' title lines (at least one row's).
    int FittedHeaderRowHeight() const;
    // Makes the view once (not after the parent's widgets are gone) with everything asked of
    // the grid so far; the view, or null.
    GridView* EnsureView();
    void SetViewFont(const QFont& font);
    void GiveUpOwnScrollBars();
    // Counts, widths and heights from the source and the font. Until the grid is first shown
    // or its Qt state is first needed (Settle), Sync leaves the view as it is.
    void Sync();
    void SyncNow();
    void Settle();
    void ApplyGeometry();
    // Normalises Qt's selection to one range and records its kind.
    void OnSelectionChanged();
    // Stores and closes the open editor; true when it stored or none was open.
    bool CommitOpenEditor();
    int FrozenWidth() const;                  // shown pixels of the frozen columns
    GridView* ViewOfColumn(int column) const; // the view showing data column (1-based)
    // Left or right by one shown column across frozen and scrolling columns, extending the
    // cell selection with Shift.
    void MoveAcrossColumns(int step, bool extend);
    void ReportDraggedWidth(int logical, int size); // a user's drag of a column border
    bool StoreValue(int row, int column, const std::string& value);
    // The store path: hands a whole style to the source and records it for undo.
    bool StoreStyle(int row, int column, const GridCellStyle& style);
    bool Replay(const std::vector<GridChange>& changes, bool backwards);
    void ToggleCheckBox(int row, int column);
    void EndInput(); // reports the end of a selection change made by the user
    // A press starting the mouse mode at a widget.
    void StartMouseMode(QWidget* target, Qt::MouseButton button);
    // Whether a mouse event belongs to a cancelled press and is to be dropped.
    bool DropCancelledMouse(const QEvent* event);
};

// A rectangle of a child widget in its top widget's pixels (right and bottom excluded); empty
// for an invalid one.
Rect RectInWidget(QWidget* top, QWidget* child, const QRect& rect);

// Paints one cell with its style into rect (the grid's own look, also on printed pages).
void PaintGridCell(QPainter* painter, const QRect& rect, const GridCellStyle& style,
                   const GridWindow::Impl& impl, double scale, bool selected, bool current);

} // namespace platform
