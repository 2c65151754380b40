// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TMyRealVect;

// Test functions of optimisation by which individuals are scored, chosen by number:
// 0 sphere, 1 Rosenbrock, 2 Griewank, 3 Rastrigin, 4 the sum of x·√|x|, 5 the plain sum.
// Each term is worked out in extended precision and the running sums are kept as doubles,
// so the results match the published values of the demonstration to the last digit.
class TObjectiveFunction
{
public:
    // The value of function number functionNo at x; 0 for any other number and for an empty x.
    double Evaluate(const TMyRealVect& x, int functionNo) const;
};
