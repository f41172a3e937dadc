#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// A parsed statement. Its texts still hold their quotes and loop variables, which matter only when it runs.
namespace kv::batch {

struct Command;
using CommandPtr = std::unique_ptr<Command>;

struct Redirection {
    enum class Kind { Read, Write, Append, Duplicate };
    int Handle = 1;
    Kind How = Kind::Write;
    /// A file name, or the digit of the handle to duplicate.
    std::string Target;
};

/// A built-in command, a script or a program, with its arguments. Empty for a comment or a label.
struct Simple {
    std::string Text;
};

/// Commands in parentheses or joined by "&".
struct Block {
    std::vector<Command> Commands;
};

struct Chain {
    enum class Kind { And, Or, Pipe };
    Kind How = Kind::And;
    CommandPtr First;
    CommandPtr Second;
};

struct Condition {
    enum class Test { Exist, Defined, ErrorLevel, SameText, Equ, Neq, Lss, Leq, Gtr, Geq };
    Test What = Test::Exist;
    bool Negated = false;
    bool IgnoreCase = false;
    std::string Left;
    std::string Right;
};

struct If {
    Condition When;
    CommandPtr Then;
    /// May be null.
    CommandPtr Else;
};

struct For {
    /// The switch in lower case, such as "/l"; empty for a loop over a list.
    std::string Switch;
    char Variable = 0;
    std::string Set;
    CommandPtr Body;
};

struct Command {
    std::variant<Simple, Block, Chain, If, For> What;
    std::vector<Redirection> Redirections{};
};

} // namespace kv::batch
