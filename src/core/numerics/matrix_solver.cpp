#include "numerics/matrix_solver.h"

#include <cmath>
#include <utility>

namespace nagiro {

bool GaussElimination(int n, TMatrix& M) {
    constexpr double kTinyPivot = 1e-14;
    for (int j = 0; j < n - 1; ++j) {
        double* pivotRow = M[j];
        const double p = pivotRow[j];
        if (std::fabs(p) < kTinyPivot)
            return false;
        for (int l = j; l <= n; ++l)
            pivotRow[l] /= p;
        for (int i = j + 1; i < n; ++i) {
            double* row = M[i];
            const double m = row[j];
            if (m == 0.0)
                continue;  // nothing to eliminate; the sparse rows of J gain a lot
            for (int l = j; l <= n; ++l)
                row[l] -= m * pivotRow[l];
        }
    }
    const int e = n - 1;
    const double p = M[e][e];
    if (std::fabs(p) < kTinyPivot)
        return false;
    M[e][n] /= p;
    M[e][e] = 1.0;
    for (int i = n - 1; i >= 1; --i) {
        const double xi = M[i][n];
        for (int k = 0; k < i; ++k) {
            M[k][n] -= xi * M[k][i];
            M[k][i] = 0.0;
        }
    }
    return true;
}

bool GaussEliminationPivoted(int n, TMatrix& M) {
    constexpr double kZeroColumn = 1e-300;
    for (int j = 0; j < n; ++j) {
        int pivot = j;
        for (int i = j + 1; i < n; ++i) {
            if (std::fabs(M[i][j]) > std::fabs(M[pivot][j]))
                pivot = i;
        }
        if (!(std::fabs(M[pivot][j]) > kZeroColumn))
            return false;  // also a NaN entry
        if (pivot != j) {
            double* a = M[j];
            double* b = M[pivot];
            for (int l = j; l <= n; ++l)
                std::swap(a[l], b[l]);
        }
        // Distinct rows never overlap: __restrict lets the compiler vectorise the update.
        const double* __restrict pivotRow = M[j];
        const double p = pivotRow[j];
        for (int i = j + 1; i < n; ++i) {
            double* __restrict row = M[i];
            const double m = row[j] / p;
            if (m == 0.0)
                continue;
            for (int l = j + 1; l <= n; ++l)
                row[l] -= m * pivotRow[l];
            row[j] = 0.0;
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        const double* row = M[i];
        double sum = row[n];
        for (int l = i + 1; l < n; ++l)
            sum -= row[l] * M[l][n];
        const double x = sum / row[i];
        if (!std::isfinite(x))
            return false;
        M[i][n] = x;
    }
    return true;
}

}  // namespace nagiro
