// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// The two demonstrations of the menu. Each evaluates a polynomial exactly with
// BigInt at fixed arguments, where the value is tiny beside its terms, and
// writes the polynomial, the arguments, the known solution, the computed value
// and the two sides whose difference it is. Both build every value anew from
// text on each call, so every call writes the same lines.

// 9x^4 - y^4 + 2y^2 at x = 10864, y = 18817; the value is 1.
void DemoQuartic();

// 83521y^8 + 578x^2y^4 - 2x^4 + 2x^6 - x^8 at x = 9478657, y = 2298912; the
// value is -179689877047297, printed without its sign.
void DemoOctic();
