#pragma once
// Dense linear systems for the Fourier approximation method.
//   TMatrix  a rows × cols matrix of 64-bit floats, row-major in one buffer, so that a Newton
//            loop can refill it without allocating.

#include <cstddef>
#include <vector>

namespace nagiro {

class TMatrix {
  public:
    TMatrix() = default;
    TMatrix(std::size_t rows, std::size_t cols) : rows_(rows), cols_(cols), data_(rows * cols) {}

    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    double* operator[](std::size_t row) { return data_.data() + row * cols_; }
    const double* operator[](std::size_t row) const { return data_.data() + row * cols_; }
    void fill(double value) { data_.assign(data_.size(), value); }

  private:
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
    std::vector<double> data_;
};

// Solves the n × n system held in the n × (n + 1) matrix M, right-hand side in column n, in
// place by Gaussian elimination without pivoting or row exchanges. Returns false as soon as a
// pivot is below 1e-14 in magnitude; on success column n holds the solution.
bool GaussElimination(int n, TMatrix& M);

// The same system by Gaussian elimination with partial pivoting (the largest entry of each
// column below the diagonal becomes the pivot, rows exchanged as needed). Returns false when a
// column has no entry above 1e-300 in magnitude or the solution is not finite; on success
// column n holds the solution. For systems whose diagonal may vanish on the way (the
// continuation of steep waves), where the method above would stop at a zero pivot.
bool GaussEliminationPivoted(int n, TMatrix& M);

}  // namespace nagiro
