// TRowCountDialog (template 5004): how many rows to add or delete, asked by the markers
// sheet's Add Rows and Delete Rows. The count is a whole number above 0, typed as a number or
// an expression; any other text is refused with a message naming the field and stays to be
// mended; more than 100 rows are confirmed first.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"

namespace row_count {
inline constexpr int add = 1;
inline constexpr int remove = 2;
inline constexpr int markers = 3; // row kinds: items of string list 134
inline constexpr int stringerPoints = 4;
inline constexpr int dataPoints = 5;
} // namespace row_count

class TRowCountDialog : public TDialog {
public:
    TRowCountDialog(std::int32_t count, int action, int rowKind,
                    platform::Window* parent = nullptr);
    TRowCountDialog(std::int32_t count, int action, const std::string& rowName,
                    platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    // Stays open for a count that is no whole number above 0, or when the question asked
    // above 100 rows is cancelled.
    void OnOK() override;

    // The count as read at OK; 0 before.
    void GetRowCount(std::int32_t* count) const { *count = rowCount; }

private:
    // The count text's value: false, with the message shown and the focus in the field, when
    // it is no whole number.
    bool ReadCount();

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::string countText;
    std::string actionText;
    std::string rowKindText;
    std::int32_t initialCount;
    int action;
    int rowKind = 0;
    std::string rowName;
    std::int32_t rowCount = 0;
};

// 1 after OK with *count the rows to add (at most maximum - current) or delete (at most
// current); 0 after Cancel with *count as it came.
int RunRowCountDialog(int action, int rowKind, std::int32_t current, std::int32_t maximum,
                      std::int32_t* count);
// The same with the rows named by the caller's text.
int RunRowCountDialog(int action, const std::string& rowName, std::int32_t current,
                      std::int32_t maximum, std::int32_t* count);
