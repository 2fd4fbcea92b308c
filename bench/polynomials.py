# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

"""The two evaluations of polydemo, for timing beside it: both values."""
x, y = 10864, 18817
print(9 * x**4 - y**4 + 2 * y**2)
x, y = 9478657, 2298912
print(83521 * y**8 + 578 * x**2 * y**4 - 2 * x**4 + 2 * x**6 - x**8)
