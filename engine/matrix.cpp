// Dense matrix library.
#include "engine/matrix.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/check.h"

namespace {

// Stores dense matrices in one flat array whose layout depends on the matrix type, and builds
// products, factorisations and solvers on it. Position turns a 1-based (i, j) into a storage
// index; At and MatrixElement go through it, while Full and the Dense routines work out the
// row-by-row place themselves and so hold for full storage only. MatrixLeastSquares chains a
// transpose, two products and MatrixSolve, which factors a full copy of its matrix and
// back-substitutes into the right-hand side. The last error text and the kept factors are
// process-wide state. Back substitution needs the pivots of the same factorisation, applied in the
// order they were made.
struct TMatrixErrorText {
    int category;
    int kind;
    const char* text;
};

// Searched from the top by (category, kind). Messages are padded with blanks to 25 characters
// after the 10-character code, so new entries must keep that width for readers that cut the text
// at fixed places.
const TMatrixErrorText kErrorTexts[] = {
    {1, 1, "MTX-MAK001Unable to allocate space "},  {1, 2, "MTX-MAK002Type of matrix incorrect "},
    {1, 3, "MTX-MAK003Order of matrix too small"},  {3, 1, "MTX-IND001Index out of range       "},
    {3, 2, "MTX-IND001Diagonal access error    "},  {6, 1, "MTX-INV001Matrix of order > 2.     "},
    {6, 2, "MTX-INV002Matrix is singular       "},  {7, 1, "MTX-PDI001Matrix non symmetric     "},
    {7, 2, "MTX-PDI002Matrix not PD./singular  "},  {7, 3, "MTX-PDI003Unable to allocate space "},
    {8, 1, "MTX-MUL001Inconsistant Matrices    "},  {8, 2, "MTX-MUL002Result matrix wrong order"},
    {8, 3, "MTX-MUL003Result matrix wrong type "},  {9, 1, "MTX-ADD001Inconsistant Matrices    "},
    {9, 2, "MTX-ADD002Result matrix wrong order"},  {9, 3, "MTX-ADD003Result matrix wrong type "},
    {10, 1, "MTX-SUB001Inconsistant Matrices    "}, {10, 2, "MTX-SUB002Result matrix wrong order"},
    {10, 3, "MTX-SUB003Result matrix wrong type "}, {11, 1, "MTX-COP001Incompatible matrix types"},
    {11, 2, "MTX-COP002Result matrix wrong order"}, {12, 1, "MTX-TRN001Incompatible matrix types"},
    {12, 2, "MTX-TRN002Result matrix wrong order"},
};

// The function-local static is constructed on the first call, so the text exists even when a
// matrix operation runs during the initialisation of another file's globals.
std::string& LastError() {
    static std::string text = "No error in MTX";
    return text;
}

// The factorisation kept by MatrixSolve.
struct TKeptSolve {
    TMatrixPtr lu;
    TMatrixPtr pivots;
    // 0 means that nothing is kept; MatrixSolve tests this before it releases.
    int order = 0;
    int valid = 0;
};

// The reference stays good across MatrixReleaseSolve, which assigns a fresh value to this same
// object instead of replacing it.
TKeptSolve& KeptSolve() {
    static TKeptSolve kept;
    return kept;
}

// Has to hold before Position is used, which checks nothing itself: in a full 3 x 3 matrix (1, 4)
// would give index 3, the place of (2, 1).
inline bool InRange(const TMatrix* m, int i, int j) {
    return i >= 1 && j >= 1 && i <= m->rows && j <= m->columns;
}

// Storage place of (i, j) within the matrix's range; -1 for an off-diagonal element of a
// diagonal matrix.
inline std::int64_t Position(const TMatrix* m, int i, int j) {
    switch (m->type) {
    case kMatrixDiagonal:
        return i == j ? i - 1 : -1;
    case kMatrixSymmetric: {
        // Ordering the two indices sends (i, j) and (j, i) to one place. Rows 1 to high - 1 of the
        // triangle take high (high - 1) / 2 places, so (3, 2) and (2, 3) both give 3 + 1 = 4.
        const std::int64_t high = i >= j ? i : j, low = i >= j ? j : i;
        return high * (high - 1) / 2 + (low - 1);
    }
    default:
        // Widened before the multiplication, so that a large row times the column count does not
        // overflow int.
        return static_cast<std::int64_t>(i - 1) * m->columns + (j - 1);
    }
}

// Element (i, j) known to lie within the matrix.
inline double& At(TMatrix* m, int i, int j) {
    // An off-diagonal element of a diagonal matrix fails the check rather than reading as zero, so
    // callers have to branch on the type before they ask for one.
    const std::int64_t position = InRange(m, i, j) ? Position(m, i, j) : -1;
    CORVALIND_CHECK(position >= 0, "matrix element outside the matrix");
    return m->elements[static_cast<std::size_t>(position)];
}

// Element (i, j) of a full matrix, for loops whose bounds were checked against its order.
inline double& Full(TMatrix* m, int i, int j) {
    return m->elements[static_cast<std::size_t>(i - 1) * m->columns + (j - 1)];
}

// Lets loops over all (i, j) write each stored element once. In a symmetric matrix (1, 2) is
// passed over because it shares its place with (2, 1).
inline bool IsStored(const TMatrix* m, int i, int j) {
    switch (m->type) {
    case kMatrixDiagonal:
        return i == j;
    case kMatrixSymmetric:
        return j <= i;
    default:
        return true;
    }
}

} // namespace

void MatrixSetError(int category, int kind) {
    for (const TMatrixErrorText& entry : kErrorTexts) {
        if (entry.category == category && entry.kind == kind) {
            LastError() = entry.text;
            return;
        }
    }
}

const std::string& MatrixLastError() {
    return LastError();
}

int MatrixMake(int rows, int columns, int type, TMatrix** matrix) {
    *matrix = nullptr;
    if (type != kMatrixFull && type != kMatrixDiagonal && type != kMatrixSymmetric) {
        MatrixSetError(1, 2);
        return 0;
    }
    if (rows < 1 || columns < 1) {
        MatrixSetError(1, 3);
        return 0;
    }
    // The diagonal and triangular layouts are indexed by one order only, so rows and columns have
    // to agree.
    if (type != kMatrixFull && rows != columns) {
        MatrixSetError(1, 2);
        return 0;
    }
    // Counted in 64 bits: a full 50000 x 50000 matrix has 2.5e9 elements, more than an int holds.
    // A symmetric matrix of order 4 needs 4 * 5 / 2 = 10.
    const std::int64_t r = rows;
    const std::int64_t count = type == kMatrixFull       ? r * columns
                               : type == kMatrixDiagonal ? r
                                                         : r * (r + 1) / 2;
    try {
        TMatrix* made = new TMatrix;
        made->rows = rows;
        made->columns = columns;
        made->type = type;
        // If the element storage cannot be had, the header object is deleted here and the
        // exception goes on to the outer handlers, which turn it into error (1, 1). *matrix is
        // still nullptr then.
        try {
            made->elements.assign(static_cast<std::size_t>(count), 0.0);
        } catch (...) {
            delete made;
            throw;
        }
        *matrix = made;
    } catch (const std::bad_alloc&) {
        MatrixSetError(1, 1);
        return 0;
    } catch (const std::length_error&) {
        MatrixSetError(1, 1);
        return 0;
    }
    return 1;
}

void MatrixFree(TMatrix* matrix) {
    delete matrix;
}

TMatrixPtr MatrixMakeOwned(int rows, int columns, int type) {
    TMatrix* made = nullptr;
    MatrixMake(rows, columns, type, &made);
    return TMatrixPtr(made);
}

int MatrixFill(TMatrix* matrix, double value) {
    for (double& element : matrix->elements) {
        element = value;
    }
    return 1;
}

// The pointer is into the matrix's own storage and ends with it. Writing through it in a symmetric
// matrix changes (i, j) and (j, i) together.
double* MatrixElement(TMatrix* matrix, int i, int j) {
    if (!InRange(matrix, i, j)) {
        MatrixSetError(3, 1);
        return nullptr;
    }
    const std::int64_t position = Position(matrix, i, j);
    if (position < 0) {
        MatrixSetError(3, 2);
        return nullptr;
    }
    return &matrix->elements[static_cast<std::size_t>(position)];
}

// Outside the diagonal cases c must not be a or b, since its elements are written while theirs are
// still being read. A symmetric c receives the lower triangle only, which is right when the
// product is itself symmetric, as a^T a is.
int MatrixMultiply(TMatrix* a, TMatrix* b, TMatrix* c) {
    if (b->rows != a->columns) {
        MatrixSetError(8, 1);
        return 0;
    }
    if (c->rows != a->rows || c->columns != b->columns) {
        MatrixSetError(8, 2);
        return 0;
    }
    const bool aDiagonal = a->type == kMatrixDiagonal;
    const bool bDiagonal = b->type == kMatrixDiagonal;
    if (aDiagonal && bDiagonal) {
        for (int i = 1; i <= a->rows; ++i) {
            At(c, i, i) = At(a, i, i) * At(b, i, i);
        }
        // c may be full or symmetric and hold old values, so its stored off-diagonal elements are
        // cleared explicitly.
        for (int i = 1; i <= c->rows; ++i) {
            for (int j = 1; j <= c->columns; ++j) {
                if (i != j && IsStored(c, i, j)) {
                    At(c, i, j) = 0.0;
                }
            }
        }
        return 1;
    }
    for (int i = 1; i <= c->rows; ++i) {
        for (int j = 1; j <= c->columns; ++j) {
            if (!IsStored(c, i, j)) {
                continue;
            }
            double value = 0.0;
            // With a diagonal factor a single term of the sum is left. The general loop below
            // could not take one, because At refuses its off-diagonal elements.
            if (bDiagonal) {
                value = At(a, i, j) * At(b, j, j);
            } else if (aDiagonal) {
                value = At(a, i, i) * At(b, i, j);
            } else if (a->type == kMatrixFull && b->type == kMatrixFull) {
                for (int l = 1; l <= a->columns; ++l) {
                    value += Full(a, i, l) * Full(b, l, j);
                }
            } else {
                for (int l = 1; l <= a->columns; ++l) {
                    value += At(a, i, l) * At(b, l, j);
                }
            }
            At(c, i, j) = value;
        }
    }
    return 1;
}

// The target's type decides what is kept: a symmetric source fills both halves of a full target,
// while a full source gives a symmetric target its lower triangle alone.
int MatrixCopy(TMatrix* source, TMatrix* target) {
    if (source->rows != target->rows || source->columns != target->columns) {
        MatrixSetError(11, 2);
        return 0;
    }
    for (int i = 1; i <= target->rows; ++i) {
        for (int j = 1; j <= target->columns; ++j) {
            if (!IsStored(target, i, j)) {
                continue;
            }
            At(target, i, j) = (i == j || source->type != kMatrixDiagonal) ? At(source, i, j) : 0.0;
        }
    }
    return 1;
}

// Diagonal and symmetric matrices equal their transposes, so a copy does; a wrong order is then
// reported as (11, 2). For a full source the target has to be another matrix.
int MatrixTranspose(TMatrix* source, TMatrix* target) {
    if (source->type != kMatrixFull) {
        return MatrixCopy(source, target);
    }
    if (target->rows != source->columns || target->columns != source->rows) {
        MatrixSetError(12, 2);
        return 0;
    }
    for (int i = 1; i <= target->rows; ++i) {
        for (int j = 1; j <= target->columns; ++j) {
            if (IsStored(target, i, j)) {
                At(target, i, j) = Full(source, j, i);
            }
        }
    }
    return 1;
}

// Works column by column. Afterwards U stands on and above the diagonal and the multipliers of L
// below it, L's unit diagonal being implied.
int DenseLUDecompose(double* a, int n, int* pivots, double* scale, double* sign) {
    const auto at = [a, n](int i, int j) -> double& {
        return a[static_cast<std::size_t>(i - 1) * n + (j - 1)];
    };
    *sign = 1.0;
    for (int i = 1; i <= n; ++i) {
        double big = 0.0;
        for (int j = 1; j <= n; ++j) {
            const double size = std::fabs(at(i, j));
            big = size > big ? size : big;
        }
        // A row of zeros has no scale. This loop changes nothing in a, so the caller's matrix is
        // intact after this return.
        if (big == 0.0) {
            return 0;
        }
        scale[i - 1] = 1.0 / big;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i < j; ++i) {
            double sum = at(i, j);
            for (int k = 1; k < i; ++k) {
                sum -= at(i, k) * at(k, j);
            }
            at(i, j) = sum;
        }
        double big = 0.0;
        int imax = j;
        for (int i = j; i <= n; ++i) {
            double sum = at(i, j);
            for (int k = 1; k < j; ++k) {
                sum -= at(i, k) * at(k, j);
            }
            at(i, j) = sum;
            // Candidates are compared relative to the largest element of their original row. For
            // rows (1, 1000) and (1, 1) the figures are 0.001 and 1, so the second row is chosen
            // although both candidates are 1. A tie goes to the lower row.
            const double figure = scale[i - 1] * std::fabs(sum);
            if (figure >= big) {
                big = figure;
                imax = i;
            }
        }
        if (imax != j) {
            // The whole row moves, multipliers included, so that the factors belong to the matrix
            // with its rows exchanged.
            for (int k = 1; k <= n; ++k) {
                std::swap(at(imax, k), at(j, k));
            }
            *sign = -*sign;
            // Row j's scale follows it to its new place; position j is finished and needs none.
            scale[imax - 1] = scale[j - 1];
        }
        pivots[j - 1] = imax;
        // A pivot of exactly zero becomes 1e-20, which keeps the divisions here and in back
        // substitution defined; the return value is still 1.
        if (at(j, j) == 0.0) {
            at(j, j) = 1.0e-20;
        }
        if (j != n) {
            const double factor = 1.0 / at(j, j);
            for (int i = j + 1; i <= n; ++i) {
                at(i, j) *= factor;
            }
        }
    }
    return 1;
}

void DenseLUBackSubstitute(const double* lu, int n, const int* pivots, double* b) {
    const auto at = [lu, n](int i, int j) {
        return lu[static_cast<std::size_t>(i - 1) * n + (j - 1)];
    };
    // Index of the first non-zero right-hand element, 0 until one is met. Products with the zeros
    // before it are skipped: for b = (0, 0, 5) without exchanges the forward pass subtracts
    // nothing.
    int ii = 0;
    for (int i = 1; i <= n; ++i) {
        // The row exchanges are replayed as the pass goes. A pivot is never less than its own
        // position, so finished elements are not disturbed.
        const int p = pivots[i - 1];
        double sum = b[p - 1];
        b[p - 1] = b[i - 1];
        if (ii > 0) {
            for (int j = ii; j < i; ++j) {
                sum -= at(i, j) * b[j - 1];
            }
        } else if (sum != 0.0) {
            ii = i;
        }
        b[i - 1] = sum;
    }
    for (int i = n; i >= 1; --i) {
        double sum = b[i - 1];
        for (int j = i + 1; j <= n; ++j) {
            sum -= at(i, j) * b[j - 1];
        }
        b[i - 1] = sum / at(i, i);
    }
}

// For a = (4, 2; 2, 3): the first pivot 4 gives L(1,1) = 2, then L(2,1) = 2 * 0.5 = 1, and the
// second pivot 3 - 1 = 2 gives L(2,2) = 1.414. The strict upper triangle is neither read nor
// written.
int DenseCholeskyDecompose(double* a, int n, double* inverseDiagonal) {
    for (int j = 0; j < n; ++j) {
        double* rowJ = a + static_cast<std::size_t>(j) * n;
        double pivot = rowJ[j];
        for (int k = 0; k < j; ++k) {
            pivot -= rowJ[k] * rowJ[k];
        }
        // Written as a negation so that a NaN pivot is refused too.
        if (!(pivot > 0.0)) {
            return 0;
        }
        rowJ[j] = std::sqrt(pivot);
        const double inverse = 1.0 / rowJ[j];
        inverseDiagonal[j] = inverse;
        for (int i = j + 1; i < n; ++i) {
            double* rowI = a + static_cast<std::size_t>(i) * n;
            double sum = rowI[j];
            for (int k = 0; k < j; ++k) {
                sum -= rowI[k] * rowJ[k];
            }
            rowI[j] = sum * inverse;
        }
    }
    return 1;
}

// Both right-hand sides go through one sweep over the factor, and the stored reciprocals replace
// divisions by the diagonal.
void DenseCholeskySolve(const double* l, int n, const double* inverseDiagonal, double* b1,
                        double* b2) {
    for (int i = 0; i < n; ++i) {
        const double* row = l + static_cast<std::size_t>(i) * n;
        double sum1 = b1[i], sum2 = b2[i];
        for (int k = 0; k < i; ++k) {
            sum1 -= row[k] * b1[k];
            sum2 -= row[k] * b2[k];
        }
        b1[i] = sum1 * inverseDiagonal[i];
        b2[i] = sum2 * inverseDiagonal[i];
    }
    // L^T x = y by columns of L^T, that is along the rows of L.
    for (int i = n - 1; i >= 0; --i) {
        const double* row = l + static_cast<std::size_t>(i) * n;
        const double x1 = b1[i] * inverseDiagonal[i], x2 = b2[i] * inverseDiagonal[i];
        b1[i] = x1;
        b2[i] = x2;
        for (int k = 0; k < i; ++k) {
            b1[k] -= row[k] * x1;
            b2[k] -= row[k] * x2;
        }
    }
}

int MatrixLUDecompose(TMatrix* a, TMatrix* pivots, double* sign) {
    const int n = a->rows;
    if (a->type != kMatrixFull || a->columns != n || pivots->rows != n) {
        return 0;
    }
    std::vector<double> scale(static_cast<std::size_t>(n));
    std::vector<int> exchanged(static_cast<std::size_t>(n), 0);
    const int done = DenseLUDecompose(a->elements.data(), n, exchanged.data(), scale.data(), sign);
    if (!done) {
        return 0;
    }
    for (int j = 1; j <= n; ++j) {
        // Row numbers are kept as reals because a TMatrix holds nothing else; an int converts to
        // double and back exactly.
        At(pivots, j, 1) = static_cast<double>(exchanged[j - 1]);
    }
    return 1;
}

void MatrixLUBackSubstitute(TMatrix* lu, TMatrix* pivots, TMatrix* b) {
    const int n = lu->rows;
    CORVALIND_CHECK(lu->type == kMatrixFull && lu->columns == n && b->type == kMatrixFull &&
                        b->rows == n && b->columns == 1,
                    "back substitution with factors and right-hand side of other orders");
    std::vector<int> exchanged(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        exchanged[i - 1] = static_cast<int>(At(pivots, i, 1));
        // The number is about to index b, so it is checked before use.
        CORVALIND_CHECK(exchanged[i - 1] >= 1 && exchanged[i - 1] <= n, "pivot outside the matrix");
    }
    DenseLUBackSubstitute(lu->elements.data(), n, exchanged.data(), b->elements.data());
}

void MatrixReleaseSolve() {
    KeptSolve() = TKeptSolve{};
}

// a is left as it was and may have any storage type, since MatrixCopy expands it into a full
// matrix. b is overwritten before the test for finite values, so it does not survive that failure.
int MatrixSolve(TMatrix* a, TMatrix* b) {
    TKeptSolve& kept = KeptSolve();
    kept.valid = 0;
    if (kept.order > 0) {
        MatrixReleaseSolve();
    }
    const int n = a->columns;
    if (a->rows != n || b->rows != n || b->columns != 1) {
        return 0;
    }
    TMatrixPtr made = MatrixMakeOwned(n, n, kMatrixFull);
    if (!made) {
        return 0;
    }
    TMatrixPtr madePivots = MatrixMakeOwned(n, 1, kMatrixFull);
    if (!madePivots) {
        return 0;
    }
    // Handed over only when both allocations have succeeded, so a failed one leaves nothing kept.
    kept.lu = std::move(made);
    kept.pivots = std::move(madePivots);
    kept.order = n;
    TMatrix* lu = kept.lu.get();
    TMatrix* pivots = kept.pivots.get();
    double sign = 1.0;
    if (!MatrixCopy(a, lu) || !MatrixLUDecompose(lu, pivots, &sign)) {
        return 0;
    }
    MatrixLUBackSubstitute(lu, pivots, b);
    for (double value : b->elements) {
        if (!std::isfinite(value)) {
            return 0;
        }
    }
    kept.valid = 1;
    return 1;
}

// Solves (a^T a) x = a^T b, with x holding a^T b first and the solution afterwards. For a = (1, 1,
// 1) and b = (1, 2, 6) this is 3 x = 9, so x = 3, the mean.
int MatrixLeastSquares(TMatrix* a, TMatrix* b, TMatrix* x) {
    const TMatrixPtr transposed = MatrixMakeOwned(a->columns, a->rows, kMatrixFull);
    if (!transposed) {
        return 0;
    }
    const TMatrixPtr normal = MatrixMakeOwned(a->columns, a->columns, kMatrixSymmetric);
    if (!normal) {
        return 0;
    }
    if (!MatrixTranspose(a, transposed.get()) ||
        !MatrixMultiply(transposed.get(), a, normal.get()) ||
        !MatrixMultiply(transposed.get(), b, x) || !MatrixSolve(normal.get(), x)) {
        return 0;
    }
    MatrixReleaseSolve();
    return 1;
}
