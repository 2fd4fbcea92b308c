// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The compensated scheme, written once for any base type D with double's
// arithmetic: double itself, or Counted, which counts the operations.
//
// x and y are exact in double, and so are the coefficients. A power is formed
// by the same chain of products as the plain form, each by TwoProduct. In
// the quartic, 9x^4 is 57 bits long but ends in 16 zero bits, so it is exact;
// y^4 (and the Horner form's (2 - y^2) y^2) needs all 57 significant bits, and
// its last product keeps the 4 bits that double drops in its error term,
// exactly. A product of values that carry errors takes them along
// to first order, (a + ea)(b + eb) ≈ ab + a·eb + b·ea; the dropped ea·eb is
// of the order of u² |ab|. Those carried terms are computed in plain double,
// and that rounding, with the dropped terms, is all the error that remains:
// of the order of u² times the sum of the monomials' magnitudes.
#include "Compensated.h"

#include <cmath>
#include <limits>

#include "FormsImpl.h"

namespace floateval {

namespace {

// The one fused operation of the scheme, a·b + c rounded once.
double Fma(double a, double b, double c) { return std::fma(a, b, c); }

// double that counts its operations.
class Counted {
public:
    Counted(double value) : v_(value) {}  // NOLINT(google-explicit-constructor): a double, counted

    friend Counted operator+(Counted a, Counted b) { return Count(a.v_ + b.v_); }
    friend Counted operator-(Counted a, Counted b) { return Count(a.v_ - b.v_); }
    friend Counted operator*(Counted a, Counted b) { return Count(a.v_ * b.v_); }
    friend Counted operator-(Counted a) { return Counted(-a.v_); }
    friend Counted Fma(Counted a, Counted b, Counted c) { return Count(Fma(a.v_, b.v_, c.v_)); }

    double Value() const { return v_; }

    inline static long operations = 0;

private:
    static Counted Count(double value) {
        ++operations;
        return Counted(value);
    }

    double v_;
};

// s + e = a + b exactly, s the rounded sum (6 operations).
template <typename D>
void TwoSum(const D& a, const D& b, D& s, D& e) {
    s = a + b;
    const D z = s - a;
    e = (a - (s - z)) + (b - z);
}

// p + e = a · b exactly, p the rounded product (2 operations).
template <typename D>
void TwoProduct(const D& a, const D& b, D& p, D& e) {
    p = a * b;
    e = Fma(a, b, -p);
}

// A value for Evaluate: the rounded value and the error it carries. `carries`
// says whether an error term exists at all, so that the operations on it are
// counted by the form's shape, not by the values.
template <typename D>
class Compensated {
public:
    explicit Compensated(int value) : value_(value), error_(0) {}
    explicit Compensated(D value) : value_(value), error_(0) {}

    friend Compensated operator*(const Compensated& a, const Compensated& b) {
        Compensated r(0);
        TwoProduct(a.value_, b.value_, r.value_, r.error_);
        if (a.carries_) {
            r.error_ = r.error_ + b.value_ * a.error_;
        }
        if (b.carries_) {
            r.error_ = r.error_ + a.value_ * b.error_;
        }
        r.carries_ = true;
        return r;
    }
    friend Compensated operator+(const Compensated& a, const Compensated& b) { return Sum(a, b); }
    friend Compensated operator-(const Compensated& a, const Compensated& b) { return Sum(a, -b); }
    friend Compensated operator-(const Compensated& a) {
        Compensated r(-a.value_);
        r.error_ = -a.error_;
        r.carries_ = a.carries_;
        return r;
    }

    // The value with its carried error added.
    D Result() const { return carries_ ? value_ + error_ : value_; }

private:
    static Compensated Sum(const Compensated& a, const Compensated& b) {
        Compensated r(0);
        TwoSum(a.value_, b.value_, r.value_, r.error_);
        if (a.carries_) {
            r.error_ = r.error_ + a.error_;
        }
        if (b.carries_) {
            r.error_ = r.error_ + b.error_;
        }
        r.carries_ = true;
        return r;
    }

    D value_;
    D error_;
    bool carries_ = false;
};

template <typename D>
D Compensate(Polynomial polynomial, Form form, double x, double y) {
    return Evaluate(polynomial, form, Compensated<D>(D(x)), Compensated<D>(D(y))).Result();
}

}  // namespace

double EvaluateCompensated(Polynomial polynomial, Form form, double x, double y) {
    return Compensate<double>(polynomial, form, x, y);
}

long PlainOperations(Polynomial polynomial, Form form) {
    const Point p = DemonstrationPoint(polynomial);
    Counted::operations = 0;
    Evaluate(polynomial, form, Counted(static_cast<double>(p.x)), Counted(static_cast<double>(p.y)));
    return Counted::operations;
}

long CompensatedOperations(Polynomial polynomial, Form form) {
    const Point p = DemonstrationPoint(polynomial);
    Counted::operations = 0;
    Compensate<Counted>(polynomial, form, static_cast<double>(p.x), static_cast<double>(p.y));
    return Counted::operations;
}

double ErrorBound(long operations, double log10Condition) {
    const double u = std::ldexp(1.0, -53);
    const double ku = static_cast<double>(operations) * u;
    const double gamma = ku / (1 - ku);
    return u + gamma * gamma * std::pow(10.0, log10Condition);
}

Compensation Compensate(Polynomial polynomial, Form form, const Exact& exact, const Cancellation& cancellation) {
    const Point p = DemonstrationPoint(polynomial);
    Compensation c;
    c.value = EvaluateCompensated(polynomial, form, static_cast<double>(p.x), static_cast<double>(p.y));
    c.exact = Equals(c.value, exact.value);
    c.operations = CompensatedOperations(polynomial, form);
    c.plainOperations = PlainOperations(polynomial, form);
    c.bound = cancellation.finite ? ErrorBound(c.plainOperations, cancellation.log10Condition)
                                  : std::numeric_limits<double>::infinity();
    return c;
}

}  // namespace floateval
