// Print jobs, the page composer and the picture pages.
#include "printing/print_job.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "drawing/graphics_port.h"
#include "drawing/picture.h"
#include "drawing/text_style.h"
#include "foundation/check.h"
#include "framework/print_context.h"
#include "platform/font.h"
#include "printing/print_context.h"
#include "printing/printer_settings.h"

namespace {

// Its width over 81 is the average character width of the print font.
constexpr char kSampleText[] =
    "The-quick1brown-fox2jumps-ove3r-the-laz4y-dog.-Th5e-quick-b6rown-fox-7jumps-ove8r";
// Must match the length of kSampleText without its terminator: the digits 1 to 8 stand at each
// tenth character and one more letter follows.
constexpr int kSampleLength = 81;
constexpr int kPictureGrowBy = 15;
constexpr std::int32_t kNoPictureError = 8;

// One table serves the whole process, so columns laid by one composer replace those of another.
std::array<platform::Rect, kColumnCount>& ColumnTable() {
    static std::array<platform::Rect, kColumnCount> table{};
    return table;
}

// Shared by all composers: while one is starting a page, NewPage on another is ignored too.
int& NewPageNesting() {
    static int nesting = 0;
    return nesting;
}

TGraphicsPort& PrintingPort() {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "a print job lays out and prints on a current port");
    return *port;
}

int ClampColumns(int count) { return std::clamp(count, 1, kColumnCount); }

} // namespace

TPrintJob::~TPrintJob() = default;

int TPrintJob::CountPages(TPrintContext* context) { return Composer().CountPages(context); }

void TPrintJob::PrintPage(TPrintContext* context) { Composer().PlayPage(context); }

void TPrintJob::PageHeader(const platform::Rect& /*textArea*/, int /*page*/) {}

void TPrintJob::SetComposer(std::unique_ptr<TPageComposer> made) { composer = std::move(made); }

TPageComposer& TPrintJob::Composer() const {
    CORVALIND_CHECK(composer != nullptr, "a print job is given its composer when it is made");
    return *composer;
}

TPageComposer::TPageComposer(TPrintJob* printJob, TPrinterSettings* printerSettings)
    : settings(printerSettings), job(printJob) {}

// The qualified call runs the base version, since the derived part is already destroyed here. A
// derived composer must therefore release its pages in its own destructor.
TPageComposer::~TPageComposer() { TPageComposer::EndPage(); }

// Reset discards the pages of an earlier run, so counting again does not add to them. The context
// is held just for the run, so GetContextDC gives null afterwards, and the previous printing flag
// is put back.
int TPageComposer::CountPages(TPrintContext* printContext) {
    const bool printing = PrintingFlag();
    SetPrintingFlag(true);
    context = printContext;
    Reset();
    Run(printContext);
    context = nullptr;
    SetPrintingFlag(printing);
    return pageCount;
}

void TPageComposer::Run(TPrintContext* printContext) {
    TGraphicsPort& port = PrintingPort();
    TTextStyle printStyle(-1, 8, 0);
    TTextStyle saved(-1, 8, 0);
    physicalPage = GetPhysicalPageRect(*printContext);
    const bool portFont = GetPrintMode(*printContext) == 0;
    if (portFont) {
        GetPortFont(&printStyle);
        // Copied before the height is converted for the device, so the restore at the end of the
        // run gives the port its own style back.
        saved = printStyle;
    } else if (settings != nullptr) {
        printStyle = GetPrinterTextStyle(*settings);
    }
    printStyle.HeightFromPointSize(GetPrintDC(*printContext));
    // The font must be set on the port before the metrics are read, because line height and
    // average width are measured from it.
    port.Font().SetTextStyle(printStyle);
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    lineHeight = metrics.ascent + metrics.descent + metrics.externalLeading;
    averageWidth = port.StringWidth(kSampleText) / kSampleLength;
    textArea = ApplyPageMargins(printContext);
    // Two lines are held back at the bottom. With a bottom of 5000 and a line height of 100 the
    // area ends at 4800, and NewLine breaks once the pen would reach 4700.
    textArea.bottom -= 2 * lineHeight;
    pageCount = 0;
    // The first page needs the line height and text area set above to place the pen, and raises
    // the count from 0 to 1.
    NewPage();
    job->Layout(printContext);
    // NewLine closes a page just when it breaks to the next one, so the last page is closed here.
    EndPage();
    if (portFont) {
        PrintingPort().Font().SetTextStyle(saved);
    }
}

void TPageComposer::Reset() { EndPage(); }

void TPageComposer::PlayPage(TPrintContext* /*context*/) {}

// Integer division: a line height of 45 gives a gap of 2, and one below 20 gives none.
std::int32_t TPageComposer::LineGap() const { return lineHeight / 20; }

void ResetPrintJobState() {
    ColumnTable() = {};
    NewPageNesting() = 0;
}

void TPageComposer::BeginPage() {}

void TPageComposer::EndPage() {}

void TPageComposer::NewPage() {
    // BeginPage can run a page header that prints lines, and those could ask for a new page in
    // turn. The counter is above 0 then, so the inner call starts nothing and the recursion stops.
    // NewPage does not close the page before it; the caller does that first.
    if (NewPageNesting()++ == 0) {
        ++pageCount;
        MoveToPageTop();
        BeginPage();
    }
    --NewPageNesting();
}

void TPageComposer::NewLine() {
    const platform::Point pen = GetPenPosition();
    const std::int32_t next = pen.y + LineGap() + lineHeight;
    // With a line height of 20, a gap of 1 and a bottom of 1000 the limit is 980: a pen at 958
    // moves to 979 on the same page, while one at 959 would reach 980 and starts a new page.
    if (next < textArea.bottom - lineHeight) {
        PortMoveTo(textArea.left, next);
    } else {
        EndPage();
        NewPage();
    }
}

void TPageComposer::MoveToPageTop() { PortMoveTo(textArea.left, textArea.top + lineHeight); }

void TPageComposer::MoveRight(std::int32_t n) {
    const platform::Point pen = GetPenPosition();
    PortMoveTo(pen.x + n, pen.y);
}

void TPageComposer::MoveDown(std::int32_t n) {
    const platform::Point pen = GetPenPosition();
    PortMoveTo(pen.x, pen.y + n);
}

platform::Point TPageComposer::GetPenPosition() const {
    platform::Point pen;
    ::GetPenPosition(&pen);
    return pen;
}

std::int32_t TPageComposer::GetPenX() const { return GetPenPosition().x; }

std::int32_t TPageComposer::GetPenY() const { return GetPenPosition().y; }

// The text is drawn at the pen as one string, without wrapping, and the pen then goes to the next
// line or page.
void TPageComposer::PrintText(const std::string& text) {
    PrintingPort().DrawString(text);
    NewLine();
}

void TPageComposer::PrintRule() {
    MoveDown(lineHeight);
    PortLineTo(textArea.right, GetPenY());
    NewLine();
}

void TPageComposer::SetEqualColumns(int count) {
    count = ClampColumns(count);
    // The division drops the remainder, which stays unused at the right: 1000 units in 3 columns
    // give 333 each and end at 999.
    const std::int32_t width = (textArea.right - textArea.left) / count;
    for (int i = 1; i <= count; ++i) {
        ColumnRect(i) = platform::Rect{textArea.left + (i - 1) * width, textArea.top,
                                       textArea.left + i * width, textArea.top + lineHeight};
    }
}

// The weights are read for the clamped count, so the array needs at least one value even when
// count is 0.
void TPageComposer::SetWeightedColumns(int count, const double* weights) {
    count = ClampColumns(count);
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
    }
    // Written as a negated comparison so that a NaN sum also falls back to equal columns.
    if (!(sum > 0.0) || !std::isfinite(sum)) {
        SetEqualColumns(count);
        return;
    }
    const double width = static_cast<double>(textArea.right) - textArea.left;
    std::int32_t left = textArea.left;
    for (int i = 1; i <= count; ++i) {
        // Widths are cut to whole units, and each column starts where the previous one ended, so
        // there are no gaps between them. Over 1000 units, weights 1 and 3 give widths of 250 and
        // 750.
        const auto w = static_cast<std::int32_t>(std::trunc(width * weights[i - 1] / sum));
        ColumnRect(i) = platform::Rect{left, textArea.top, left + w, textArea.top + lineHeight};
        left += w;
    }
}

// The height on the page comes from the pen, not from the column's top and bottom. No NewLine is
// called here, so the caller ends the row after its last column.
void TPageComposer::PrintInColumn(const std::string& text, const platform::Rect& column,
                                  std::int16_t justification) {
    const std::int32_t y = GetPenY();
    TextBoxRecord box;
    box.rect = platform::Rect{column.left, y, column.right, y + lineHeight};
    box.text = text;
    box.justification = justification;
    PrintingPort().DrawTextItem(box);
}

platform::Dc* TPageComposer::GetContextDC() const {
    return context != nullptr ? GetPrintDC(*context) : nullptr;
}

void TPageComposer::SetPageGeometry(const platform::Rect& physical, const platform::Rect& area,
                                    std::int32_t height) {
    physicalPage = physical;
    textArea = area;
    lineHeight = height;
}

TPicturePageList::TPicturePageList(TPicturePageComposer* composer) : owner(composer) {
    pictures.SetSize(0, kPictureGrowBy);
}

TPicturePageList::~TPicturePageList() { Clear(); }

bool TPicturePageList::Resize(int n) {
    n = std::max(n, 0);
    const int count = pictures.Count();
    if (n < count) {
        // Slots are 1-based: going from 5 pictures to 2 removes 3, starting at slot 3.
        RemoveRange(n + 1, count - n);
        return true;
    }
    for (int i = count + 1; i <= n; ++i) {
        auto* picture = new (std::nothrow) TkvPicture();
        if (picture == nullptr || pictures.InsertAt(i, picture) == 0) {
            // This picture did not get into the list, so it is deleted here, and those added
            // earlier in the call are removed next. Growing from 2 to 5 and failing at slot 4
            // removes slot 3 and leaves 2.
            delete picture;
            RemoveRange(count + 1, pictures.Count() - count);
            errorCode = kNoPictureError;
            return false;
        }
    }
    return true;
}

// For an empty list this asks for slot 0, which At answers with null.
TkvPicture* TPicturePageList::Last() const { return At(Count()); }

TkvPicture* TPicturePageList::At(int i) const {
    return i >= 1 && i <= Count() ? pictures.At(i) : nullptr;
}

bool TPicturePageList::AddPage(platform::Dc* dc) {
    if (!Resize(Count() + 1)) {
        return false;
    }
    // The page's own frame: a drawing that reaches beyond the paper neither moves nor shrinks
    // what lies on it.
    return Last()->BeginRecording(owner->PhysicalPage(), dc);
}

void TPicturePageList::CloseLast() {
    TkvPicture* last = Last();
    // The state test lets EndPage be called repeatedly, or before the first page, without ending a
    // recording twice.
    if (last != nullptr && last->RecordingState() == TkvPicture::kRecording) {
        last->EndRecording();
    }
}

void TPicturePageList::PlayPage(TPrintContext* context) {
    // A context without print info gives page 0, which has no picture, so nothing is played.
    TkvPicture* picture = At(GetPrintCurrentPage(*context));
    if (picture != nullptr && picture->RecordingState() == TkvPicture::kClosed) {
        picture->Play(owner->PhysicalPage());
    }
}

void TPicturePageList::RemoveRange(int start, int count) {
    if (count <= 0 || start < 1 || start + count - 1 > Count()) {
        return;
    }
    for (int i = start; i < start + count; ++i) {
        // The array holds plain pointers, so the pictures are deleted before their slots are
        // removed.
        delete pictures.At(i);
    }
    pictures.RemoveAt(start, count);
}

// The list is given this composer while it is still being built, which works because the list's
// constructor just stores the pointer.
TPicturePageComposer::TPicturePageComposer(TPrintJob* printJob, TPrinterSettings* printerSettings)
    : TPageComposer(printJob, printerSettings), pages(this) {}

TPicturePageComposer::~TPicturePageComposer() { pages.Clear(); }

// A page still recording is closed before its picture is deleted.
void TPicturePageComposer::Reset() {
    EndPage();
    pages.Clear();
}

void TPicturePageComposer::PlayPage(TPrintContext* printContext) {
    pages.PlayPage(printContext);
}

void TPicturePageComposer::BeginPage() {
    // Recording starts before the header is drawn, so the header becomes part of the page's
    // picture. The count was already raised, so the first header gets page 1.
    pages.AddPage(GetContextDC());
    Job()->PageHeader(TextArea(), PageCount());
}

void TPicturePageComposer::EndPage() { pages.CloseLast(); }

platform::Rect& ColumnRect(int i) {
    CORVALIND_CHECK(i >= 1 && i <= kColumnCount, "a column of the table, range 1..30");
    // Columns are numbered from 1 and the array from 0: column 30 is element 29.
    return ColumnTable()[static_cast<std::size_t>(i - 1)];
}

TTextStyle GetPrinterTextStyle(const TPrinterSettings& settings) { return settings.font; }

void GetPortFont(TTextStyle* out) { GetPortFontRecord(PrintingPort(), out); }
