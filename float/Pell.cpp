// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Pell.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Exact.h"

namespace floateval {

namespace {

// a·p + b·q for small coefficients a and b.
BigInt Combine(const char* a, const BigInt& p, const char* b, const BigInt& q) {
    BigInt bq = BigInt(b).Times(q);
    return BigInt(a).Times(p).Add(bq);
}

}  // namespace

const char* Curve(Polynomial polynomial) {
    return polynomial == Polynomial::kQuartic ? "y^2 - 3x^2 = 1" : "x^2 - 17y^2 = 1";
}

std::vector<PellRow> WalkCurve(Polynomial polynomial) {
    const bool quartic = polynomial == Polynomial::kQuartic;
    BigInt x(quartic ? "1" : "33");
    BigInt y(quartic ? "2" : "8");
    const Point demonstration = DemonstrationPoint(polynomial);
    std::vector<PellRow> rows;
    for (int k = 1;; ++k) {
        const std::optional<Exact> exact = EvaluateExact(polynomial, x, y);
        if (!exact) {
            return rows;
        }
        PellRow row;
        row.index = k;
        row.x = to_string(x);
        row.y = to_string(y);
        row.largestDigits = exact->largestDigits;
        row.exact = exact->value;
        row.asRead = Evaluate(
            polynomial, Form::kAsRead, std::strtod(row.x.c_str(), nullptr), std::strtod(row.y.c_str(), nullptr));
        row.doubleRight = Equals(row.asRead, row.exact);
        row.demonstration = row.x == std::to_string(demonstration.x) && row.y == std::to_string(demonstration.y);
        rows.push_back(row);
        const BigInt next = quartic ? Combine("2", x, "1", y) : Combine("33", x, "136", y);
        y = quartic ? Combine("3", x, "2", y) : Combine("8", x, "33", y);
        x = next;
    }
}

std::vector<std::size_t> ShownRows(const std::vector<PellRow>& rows) {
    std::vector<bool> shown(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        shown[i] =
            i < 3 || i + 1 == rows.size() || rows[i].demonstration || rows[i].doubleRight != rows[i - 1].doubleRight;
    }
    // A gap of one or two rows costs no more lines than the row that would
    // stand for it, or one more: they are shown.
    std::size_t previous = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (shown[i]) {
            if (i - previous <= 3) {
                std::fill(shown.begin() + static_cast<std::ptrdiff_t>(previous),
                          shown.begin() + static_cast<std::ptrdiff_t>(i),
                          true);
            }
            previous = i;
        }
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (shown[i]) {
            kept.push_back(i);
        }
    }
    return kept;
}

}  // namespace floateval
