/*
 * Turns the rules of a process into verdicts: a condition that fails shows a box or asks a
 * question, and the refusal is remembered. P also records whether it met a number that the command
 * will not carry. Nothing resets that record, so one RuleCheck stays silent from that read on.
 */
#include "processform/validation/RuleCheck.h"

#include "platform/text/Text.h"
#include "processform/ranges/TimeTexts.h"

#include <algorithm>
#include <cmath>

namespace kv {

float RuleCheck::ReadLength(bool cut) const
{
    return float(cut ? TextToMsValue(Page.Setup.InfileLength) : TextToFloat(Page.Setup.InfileLength));
}

float RuleCheck::P(int param)
{
    const ParamState& state = Page.Param(param);
    m_readUnusedNumber |= !state.Shown || state.TakesFile;
    // Text that is no number becomes NaN, so comparisons such as < or == come out false and the
    // condition fails.
    return float(ToReal(state.Value).value_or(NAN));
}

bool RuleCheck::IsAmong(int param, std::initializer_list<int> values)
{
    return std::ranges::count(values, P(param), [](int value) { return float(value); }) > 0;
}

bool RuleCheck::HasNumber(int param) const
{
    const ParamState& state = Page.Param(param);
    return state.Shown && !state.TakesFile && ToReal(state.Value);
}

bool RuleCheck::Refuse(BoxKind kind, const QString& text, const QString& spoken)
{
    if (!m_readUnusedNumber) {
        Page.Voice.Tell(kind, text, spoken == kAsMessage ? "Message: " + text : spoken == kAsShown ? text : spoken);
        m_refused = true;
    }
    // False comes back even when no box was shown, so the rule stops there while Refused() is
    // unchanged.
    return false;
}

bool RuleCheck::Error(bool holds, const QString& text, const QString& spoken)
{
    return holds || Refuse(BoxKind::Error, text, spoken);
}

bool RuleCheck::Note(bool holds, const QString& text, const QString& spoken)
{
    return holds || Refuse(BoxKind::Note, text, spoken);
}

bool RuleCheck::Question(bool holds, const QString& text, const QString& spoken, OptionalPlace place)
{
    // The order matters: the user is asked only if the condition fails and no unused number was
    // read. In that silent case the rule goes on, unlike in Refuse.
    if (holds || m_readUnusedNumber || Page.Voice.Ask(text, spoken, place))
        return true;
    m_refused = true;
    return false;
}

bool RuleCheck::Number(int param, const QString& spoken)
{
    const ParamState& state = Page.Param(param);
    return Note(!state.Shown || state.TakesFile || HasNumber(param),
                "Parameter " + QString::number(param) + " is not a valid number", spoken);
}

} // namespace kv
