// The selection dialogs: General Selection (template 745), which picks one entry of a list,
// its list variant and the choice list filled from a caller's source, and Dual Option Caption
// (template 296), which asks between "&Ignore" and "In&clude". Positions count from 1.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"

class TGeneralSelectionDialog : public TDialog {
public:
    // *result becomes 0 here and the chosen position on OK. mode 1 gives OK the text of
    // string-list item 282.17.
    TGeneralSelectionDialog(std::int32_t* result, const std::string& title, std::int32_t mode);

    virtual void FillList() = 0;
    virtual TListBoxItem& GetListItem() = 0;
    virtual int GetListId() const = 0;

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // *result = the current item (0 none); closes with OK only for an item.
    void OnOK() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override; // double click: OK
    std::int16_t DialogHook() override { return static_cast<std::int16_t>(GetListId()); }

protected:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::string title;
    std::int32_t* result;
    std::int32_t mode;
};

class TGeneralSelectionList : public TSelectListBox {};

// The single-selection list 748.
class TListSelectionDialog : public TGeneralSelectionDialog {
public:
    using TGeneralSelectionDialog::TGeneralSelectionDialog;
    TListBoxItem& GetListItem() override { return list; }
    int GetListId() const override { return 748; }

protected:
    TGeneralSelectionList list;
};

// An entry of a choice source.
struct TListSourceItem {
    std::int32_t separator = 0; // non-zero: a separator line
    std::string text;
};

// Where a choice list's entries come from and where the choice goes.
class TListSource {
public:
    virtual ~TListSource() = default;
    virtual int ItemCount() = 0;
    virtual bool GetItem(int position, TListSourceItem* item) = 0; // false: no such entry
    virtual void Choose(int position) = 0;
};

// List operations on a dialog's list item, positions from 1.
class TListSink {
public:
    virtual ~TListSink() = default;
    virtual TListBoxItem& SinkList() = 0;
    bool Delete(int i) { return SinkList().DeleteItem(i); }
    bool Insert(int i, const std::string& text) { return SinkList().InsertItem(i, text); }
    bool InsertSeparator(int i) { return SinkList().InsertItem(i, "-"); }
    bool Reserved3(int, int, int) { return true; }
    bool Append(const std::string& text) { return SinkList().AppendItem(text); }
    bool AppendSeparator() { return SinkList().AppendItem("-"); }
    bool Reserved6(int, int) { return true; }
    bool Select(int i, bool select) {
        SinkList().SetSelection(i, select);
        return true;
    }
};

class TChoiceListDialog : public TListSink, public TListSelectionDialog {
public:
    TChoiceListDialog(TListSource* source, std::int32_t* result, const std::string& title);
    TListBoxItem& SinkList() override { return GetListItem(); }
    // A separator entry shows as "-".
    void FillList() override;
    // No item: closes as Cancel. A blank or "-" item: stays open. Otherwise the General
    // Selection OK, then the source chooses the position.
    void OnOK() override;

private:
    TListSource* source;
};

class TDualOptionDialog : public TDialog {
public:
    // *result: 1 Ignore, 0 Include; Cancel leaves it.
    TDualOptionDialog(const std::string& caption, std::int32_t* result);
    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    void OnOK() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TCheckBoxItem ignoreButton;
    TCheckBoxItem includeButton;
    std::string caption;
    std::int32_t* result;
};
