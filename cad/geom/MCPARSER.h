// Expression parser: turns a typed text such as "3*12.5+4" or "2*SQRT(2)"
// into a number. A table-driven shift-reduce parser over a small operator
// grammar that evaluates while it reduces; angles of the trigonometric
// functions are in degrees. No Qt here.
//
// Syntax: numbers (digits with at most one point, an optional exponent
// "E", "E+" or "E-" with up to three digits), "+", "-", "*", "/", "^"
// (right-grouping power), a unary "-" in front of a number, a parenthesis
// or a function, parentheses, and the functions ABS ATAN TAN COTAN COS EXP
// LN ROUND SIN SQRT SQR TRUNC (upper case, argument in parentheses).
// Blanks are removed before parsing.
#pragma once

#include <string>

// The status that Parse returns beside its value.
enum ParseStatus : int {
    psSyntaxError = 0, // syntax error or a nesting too deep for the stack; value 0
    psValue = 1,       // a valid expression, evaluated; its value
    psMathError = 5,   // a valid expression with an arithmetic error; value 0
    psEmpty = 9        // nothing but blanks; value 0
};

// Evaluates S. Status receives one of the ParseStatus values.
double Parse(const std::string &S, int &Status);

// Parse with the status discarded (0 on any error).
double parsew(const std::string &S);
