#pragma once

#include "starter/commands/Commands.h"
#include "starter/signal/SignalFile.h"

#include <map>
#include <string>
#include <vector>

namespace kv::starter {

/// A command line understood by its line of Signatures.txt, whose head explains the notation.
struct Call {
    struct Word {
        /// Without its count: "<wav", "n".
        std::string Item;
        std::string Text;
    };

    /// The program and sub-program.
    std::string Command;
    std::string Mode;
    std::string InputChannels;
    std::map<std::string, std::string> Remarks;
    std::vector<Word> Operands;
    std::map<char, std::string> Flags;

    /// The operands whose item begins with the character.
    std::vector<Word> All(char item) const;
    std::string Remark(const std::string& name) const { return Remarks.contains(name) ? Remarks.at(name) : ""; }
};

/// Throws a Refusal when the words fit no signature.
Call Understand(const Words& words, const fs::path& signatures);

} // namespace kv::starter
