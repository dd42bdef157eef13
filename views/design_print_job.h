// A view's print job, made by printing/: laid out into its pages once when printing begins,
// then printed one page at a time.
#pragma once

struct TPrintContext;
struct TPrintLayout;

class TPageJob {
public:
    virtual ~TPageJob() = default;
    // The pages recorded on the context's device; 0 when the job refuses to print (it has
    // told the user why).
    virtual int CountPages(TPrintContext* context) = 0;
    // The context's current page, as recorded.
    virtual void PrintPage(TPrintContext* context) = 0;
    // The page titles printed round each page, whose room the layout keeps free; none: only
    // the margins.
    void SetTitleLayout(TPrintLayout* layout) { titles = layout; }
    TPrintLayout* TitleLayout() const { return titles; }

private:
    TPrintLayout* titles = nullptr;
};
