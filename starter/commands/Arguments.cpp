/*
 * Turns the words of a command line into numbers, files, curves and flags for the commands. The
 * constructor of Arguments sets the flags apart, wherever they stand; the other words are then
 * taken from the front, so a command must ask for them in the order they are typed. Flags can be
 * read at any time and more than once.
 */
#include "starter/commands/Arguments.h"

#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kv::starter {

std::optional<double> ToNumber(const std::string& text)
{
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12abc" fails. Empty text needs its own test because
    // strtod then stops at the terminator, and isfinite turns away "inf", "nan" and overflow such
    // as "1e999".
    return !text.empty() && *end == '\0' && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double NumberIn(const std::string& text, Range range)
{
    const std::optional<double> number = ToNumber(text);
    Require(number.has_value(), "Cannot read '" + text + "' as a number.");
    Require(*number >= range.Low && *number <= range.High, "Value (" + text + ") out of range (" +
                                                               std::to_string(range.Low) + " to " +
                                                               std::to_string(range.High) + ")");
    return *number;
}

bool IsFlag(const std::string& word)
{
    return word.size() > 1 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1]));
}

Curve::Curve(const std::string& numberOrFile, Range range)
{
    if (ToNumber(numberOrFile)) {
        m_points.emplace_back(0, NumberIn(numberOrFile, range));
        return;
    }
    std::vector<std::string> fields;
    for (const std::vector<std::string>& row : ReadTable(numberOrFile))
        fields.insert(fields.end(), row.begin(), row.end());
    Require(!fields.empty() && fields.size() % 2 == 0, numberOrFile + " does not hold pairs of a time and a value.");
    for (size_t i = 0; i < fields.size(); i += 2) {
        // Times may repeat but not go back, which At needs for its binary search.
        const double earliest = m_points.empty() ? 0 : m_points.back().first;
        m_points.emplace_back(NumberIn(fields[i], {earliest, HUGE_VAL}), NumberIn(fields[i + 1], range));
    }
}

double Curve::At(double seconds) const
{
    // Finds the first point later than the given time. Between (0, 1) and (2, 5), 0.5 seconds
    // gives a quarter of the way, so 2. Outside the points the nearest value holds. The divisor
    // cannot be 0, as the next time is strictly greater than this one.
    const auto next = std::ranges::upper_bound(m_points, seconds, {}, &std::pair<double, double>::first);
    if (next == m_points.begin())
        return next->second;
    const auto& [time, value] = *std::prev(next);
    return next == m_points.end() ? value : std::lerp(value, next->second, (seconds - time) / (next->first - time));
}

Arguments::Arguments(std::span<const std::string> words, int mode, std::string_view flags) : m_mode(mode)
{
    for (const std::string& word : words) {
        if (!IsFlag(word)) {
            m_words.push_back(word);
            continue;
        }
        Require(flags.find(word[1]) != std::string_view::npos, "The option " + word + " needs CDP.");
        // "-w15" is stored as "15" under 'w'; a repeated flag keeps its last text.
        m_flags[word[1]] = word.substr(2);
    }
}

std::string Arguments::Text()
{
    Require(!m_words.empty(), "Insufficient parameters on the command line.");
    std::string word = std::move(m_words.front());
    m_words.pop_front();
    return word;
}

std::vector<Signal> Arguments::AlikeSounds(size_t spare)
{
    std::vector<Signal> sounds;
    while (Left() > spare) {
        sounds.push_back(Sound());
        RequireAlike(sounds.front(), sounds.back());
    }
    Require(sounds.size() > 1, "This process needs at least two input files.");
    return sounds;
}

std::string Arguments::FlagText(char flag, const std::string& otherwise) const
{
    return Has(flag) ? m_flags.at(flag) : otherwise;
}

double Arguments::Flag(char flag, Range range, double otherwise) const
{
    // A flag given without a number is refused, not replaced by the default, and the default is
    // not checked against the range.
    return Has(flag) ? NumberIn(m_flags.at(flag), range) : otherwise;
}

void RequireAlike(const Header& first, const Header& second)
{
    Require(first.Rate == second.Rate && first.Channels == second.Channels,
            "The input files differ in sample rate or channel count.");
}

} // namespace kv::starter
