// The tab window over QTabWidget, with the shared scroll bars beside it in one box. A user's
// pick is vetoed after the tab bar changed: the previous tab is put back before anything is
// painted. The shared bars mirror the active page's grid's own (hidden) bars both ways.
#include "platform/tab_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

#include "platform/application.h"
#include "platform/qt_grid.h"
#include "platform/qt_tab_window.h"
#include "platform/qt_window.h"

namespace platform {

// Builds the tab window as one box with a tab widget and two scroll bars, and owns the pages in a
// list whose positions match the tabs. Tab changes arrive through one signal handler; fromCode is
// raised around changes made by the code itself and previous is then set by hand, which keeps them
// apart from a user's pick. Qt parents can destroy the widgets before these objects go, so the
// methods test the widget pointers first. Pages show outside views by moving them into their own
// layout.
TabPage::TabPage() : impl_(std::make_unique<Impl>()) {
    EnsureApplication();
    impl_->widget = new QWidget;
    impl_->layout = new QVBoxLayout(impl_->widget);
    impl_->layout->setContentsMargins(0, 0, 0, 0);
}

TabPage::~TabPage() {
    // A Qt parent may have deleted the widget already, leaving this pointer null. Otherwise the
    // deletion takes along the views still parented to it.
    if (impl_->widget != nullptr) {
        delete impl_->widget.data();
    }
}

void TabPage::HostGrid(GridWindow& grid) {
    QWidget* view = grid.impl()->EnsureView();
    if (view == nullptr) {
        return;
    }
    view->setParent(impl_->widget);
    impl_->layout->addWidget(view);
    // Qt hides a widget when its parent changes, so even a view that was visible must be shown
    // again.
    view->show();
}

void TabPage::ShareScrollBars(GridWindow& grid) {
    // Only records the grid; no bar is bound here. AddTab calls BindSharedBars after the factory
    // returns, so a page that shares its grid while being built is picked up then.
    grid.impl()->GiveUpOwnScrollBars();
    impl_->sharing = &grid.impl()->watch;
    impl_->grid = grid.impl();
}

void TabPage::HostWindow(Window& window) {
    QWidget* view = WidgetOf(&window);
    view->setParent(impl_->widget);
    impl_->layout->addWidget(view);
    view->show();
}

namespace {

// Keeps a child filling its parent.
class FillParent : public QObject {
public:
    // The filter is owned by the child it resizes, so it goes with that child and Qt drops it from
    // the parent's filters. The first fit is made here, since no resize event may follow.
    FillParent(QWidget* child, QWidget* parent) : QObject(child), child(child) {
        parent->installEventFilter(this);
        child->setGeometry(parent->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            child->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        // The event is passed on, so the parent still handles its own resize.
        return false;
    }

private:
    QWidget* child;
};

} // namespace

TabWindow::TabWindow(Window* parent) : impl_(std::make_unique<Impl>()) {
    // Qt needs the application object before the first widget is created.
    EnsureApplication();
    QWidget* parentWidget = parent != nullptr ? WidgetOf(parent) : nullptr;
    impl_->box = new QWidget(parentWidget);
    auto* layout = new QGridLayout(impl_->box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    impl_->tabs = new QTabWidget(impl_->box);
    impl_->vertical = new QScrollBar(Qt::Vertical, impl_->box);
    impl_->horizontal = new QScrollBar(Qt::Horizontal, impl_->box);
    layout->addWidget(impl_->tabs, 0, 0);
    layout->addWidget(impl_->vertical, 0, 1);
    layout->addWidget(impl_->horizontal, 1, 0);
    impl_->BindSharedBars();
    if (parentWidget != nullptr) {
        new FillParent(impl_->box, parentWidget);
        impl_->box->show();
    } else {
        impl_->box->resize(640, 480);
    }
    Impl* d = impl_.get();
    // The handler holds the Impl's address. The destructor deletes the box, and the tab widget
    // with it, before the Impl is released, so the signal cannot reach a dead object.
    QObject::connect(impl_->tabs, &QTabWidget::currentChanged, impl_->tabs,
                     [d](int index) { d->OnCurrentChanged(index); });
}

TabWindow::~TabWindow() {
    if (impl_->tabs != nullptr) {
        // Removing tabs changes the current index and emits currentChanged, so the flag stays up
        // to the end. removeTab does not delete the page widgets; the pages do that below.
        impl_->fromCode = true;
        while (impl_->tabs->count() > 0) {
            impl_->tabs->removeTab(impl_->tabs->count() - 1);
        }
    }
    // The bars are released while the pages, and any grids that are members of them, still exist.
    impl_->Unbind();
    impl_->pages.clear(); // the pages' widgets go with them
    if (impl_->box != nullptr) {
        delete impl_->box.data();
    }
}

// Once the parent window has destroyed the widgets, the object answers as an empty window.
void TabWindow::Show(bool show) {
    if (impl_->box != nullptr) {
        impl_->box->setVisible(show);
    }
}

void TabWindow::SetGeometry(int x, int y, int width, int height) {
    if (impl_->box != nullptr) {
        impl_->box->setGeometry(x, y, width, height);
    }
}

int TabWindow::AddTab(const std::string& name, const TabPageFactory& factory) {
    std::unique_ptr<TabPage> page = factory && impl_->tabs != nullptr ? factory() : nullptr;
    if (page == nullptr) {
        return -1;
    }
    QWidget* widget = page->impl()->widget;
    // The page is stored before its tab is added: the first tab becomes current inside addTab, and
    // the signal sent there must find PageAt answering for the new index.
    impl_->pages.push_back(std::move(page));
    impl_->fromCode = true;
    const int index = impl_->tabs->addTab(widget, QString::fromStdString(name));
    impl_->fromCode = false;
    // The first tab makes this 0; later ones leave it alone, as addTab does not switch to them.
    impl_->previous = impl_->tabs->currentIndex();
    impl_->BindSharedBars();
    return index;
}

bool TabWindow::RenameTab(int index, const std::string& name) {
    // TabCount counts pages, which outlive the widgets when a parent destroys those first, so the
    // range check alone is not enough.
    if (index < 0 || index >= TabCount() || impl_->tabs == nullptr) {
        return false;
    }
    impl_->tabs->setTabText(index, QString::fromStdString(name));
    return true;
}

std::string TabWindow::TabName(int index) const {
    if (index < 0 || index >= TabCount() || impl_->tabs == nullptr) {
        return {};
    }
    return impl_->tabs->tabText(index).toStdString();
}

int TabWindow::TabCount() const {
    return int(impl_->pages.size());
}

TabPage* TabWindow::PageAt(int index) const {
    // ActivePage relies on the range check: without tabs ActiveIndex is -1, which gives null here.
    return index >= 0 && index < TabCount() ? impl_->pages[std::size_t(index)].get() : nullptr;
}

TabPage* TabWindow::ActivePage() const {
    return PageAt(ActiveIndex());
}

int TabWindow::ActiveIndex() const {
    return impl_->tabs != nullptr ? impl_->tabs->currentIndex() : -1;
}

bool TabWindow::Activate(int index) {
    if (index < 0 || index >= TabCount() || impl_->tabs == nullptr) {
        return false;
    }
    impl_->fromCode = true;
    // The signal is sent during this call, while the flag is up. Picking the tab already current
    // sends none.
    impl_->tabs->setCurrentIndex(index);
    impl_->fromCode = false;
    impl_->previous = index;
    return true;
}

void TabWindow::SetVeto(std::function<bool(int index)> veto) {
    impl_->veto = std::move(veto);
}

} // namespace platform
