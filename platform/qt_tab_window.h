// For the layer's own *_qt.cpp files only: the Qt parts of a tab window and its pages.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/qt_grid.h"
#include "platform/tab_window.h"

namespace platform {

// Keeps one shared pair of scroll bars in step with the grid of the current tab page, and lets a
// callback refuse a tab change. OnCurrentChanged receives the new tab index and, unless the change
// is refused or repeated, has BindSharedBars cut the old links and join the bars to the new page's
// grid view. Grids are held as raw pointers, each paired with a QPointer that is tested first.
// previous holds the tab last accepted, and fromCode marks a change that skips the veto.
struct TabPage::Impl {
    QPointer<QWidget> widget;
    QVBoxLayout* layout = nullptr;
    QPointer<QObject> sharing;        // of the grid that uses the shared bars, while it lives
    GridWindow::Impl* grid = nullptr; // valid while sharing is
};

struct TabWindow::Impl {
    QPointer<QWidget> box; // the tabs and the shared bars
    QPointer<QTabWidget> tabs;
    QPointer<QScrollBar> horizontal;
    QPointer<QScrollBar> vertical;
    std::vector<QMetaObject::Connection> links;  // between the shared bars and a grid's
    std::vector<std::unique_ptr<TabPage>> pages; // in tab order
    std::function<bool(int)> veto;
    int previous = -1;
    bool fromCode = false;

    QPointer<QAbstractScrollArea> bound; // the grid the shared bars follow now
    GridWindow::Impl* boundGrid = nullptr;

    // Does nothing harmful when no grid is bound. The grid's callback is cleared only while the
    // view still lives, because boundGrid is a raw pointer and bound is what vouches for it.
    void Unbind() {
        for (const QMetaObject::Connection& link : links) {
            QObject::disconnect(link);
        }
        links.clear();
        if (bound != nullptr) {
            boundGrid->scrollBarsLaidOut = nullptr;
        }
        bound = nullptr;
        boundGrid = nullptr;
    }

    static void Mirror(QScrollBar* shared, const QScrollBar* own) {
        if (shared == nullptr) {
            return;
        }
        // Blocked signals keep these setters from moving the grid's own bar through the link that
        // BindSharedBars makes. The range goes first because a scroll bar clamps its value: with
        // the range still 0..0, a value of 300 would become 0.
        const QSignalBlocker quiet(shared);
        shared->setRange(own->minimum(), own->maximum());
        shared->setPageStep(own->pageStep());
        shared->setSingleStep(own->singleStep());
        shared->setValue(own->value());
        shared->setEnabled(own->maximum() > own->minimum());
    }

    // The shared bars bound to the active page's grid, or emptied and disabled.
    void BindSharedBars() {
        Unbind();
        const TabPage* page = tabs != nullptr && tabs->currentIndex() >= 0
                                  ? pages[std::size_t(tabs->currentIndex())].get()
                                  : nullptr;
        // binding needs the grid's view: the active page's is made now
        GridWindow::Impl* grid =
            page != nullptr && page->impl()->sharing != nullptr ? page->impl()->grid : nullptr;
        QAbstractScrollArea* view = grid != nullptr ? grid->EnsureView() : nullptr;
        if (view != nullptr) {
            bound = view;
            boundGrid = page->impl()->grid;
            boundGrid->scrollBarsLaidOut = [this, view] {
                Mirror(horizontal, view->horizontalScrollBar());
                Mirror(vertical, view->verticalScrollBar());
            };
        }
        for (const bool down : {false, true}) {
            QScrollBar* shared = down ? vertical : horizontal;
            if (shared == nullptr) {
                continue;
            }
            if (view == nullptr) {
                const QSignalBlocker quiet(shared);
                shared->setRange(0, 0);
                shared->setEnabled(false);
                continue;
            }
            QScrollBar* own = down ? view->verticalScrollBar() : view->horizontalScrollBar();
            Mirror(shared, own);
            links.push_back(QObject::connect(own, &QScrollBar::rangeChanged, shared,
                                             [shared, own] { Mirror(shared, own); }));
            // The two value links feed each other and still come to rest, since setValue signals
            // only a changed value: shared moves to 40, own follows to 40, and setting shared to
            // 40 again sends nothing.
            links.push_back(
                QObject::connect(own, &QScrollBar::valueChanged, shared, &QScrollBar::setValue));
            links.push_back(
                QObject::connect(shared, &QScrollBar::valueChanged, own, &QScrollBar::setValue));
        }
    }

    void Focus(int index) {
        // An index of -1 does nothing. The next widget in the focus chain takes the focus if it
        // lies inside the page, otherwise the page itself does.
        if (index >= 0 && std::size_t(index) < pages.size()) {
            QWidget* page = pages[std::size_t(index)]->impl()->widget;
            QWidget* target = page->nextInFocusChain();
            (page->isAncestorOf(target) ? target : page)->setFocus(Qt::OtherFocusReason);
        }
    }

    void OnCurrentChanged(int index) {
        if (fromCode || index < 0) {
            previous = index;
            BindSharedBars();
            return;
        }
        if (index == previous) {
            return;
        }
        if (veto && !veto(index)) {
            // Putting the old tab back changes the current index again; while fromCode is set, a
            // nested call takes the first branch and does not ask the veto a second time.
            fromCode = true;
            tabs->setCurrentIndex(previous);
            fromCode = false;
            Focus(previous);
            return;
        }
        previous = index;
        BindSharedBars();
        Focus(index);
        pages[std::size_t(index)]->Activated();
    }
};

} // namespace platform
