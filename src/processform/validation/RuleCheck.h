#pragma once

#include "processform/page/Page.h"

#include <QString>

#include <initializer_list>

namespace kv {

/// The vocabulary in which a process's rules are written. A rule states what must hold. A value that is not a number
/// is NaN, for which nothing holds.
///
/// A rule that has read a number which the command will not carry (the mode leaves the parameter out, or it takes a
/// data file) keeps silent: the user could neither see nor mend that number.
class RuleCheck {
public:
    explicit RuleCheck(kv::Page& page) : Page(page) {}

    kv::Page& Page;
    const int Mode = Page.Mode();
    /// The input's length in seconds, and the same cut to whole milliseconds.
    const float ExactLength = ReadLength(false);
    const float Length = ReadLength(true);

    /// In single precision, as the CDP programs compare values.
    float P(int param);
    /// The value when the optional parameter is on, else what the program assumes.
    float POr(int param, float assumed) { return On(param) ? P(param) : assumed; }
    bool IsAmong(int param, std::initializer_list<int> values);
    bool On(int param) const { return Page.Param(param).On; }
    bool TakesFile(int param) const { return Page.Param(param).TakesFile; }
    /// The parameter shows a value, and that is a number.
    bool HasNumber(int param) const;

    /// Stands for "Message: " and the text of the box.
    static inline const QString kAsMessage = QStringLiteral("\x01");
    /// Stands for the text of the box.
    static inline const QString kAsShown = QStringLiteral("\x02");

    // Unless the condition holds these show their box and refuse the run. They return whether the rule may go on.
    bool Error(bool holds, const QString& text, const QString& spoken = {});
    bool Note(bool holds, const QString& text, const QString& spoken = {});
    /// Yes overrules the rule.
    bool Question(bool holds, const QString& text, const QString& spoken = {}, OptionalPlace place = {});
    /// The parameter shows no value, or a number.
    bool Number(int param, const QString& spoken = kAsMessage);

    bool Refused() const { return m_refused; }

private:
    float ReadLength(bool cut) const;
    bool Refuse(BoxKind kind, const QString& text, const QString& spoken);

    bool m_readUnusedNumber = false;
    bool m_refused = false;
};

} // namespace kv
