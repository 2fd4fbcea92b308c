#include "StoredForm.h"

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kMax = BigInt::MaxDigits;

}  // namespace

StoredForm Snapshot(const BigInt& x) {
    StoredForm f;
    std::memcpy(f.digits, x.digits, sizeof(f.digits));
    f.length = x.length;
    return f;
}

bool SameAs(const BigInt& x, const StoredForm& f) {
    return x.length == f.length && std::memcmp(x.digits, f.digits, sizeof(f.digits)) == 0;
}

std::string BrokenInvariant(const BigInt& x) {
    if (x.length < 0 || x.length > kMax) {
        return "length " + std::to_string(x.length) + " outside 0..100";
    }
    for (int32_t p = 0; p < kMax; ++p) {
        if (x.digits[p] < 0 || x.digits[p] > 9) {
            return "position " + std::to_string(p) + " holds " + std::to_string(x.digits[p]);
        }
        if (p >= x.length && x.digits[p] != 0) {
            return "position " + std::to_string(p) + " above the length holds " + std::to_string(x.digits[p]);
        }
    }
    return {};
}

std::string Describe(const StoredForm& f) {
    std::string s = "length " + std::to_string(f.length) + ": ";
    const int32_t used = f.length < 0 ? 0 : (f.length > kMax ? kMax : f.length);
    for (int32_t p = used - 1; p >= 0; --p) {
        const int32_t d = f.digits[p];
        s += (d >= 0 && d <= 9) ? std::string(1, static_cast<char>('0' + d)) : "[" + std::to_string(d) + "]";
    }
    std::string above;
    for (int32_t p = used; p < kMax; ++p) {
        if (f.digits[p] != 0) {
            above += " " + std::to_string(p) + "=" + std::to_string(f.digits[p]);
        }
    }
    if (!above.empty()) {
        s += " (above the length:" + above + ")";
    }
    return s;
}

bool IsNormalised(const StoredForm& f) { return f.length == 1 || (f.length > 1 && f.digits[f.length - 1] != 0); }

int32_t Significant(const StoredForm& f) {
    for (int32_t p = f.length - 1; p >= 0; --p) {
        if (f.digits[p] != 0) {
            return p + 1;
        }
    }
    return 0;
}

mpz_class ValueOf(const StoredForm& f) {
    const int32_t n = Significant(f);
    if (n == 0) {
        return 0;
    }
    char text[kMax + 1];
    for (int32_t p = 0; p < n; ++p) {
        text[n - 1 - p] = static_cast<char>('0' + f.digits[p]);
    }
    text[n] = '\0';
    mpz_class r;
    mpz_set_str(r.get_mpz_t(), text, 10);
    return r;
}

int32_t DecimalDigits(const mpz_class& value) {
    if (value == 0) {
        return 0;
    }
    // sizeinbase may be one too large; the exact count decides between the two.
    const size_t n = mpz_sizeinbase(value.get_mpz_t(), 10);
    return cmp(value, PowerOfTen(static_cast<int32_t>(n) - 1)) >= 0 ? static_cast<int32_t>(n)
                                                                    : static_cast<int32_t>(n) - 1;
}

const mpz_class& PowerOfTen(int32_t n) {
    static const std::vector<mpz_class> powers = [] {
        std::vector<mpz_class> p(2 * kMax + 2);
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i) {
            p[i] = p[i - 1] * 10;
        }
        return p;
    }();
    return powers.at(static_cast<size_t>(n));
}

std::string FormMismatch(const BigInt& x, const mpz_class& value, int32_t length) {
    // Only values below 10^(2 * MaxDigits) reach here; one more for the NUL.
    char want[2 * kMax + 2] = {};
    int32_t n = 0;
    if (value != 0) {
        if (DecimalDigits(value) > 2 * kMax) {
            return "the expected value is too large (harness fault)";
        }
        mpz_get_str(want, 10, value.get_mpz_t());
        n = static_cast<int32_t>(std::strlen(want));
    }
    bool same = n <= length && x.length == length;
    for (int32_t p = 0; same && p < kMax; ++p) {
        const int32_t d = p < n ? want[n - 1 - p] - '0' : 0;
        same = x.digits[p] == d;
    }
    if (same) {
        return {};
    }
    std::string expected =
        "expected value " + std::string(n > 0 ? want : "0") + " with length " + std::to_string(length);
    if (n > length) {
        return expected + ", which cannot be stored (harness fault)";
    }
    return expected;
}

StoredForm FormOfText(const char* text) {
    StoredForm f;
    std::memset(f.digits, 0, sizeof(f.digits));
    const size_t n = std::strlen(text);
    if (n == 0) {
        f.length = 1;
        return f;
    }
    const size_t used = n > kMax ? kMax : n;
    const char* rightmost = text + (n - used);
    f.length = static_cast<int32_t>(used);
    for (size_t i = 0; i < used; ++i) {
        const char c = rightmost[i];
        if (c >= '0' && c <= '9') {
            f.digits[used - 1 - i] = c - '0';
        }
    }
    return f;
}

bool ModelIsLess(const StoredForm& a, const StoredForm& b) {
    if (a.length != b.length) {
        return a.length < b.length;
    }
    for (int32_t p = a.length - 1; p >= 1; --p) {
        if (a.digits[p] != b.digits[p]) {
            return a.digits[p] < b.digits[p];
        }
    }
    return a.digits[0] < b.digits[0];
}

bool ModelIsEqual(const StoredForm& a, const StoredForm& b) {
    if (a.length != b.length) {
        return false;
    }
    for (int32_t p = 0; p < a.length; ++p) {
        if (a.digits[p] != b.digits[p]) {
            return false;
        }
    }
    return true;
}

bool ModelIsZero(const StoredForm& f) {
    if (f.length > 1) {
        return false;
    }
    if (f.length == 1) {
        return f.digits[0] == 0;
    }
    return f.length == 0;
}

std::string PrintedLine(const char* label, const StoredForm& f) {
    std::string s = label;
    s += ": ";
    for (int32_t p = f.length - 1; p >= 0; --p) {
        s += static_cast<char>('0' + f.digits[p]);
    }
    s += '\n';
    return s;
}
