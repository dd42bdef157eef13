// The dense matrix operations and solvers of the kernel.
#include "geometry/matrix.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/geometry_services.h"

namespace geometry {

namespace {

// Row-major view of a matrix's storage, 1-based.
struct Entries {
    double* data;
    int cols;
    double& operator()(int i, int j) const { return data[(i - 1) * cols + (j - 1)]; }
};

Entries View(TMatrix& m) {
    return Entries{m.entries.Data(), m.cols};
}

Entries View(const TMatrix& m) {
    return Entries{const_cast<double*>(m.entries.Data()), m.cols};
}

// The storage really holds rows x cols entries.
bool Consistent(const TMatrix& m) {
    return m.rows >= 0 && m.cols >= 0 &&
           static_cast<long long>(m.rows) * m.cols == m.entries.Count();
}

double LargestMagnitude(const TMatrix& m) {
    double largest = 0.0;
    for (int k = 1; k <= m.entries.Count(); ++k) {
        largest = std::max(largest, std::fabs(m.entries.At(k)));
    }
    return largest;
}

bool AllFinite(const TMatrix& m, int rows, int cols) {
    const Entries e = View(m);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) {
            if (!std::isfinite(e(i, j))) {
                return false;
            }
        }
    }
    return true;
}

void SwapRows(TMatrix& m, int r1, int r2, int columns) {
    const Entries e = View(m);
    for (int k = 1; k <= columns; ++k) {
        if (e(r1, k) != e(r2, k)) {
            std::swap(e(r1, k), e(r2, k));
        }
    }
}

// The row c >= i with the largest |A(c, i)|, strictly above |A(i, i)| to move from i.
int PivotRow(const TMatrix& a, int i) {
    const Entries e = View(a);
    int c = i;
    double d = std::fabs(e(i, i));
    for (int j = i + 1; j <= a.rows; ++j) {
        if (std::fabs(e(j, i)) > d) {
            c = j;
            d = std::fabs(e(j, i));
        }
    }
    return c;
}

// Entry by entry sum (sign 1) or difference (sign -1).
void Combine(const TMatrix& a, const TMatrix& b, double sign, std::int32_t* status, TMatrix& c) {
    *status = kMatrixOk;
    if (a.rows != b.rows || a.cols != b.cols || !Consistent(a) || !Consistent(b)) {
        *status = kMatrixSizeMismatch;
        ClearMatrix(c);
        return;
    }
    CreateMatrix(a.rows, a.cols, status, c);
    if (*status != kMatrixOk) {
        return;
    }
    for (int k = 1; k <= c.entries.Count(); ++k) {
        TickProgress();
        c.entries.At(k) = a.entries.At(k) + sign * b.entries.At(k);
    }
}

} // namespace

void CreateMatrix(std::int32_t rows, std::int32_t cols, std::int32_t* status, TMatrix& matrix) {
    if (rows < 0 || cols < 0) {
        *status = kMatrixSizeMismatch;
        return;
    }
    const long long size = static_cast<long long>(rows) * cols;
    if (size > INT_MAX || matrix.entries.SetSize(static_cast<int>(size), -1) == 0) {
        *status = kMatrixNoMemory; // the matrix stays as it was
        return;
    }
    matrix.rows = rows;
    matrix.cols = cols;
    std::fill_n(matrix.entries.Data(), size, 0.0);
    *status = kMatrixOk;
}

void FreeMatrix(TMatrix& matrix) {
    if (matrix.entries.Capacity() > 0) {
        matrix.entries.SetSize(0, -1);
        matrix.rows = 0;
        matrix.cols = 0;
    }
}

void ClearMatrix(TMatrix& matrix) {
    matrix.rows = 0;
    matrix.cols = 0;
    std::fill_n(matrix.entries.Data(), matrix.entries.Count(), 0.0);
}

void CopyMatrix(const TMatrix& source, std::int32_t* status, TMatrix& destination) {
    if (&source == &destination) {
        *status = kMatrixOk;
        return;
    }
    CreateMatrix(source.rows, source.cols, status, destination);
    if (*status != kMatrixOk) {
        return;
    }
    const int n = std::min(source.entries.Count(), destination.entries.Count());
    std::copy_n(source.entries.Data(), n, destination.entries.Data());
}

void MultiplyMatrices(const TMatrix& a, const TMatrix& b, std::int32_t* status, TMatrix& c) {
    *status = kMatrixOk;
    if (a.cols != b.rows || !Consistent(a) || !Consistent(b)) {
        *status = kMatrixSizeMismatch;
        ClearMatrix(c);
        return;
    }
    CreateMatrix(a.rows, b.cols, status, c);
    if (*status != kMatrixOk) {
        return;
    }
    const Entries ea = View(a), eb = View(b), ec = View(c);
    for (int i = 1; i <= a.rows; ++i) {
        for (int j = 1; j <= b.cols; ++j) {
            TickProgress();
            double sum = 0.0;
            for (int k = 1; k <= a.cols; ++k) {
                if (ea(i, k) != 0.0 && eb(k, j) != 0.0) {
                    sum += ea(i, k) * eb(k, j);
                }
            }
            ec(i, j) = sum;
        }
    }
}

void AddMatrices(const TMatrix& a, const TMatrix& b, std::int32_t* status, TMatrix& c) {
    Combine(a, b, 1.0, status, c);
}

void SubtractMatrices(const TMatrix& a, const TMatrix& b, std::int32_t* status, TMatrix& c) {
    Combine(a, b, -1.0, status, c);
}

void TransposeMatrix(const TMatrix& a, std::int32_t* status, TMatrix& t) {
    if (!Consistent(a)) {
        *status = kMatrixSizeMismatch;
        return;
    }
    CreateMatrix(a.cols, a.rows, status, t);
    if (*status != kMatrixOk) {
        return;
    }
    const Entries ea = View(a), et = View(t);
    for (int i = 1; i <= a.rows; ++i) {
        for (int j = 1; j <= a.cols; ++j) {
            et(j, i) = ea(i, j);
        }
    }
    TickProgress();
}

void GaussSolve(TMatrix& a, TMatrix& x, const TMatrix& b, std::int32_t* status, int pivot,
                int progress) {
    *status = kMatrixOk;
    if (a.cols != b.rows || a.cols != x.rows || a.rows != a.cols || x.cols < b.cols ||
        !Consistent(a) || !Consistent(b) || !Consistent(x)) {
        *status = kMatrixSizeMismatch;
        return;
    }
    const int n = a.rows;
    const int m = b.cols;
    const Entries ea = View(a), ex = View(x), eb = View(b);
    if (&x != &b) {
        for (int i = 1; i <= b.rows; ++i) {
            for (int k = 1; k <= m; ++k) {
                ex(i, k) = eb(i, k);
            }
        }
    }
    const double tolerance = kSingularPivotRatio * LargestMagnitude(a);
    for (int i = 1; i <= n; ++i) {
        if (progress != 0) {
            GeometryServices().AdvanceProgress(1);
        }
        if (pivot != 0) {
            const int c = PivotRow(a, i);
            if (c != i) {
                SwapRows(a, i, c, a.cols);
                SwapRows(x, i, c, x.cols);
            }
        }
        const double p = ea(i, i);
        if (!(std::fabs(p) > tolerance)) {
            *status = kMatrixSingular;
            return;
        }
        for (int j = i + 1; j <= n; ++j) {
            if (ea(j, i) == 0.0) {
                continue;
            }
            const double f = ea(j, i) / p;
            for (int k = i; k <= a.cols; ++k) {
                if (ea(i, k) != 0.0) {
                    ea(j, k) -= f * ea(i, k);
                }
            }
            for (int k = 1; k <= m; ++k) {
                if (ex(i, k) != 0.0) {
                    ex(j, k) -= ex(i, k) * f;
                }
            }
        }
    }
    for (int r = n; r >= 1; --r) {
        for (int c = 1; c <= m; ++c) {
            double s = 0.0;
            for (int j = r + 1; j <= n; ++j) {
                if (ea(r, j) != 0.0 && ex(j, c) != 0.0) {
                    s += ea(r, j) * ex(j, c);
                }
            }
            ex(r, c) = (ex(r, c) - s) / ea(r, r);
        }
    }
    if (!AllFinite(x, n, m)) {
        *status = kMatrixSingular;
    }
}

void InvertMatrix(TMatrix& a, std::int32_t* status, TMatrix& inverse) {
    if (a.rows != a.cols || !Consistent(a)) {
        *status = a.rows != a.cols ? kMatrixNotSquare : kMatrixSizeMismatch;
        ClearMatrix(inverse);
        return;
    }
    const int n = a.rows;
    CreateMatrix(n, n, status, inverse);
    if (*status != kMatrixOk) {
        return;
    }
    const Entries ea = View(a), ei = View(inverse);
    for (int i = 1; i <= n; ++i) {
        ei(i, i) = 1.0;
    }
    const double tolerance = kSingularPivotRatio * LargestMagnitude(a);
    for (int i = 1; i <= n; ++i) {
        const int c = PivotRow(a, i);
        if (c != i) {
            SwapRows(a, i, c, n);
            SwapRows(inverse, i, c, n);
        }
        const double p = ea(i, i);
        if (!(std::fabs(p) > tolerance)) {
            *status = kMatrixSingular;
            ClearMatrix(inverse);
            return;
        }
        for (int j = 1; j <= n; ++j) {
            if (j == i) {
                continue;
            }
            TickProgress();
            const double f = ea(j, i) / p;
            if (ea(j, i) != 0.0) {
                for (int k = i; k <= n; ++k) {
                    ea(j, k) -= f * ea(i, k);
                }
                for (int k = 1; k <= n; ++k) {
                    ei(j, k) -= ei(i, k) * f;
                }
            }
        }
        for (int k = n; k >= i; --k) {
            ea(i, k) /= p;
        }
        for (int k = 1; k <= n; ++k) {
            ei(i, k) /= p;
        }
    }
    if (!AllFinite(inverse, n, n)) {
        *status = kMatrixSingular;
        ClearMatrix(inverse);
    }
}

void RelaxationSolve(TMatrix& a, TMatrix& x, TMatrix& b, double factor, double tolerance,
                     std::int32_t maxSweeps, double* largestChange, std::int32_t* sweeps,
                     std::int32_t* status) {
    *status = kMatrixOk;
    *largestChange = 0.0;
    *sweeps = 0;
    if (a.cols != b.rows || a.cols != x.rows || a.rows != a.cols || b.cols < 1 || x.cols < 1 ||
        !Consistent(a) || !Consistent(b) || !Consistent(x)) {
        *status = kMatrixSizeMismatch;
        return;
    }
    const int n = a.rows;
    const Entries ea = View(a), ex = View(x), eb = View(b);
    for (int i = 1; i < n; ++i) {
        const int c = PivotRow(a, i);
        if (c != i) {
            SwapRows(a, i, c, n);
            std::swap(eb(i, 1), eb(c, 1));
        }
    }
    int count = 0;
    double largest = 0.0;
    do {
        largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            if (ea(i, i) == 0.0) {
                *status = kMatrixSingular;
                return;
            }
            double s = 0.0;
            for (int j = 1; j <= n; ++j) {
                if (ea(i, j) != 0.0) {
                    s += ea(i, j) * ex(j, 1);
                }
            }
            const double old = ex(i, 1);
            const double updated = old + factor * (eb(i, 1) - s) / ea(i, i);
            const double change =
                old != 0.0 ? std::fabs(updated - old) / std::fabs(old) : std::fabs(updated - old);
            largest = std::max(largest, change);
            ex(i, 1) = updated;
        }
        ++count;
    } while (count < maxSweeps && largest > tolerance);
    *largestChange = largest;
    *sweeps = count;
    if (!AllFinite(x, n, 1) || !std::isfinite(largest)) {
        *status = kMatrixSingular;
    }
}

void IterativeSolve(TMatrix& a, TMatrix& x, TMatrix& b, std::int32_t* status) {
    if (x.rows < b.rows || x.cols < b.cols || !Consistent(x)) {
        *status = kMatrixSizeMismatch;
        return;
    }
    const Entries ex = View(x);
    for (int i = 1; i <= b.rows; ++i) {
        for (int j = 1; j <= b.cols; ++j) {
            TickProgress();
            ex(i, j) = 1.0;
        }
    }
    double largest = 0.0;
    std::int32_t sweeps = 0;
    RelaxationSolve(a, x, b, 1.0, 0.01, 1, &largest, &sweeps, status);
}

} // namespace geometry
