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
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {

struct TabPage::Impl {
    QPointer<QWidget> widget;
    QVBoxLayout* layout = nullptr;
    QPointer<QAbstractScrollArea> sharing; // the view of the grid that uses the shared bars
    GridWindow::Impl* grid = nullptr;      // valid while sharing is
};

TabPage::TabPage() : impl_(std::make_unique<Impl>()) {
    EnsureApplication();
    impl_->widget = new QWidget;
    impl_->layout = new QVBoxLayout(impl_->widget);
    impl_->layout->setContentsMargins(0, 0, 0, 0);
}

TabPage::~TabPage() {
    if (impl_->widget != nullptr) {
        delete impl_->widget.data();
    }
}

void TabPage::HostGrid(GridWindow& grid) {
    QWidget* view = grid.impl()->view;
    view->setParent(impl_->widget);
    impl_->layout->addWidget(view);
    view->show();
}

void TabPage::ShareScrollBars(GridWindow& grid) {
    QAbstractScrollArea* view = grid.impl()->view;
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl_->sharing = view;
    impl_->grid = grid.impl();
}

void TabPage::HostWindow(Window& window) {
    QWidget* view = WidgetOf(&window);
    view->setParent(impl_->widget);
    impl_->layout->addWidget(view);
    view->show();
}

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
        QAbstractScrollArea* view = page != nullptr ? page->impl()->sharing.data() : nullptr;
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
            links.push_back(
                QObject::connect(own, &QScrollBar::valueChanged, shared, &QScrollBar::setValue));
            links.push_back(
                QObject::connect(shared, &QScrollBar::valueChanged, own, &QScrollBar::setValue));
        }
    }

    void Focus(int index) {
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

namespace {

// Keeps a child filling its parent.
class FillParent : public QObject {
public:
    FillParent(QWidget* child, QWidget* parent) : QObject(child), child(child) {
        parent->installEventFilter(this);
        child->setGeometry(parent->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            child->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        return false;
    }

private:
    QWidget* child;
};

} // namespace

TabWindow::TabWindow(Window* parent) : impl_(std::make_unique<Impl>()) {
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
    QObject::connect(impl_->tabs, &QTabWidget::currentChanged, impl_->tabs,
                     [d](int index) { d->OnCurrentChanged(index); });
}

TabWindow::~TabWindow() {
    if (impl_->tabs != nullptr) {
        impl_->fromCode = true;
        while (impl_->tabs->count() > 0) {
            impl_->tabs->removeTab(impl_->tabs->count() - 1);
        }
    }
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
    impl_->pages.push_back(std::move(page));
    impl_->fromCode = true;
    const int index = impl_->tabs->addTab(widget, QString::fromStdString(name));
    impl_->fromCode = false;
    impl_->previous = impl_->tabs->currentIndex();
    impl_->BindSharedBars();
    return index;
}

bool TabWindow::RenameTab(int index, const std::string& name) {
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
    impl_->tabs->setCurrentIndex(index);
    impl_->fromCode = false;
    impl_->previous = index;
    return true;
}

void TabWindow::SetVeto(std::function<bool(int index)> veto) {
    impl_->veto = std::move(veto);
}

// ---- window probe -----------------------------------------------------------------------

void ClickTab(TabWindow& window, int index) {
    QTabBar* bar = window.impl()->tabs->tabBar();
    const QPoint point = bar->tabRect(index).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(point), QPointF(bar->mapTo(bar->window(), point)),
                          QPointF(bar->mapToGlobal(point)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    }
    QApplication::processEvents();
}

bool TabPageHasFocus(const TabWindow& window, int index) {
    TabPage* page = window.PageAt(index);
    if (page == nullptr) {
        return false;
    }
    QWidget* focus = window.impl()->tabs->window()->focusWidget();
    QWidget* widget = page->impl()->widget;
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

ProbeImage GrabTabWindow(TabWindow& window) {
    return ProbeImageOf(window.impl()->box->grab().toImage());
}

ProbeScrollBar TabScrollBar(const TabWindow& window, bool vertical) {
    return ProbeScrollBarOf(vertical ? window.impl()->vertical : window.impl()->horizontal);
}

void ScrollTabWindow(TabWindow& window, bool vertical, int steps) {
    QScrollBar* bar = vertical ? window.impl()->vertical : window.impl()->horizontal;
    const auto action =
        steps < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    for (int i = 0; i < std::abs(steps); ++i) {
        bar->triggerAction(action);
    }
    QApplication::processEvents();
}

} // namespace platform
