# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

"""What bench/run and bench/compare share: a wall-time figure measured in
several series of one sitting is shown as the range of its values, and a ratio
whose largest value is more than SPREAD_LIMIT times its smallest is dropped,
since it did not repeat."""

SPREAD_LIMIT = 1.2


def span(values, form):
    """The range of values as 'low–high' in the format form, or one value
    where both ends look the same."""
    low, high = form.format(min(values)), form.format(max(values))
    return low if low == high else f"{low}–{high}"


def ratio(values, form="{:.1f}"):
    """A ratio's range, or the note that drops it."""
    spread = max(values) / min(values)
    if spread > SPREAD_LIMIT:
        # With as many decimals as it takes to show it above the limit.
        decimals = 2
        while float(f"{spread:.{decimals}f}") <= SPREAD_LIMIT:
            decimals += 1
        return f"dropped (largest / smallest {spread:.{decimals}f})"
    return span(values, form)
