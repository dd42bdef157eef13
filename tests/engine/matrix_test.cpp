// The dense matrix library: storage layouts, error texts, products, LU solution with row
// exchanges and least squares against answers worked out by hand.
#include "engine/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

TMatrixPtr Make(int rows, int columns, int type = kMatrixFull) {
    TMatrix* m = nullptr;
    EXPECT_EQ(MatrixMake(rows, columns, type, &m), 1);
    return TMatrixPtr(m);
}

// A full matrix filled row by row.
TMatrixPtr Full(int rows, int columns, std::initializer_list<double> values) {
    TMatrixPtr m = Make(rows, columns);
    auto it = values.begin();
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            *MatrixElement(m.get(), i, j) = *it++;
        }
    }
    return m;
}

double Get(TMatrix* m, int i, int j) {
    return *MatrixElement(m, i, j);
}

TEST(TMatrix, MakeRefusesBadTypesAndOrders) {
    TMatrix* m = nullptr;
    EXPECT_EQ(MatrixMake(0, 5, kMatrixFull, &m), 0);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(MatrixLastError(), "MTX-MAK003Order of matrix too small");
    EXPECT_EQ(MatrixMake(3, 3, 3, &m), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MAK002Type of matrix incorrect ");
    // A symmetric matrix that is not square could address storage it does not have.
    EXPECT_EQ(MatrixMake(2, 5, kMatrixSymmetric, &m), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MAK002Type of matrix incorrect ");
    EXPECT_EQ(MatrixMake(-2, -2, kMatrixFull, &m), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MAK003Order of matrix too small");
}

TEST(TMatrix, StorageLayouts) {
    TMatrixPtr symmetric = Make(3, 3, kMatrixSymmetric);
    ASSERT_EQ(symmetric->elements.size(), 6u);
    EXPECT_EQ(MatrixElement(symmetric.get(), 1, 3), MatrixElement(symmetric.get(), 3, 1));
    EXPECT_EQ(MatrixElement(symmetric.get(), 1, 3), &symmetric->elements[3]);

    TMatrixPtr diagonal = Make(3, 3, kMatrixDiagonal);
    ASSERT_EQ(diagonal->elements.size(), 3u);
    EXPECT_EQ(MatrixElement(diagonal.get(), 2, 2), &diagonal->elements[1]);
    EXPECT_EQ(MatrixElement(diagonal.get(), 1, 2), nullptr);
    EXPECT_EQ(MatrixLastError(), "MTX-IND001Diagonal access error    ");

    TMatrixPtr full = Make(2, 3);
    EXPECT_EQ(MatrixElement(full.get(), 2, 1), &full->elements[3]);
    MatrixSetError(0, 0); // unknown pair: the last error stays
    EXPECT_EQ(MatrixLastError(), "MTX-IND001Diagonal access error    ");
    for (auto [i, j] : {std::pair{3, 1}, {1, 4}, {0, 1}, {1, 0}}) {
        EXPECT_EQ(MatrixElement(full.get(), i, j), nullptr);
        EXPECT_EQ(MatrixLastError(), "MTX-IND001Index out of range       ");
    }
}

TEST(TMatrix, ProductsCopiesAndTransposes) {
    TMatrixPtr a = Full(2, 3, {1, 2, 3, 4, 5, 6});
    TMatrixPtr b = Full(3, 2, {7, 8, 9, 10, 11, 12});
    TMatrixPtr c = Make(2, 2);
    ASSERT_EQ(MatrixMultiply(a.get(), b.get(), c.get()), 1);
    // [1 2 3; 4 5 6] [7 8; 9 10; 11 12] = [58 64; 139 154]
    EXPECT_EQ(Get(c.get(), 1, 1), 58.0);
    EXPECT_EQ(Get(c.get(), 1, 2), 64.0);
    EXPECT_EQ(Get(c.get(), 2, 1), 139.0);
    EXPECT_EQ(Get(c.get(), 2, 2), 154.0);

    TMatrixPtr wrong = Full(2, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(MatrixMultiply(a.get(), wrong.get(), c.get()), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MUL001Inconsistant Matrices    ");
    TMatrixPtr small = Make(1, 2);
    EXPECT_EQ(MatrixMultiply(a.get(), b.get(), small.get()), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MUL002Result matrix wrong order");

    // A diagonal factor scales columns (right) or rows (left).
    TMatrixPtr d = Make(2, 2, kMatrixDiagonal);
    *MatrixElement(d.get(), 1, 1) = 2.0;
    *MatrixElement(d.get(), 2, 2) = 3.0;
    TMatrixPtr square = Full(2, 2, {1, 2, 3, 4});
    TMatrixPtr result = Make(2, 2);
    ASSERT_EQ(MatrixMultiply(square.get(), d.get(), result.get()), 1);
    EXPECT_EQ(Get(result.get(), 1, 2), 6.0);
    EXPECT_EQ(Get(result.get(), 2, 1), 6.0);
    ASSERT_EQ(MatrixMultiply(d.get(), square.get(), result.get()), 1);
    EXPECT_EQ(Get(result.get(), 1, 2), 4.0);
    EXPECT_EQ(Get(result.get(), 2, 1), 9.0);
    ASSERT_EQ(MatrixMultiply(d.get(), d.get(), result.get()), 1);
    EXPECT_EQ(Get(result.get(), 1, 1), 4.0);
    EXPECT_EQ(Get(result.get(), 1, 2), 0.0);
    EXPECT_EQ(Get(result.get(), 2, 2), 9.0);

    TMatrixPtr t = Make(3, 2);
    ASSERT_EQ(MatrixTranspose(a.get(), t.get()), 1);
    EXPECT_EQ(Get(t.get(), 3, 1), 3.0);
    EXPECT_EQ(Get(t.get(), 1, 2), 4.0);
    EXPECT_EQ(MatrixTranspose(a.get(), a.get()), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-TRN002Result matrix wrong order");

    // Copying a symmetric matrix into a full one yields both triangles; a diagonal source
    // yields zeros off the diagonal.
    TMatrixPtr s = Make(2, 2, kMatrixSymmetric);
    MatrixFill(s.get(), 5.0);
    *MatrixElement(s.get(), 2, 2) = 7.0;
    ASSERT_EQ(MatrixCopy(s.get(), result.get()), 1);
    EXPECT_EQ(Get(result.get(), 1, 2), 5.0);
    EXPECT_EQ(Get(result.get(), 2, 2), 7.0);
    ASSERT_EQ(MatrixCopy(d.get(), result.get()), 1);
    EXPECT_EQ(Get(result.get(), 1, 2), 0.0);
    EXPECT_EQ(Get(result.get(), 2, 2), 3.0);
    EXPECT_EQ(MatrixCopy(a.get(), result.get()), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-COP002Result matrix wrong order");
}

TEST(TMatrix, SolveExchangesRows) {
    TMatrixPtr a = Full(2, 2, {0, 1, 1, 0});
    TMatrixPtr b = Full(2, 1, {2, 3});
    ASSERT_EQ(MatrixSolve(a.get(), b.get()), 1);
    EXPECT_DOUBLE_EQ(Get(b.get(), 1, 1), 3.0);
    EXPECT_DOUBLE_EQ(Get(b.get(), 2, 1), 2.0);
    MatrixReleaseSolve();

    // 3 x 3 needing a pivot in the first column: the solution (1, -2, 3) is put in by hand.
    TMatrixPtr m = Full(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10});
    TMatrixPtr rhs = Full(3, 1, {1 - 4 + 9, 4 - 10 + 18, 7 - 16 + 30});
    TMatrixPtr lu = Full(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10});
    TMatrixPtr pivots = Make(3, 1);
    double sign = 0.0;
    ASSERT_EQ(MatrixLUDecompose(lu.get(), pivots.get(), &sign), 1);
    EXPECT_EQ(Get(pivots.get(), 1, 1), 3.0); // row 3 has the largest scaled first entry
    ASSERT_EQ(MatrixSolve(m.get(), rhs.get()), 1);
    EXPECT_NEAR(Get(rhs.get(), 1, 1), 1.0, 1e-12);
    EXPECT_NEAR(Get(rhs.get(), 2, 1), -2.0, 1e-12);
    EXPECT_NEAR(Get(rhs.get(), 3, 1), 3.0, 1e-12);
    MatrixReleaseSolve();
}

TEST(TMatrix, SolveFailsOnAZeroRowWithoutAnErrorText) {
    MatrixSetError(8, 3);
    TMatrixPtr a = Full(2, 2, {1, 2, 0, 0});
    TMatrixPtr b = Full(2, 1, {1, 1});
    EXPECT_EQ(MatrixSolve(a.get(), b.get()), 0);
    EXPECT_EQ(MatrixLastError(), "MTX-MUL003Result matrix wrong type ");
    TMatrixPtr notSquare = Make(2, 3);
    EXPECT_EQ(MatrixSolve(notSquare.get(), b.get()), 0);
    MatrixReleaseSolve();
}

// A system that factors but whose solution overflows (x = 1e300 / 1e-300) is a failure, not
// a solution of infinities.
TEST(TMatrix, SolveRefusesASolutionThatIsNotFinite) {
    TMatrixPtr a = Full(2, 2, {1e-300, 0, 0, 1});
    TMatrixPtr b = Full(2, 1, {1e300, 1});
    EXPECT_EQ(MatrixSolve(a.get(), b.get()), 0);
    TMatrixPtr ones = Full(2, 1, {1, 1});
    TMatrixPtr x = Make(1, 1);
    TMatrixPtr huge = Full(2, 1, {1e300, 1e300});
    TMatrixPtr tiny = Full(2, 1, {1e-160, 1e-160});
    EXPECT_EQ(MatrixLeastSquares(tiny.get(), huge.get(), x.get()), 0);
    ASSERT_EQ(MatrixLeastSquares(ones.get(), Full(2, 1, {1, 3}).get(), x.get()), 1);
    EXPECT_DOUBLE_EQ(Get(x.get(), 1, 1), 2.0);
    MatrixReleaseSolve();
}

// [4 2; 2 3] = L L^T with L = [2 0; 1 sqrt 2]; (1, -2) and (1.25, 1.5) solve it for
// b = (0, -4) and (8, 7). A matrix that is not positive definite is refused.
TEST(DenseCholesky, FactorsAndSolvesAPositiveDefiniteSystem) {
    double a[4] = {4, 2, 2, 3};
    double inverse[2] = {0, 0};
    ASSERT_EQ(DenseCholeskyDecompose(a, 2, inverse), 1);
    EXPECT_DOUBLE_EQ(a[0], 2.0);
    EXPECT_DOUBLE_EQ(a[2], 1.0);
    EXPECT_DOUBLE_EQ(a[3], std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(inverse[1], 1.0 / std::sqrt(2.0));
    double b1[2] = {0, -4}, b2[2] = {8, 7}; // (1, -2) and (1.25, 1.5)
    DenseCholeskySolve(a, 2, inverse, b1, b2);
    EXPECT_NEAR(b1[0], 1.0, 1e-15);
    EXPECT_NEAR(b1[1], -2.0, 1e-15);
    EXPECT_NEAR(b2[0], 1.25, 1e-15);
    EXPECT_NEAR(b2[1], 1.5, 1e-15);
    double indefinite[4] = {1, 2, 2, 1};
    EXPECT_EQ(DenseCholeskyDecompose(indefinite, 2, inverse), 0);
}

TEST(TMatrix, LeastSquaresFitsKnownAnswers) {
    // The mean of (1, 2, 6).
    TMatrixPtr ones = Full(3, 1, {1, 1, 1});
    TMatrixPtr b = Full(3, 1, {1, 2, 6});
    TMatrixPtr x = Make(1, 1);
    ASSERT_EQ(MatrixLeastSquares(ones.get(), b.get(), x.get()), 1);
    EXPECT_DOUBLE_EQ(Get(x.get(), 1, 1), 3.0);

    // Straight line through (0, 1), (1, 3), (2, 4), (3, 4): by the normal equations
    // [4 6; 6 14] (c, m) = (12, 23), so c = 30 / 20 = 1.5 and m = 20 / 20 = 1; the residuals
    // (-0.5, 0.5, 0.5, -0.5) are orthogonal to both columns.
    TMatrixPtr a = Full(4, 2, {1, 0, 1, 1, 1, 2, 1, 3});
    TMatrixPtr y = Full(4, 1, {1, 3, 4, 4});
    TMatrixPtr line = Make(2, 1);
    ASSERT_EQ(MatrixLeastSquares(a.get(), y.get(), line.get()), 1);
    EXPECT_NEAR(Get(line.get(), 1, 1), 1.5, 1e-12);
    EXPECT_NEAR(Get(line.get(), 2, 1), 1.0, 1e-12);

    // An exact quadratic 1 - 2t + 0.5 t^2 sampled at five points is reproduced.
    TMatrixPtr v = Make(5, 3);
    TMatrixPtr samples = Make(5, 1);
    for (int i = 1; i <= 5; ++i) {
        const double t = i - 3.0;
        *MatrixElement(v.get(), i, 1) = 1.0;
        *MatrixElement(v.get(), i, 2) = t;
        *MatrixElement(v.get(), i, 3) = t * t;
        *MatrixElement(samples.get(), i, 1) = 1.0 - 2.0 * t + 0.5 * t * t;
    }
    TMatrixPtr q = Make(3, 1);
    ASSERT_EQ(MatrixLeastSquares(v.get(), samples.get(), q.get()), 1);
    EXPECT_NEAR(Get(q.get(), 1, 1), 1.0, 1e-12);
    EXPECT_NEAR(Get(q.get(), 2, 1), -2.0, 1e-12);
    EXPECT_NEAR(Get(q.get(), 3, 1), 0.5, 1e-12);

    TMatrixPtr wrongX = Make(3, 1);
    EXPECT_EQ(MatrixLeastSquares(a.get(), y.get(), wrongX.get()), 0);
}

} // namespace
