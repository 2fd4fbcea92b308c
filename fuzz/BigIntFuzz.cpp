// Differential fuzz target for BigInt. The input bytes are a short program over
// four BigInt registers; after every step the target checks the result
// against GMP and against the stored form the class promises, checks the lines
// the step wrote, that read-only operands and untouched registers kept every
// field, and that every value still keeps the invariants. Any mismatch is
// reported on standard error with the operands and ends in abort().
//
// Encoding. Each step is an opcode byte (taken modulo the number of
// operations) followed by its operand bytes; bytes past the end read as 0. The
// program stops when the input is used up or after kMaxSteps steps. Below, r,
// a, b, dst and src are register bytes (low two bits), T is a text:
//
//   T: a mode byte, then by mode % 4
//      0 raw     n, then n bytes as they are (a NUL ends the text early)
//      1 digits  n, then n bytes, each giving the digit byte % 10
//      2 runs    k, then 1 + k % 4 runs of (c, n): n % 128 copies of the
//                digit c % 10 for c < 160, of the byte c itself otherwise
//      3 named   i, the text kNamedTexts[i % count]
//
//    0 Construct dst T       1 SetText r T           2 CopyConstruct dst src
//    3 Assign dst src        4 ClearAbove r e        5 SignificantDigits r
//    6 IsZero r              7 ShiftLeft r n         8 Print r label
//    9 Compare a b          10 Add dst a b          11 Sub dst a b
//   12 Mult r d             13 Times dst a b        14 Increment r
//   15 Div dst a b          16 Mod dst a b          17 Half dst a
//   18 Sqrt dst a           19 Resize r n           20 Normalise r
//
// ClearAbove's e < 240 gives the end e % 112 - 5, larger bytes pick an extreme
// end; ShiftLeft repeats 1 + n % 8 times for n < 128, 1 + n % 128 times
// otherwise; Mult's d < 200 gives the digit d % 10, larger bytes pick a bad
// digit. Resize and Normalise are not operations of the class: they write the
// fields as a caller may (keeping the invariants) to set a length directly,
// Resize to n % 101 with the positions above cleared, Normalise to the number
// of significant digits (at least 1).
//
// Products, division and the square root cost far more than the rest at 100
// positions, so each input has a work budget; a step that would exceed it is
// skipped (its operand bytes are still read, so the decoding stays aligned).
// A root of more than about 27 positions costs more than the whole budget (up
// to 200 ms at 100 positions under the sanitizers); one such root runs in an
// input whose FNV-1a hash is a multiple of kLongRootEvery, and is skipped in
// the others. That keeps the long roots reachable while most inputs stay well
// under a millisecond.
//
// Set BIGINT_FUZZ_TRACE=1 to have every step written to standard error.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BigInt.h"
#include "StoredForm.h"

namespace {

constexpr int32_t kMax = BigInt::MaxDigits;
constexpr int kRegisters = 4;
constexpr int kMaxSteps = 48;
// In units of about a microsecond under the sanitizers; see CostOf.
constexpr int kWorkBudget = 10000;
constexpr uint32_t kLongRootEvery = 8;

enum Op {
    kConstruct,
    kSetText,
    kCopyConstruct,
    kAssign,
    kClearAbove,
    kSignificantDigits,
    kIsZero,
    kShiftLeft,
    kPrint,
    kCompare,
    kAdd,
    kSub,
    kMult,
    kTimes,
    kIncrement,
    kDiv,
    kMod,
    kHalf,
    kSqrt,
    kResize,
    kNormalise,
    kOpCount
};

const char* const kOpNames[kOpCount] = {
    "Construct", "SetText",   "CopyConstruct", "Assign",  "ClearAbove", "SignificantDigits",
    "IsZero",    "ShiftLeft", "Print",         "Compare", "Add",        "Sub",
    "Mult",      "Times",     "Increment",     "Div",     "Mod",        "Half",
    "Sqrt",      "Resize",    "Normalise"};

const char* const kLabels[] = {"X: ", "A: ", "", "Errechnet: ", "Links (+): ", "\xDF"};

const int32_t kExtremeEnds[] = {INT32_MIN, -1, 0, 99, 100, 101, 1000, INT32_MAX};

const int32_t kBadDigits[] = {-1, 10, 11, -9, 100, -10, INT32_MIN, INT32_MAX};

const char* const kDivisionTooLarge = "Fehler, Divident zu gro\xDF\n";
const char* const kDivisionByZero = "Fehler: Division durch Null\n";
const char* const kSubtractionReport = "Fehler in der Subtraktion A-B\n";
const char* const kBadDigit = "Fehler: negative Zahl in Modul Mult\n";

std::vector<std::string> NamedTexts() {
    const std::string nines100(100, '9');
    return {
        "",
        "0",
        "1",
        "9",
        "00",
        "007",
        "-5",
        "1a2",
        "12 ",
        "0099",
        "10864",
        "\xDF\xFF\x39",  // two bytes above 127, then the digit 9
        nines100,
        "1" + std::string(99, '0'),
        std::string(50, '9'),
        "1" + std::string(50, '0'),
        "1" + std::string(49, '0'),
        std::string(51, '9'),
        "9" + nines100,
        "12345" + nines100,
        std::string(100, '0'),
        std::string(99, '0') + "1",
        "4" + std::string(99, '9'),
        std::string(130, '7'),
    };
}

// --- Captured standard output ------------------------------------------------
// The operations write their error lines with puts and Print with stdio. All
// of it goes into `captured`, so that each step's lines can be compared; file
// descriptor 1 points at /dev/null, so nothing that escapes reaches a terminal.

std::string captured;

ssize_t CaptureWrite(void* /*cookie*/, const char* buffer, size_t size) {
    captured.append(buffer, size);
    return static_cast<ssize_t>(size);
}

std::string TakeOutput() {
    std::fflush(stdout);
    std::string out;
    out.swap(captured);
    return out;
}

bool tracing = false;
std::vector<std::string> namedTexts;

std::string Escaped(const std::string& s) {
    std::string out;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    uint8_t Byte() {
        if (size_ == 0) {
            return 0;
        }
        --size_;
        return *data_++;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

uint32_t Fnv1a(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        h = (h ^ data[i]) * 16777619u;
    }
    return h;
}

class Program {
public:
    Program(const uint8_t* data, size_t size)
        : in_(data, size), longRootAllowed_(Fnv1a(data, size) % kLongRootEvery == 0) {
        notes_.reserve(4);
        for (auto& r : reg_) {
            r = std::make_unique<BigInt>("0");
        }
    }

    void Run() {
        for (step_ = 0; step_ < kMaxSteps && !in_.Empty(); ++step_) {
            RunStep(static_cast<Op>(in_.Byte() % kOpCount));
        }
    }

private:
    // --- Decoding ---------------------------------------------------------------

    int Register() { return in_.Byte() % kRegisters; }

    std::string Text() {
        const uint8_t mode = in_.Byte();
        std::string text;
        switch (mode % 4) {
            case 0: {
                const int n = in_.Byte();
                for (int i = 0; i < n; ++i) {
                    text += static_cast<char>(in_.Byte());
                }
                break;
            }
            case 1: {
                const int n = in_.Byte();
                for (int i = 0; i < n; ++i) {
                    text += static_cast<char>('0' + in_.Byte() % 10);
                }
                break;
            }
            case 2: {
                const int runs = 1 + in_.Byte() % 4;
                for (int k = 0; k < runs; ++k) {
                    const uint8_t c = in_.Byte();
                    const int n = in_.Byte() % 128;
                    const char ch = c < 160 ? static_cast<char>('0' + c % 10) : static_cast<char>(c);
                    text.append(static_cast<size_t>(n), ch);
                }
                break;
            }
            default: text = namedTexts[in_.Byte() % namedTexts.size()]; break;
        }
        // What the class sees is the text up to its first NUL.
        const size_t nul = text.find('\0');
        if (nul != std::string::npos) {
            text.resize(nul);
        }
        return text;
    }

    // --- Reporting --------------------------------------------------------------

    // Operands for a failure report; described only when one is written.
    void Note(const char* name, const StoredForm& f) { notes_.push_back({name, f}); }
    void NoteText(const std::string& text) { noteText_ = &text; }

    [[noreturn]] void Fail(const std::string& what) const {
        std::fprintf(stderr, "bigint_fuzz: step %d, %s: %s\n", step_, kOpNames[op_], what.c_str());
        if (noteText_ != nullptr) {
            std::fprintf(stderr, "  text = \"%s\"\n", Escaped(*noteText_).c_str());
        }
        for (const auto& n : notes_) {
            std::fprintf(stderr, "  %s = %s\n", n.first, Describe(n.second).c_str());
        }
        std::fflush(stderr);
        std::abort();
    }

    void Expect(bool ok, const std::string& what) const {
        if (!ok) {
            Fail(what);
        }
    }

    void ExpectForm(const BigInt& x, const mpz_class& value, int32_t length, const char* what) {
        const std::string broken = BrokenInvariant(x);
        if (!broken.empty()) {
            Note(what, Snapshot(x));
            Fail(std::string(what) + ": " + broken);
        }
        const std::string mismatch = FormMismatch(x, value, length);
        if (!mismatch.empty()) {
            Note(what, Snapshot(x));
            Fail(std::string(what) + ": " + mismatch);
        }
    }

    void ExpectSame(const BigInt& x, const StoredForm& f, const std::string& what) {
        if (!SameAs(x, f)) {
            Note("now", Snapshot(x));
            Fail(what);
        }
    }

    void ExpectUnchanged(int r, const char* role) {
        ExpectSame(*reg_[r], before_[r], std::string(role) + " was changed");
    }

    void ExpectOutput(const std::string& expected) {
        const std::string out = TakeOutput();
        if (out != expected) {
            Fail("wrote \"" + Escaped(out) + "\", expected \"" + Escaped(expected) + "\"");
        }
    }

    // --- Steps --------------------------------------------------------------------

    void RunStep(Op op) {
        op_ = op;
        notes_.clear();
        noteText_ = nullptr;
        for (int i = 0; i < kRegisters; ++i) {
            before_[i] = Snapshot(*reg_[i]);
        }
        TakeOutput();
        written_ = -1;
        outputChecked_ = false;

        Execute(op);

        if (!outputChecked_) {
            ExpectOutput("");
        }
        for (int i = 0; i < kRegisters; ++i) {
            const std::string broken = BrokenInvariant(*reg_[i]);
            if (!broken.empty()) {
                Note("register", Snapshot(*reg_[i]));
                Fail("register " + std::to_string(i) + ": " + broken);
            }
            if (i != written_) {
                ExpectSame(*reg_[i], before_[i], "register " + std::to_string(i) + " was changed");
            }
        }
    }

    void Trace(const std::string& line) const {
        if (tracing) {
            std::fprintf(stderr, "step %d: %s %s\n", step_, kOpNames[op_], line.c_str());
        }
    }

    std::string Regs(std::initializer_list<int> rs) const {
        std::string s;
        for (const int r : rs) {
            s += "r" + std::to_string(r) + "=" + Describe(before_[r]) + " ";
        }
        return s;
    }

    // One member per operation; each reads its operand bytes, runs the
    // operation and checks it, and names the register it wrote in written_.
    using Step = void (Program::*)(Op);

    void Execute(Op op) {
        static constexpr Step kSteps[kOpCount] = {
            &Program::TextStep,      &Program::TextStep,    &Program::CopyStep,      &Program::AssignStep,
            &Program::ClearStep,     &Program::CountStep,   &Program::ZeroTestStep,  &Program::ShiftStep,
            &Program::PrintStep,     &Program::CompareStep, &Program::BinaryStep,    &Program::BinaryStep,
            &Program::MultStep,      &Program::BinaryStep,  &Program::IncrementStep, &Program::BinaryStep,
            &Program::BinaryStep,    &Program::HalfStep,    &Program::SqrtStep,      &Program::ResizeStep,
            &Program::NormaliseStep,
        };
        (this->*kSteps[op])(op);
    }

    void TextStep(Op op) {
        const int d = Register();
        const std::string text = Text();
        if (tracing) {
            Trace("r" + std::to_string(d) + " \"" + Escaped(text) + "\"");
        }
        NoteText(text);
        const StoredForm want = FormOfText(text.c_str());
        if (op == kConstruct) {
            const BigInt t(text.c_str());
            ExpectSame(t, want, "constructed the wrong stored form");
            *reg_[d] = t;
        } else {
            Note("before", before_[d]);
            reg_[d]->SetText(text.c_str());
            ExpectSame(*reg_[d], want, "set the wrong stored form");
        }
        written_ = d;
    }

    void CopyStep(Op /*op*/) {
        const int d = Register();
        const int s = Register();
        if (tracing) {
            Trace(Regs({s}) + "into r" + std::to_string(d));
        }
        Note("source", before_[s]);
        const BigInt c(*reg_[s]);
        ExpectSame(c, before_[s], "the copy differs from its source");
        ExpectUnchanged(s, "the source");
        *reg_[d] = c;
        written_ = d;
    }

    void AssignStep(Op /*op*/) {
        const int d = Register();
        const int s = Register();
        if (tracing) {
            Trace(Regs({s}) + "into r" + std::to_string(d));
        }
        Note("source", before_[s]);
        Note("target", before_[d]);
        const BigInt& result = (*reg_[d] = *reg_[s]);
        Expect(&result == reg_[d].get(), "assignment did not return the assigned value");
        ExpectSame(*reg_[d], before_[s], "the assigned value differs from its source");
        written_ = d;
    }

    void ClearStep(Op /*op*/) {
        const int r = Register();
        const uint8_t e = in_.Byte();
        const int32_t end = e < 240 ? e % 112 - 5 : kExtremeEnds[e % 8];
        if (tracing) {
            Trace(Regs({r}) + "end " + std::to_string(end));
        }
        Note("value", before_[r]);
        reg_[r]->ClearAbove(end);
        // With the invariants kept, the positions it clears hold 0 already.
        ExpectUnchanged(r, "the value");
    }

    void CountStep(Op /*op*/) {
        const int r = Register();
        if (tracing) {
            Trace(Regs({r}));
        }
        Note("value", before_[r]);
        const int32_t got = reg_[r]->SignificantDigits();
        Expect(got == Significant(before_[r]), "gave " + std::to_string(got));
    }

    void ZeroTestStep(Op /*op*/) {
        const int r = Register();
        if (tracing) {
            Trace(Regs({r}));
        }
        Note("value", before_[r]);
        const bool got = reg_[r]->IsZero();
        Expect(got == ModelIsZero(before_[r]), got ? "gave true" : "gave false");
    }

    void ShiftStep(Op /*op*/) {
        const int r = Register();
        const uint8_t n = in_.Byte();
        const int times = n < 128 ? 1 + n % 8 : 1 + n % 128;
        if (tracing) {
            Trace(Regs({r}) + std::to_string(times) + " times");
        }
        Note("value", before_[r]);
        for (int i = 0; i < times; ++i) {
            // At the capacity the top digit falls off and the length stays.
            const StoredForm f = Snapshot(*reg_[r]);
            const mpz_class want = ValueOf(f) * 10 % PowerOfTen(kMax);
            reg_[r]->ShiftLeft();
            ExpectForm(*reg_[r], want, f.length < kMax ? f.length + 1 : kMax, "shifted value");
        }
        written_ = r;
    }

    void PrintStep(Op /*op*/) {
        const int r = Register();
        const char* label = kLabels[in_.Byte() % (sizeof(kLabels) / sizeof(kLabels[0]))];
        if (tracing) {
            Trace(Regs({r}));
        }
        Note("value", before_[r]);
        reg_[r]->Print(label);
        ExpectOutput(PrintedLine(label, before_[r]));
        outputChecked_ = true;
    }

    void CompareStep(Op /*op*/) {
        const int a = Register();
        const int b = Register();
        if (tracing) {
            Trace(Regs({a, b}));
        }
        const StoredForm& u = before_[a];
        const StoredForm& v = before_[b];
        Note("u", u);
        Note("v", v);
        const BigInt& x = *reg_[a];
        const BigInt& y = *reg_[b];
        const bool less = x.IsLess(y);
        const bool equal = x.IsEqual(y);
        const bool lessEqual = x.IsLessEqual(y);
        ExpectUnchanged(a, "u");
        ExpectUnchanged(b, "v");
        const bool wantLess = ModelIsLess(u, v);
        const bool wantEqual = ModelIsEqual(u, v);
        Expect(less == wantLess, std::string("IsLess gave ") + (less ? "true" : "false"));
        Expect(equal == wantEqual, std::string("IsEqual gave ") + (equal ? "true" : "false"));
        Expect(lessEqual == (wantLess || wantEqual), std::string("IsLessEqual gave ") + (lessEqual ? "true" : "false"));
        if (IsNormalised(u) && IsNormalised(v)) {
            const int order = cmp(ValueOf(u), ValueOf(v));
            Expect(less == (order < 0), "IsLess disagrees with numeric order");
            Expect(equal == (order == 0), "IsEqual disagrees with numeric order");
            Expect(lessEqual == (order <= 0), "IsLessEqual disagrees with numeric order");
        }
    }

    void MultStep(Op /*op*/) {
        const int r = Register();
        const uint8_t db = in_.Byte();
        const int32_t digit = db < 200 ? db % 10 : kBadDigits[db % 8];
        if (tracing) {
            Trace(Regs({r}) + "digit " + std::to_string(digit));
        }
        const StoredForm& u = before_[r];
        Note("u", u);
        reg_[r]->Mult(digit);
        written_ = r;
        if (digit < 0 || digit > 9) {
            ExpectOutput(kBadDigit);
            outputChecked_ = true;
            ExpectUnchanged(r, "the value after a bad digit");
            return;
        }
        const mpz_class product = ValueOf(u) * digit;
        const bool carry = u.length < kMax && product >= PowerOfTen(u.length);
        ExpectForm(*reg_[r], product % PowerOfTen(kMax), carry ? u.length + 1 : u.length, "product");
    }

    void IncrementStep(Op /*op*/) {
        const int r = Register();
        if (tracing) {
            Trace(Regs({r}));
        }
        const StoredForm& u = before_[r];
        Note("value", u);
        reg_[r]->Increment();
        written_ = r;
        // The length grows only when the carry leaves the top used position,
        // and not past the capacity, where the value wraps round to zero.
        const mpz_class sum = ValueOf(u) + 1;
        int32_t length = u.length;
        if (u.length == 0) {
            length = 1;
        } else if (sum == PowerOfTen(u.length) && u.length < kMax) {
            length = u.length + 1;
        }
        ExpectForm(*reg_[r], sum % PowerOfTen(kMax), length, "incremented value");
    }

    void HalfStep(Op /*op*/) {
        const int d = Register();
        const int a = Register();
        if (tracing) {
            Trace(Regs({a}) + "into r" + std::to_string(d));
        }
        const StoredForm& u = before_[a];
        Note("u", u);
        const BigInt h = reg_[a]->Half();
        ExpectUnchanged(a, "u");
        const mpz_class half = ValueOf(u) / 2;
        ExpectForm(h, half, DecimalDigits(half), "half");
        *reg_[d] = h;
        written_ = d;
    }

    void SqrtStep(Op /*op*/) {
        const int d = Register();
        const int a = Register();
        if (tracing) {
            Trace(Regs({a}) + "into r" + std::to_string(d));
        }
        const StoredForm& u = before_[a];
        Note("u", u);
        if (!AffordRoot(RootCost(u))) {
            return;
        }
        const BigInt r = reg_[a]->Sqrt();
        ExpectUnchanged(a, "u");
        if (IsNormalised(u)) {
            const mpz_class U = ValueOf(u);
            mpz_class root = sqrt(U);
            if (root * root < U) {
                root += 1;
            }
            ExpectForm(r, root, DecimalDigits(root), "root");
        } else {
            // The bisection then follows the length-first comparisons; no
            // result is prescribed beyond a well-formed value.
            const std::string broken = BrokenInvariant(r);
            Expect(broken.empty(), "root: " + broken);
        }
        *reg_[d] = r;
        written_ = d;
    }

    void ResizeStep(Op /*op*/) {
        const int r = Register();
        const int32_t length = in_.Byte() % (kMax + 1);
        if (tracing) {
            Trace(Regs({r}) + "to length " + std::to_string(length));
        }
        SetLength(*reg_[r], length);
        written_ = r;
    }

    void NormaliseStep(Op /*op*/) {
        const int r = Register();
        if (tracing) {
            Trace(Regs({r}));
        }
        const int32_t n = Significant(before_[r]);
        SetLength(*reg_[r], n > 0 ? n : 1);
        written_ = r;
    }

    static void SetLength(BigInt& x, int32_t length) {
        x.length = length;
        for (int32_t p = length; p < kMax; ++p) {
            x.digits[p] = 0;
        }
    }

    // Rough cost of a step, in units of about a microsecond under the
    // sanitizers. Times shifts its i-th partial product i times, so it grows
    // with the square of v's length; Div and Mod grow the shifted divisor once
    // per position for each quotient digit.
    static int CostOf(Op op, const StoredForm& u, const StoredForm& v) {
        switch (op) {
            case kTimes: return 1 + v.length * v.length / 2 + 2 * v.length + u.length / 4;
            case kDiv:
            case kMod: {
                const int d = Significant(u) - Significant(v) + 1;
                return d > 0 ? 1 + 3 * d * d / 5 : 1;
            }
            default: return 1;
        }
    }

    // A root takes about 3.3 passes per digit of the range it bisects, each
    // squaring a trial value; about 65 ms for 50 positions and 200 ms for 100.
    static int RootCost(const StoredForm& u) {
        const int l = u.length;
        return 1 + (l <= kMax / 2 ? l * l * l / 2 : l * l * l / 5);
    }

    // Charges `cost` to the input's budget; false when it would run over.
    bool Afford(int cost) {
        if (spent_ + cost > kWorkBudget) {
            if (tracing) {
                Trace("skipped: over the work budget");
            }
            return false;
        }
        spent_ += cost;
        return true;
    }

    // As Afford, but in an input that allows it one root may cost more than
    // the whole budget, so that roots of every length are reached; it uses up
    // what is left.
    bool AffordRoot(int cost) {
        if (spent_ + cost <= kWorkBudget) {
            spent_ += cost;
            return true;
        }
        if (!longRootAllowed_ || longRootTaken_) {
            return Afford(cost);
        }
        longRootTaken_ = true;
        spent_ = kWorkBudget;
        return true;
    }

    // Add, Sub, Times, Div and Mod: dst = a op b.
    void BinaryStep(Op op) {
        const int d = Register();
        const int a = Register();
        const int b = Register();
        if (tracing) {
            Trace(Regs({a, b}) + "into r" + std::to_string(d));
        }
        const StoredForm& u = before_[a];
        const StoredForm& v = before_[b];
        Note("u", u);
        Note("v", v);
        if (!Afford(CostOf(op, u, v))) {
            return;
        }
        // Add takes its argument by non-const reference; the others are const.
        BigInt& x = *reg_[a];
        BigInt& y = *reg_[b];
        const BigInt& cx = x;
        BigInt result("0");
        switch (op) {
            case kAdd: result = x.Add(y); break;
            case kSub: result = cx.Sub(y); break;
            case kTimes: result = cx.Times(y); break;
            case kDiv: result = cx.Div(y); break;
            default: result = cx.Mod(y); break;
        }
        const std::string out = TakeOutput();
        outputChecked_ = true;
        // Add may write zeros above an operand's length; with the invariants
        // kept those are zeros already, so no field may differ.
        ExpectUnchanged(a, "u");
        ExpectUnchanged(b, "v");

        std::string wantOut;
        switch (op) {
            case kAdd: CheckSum(result, u, v); break;
            case kSub: wantOut = CheckDifference(result, u, v); break;
            case kTimes: CheckProduct(result, u, v); break;
            default: wantOut = CheckDivision(op, result, u, v, out); break;
        }
        if (out != wantOut) {
            Fail("wrote \"" + Escaped(out) + "\", expected \"" + Escaped(wantOut) + "\"");
        }
        *reg_[d] = result;
        written_ = d;
    }

    // The longer operand's length, one more for a carry out of it below the
    // capacity; a carry out of position 99 is dropped.
    void CheckSum(const BigInt& result, const StoredForm& u, const StoredForm& v) {
        const int32_t n = u.length > v.length ? u.length : v.length;
        const mpz_class sum = ValueOf(u) + ValueOf(v);
        const mpz_class& wrap = PowerOfTen(kMax);
        const bool carry = n < kMax && sum >= PowerOfTen(n);
        ExpectForm(result, sum % wrap, carry ? n + 1 : n, "sum");
        if (IsNormalised(u) && IsNormalised(v) && sum < wrap) {
            Expect(IsNormalised(Snapshot(result)), "the sum of normalised operands is not normalised");
        }
    }

    // (u - v) mod 10^u.length, normalised; the report when u is less by the
    // length-first order. Returns the lines Sub must have written.
    std::string CheckDifference(const BigInt& result, const StoredForm& u, const StoredForm& v) {
        // Only u's positions take part and the last borrow is dropped.
        const mpz_class& m = PowerOfTen(u.length);
        mpz_class diff = (ValueOf(u) - ValueOf(v)) % m;
        if (diff < 0) {
            diff += m;
        }
        const int32_t n = DecimalDigits(diff);
        ExpectForm(result, diff, u.length == 0 ? 0 : (n > 0 ? n : 1), "difference");
        if (!ModelIsLess(u, v)) {
            return {};
        }
        return kSubtractionReport + PrintedLine("A: ", u) + PrintedLine("B: ", v);
    }

    // Never trimmed: at least u.length + v.length - 1 positions (at least 1,
    // at most 100), more only where the product needs them.
    void CheckProduct(const BigInt& result, const StoredForm& u, const StoredForm& v) {
        const mpz_class U = ValueOf(u);
        const mpz_class V = ValueOf(v);
        const mpz_class product = U * V;
        int32_t length = 1;
        if (v.length > 0) {
            length = std::max(u.length + v.length - 1, DecimalDigits(product));
            length = std::min(std::max(length, 1), kMax);
        }
        ExpectForm(result, product % PowerOfTen(kMax), length, "product");
        if (IsNormalised(u) && IsNormalised(v) && U != 0 && V != 0 && u.length + v.length <= kMax) {
            const int32_t l = result.length;
            Expect(l == u.length + v.length - 1 || l == u.length + v.length,
                   "the product of normalised factors has the wrong length");
            Expect(IsNormalised(Snapshot(result)), "the product of normalised factors is not normalised");
        }
    }

    // Returns the lines Div or Mod must have written; `out` where they are
    // left open.
    std::string CheckDivision(
        Op op, const BigInt& result, const StoredForm& u, const StoredForm& v, const std::string& out) {
        if (ModelIsLess(u, v)) {
            ExpectForm(result, 0, 1, "refused division");
            return kDivisionTooLarge;
        }
        if (Significant(v) == 0) {
            ExpectForm(result, 0, 1, "division by zero");
            return kDivisionByZero;
        }
        if (IsNormalised(u) && IsNormalised(v)) {
            const mpz_class U = ValueOf(u);
            const mpz_class V = ValueOf(v);
            const mpz_class r = op == kDiv ? mpz_class(U / V) : mpz_class(U % V);
            const int32_t n = DecimalDigits(r);
            ExpectForm(result, r, n > 0 ? n : 1, op == kDiv ? "quotient" : "remainder");
            return {};
        }
        // No result is prescribed for leading zero positions: the call had to
        // end and keep the invariants, and the lines it wrote are not checked.
        const std::string broken = BrokenInvariant(result);
        Expect(broken.empty(), "result: " + broken);
        return out;
    }

    Reader in_;
    std::unique_ptr<BigInt> reg_[kRegisters];
    StoredForm before_[kRegisters] = {};
    std::vector<std::pair<const char*, StoredForm>> notes_;
    const std::string* noteText_ = nullptr;
    int step_ = 0;
    Op op_ = kConstruct;
    int written_ = -1;
    bool outputChecked_ = false;
    const bool longRootAllowed_;
    int spent_ = 0;
    bool longRootTaken_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::fflush(stdout);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
    }
    cookie_io_functions_t io = {nullptr, CaptureWrite, nullptr, nullptr};
    FILE* capture = fopencookie(nullptr, "w", io);
    if (capture == nullptr) {
        std::perror("bigint_fuzz: fopencookie");
        std::abort();
    }
    std::setvbuf(capture, nullptr, _IOFBF, 1 << 14);
    // glibc's stdout is an assignable variable: puts and Print now write here.
    stdout = capture;
    const char* trace = std::getenv("BIGINT_FUZZ_TRACE");
    tracing = trace != nullptr && trace[0] != '\0' && trace[0] != '0';
    namedTexts = NamedTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Program(data, size).Run();
    return 0;
}
