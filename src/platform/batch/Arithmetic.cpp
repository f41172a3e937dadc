/*
 * Evaluates an expression while parsing it, with one method for each level of the grammar: List,
 * Assignment, Binary and Operand, which goes back to List for parentheses. All of them consume
 * m_rest from the left. An error empties m_rest, which makes the methods run out of input and
 * return, so they need no checks of their own for it. Assignments completed before an error stay
 * in effect.
 */
#include "platform/batch/Arithmetic.h"

#include "platform/batch/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace kv::batch {
namespace {

constexpr int kDeepestNesting = 200;

struct Operator {
    std::string_view Symbol;
    int Precedence;
};
constexpr std::array<Operator, 10> kOperators{
    {{"|", 1}, {"^", 2}, {"&", 3}, {"<<", 4}, {">>", 4}, {"+", 5}, {"-", 5}, {"*", 6}, {"/", 6}, {"%", 6}}};

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648.
int32_t Wrap(int64_t value)
{
    return static_cast<int32_t>(value);
}

class Calculator {
public:
    Calculator(std::string_view text, Variables& variables) : m_rest(text), m_variables(variables) {}

    std::optional<std::string> Run()
    {
        List();
        if (!TrimLeft(m_rest).empty())
            Fail("Missing operator.");
        return m_error;
    }

private:
    int32_t Fail(const char* error)
    {
        // The first error is kept, since those that follow come from the emptied text.
        if (!m_error)
            m_error = error;
        m_rest = {};
        return 0;
    }

    bool Take(std::string_view symbol)
    {
        m_rest = TrimLeft(m_rest);
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    const Operator* TakeOperator(int leastPrecedence)
    {
        // An operator that binds too loosely stays in m_rest for an outer Binary to take.
        for (const Operator& candidate : kOperators) {
            if (candidate.Precedence >= leastPrecedence && Take(candidate.Symbol))
                return &candidate;
        }
        return nullptr;
    }

    std::string_view TakeName()
    {
        m_rest = TrimLeft(m_rest);
        // A full stop does not end a name, so "2.5" arrives whole and is refused as a number.
        const std::string_view name = m_rest.substr(0, m_rest.find_first_of(" \t()!~-+*/%<>&^|=,"));
        m_rest.remove_prefix(name.size());
        return name;
    }

    /// A variable counts for its leading digits, so "2.5" is 2 and text is 0.
    int32_t ValueOf(std::string_view name) const
    {
        // Base 0 reads "010" as 8 and "0x1F" as 31. An unset variable is 0, and values beyond 32
        // bits wrap here, whereas ParseInteger clamps them.
        return Wrap(std::strtoll(m_variables.Find(name).value_or("").c_str(), nullptr, 0));
    }

    // The operands come from 32-bit values but are worked on in 64 bits, so no product can
    // overflow, and -2147483648 / -1 wraps instead of trapping.
    int32_t Apply(const Operator& operation, int64_t a, int64_t b)
    {
        switch (operation.Symbol.front()) {
        case '|':
            return Wrap(a | b);
        case '^':
            return Wrap(a ^ b);
        case '&':
            return Wrap(a & b);
        case '<':
            return b < 0 || b > 31 ? 0 : Wrap(a << b);
        case '>':
            // Shifting by 31 leaves nothing but copies of the sign: -8 >> 40 is -1.
            return Wrap(a >> (b < 0 || b > 31 ? 31 : b));
        case '+':
            return Wrap(a + b);
        case '-':
            return Wrap(a - b);
        case '*':
            return Wrap(a * b);
        default:
            return b == 0 ? Fail("Divide by zero error.") : Wrap(operation.Symbol == "/" ? a / b : a % b);
        }
    }

    int32_t List()
    {
        int32_t value = Assignment();
        while (Take(","))
            value = Assignment();
        return value;
    }

    int32_t Assignment()
    {
        const std::string_view start = m_rest;
        const std::string_view name = TakeName();
        const Operator* operation = TakeOperator(0);
        if (name.empty() || IsDigit(name.front()) || !Take("=")) {
            // The text read ahead was no assignment. In "a-3" the name and the minus are taken
            // before the missing "=" shows, so parsing starts again from the name.
            m_rest = start;
            return Binary(0);
        }
        // Calling itself for the right side makes "a=b=3" set b first and then a.
        int32_t value = Nested(&Calculator::Assignment);
        if (operation)
            value = Apply(*operation, ValueOf(name), value);
        if (!m_error)
            m_variables.Set(name, std::to_string(value));
        return value;
    }

    int32_t Binary(int leastPrecedence)
    {
        int32_t value = Operand();
        // Asking for a higher precedence on the right groups equals from the left: 10-4-3 is 3. In
        // 2+3*4 the right side of the plus takes 3*4 whole, giving 14.
        while (const Operator* operation = TakeOperator(leastPrecedence))
            value = Apply(*operation, value, Binary(operation->Precedence + 1));
        return value;
    }

    int32_t Operand()
    {
        if (Take("(")) {
            const int32_t value = Nested(&Calculator::List);
            return Take(")") ? value : Fail("Unbalanced parenthesis.");
        }
        // Signs apply to the next operand alone, so -2+3 is 1. Negating in 64 bits gives the
        // lowest number a result that can be wrapped.
        if (Take("-"))
            return Wrap(-int64_t{Nested(&Calculator::Operand)});
        if (Take("+"))
            return Nested(&Calculator::Operand);
        if (Take("~"))
            return ~Nested(&Calculator::Operand);
        if (Take("!"))
            return Nested(&Calculator::Operand) == 0 ? 1 : 0;
        const std::string_view name = TakeName();
        if (name.empty())
            return Fail("Missing operand.");
        if (!IsDigit(name.front()))
            return ValueOf(name);
        const std::optional<int32_t> number = ParseInteger(name);
        return number ? *number : Fail("Invalid number: only whole numbers are allowed.");
    }

    // Each way for the grammar to nest without limit passes through here, so the count bounds the
    // use of the stack by long runs of parentheses, signs or assignments.
    int32_t Nested(int32_t (Calculator::*rule)())
    {
        const int32_t value = ++m_nesting > kDeepestNesting ? Fail("The expression is too deep.") : (this->*rule)();
        --m_nesting;
        return value;
    }

    std::string_view m_rest;
    Variables& m_variables;
    std::optional<std::string> m_error;
    int m_nesting = 0;
};

} // namespace

std::optional<int32_t> ParseInteger(std::string_view text)
{
    const std::string terminated(text);
    char* end = nullptr;
    const long long value = std::strtoll(terminated.c_str(), &end, 0);
    // strtoll stops at the first character it cannot use, so "09" fails at the 9, being octal.
    // Empty text would otherwise pass as 0.
    if (text.empty() || *end != '\0')
        return std::nullopt;
    using Limits = std::numeric_limits<int32_t>;
    return Wrap(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

std::optional<std::string> Calculate(std::string_view expression, Variables& variables)
{
    // The calculator keeps views into this copy, which must outlive it.
    std::string unquoted(expression);
    std::erase(unquoted, '"');
    return Calculator(unquoted, variables).Run();
}

} // namespace kv::batch
