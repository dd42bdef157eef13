// A design view's print job, made by printing/: the pages it needs and one page drawn on the
// context's device within its drawing rectangle.
#pragma once

struct TPrintContext;

class TDesignPrintJob {
public:
    virtual ~TDesignPrintJob() = default;
    virtual int PageCount() = 0;
    virtual void DrawPage(TPrintContext* context) = 0;
};
