// Dense real matrices with full, diagonal and symmetric storage, 1-based element access,
// products, copies, transposes, an LU solver and linear least squares by the normal
// equations. Operations with a result answer 1 on success and 0 on failure; failures set the
// library's last error text where noted. Library state (last error, kept factorisation) is
// process-wide and not reentrant.
#pragma once

#include <memory>
#include <string>
#include <vector>

inline constexpr int kMatrixFull = 0;
inline constexpr int kMatrixDiagonal = 1;  // square; only (i, i) is stored
inline constexpr int kMatrixSymmetric = 2; // square; the lower triangle row by row

struct TMatrix {
    int rows = 0;
    int columns = 0;
    int type = kMatrixFull;
    std::vector<double> elements;
};

// Makes a rows x columns matrix (contents zero). Errors: (1, 2) unknown type or a diagonal or
// symmetric matrix that is not square; (1, 3) a dimension below 1; (1, 1) no memory. On
// failure *matrix is nullptr. The caller owns the matrix until MatrixFree.
int MatrixMake(int rows, int columns, int type, TMatrix** matrix);
void MatrixFree(TMatrix* matrix);

// Owning handle of a matrix made by MatrixMake: frees it when it goes out of scope.
struct TMatrixDeleter {
    void operator()(TMatrix* matrix) const { MatrixFree(matrix); }
};
using TMatrixPtr = std::unique_ptr<TMatrix, TMatrixDeleter>;
// MatrixMake into an owning handle; empty on failure (with MatrixMake's error text).
TMatrixPtr MatrixMakeOwned(int rows, int columns, int type);
// Sets every stored element to value. Returns 1.
int MatrixFill(TMatrix* matrix, double value);
// The storage place of element (i, j), 1-based; nullptr after error (3, 1) for an index
// outside 1..rows or 1..columns, or (3, 2) for an off-diagonal element of a diagonal matrix.
double* MatrixElement(TMatrix* matrix, int i, int j);
// c = a b. Errors: (8, 1) b's rows differ from a's columns; (8, 2) c of the wrong order.
int MatrixMultiply(TMatrix* a, TMatrix* b, TMatrix* c);
// target = source over the elements target stores. Error (11, 2) for another order.
int MatrixCopy(TMatrix* source, TMatrix* target);
// target = source transposed. Error (12, 2) for a target of the wrong order.
int MatrixTranspose(TMatrix* source, TMatrix* target);
// Crout LU factorisation in place with implicit partial pivoting; pivots (n x 1) receives the
// row exchanged into each position and sign the parity. Fails without an error text for a
// matrix that is not full and square, wrong pivots, or a row of zeros.
int MatrixLUDecompose(TMatrix* a, TMatrix* pivots, double* sign);
// Solves with the factors; b (n x 1) is overwritten by the solution.
void MatrixLUBackSubstitute(TMatrix* lu, TMatrix* pivots, TMatrix* b);

// The same two steps on contiguous storage, for hot loops: a holds n x n reals row by row and
// is factored in place, pivots receives the 1-based row exchanged into each position, scale
// is n reals of work space. 0 for a row of zeros.
int DenseLUDecompose(double* a, int n, int* pivots, double* scale, double* sign);
// b (n reals) is overwritten by the solution.
void DenseLUBackSubstitute(const double* lu, int n, const int* pivots, double* b);
// Cholesky factorisation a = L L^T of a symmetric positive definite a (n x n row by row, the
// lower triangle read) in place: L in the lower triangle, 1 / L(j, j) into inverseDiagonal
// (n reals). 0, with a partly overwritten, when a pivot is not positive (a is not positive
// definite to working precision).
int DenseCholeskyDecompose(double* a, int n, double* inverseDiagonal);
// Solves L L^T x = b1 and L L^T x = b2 with the factor; b1 and b2 (n reals each) are
// overwritten by their solutions.
void DenseCholeskySolve(const double* l, int n, const double* inverseDiagonal, double* b1,
                        double* b2);
// Solves a x = b; b (n x 1) is overwritten by x. The factorisation is kept until the next
// solve or MatrixReleaseSolve. Fails for wrong orders, a failed decomposition or a solution
// that is not finite.
int MatrixSolve(TMatrix* a, TMatrix* b);
void MatrixReleaseSolve();
// The least-squares solution x (n x 1) of a x ~ b, a m x n and b m x 1.
int MatrixLeastSquares(TMatrix* a, TMatrix* b, TMatrix* x);
// Makes the text of (category, kind) the last error; unknown pairs leave it unchanged.
void MatrixSetError(int category, int kind);
// The last error: a 10-character code and a 25-character message; "No error in MTX" first.
const std::string& MatrixLastError();
