#pragma once

#include "starter/signal/SignalFile.h"

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kv::starter {

struct Range {
    double Low = 0;
    double High = 0;
};

std::optional<double> ToNumber(const std::string& text);
/// Refuses text that is no number of the range.
double NumberIn(const std::string& text, Range range);
/// "-w15" is one, "-15" is not.
bool IsFlag(const std::string& word);

/// A value over time: a constant, or the straight lines between the points of a breakpoint file.
class Curve {
public:
    Curve(const std::string& numberOrFile, Range range);
    double At(double seconds) const;

private:
    std::vector<std::pair<double, double>> m_points;
};

/// What follows a command's name and mode, taken piece by piece.
class Arguments {
public:
    /// Refuses flags other than the given letters.
    Arguments(std::span<const std::string> words, int mode, std::string_view flags);

    int Mode() const { return m_mode; }
    /// How many words other than flags are still there.
    size_t Left() const { return m_words.size(); }

    std::string Text();
    double Number(Range range) { return NumberIn(Text(), range); }
    fs::path File() { return SoundPath(Text()); }
    Signal Sound() { return ReadSignal(File()); }
    /// All but the last `spare` words, as at least two sounds of one rate and channel count.
    std::vector<Signal> AlikeSounds(size_t spare);

    bool Has(char flag) const { return m_flags.contains(flag); }
    std::string FlagText(char flag, const std::string& otherwise) const;
    double Flag(char flag, Range range, double otherwise) const;

private:
    int m_mode;
    std::deque<std::string> m_words;
    std::map<char, std::string> m_flags;
};

void RequireAlike(const Header& first, const Header& second);

} // namespace kv::starter
