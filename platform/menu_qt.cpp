// Menus: the layer's own model of bars and popups, shown through QMenuBar and QMenu.
#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/answers.h"
#include "platform/bitmap.h"
#include "platform/object_table.h"
#include "platform/qt_application.h"
#include "platform/qt_frame.h"
#include "platform/qt_window.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Keeps menus as plain records keyed by handle and builds the Qt widgets from them on demand.
// Edits go to the record first; Changed then rebuilds the bar of each window that shows the edited
// menu itself, while a popup is filled only when it opens, after its owner has had
// kWmInitMenuPopup and could still alter the items. Choices travel back as window messages from
// the action callbacks, or from TrackPopupMenu once its menu has closed. Command numbers and bar
// positions ride along in the data of each action, where the test helpers read them back. The
// tables of menus and bars are shared by all functions here and have no locking.
struct ItemRecord {
    std::uint32_t type = kMftString;
    std::uint32_t state = 0;
    std::uint32_t id = 0;
    // Nonzero makes the item an entry that opens that menu; the command search then ignores the
    // item's own id.
    MenuHandle submenu = 0;
    ObjectHandle checkedBitmap = 0;
    ObjectHandle uncheckedBitmap = 0;
    std::uintptr_t data = 0;
    std::string text;
};

struct MenuRecord {
    bool bar = false;
    MenuHandle owner = 0; // the menu whose entry holds this one, 0 for none
    // The index in this vector is the position callers use, and separators count as positions too.
    std::vector<ItemRecord> items;
};

std::map<MenuHandle, MenuRecord>& Menus() {
    // Allocated once and not deleted, so the table still exists while other static objects are
    // torn down. Map nodes do not move, so a pointer from Find survives the insertion or removal
    // of other menus.
    static auto* menus = new std::map<MenuHandle, MenuRecord>;
    return *menus;
}

// The pointer is valid until that menu is destroyed. Handle 0 has no record, so callers pass an
// owner or submenu of 0 without testing it first.
MenuRecord* Find(MenuHandle menu) {
    auto found = Menus().find(menu);
    return found == Menus().end() ? nullptr : &found->second;
}

MenuHandle NewMenu(bool bar) {
    static MenuHandle next = 0x4D000;
    // The counter is raised before use and is not wound back, so the first handle is 0x4D001 and a
    // destroyed menu's number is not handed out again.
    const MenuHandle handle = ++next;
    Menus()[handle].bar = bar;
    return handle;
}

std::string Limited(const std::string& text) {
    // The limit counts bytes: a text of 300 keeps its first 256.
    return text.size() > kMenuTextLimit ? text.substr(0, kMenuTextLimit) : text;
}

// The bars shown by windows.
struct BarView {
    MenuHandle menu = 0;
    // Becomes null by itself when Qt deletes the bar, for example together with its parent widget,
    // so users test it before touching the bar.
    QPointer<QMenuBar> bar;
};
std::map<const Window*, BarView>& Bars() {
    static auto* bars = new std::map<const Window*, BarView>;
    return *bars;
}

// Climbs the owner links to the outermost menu. With C inside B inside A, the root of C is A; a
// menu without an owner, or a handle of no menu, is its own root.
MenuHandle RootOf(MenuHandle menu) {
    for (const MenuRecord* r = Find(menu); r != nullptr && r->owner != 0; r = Find(menu)) {
        menu = r->owner;
    }
    return menu;
}

void RebuildBar(Window* window);

// Shows a change of a bar's own items in the windows that show it. A popup's items are read
// when it opens (rebuilding the bar then would take down the popup being opened).
void Changed(MenuHandle menu) {
    std::vector<Window*> windows;
    for (auto it = Bars().begin(); it != Bars().end();) {
        // The keys are bare pointers, and a window can be gone while its entry remains. Such
        // entries are dropped before any pointer is handed to RebuildBar.
        it = IsWindow(it->first) ? std::next(it) : Bars().erase(it);
    }
    for (const auto& [window, view] : Bars()) {
        if (view.menu == menu) {
            windows.push_back(const_cast<Window*>(window));
        }
    }
    for (Window* window : windows) {
        RebuildBar(window);
    }
}

void Destroy(MenuHandle menu) {
    MenuRecord* r = Find(menu);
    if (r == nullptr) {
        return;
    }
    // The items are moved out because erasing the record ends the life of r, and the recursion
    // below still needs the submenu handles. Plain items carry submenu 0, for which the recursive
    // call returns at once.
    const std::vector<ItemRecord> items = std::move(r->items);
    Menus().erase(menu);
    for (const ItemRecord& item : items) {
        Destroy(item.submenu);
    }
}

// The pointer goes into the item vector, so inserting or removing items of the same menu
// invalidates it.
ItemRecord* ItemAt(MenuHandle menu, int position) {
    MenuRecord* r = Find(menu);
    if (r == nullptr || position < 0 || position >= static_cast<int>(r->items.size())) {
        return nullptr;
    }
    return &r->items[static_cast<std::size_t>(position)];
}

// The item with the command in the menu or its submenus, and the menu holding it.
ItemRecord* ItemByCommand(MenuHandle menu, std::uint32_t id, MenuHandle* holder) {
    MenuRecord* r = Find(menu);
    if (r == nullptr) {
        return nullptr;
    }
    for (ItemRecord& item : r->items) {
        // Entries that open submenus and separators never match, so their numbers cannot be
        // mistaken for a command; they can be reached by position only. With duplicate commands
        // the first in depth-first order wins, even when a later one sits nearer the top level.
        if (item.submenu == 0 && (item.type & kMftSeparator) == 0 && item.id == id) {
            *holder = menu;
            return &item;
        }
        if (item.submenu != 0) {
            if (ItemRecord* inner = ItemByCommand(item.submenu, id, holder)) {
                return inner;
            }
        }
    }
    return nullptr;
}

ItemRecord* Locate(MenuHandle menu, std::uint32_t item, bool byPosition, MenuHandle* holder) {
    *holder = menu;
    if (byPosition) {
        // A number too large for an int, such as 0xFFFFFFFF, turns negative here and ItemAt
        // answers null.
        return ItemAt(menu, static_cast<int>(item));
    }
    return ItemByCommand(menu, item, holder);
}

// Sets or clears state bits of an item; the previous bits, -1 when the item is not there.
int SetStateBits(MenuHandle menu, std::uint32_t item, bool byPosition, std::uint32_t bits,
                 bool set) {
    MenuHandle holder = 0;
    ItemRecord* r = Locate(menu, item, byPosition, &holder);
    if (r == nullptr) {
        return -1;
    }
    // Read before the change, since this is what callers get back. Greying a checked item takes
    // the state from 0x8 to 0xB and answers 0; enabling it again answers 3 and leaves 0x8.
    const int previous = static_cast<int>(r->state & bits);
    r->state = set ? (r->state | bits) : (r->state & ~bits);
    // The holder may be a submenu rather than the menu the caller named; a bar is rebuilt only
    // when the item lies directly in it.
    Changed(holder);
    return previous;
}

bool Insert(MenuHandle menu, int position, ItemRecord item) {
    MenuRecord* r = Find(menu);
    if (r == nullptr) {
        return false;
    }
    item.text = Limited(item.text);
    // With three items, position 1 goes before the second item, while -1, 3 and 10 all append.
    if (position < 0 || position >= static_cast<int>(r->items.size())) {
        r->items.push_back(std::move(item));
    } else {
        r->items.insert(r->items.begin() + position, std::move(item));
    }
    Changed(menu);
    return true;
}

// Builds the records depth first: a popup entry creates its child menu by recursion and then sets
// itself as that child's owner, so the links match what InsertMenuPopup makes. Changed is not
// called, as no window can show a handle that has not been returned yet.
MenuHandle BuildFromResource(const std::vector<MenuItem>& items, bool bar) {
    const MenuHandle menu = NewMenu(bar);
    for (const MenuItem& source : items) {
        ItemRecord item;
        item.text = Limited(source.text);
        // Greyed sets both low bits and inactive only the disabled one. The showing code tests the
        // two together, so either makes the item unavailable.
        item.state = (source.flags & kMenuGrayed ? kMfsGreyed : 0) |
                     (source.flags & kMenuInactive ? kMfsDisabledBit : 0) |
                     (source.flags & kMenuChecked ? kMfsChecked : 0);
        // The separator flag is tested first: an entry with both flags becomes a separator and its
        // children are not built.
        if (source.flags & kMenuSeparator) {
            item.type = kMftSeparator;
            item.text.clear();
        } else if (source.flags & kMenuPopup) {
            item.id = kMenuPopupId;
            item.submenu = BuildFromResource(source.children, false);
            Find(item.submenu)->owner = menu;
        } else {
            item.id = static_cast<std::uint32_t>(source.id);
        }
        Find(menu)->items.push_back(std::move(item));
    }
    return menu;
}

// ---- showing ------------------------------------------------------------------------------

// Qt shows "&" marks as mnemonics and the part after a tab as the shortcut column, as the
// classic menus do.
QString QtTextOf(const std::string& text) {
    return QString::fromStdString(text);
}

void SendMenuSelect(Window* owner, MenuHandle menu, const ItemRecord& item) {
    std::uint32_t flags = 0;
    if (item.submenu != 0) {
        flags |= kMfPopupFlag;
    }
    // The command number of a submenu entry is the marker kMenuPopupId, so 0 is sent instead and
    // the popup flag tells the owner what kind of entry it is.
    const std::uint32_t shownId = item.submenu != 0 ? 0 : item.id;
    SendMessageTo(owner, kWmMenuSelect,
                  MakeWParam(static_cast<int>(shownId), static_cast<int>(flags)),
                  static_cast<std::intptr_t>(menu));
}

// Fills a toolkit menu from the model; submenus are filled when they open, after the owner's
// popup handling. Commands are sent when sendCommands is set (bars); tracked popups answer
// their choice instead.
void Fill(QMenu* shown, MenuHandle menu, Window* owner, bool sendCommands) {
    // The loop runs over a copy of the action list, so removing entries inside it is sound.
    // Deletion is put off with deleteLater because Fill also runs from the signal of a menu that
    // is just opening.
    for (QAction* old : shown->actions()) {
        shown->removeAction(old);
        // a submenu's entry is its own action: the submenu goes, and the action with it
        if (QMenu* oldMenu = old->menu()) {
            oldMenu->deleteLater();
        } else {
            old->deleteLater();
        }
    }
    // Looked up at the time of filling: if the owner destroyed the menu while handling the popup
    // message, the shown menu simply stays empty.
    const MenuRecord* r = Find(menu);
    if (r == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < r->items.size(); ++i) {
        const ItemRecord& item = r->items[i];
        if (item.type & kMftSeparator) {
            shown->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        // Either of the two bits is enough to disable the action.
        const bool enabled = (item.state & kMfsGreyed) == 0;
        if (item.submenu != 0) {
            auto* sub = new QMenu(QtTextOf(item.text), shown);
            const MenuHandle subHandle = item.submenu;
            const int index = static_cast<int>(i);
            QObject::connect(
                sub, &QMenu::aboutToShow, sub, [sub, subHandle, index, owner, sendCommands] {
                    // The message must come before Fill, so that items the owner adds, greys or
                    // checks in its handler appear in this very opening. The index is the model
                    // position, separators included.
                    SendMessageTo(owner, kWmInitMenuPopup, subHandle, MakeLParam(index, 0));
                    Fill(sub, subHandle, owner, sendCommands);
                });
            action = sub->menuAction();
            shown->addAction(action);
        } else {
            action = shown->addAction(QtTextOf(item.text));
            const std::uint32_t id = item.id;
            // RecordShown, TrackPopupMenu and OpenMenuBarPopup read the command back from here.
            // Submenu entries get no number.
            action->setData(QVariant::fromValue<qulonglong>(id));
            if (sendCommands) {
                QObject::connect(action, &QAction::triggered, action, [owner, id] {
                    SendMessageTo(owner, kWmCommand, MakeWParam(static_cast<int>(id), 0), 0);
                });
            }
            if (item.state & kMfsChecked) {
                // Only checked items are made checkable, because Qt ignores setChecked on an
                // action that is not. The model stays the source of the mark: a click does not
                // change the record, and the next fill reads it again.
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
        action->setEnabled(enabled);
        // The callback keeps a copy because the record's vector may be changed or destroyed while
        // the menu is still on screen.
        const ItemRecord copy = item;
        QObject::connect(action, &QAction::hovered, action,
                         [owner, menu, copy] { SendMenuSelect(owner, menu, copy); });
    }
}

// The mnemonic letter of a text ("&Data": 'd'), lower case; a null character when none.
QChar MnemonicOf(const QString& text) {
    // A doubled mark is a literal ampersand and both characters are skipped: "A&&B&C" gives 'c'. A
    // single mark at the very end has no letter after it and counts as none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return QChar();
}

// In an open popup of a bar, Alt with a letter that two or more menus of the bar share as their
// mnemonic ("&Data", "&Display") opens the next of them, as the classic menus step through a
// shared mnemonic with each press; so does the letter alone when no item of the popup takes it.
class SharedMnemonicStep : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        auto* popup = qobject_cast<QMenu*>(watched);
        // Only a popup directly under a bar qualifies; a nested submenu has a menu as its parent
        // and its keys pass through untouched.
        auto* bar = popup != nullptr ? qobject_cast<QMenuBar*>(popup->parentWidget()) : nullptr;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (bar == nullptr || key->text().size() != 1 ||
            (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier)) {
            return false;
        }
        const QChar letter = key->text()[0].toLower();
        for (const QAction* item : popup->actions()) {
            if (modifiers == Qt::NoModifier && item->isEnabled() && item->isVisible() &&
                MnemonicOf(item->text()) == letter) {
                return false; // the popup's own item; with Alt held the bar's menus step
            }
        }
        std::vector<QAction*> sharing;
        for (QAction* menu : bar->actions()) {
            if (menu->isEnabled() && menu->isVisible() && MnemonicOf(menu->text()) == letter) {
                sharing.push_back(menu);
            }
        }
        const auto at = std::find(sharing.begin(), sharing.end(), popup->menuAction());
        // With fewer than two sharers there is nothing to step through, and the key is left to the
        // toolkit's normal handling.
        if (sharing.size() < 2 || at == sharing.end()) {
            return false;
        }
        // Wraps around at the end: with Data and Display sharing 'd', the key opens Display from
        // Data and Data from Display. Returning true afterwards keeps the popup from handling the
        // same key again.
        QAction* next = std::next(at) == sharing.end() ? sharing.front() : *std::next(at);
        bar->setActiveAction(next);
        return true;
    }
};

QObject* SharedMnemonicFilter() {
    // One object serves the popups of all bars. It holds no state of its own, and as it is not
    // deleted it outlives the menus it is installed on.
    static auto* filter = new SharedMnemonicStep;
    return filter;
}

// On the bar itself, Alt with a shared mnemonic arrives as an ambiguous shortcut, which the
// toolkit hands to each sharer in turn across presses; the bar opens the first of them
// instead, so a press with no popup open always starts at the same menu.
class SharedMnemonicStart : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = qobject_cast<QMenuBar*>(watched);
        // The order of the tests matters: the event may be cast to a shortcut event only once its
        // type is known.
        if (bar == nullptr || event->type() != QEvent::Shortcut ||
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            return false;
        }
        const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
        if (keys.count() != 1) {
            return false;
        }
        // Taking the key without its modifiers turns Alt+D into "D", then 'd', the lower-case form
        // MnemonicOf returns.
        const QChar letter =
            QKeySequence(keys[0].key()).toString(QKeySequence::PortableText).toLower().front();
        for (QAction* menu : bar->actions()) {
            if (menu->isEnabled() && menu->isVisible() && MnemonicOf(menu->text()) == letter) {
                bar->setActiveAction(menu);
                return true;
            }
        }
        return false;
    }
};

QObject* SharedMnemonicStartFilter() {
    static auto* filter = new SharedMnemonicStart;
    return filter;
}

// The bar's entries; a bar's popups are filled when they open.
void RebuildBar(Window* window) {
    auto found = Bars().find(window);
    if (found == Bars().end() || found->second.bar == nullptr) {
        return;
    }
    QMenuBar* bar = found->second.bar;
    for (QAction* old : bar->actions()) {
        bar->removeAction(old);
        if (QMenu* oldMenu = old->menu()) {
            oldMenu->deleteLater();
        } else {
            old->deleteLater();
        }
    }
    const MenuRecord* r = Find(found->second.menu);
    if (r == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < r->items.size(); ++i) {
        const ItemRecord& item = r->items[i];
        // Separators are not shown on a bar, so an action's place on the bar can differ from its
        // position in the model.
        if (item.type & kMftSeparator) {
            continue;
        }
        QAction* action = nullptr;
        if (item.submenu != 0) {
            auto* sub = new QMenu(QtTextOf(item.text), bar);
            sub->installEventFilter(SharedMnemonicFilter());
            const MenuHandle subHandle = item.submenu;
            const int index = static_cast<int>(i);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, subHandle, index, window] {
                // The owner first learns that a menu loop starts, then may edit the popup, and
                // only then are the items read. The 0 marks a menu opened from a bar, where
                // TrackPopupMenu sends 1.
                SendMessageTo(window, kWmEnterMenuLoop, 0);
                SendMessageTo(window, kWmInitMenuPopup, subHandle, MakeLParam(index, 0));
                Fill(sub, subHandle, window, true);
            });
            QObject::connect(sub, &QMenu::aboutToHide, sub, [window] {
                SendMessageTo(window, kWmMenuSelect, MakeWParam(0, kMenuSelectClosed), 0);
                SendMessageTo(window, kWmExitMenuLoop, 0);
            });
            action = bar->addMenu(sub);
            // Stores the model position for OpenMenuBarPopup. With File, a separator and Help, the
            // Help action is second on the bar but carries 2.
            action->setData(QVariant::fromValue<qulonglong>(i));
        } else {
            action = bar->addAction(QtTextOf(item.text));
            const std::uint32_t id = item.id;
            QObject::connect(action, &QAction::triggered, action, [window, id] {
                SendMessageTo(window, kWmCommand, MakeWParam(static_cast<int>(id), 0), 0);
            });
        }
        action->setEnabled((item.state & kMfsGreyed) == 0);
    }
    // A main window lays out its menu bar itself. In other windows the bar is a plain child
    // widget, so it is placed here along the top, using the host's width at the time of the
    // rebuild.
    if (FrameMainWindow(window) == nullptr) {
        if (QWidget* host = WidgetOf(window)) {
            bar->setGeometry(0, 0, host->width(), bar->sizeHint().height());
        }
    }
}

std::string ShownText(const QString& text) {
    return DisplayTextOf(text.toStdString()).toStdString();
}

std::vector<ShownMenuItem>& LastTracked() {
    static auto* items = new std::vector<ShownMenuItem>;
    return *items;
}

// Reads the toolkit menu rather than the records, so tests see what was really put on show. Each
// call replaces the previous record.
void RecordShown(const QMenu& shown) {
    std::vector<ShownMenuItem>& items = LastTracked();
    items.clear();
    for (const QAction* action : shown.actions()) {
        ShownMenuItem item;
        item.separator = action->isSeparator();
        item.submenu = action->menu() != nullptr;
        item.text = item.separator ? std::string() : ShownText(action->text());
        // Separators record 0 and submenu entries kMenuPopupId; other items give the command that
        // Fill stored in the action.
        item.id = item.separator || item.submenu
                      ? (item.submenu ? kMenuPopupId : 0)
                      : static_cast<std::uint32_t>(action->data().toULongLong());
        item.enabled = action->isEnabled();
        item.checked = action->isChecked();
        items.push_back(item);
    }
}

// Whether a person could choose the command in the shown menu or its submenus.
bool Choosable(MenuHandle menu, std::uint32_t id) {
    const MenuRecord* r = Find(menu);
    // Command 0 is refused because 0 stands for "nothing chosen" in the tracking calls.
    if (r == nullptr || id == 0) {
        return false;
    }
    for (const ItemRecord& item : r->items) {
        // A greyed submenu entry is skipped with everything below it, as a person could not open
        // it. A greyed item does not end the search, so an enabled duplicate further on still
        // counts.
        if (item.type & kMftSeparator || (item.state & kMfsGreyed) != 0) {
            continue;
        }
        if (item.submenu != 0 ? Choosable(item.submenu, id) : item.id == id) {
            return true;
        }
    }
    return false;
}

} // namespace

MenuHandle CreateMenuBar() {
    return NewMenu(true);
}

MenuHandle CreatePopupMenu() {
    return NewMenu(false);
}

bool DestroyMenu(MenuHandle menu) {
    MenuRecord* r = Find(menu);
    if (r == nullptr) {
        return false;
    }
    // The entry that held this menu stays in its owner with its text but loses the handle, so it
    // does not refer to a destroyed menu.
    if (MenuRecord* owner = Find(r->owner)) {
        for (ItemRecord& item : owner->items) {
            if (item.submenu == menu) {
                item.submenu = 0;
            }
        }
    }
    Destroy(menu);
    return true;
}

bool IsMenu(MenuHandle menu) {
    return Find(menu) != nullptr;
}

int MenuItemCount(MenuHandle menu) {
    const MenuRecord* r = Find(menu);
    return r == nullptr ? -1 : static_cast<int>(r->items.size());
}

std::uint32_t MenuItemId(MenuHandle menu, int position) {
    const ItemRecord* item = ItemAt(menu, position);
    if (item == nullptr || item->submenu != 0) {
        return kMenuPopupId;
    }
    return (item->type & kMftSeparator) ? 0 : item->id;
}

MenuHandle SubMenu(MenuHandle menu, int position) {
    const ItemRecord* item = ItemAt(menu, position);
    return item == nullptr ? 0 : item->submenu;
}

bool InsertMenuText(MenuHandle menu, int position, const std::string& text, std::uint32_t id) {
    ItemRecord item;
    item.text = text;
    item.id = id;
    return Insert(menu, position, std::move(item));
}

bool InsertMenuSeparator(MenuHandle menu, int position) {
    ItemRecord item;
    item.type = kMftSeparator;
    return Insert(menu, position, std::move(item));
}

bool InsertMenuPopup(MenuHandle menu, int position, const std::string& text, MenuHandle popup) {
    MenuRecord* sub = Find(popup);
    // A popup with an owner is refused, which keeps the menus a tree. The root test prevents
    // cycles: if P holds Q, inserting P into Q fails because the root of Q is P. It is sufficient
    // because P has no owner at this point and so must be the root of everything beneath it.
    if (sub == nullptr || Find(menu) == nullptr || sub->owner != 0 || popup == menu ||
        RootOf(menu) == popup) {
        return false;
    }
    sub->owner = menu;
    ItemRecord item;
    item.text = text;
    item.id = kMenuPopupId;
    item.submenu = popup;
    return Insert(menu, position, std::move(item));
}

bool RemoveMenuItem(MenuHandle menu, int position) {
    MenuRecord* r = Find(menu);
    // Also covers a menu that does not exist, since ItemAt answers null for it; r is not used
    // before this test.
    if (ItemAt(menu, position) == nullptr) {
        return false;
    }
    const MenuHandle popup = r->items[static_cast<std::size_t>(position)].submenu;
    r->items.erase(r->items.begin() + position);
    // Clearing the owner lets the popup be inserted elsewhere. The caller must keep its handle to
    // reuse or destroy it.
    if (MenuRecord* sub = Find(popup)) {
        sub->owner = 0;
    }
    Changed(menu);
    return true;
}

bool DeleteMenuItem(MenuHandle menu, int position) {
    MenuRecord* r = Find(menu);
    if (ItemAt(menu, position) == nullptr) {
        return false;
    }
    // The handle is read before the erase, which destroys the item holding it. The popup goes with
    // all its own submenus, and the bar is rebuilt last, when the records are consistent again.
    const MenuHandle popup = r->items[static_cast<std::size_t>(position)].submenu;
    r->items.erase(r->items.begin() + position);
    Destroy(popup);
    Changed(menu);
    return true;
}

bool GetMenuItemInfo(MenuHandle menu, std::uint32_t item, bool byPosition, MenuItemInfo* info) {
    MenuHandle holder = 0;
    const ItemRecord* r = Locate(menu, item, byPosition, &holder);
    if (r == nullptr) {
        return false;
    }
    // Only the fields named in the mask are written; the others keep what the caller had in them.
    // The mask must be set before the call and info must not be null.
    if (info->mask & kMiimState) {
        info->state = r->state;
    }
    if (info->mask & kMiimId) {
        info->id = r->id;
    }
    if (info->mask & kMiimSubmenu) {
        info->submenu = r->submenu;
    }
    if (info->mask & kMiimCheckMarks) {
        info->checkedBitmap = r->checkedBitmap;
        info->uncheckedBitmap = r->uncheckedBitmap;
    }
    if (info->mask & kMiimType) {
        info->type = r->type;
        info->text = r->text;
    }
    if (info->mask & kMiimData) {
        info->data = r->data;
    }
    return true;
}

bool SetMenuItemInfo(MenuHandle menu, std::uint32_t item, bool byPosition,
                     const MenuItemInfo& info) {
    MenuHandle holder = 0;
    ItemRecord* r = Locate(menu, item, byPosition, &holder);
    if (r == nullptr) {
        return false;
    }
    if (info.mask & kMiimState) {
        // The whole state is replaced, not merged: passing only kMfsChecked for a greyed item also
        // enables it.
        r->state = info.state;
    }
    // An entry that opens a submenu keeps its number; the request is passed over without making
    // the call fail.
    if ((info.mask & kMiimId) && r->submenu == 0) {
        r->id = info.id;
    }
    if (info.mask & kMiimCheckMarks) {
        r->checkedBitmap = info.checkedBitmap;
        r->uncheckedBitmap = info.uncheckedBitmap;
    }
    if (info.mask & kMiimType) {
        r->type = info.type;
        r->text =
            (info.type & (kMftSeparator | kMftOwnerDraw)) ? std::string() : Limited(info.text);
    }
    if (info.mask & kMiimData) {
        r->data = info.data;
    }
    Changed(holder);
    return true;
}

int CheckMenuItem(MenuHandle menu, std::uint32_t item, bool byPosition, bool check) {
    return SetStateBits(menu, item, byPosition, kMfsChecked, check);
}

int EnableMenuItem(MenuHandle menu, std::uint32_t item, bool byPosition, bool enable) {
    return SetStateBits(menu, item, byPosition, kMfsGreyed, !enable);
}

bool SetMenuItemBitmaps(MenuHandle menu, std::uint32_t item, bool byPosition,
                        ObjectHandle unchecked, ObjectHandle checked) {
    MenuHandle holder = 0;
    ItemRecord* r = Locate(menu, item, byPosition, &holder);
    if (r == nullptr) {
        return false;
    }
    // The handles are only stored for later queries. Fill and RebuildBar do not read them, so no
    // bar needs a rebuild.
    r->uncheckedBitmap = unchecked;
    r->checkedBitmap = checked;
    return true;
}

MenuHandle LoadMenuResource(int number) {
    const Menu* resource = FindMenu(number);
    return resource == nullptr ? 0 : BuildFromResource(resource->items, true);
}

namespace {
// A shared 13 x 13 monochrome mark: white with the listed pixels black; never deleted.
ObjectHandle MakeMark(const std::vector<std::pair<int, int>>& black) {
    ObjectRecord record;
    record.kind = ObjectKind::kBitmap;
    record.stock = true;
    record.bitmap.width = 13;
    record.bitmap.height = 13;
    record.bitmap.monochrome = true;
    record.bitmap.pixels.assign(13 * 13, 0xFFFFFFFFu);
    for (const auto& [x, y] : black) {
        // Pixels lie row by row, so (5, 5) is index 5 * 13 + 5 = 70. Coordinates must stay within
        // 0 to 12, as they are not checked.
        record.bitmap.pixels[static_cast<std::size_t>(y * 13 + x)] = 0xFF000000u;
    }
    return AddObject(std::move(record));
}
} // namespace

ObjectHandle RadioMarkBitmap() {
    // Made on the first call and kept, so all callers share one handle and a change to the bitmap
    // is seen by each of them.
    static const ObjectHandle mark = [] {
        std::vector<std::pair<int, int>> dot;
        for (int y = 5; y < 8; ++y) {
            for (int x = 5; x < 8; ++x) {
                dot.emplace_back(x, y);
            }
        }
        return MakeMark(dot);
    }();
    return mark;
}

ObjectHandle CheckMarkBitmap() {
    static const ObjectHandle mark = [] {
        // a tick down from (3, 6) to (5, 8), then up to (9, 4), two pixels thick
        const int tick[][2] = {{3, 6}, {4, 7}, {5, 8}, {6, 7}, {7, 6}, {8, 5}, {9, 4}};
        std::vector<std::pair<int, int>> pixels;
        for (const auto& [x, y] : tick) {
            pixels.emplace_back(x, y);
            // The second pixel lies just below the first, so (5, 8) also blackens (5, 9); the
            // seven points give 14 black pixels.
            pixels.emplace_back(x, y + 1);
        }
        return MakeMark(pixels);
    }();
    return mark;
}

int MenuBarHeight() {
    // Qt needs its application object before a widget is built or a style is asked. The height is
    // then measured once on a throwaway bar with one title and kept for later calls.
    QtApplication();
    static const int height = [] {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&File"));
        return bar.sizeHint().height();
    }();
    return height;
}

int MenuCheckWidth() {
    QtApplication();
    return QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
}

LogicalFont MenuFont() {
    LogicalFont font;
    // 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels; the minus sign makes that the
    // character height instead of the cell height.
    font.height = -12;
    font.weight = 400;
    return font;
}

bool SetWindowMenu(Window* window, MenuHandle menu) {
    // Checked before the table is touched, because the lookup below creates an entry for a window
    // that has none. Menu 0 passes, as it asks for removal.
    if (!IsWindow(window) || (menu != 0 && Find(menu) == nullptr)) {
        return false;
    }
    BarView& view = Bars()[window];
    view.menu = menu;
    QMainWindow* frame = FrameMainWindow(window);
    if (menu == 0) {
        // A main window owns its menu widget and disposes of the old one when it is replaced, so
        // only a bar outside a frame is deleted here. The menu record itself is left alone and can
        // be shown again.
        if (frame != nullptr && view.bar != nullptr && frame->menuWidget() == view.bar) {
            frame->setMenuWidget(nullptr);
        } else if (view.bar != nullptr) {
            view.bar->deleteLater();
        }
        Bars().erase(window);
        return true;
    }
    // The widget is made only once per window; giving the window another menu reuses it and just
    // rebuilds the entries.
    if (view.bar == nullptr) {
        // a frame keeps its bar above its client; another window shows it over its top
        if (frame != nullptr) {
            view.bar = new QMenuBar;
            frame->setMenuBar(view.bar);
        } else {
            view.bar = new QMenuBar(WidgetOf(window));
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            view.bar->show();
        }
        view.bar->installEventFilter(SharedMnemonicStartFilter());
    }
    RebuildBar(window);
    return true;
}

std::vector<std::string> ShownMenuBar(const Window* window) {
    std::vector<std::string> titles;
    auto found = Bars().find(window);
    if (found == Bars().end() || !IsWindow(window) || found->second.bar == nullptr) {
        return titles;
    }
    for (const QAction* action : found->second.bar->actions()) {
        titles.push_back(ShownText(action->text()) + (action->isEnabled() ? "" : " (greyed)"));
    }
    return titles;
}

MenuHandle WindowMenu(const Window* window) {
    auto found = Bars().find(window);
    // The window is tested as well because an entry can outlast its window until the next change
    // of a menu clears it out.
    return found == Bars().end() || !IsWindow(window) ? 0 : found->second.menu;
}

std::uint32_t TrackPopupMenu(MenuHandle popup, int x, int y, Window* owner, bool returnCommand) {
    if (Find(popup) == nullptr || !IsWindow(owner)) {
        return 0;
    }
    QtApplication();
    SendMessageTo(owner, kWmEnterMenuLoop, 1);
    // Sent before Fill so that the owner's last changes are included. The popup is tracked by
    // itself, so its index is 0.
    SendMessageTo(owner, kWmInitMenuPopup, popup, MakeLParam(0, 0));
    std::uint32_t chosen = 0;
    {
        // The block ends the toolkit menu's life before the closing messages and the command are
        // sent.
        QMenu shown;
        // With sendCommands false the actions send nothing; the command goes out once, at the end,
        // and only if the caller did not ask for it as the return value.
        Fill(&shown, popup, owner, false);
        RecordShown(shown);
        ModalAnswer answer;
        if (TakeAnswer("menu", "menu", &answer)) {
            chosen = static_cast<std::uint32_t>(answer.button);
            if (chosen != 0 && !Choosable(popup, chosen)) {
                ReportUnexpectedModal("menu", "command " + std::to_string(chosen) +
                                                  " is not on the menu or is greyed");
                chosen = 0;
            }
            MenuHandle holder = 0;
            // Stands in for pointing at the item, so the owner gets the same select message that
            // hovering would have sent, with the submenu as holder where the item lies in one.
            if (const ItemRecord* item = ItemByCommand(popup, chosen, &holder)) {
                SendMenuSelect(owner, holder, *item);
            }
        } else if (QAction* action = shown.exec(QPoint(x, y))) {
            // Reached only when an action was picked; dismissing the menu gives null and chosen
            // stays 0.
            chosen = static_cast<std::uint32_t>(action->data().toULongLong());
        }
    }
    // Handlers run while the menu is open and may destroy the owner. In that case no further
    // messages are sent, but the choice is still returned.
    if (!IsWindow(owner)) {
        return chosen;
    }
    SendMessageTo(owner, kWmMenuSelect, MakeWParam(0, kMenuSelectClosed), 0);
    SendMessageTo(owner, kWmExitMenuLoop, 1);
    if (chosen != 0 && !returnCommand) {
        SendMessageTo(owner, kWmCommand, MakeWParam(static_cast<int>(chosen), 0), 0);
    }
    return chosen;
}

bool OpenMenuBarPopup(Window* window, int position, std::uint32_t choose) {
    auto found = Bars().find(window);
    if (found == Bars().end() || !IsWindow(window) || found->second.bar == nullptr) {
        return false;
    }
    QMenu* shown = nullptr;
    for (QAction* action : found->second.bar->actions()) {
        // Compares model positions, not places on the bar. Entries without a popup carry no
        // position, and a negative position becomes a huge number that matches none.
        if (action->menu() != nullptr && action->isEnabled() &&
            action->data().toULongLong() == static_cast<qulonglong>(position)) {
            shown = action->menu();
        }
    }
    if (shown == nullptr) {
        return false;
    }
    const QPointer<QMenu> guard(shown);
    shown->popup(QPoint(0, 0)); // the owner's popup handling runs first
    // The owner's handler runs inside popup() and may cause the menu to be deleted, so the guard
    // is asked before shown is used again.
    if (guard == nullptr) {
        return false;
    }
    RecordShown(*shown);
    QAction* chosen = nullptr;
    for (QAction* action : shown->actions()) {
        // Only the popup's own items are considered, not those in nested submenus.
        if (choose != 0 && action->menu() == nullptr && !action->isSeparator() &&
            action->isEnabled() && action->data().toULongLong() == choose) {
            chosen = action;
        }
    }
    if (chosen == nullptr) {
        shown->hide();
        // Still true when the command is absent, greyed or 0: the result says that the popup
        // opened, not that something was chosen.
        return true;
    }
    // chosen with the Return key in the shown popup: the command runs inside the popup's own
    // event handling, as a click's does
    shown->setActiveAction(chosen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(shown, &press);
    // The command may have closed or deleted the popup already, so from here on it is reached only
    // through the guard.
    if (guard != nullptr && guard->isVisible()) {
        guard->hide();
    }
    return true;
}

WindowPoint PointerScreenPosition() {
    QtApplication();
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

std::vector<ShownMenuItem> LastTrackedPopup() {
    // Returns a copy, which later popups do not alter. OpenMenuBarPopup fills the same record as
    // TrackPopupMenu.
    return LastTracked();
}

} // namespace platform
