#pragma once
// Floating-point fault policy, shared by every calculation.
//
// A calculation never shows inf or NaN. It runs inside an FpGuard, which clears the IEEE
// exception flags when it is created; at the points where the calculation must stop before
// it writes a result (before the first row of a table, after an iteration, ...) it calls
// check(), which turns a division by zero, an invalid operation or an overflow raised since
// then into a CalcError with the platform's message:
//   division by zero   -> "0 による浮動小数点数除算"
//   invalid operation  -> "不正な浮動小数点数演算命令"   (0/0, sqrt(-1), inf - inf, ...)
//   overflow           -> "浮動小数点数のオーバーフロー"
// Underflow and inexact results are ignored. When several flags are raised, the first in
// this list wins. finite() checks one value the same way, for code that has no guard.

namespace nagiro {

class FpGuard {
  public:
    FpGuard();
    // Throws CalcError for the first fault raised since construction or the last reset().
    void check() const;
    void reset();
};

// A trial whose faults must not reach the surrounding calculation (one of several methods
// tried in turn): the fault flags raised before it are put back when it ends, and faulted()
// tells whether the trial itself raised one.
class FpTrial {
  public:
    FpTrial();
    ~FpTrial();
    FpTrial(const FpTrial&) = delete;
    FpTrial& operator=(const FpTrial&) = delete;
    bool faulted() const;

  private:
    int before_;
};

// Returns x, or throws the overflow message for ±inf and the invalid-operation message for NaN.
double finite(double x);
// a / b, or throws the division message when b is zero.
double divide(double a, double b);

}  // namespace nagiro
