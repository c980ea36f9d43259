// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operators.h"

#include <QString>

#include <array>

namespace zentavo {

namespace {

// Answers questions about operator tokens from one constant table. findOperator scans the table
// for a name of the same length, and the public queries return that row's precedence or group, or
// -1 and None when nothing matches. Precedence matters only relative to other rows, because the
// postfix builder pops stacked operators whose value is at least the incoming one's. nameInList
// stands apart: it is a substring search over a comma-terminated list that accepts a hit only at
// an entry boundary.
struct OperatorInfo {
    QLatin1StringView name;
    int precedence;
    OperatorGroup group;
};

using namespace Qt::Literals::StringLiterals;

// One table for the whole language: names, binding strength and how the evaluator treats them.
constexpr std::array<OperatorInfo, 17> kOperators{{
    {"^"_L1, 8, OperatorGroup::Arithmetic},
    {"*"_L1, 6, OperatorGroup::Arithmetic},
    {"/"_L1, 6, OperatorGroup::Arithmetic},
    {"mod"_L1, 6, OperatorGroup::Arithmetic},
    {"div"_L1, 6, OperatorGroup::Arithmetic},
    {"+"_L1, 5, OperatorGroup::Arithmetic},
    {"-"_L1, 5, OperatorGroup::Arithmetic},
    {"not"_L1, 7, OperatorGroup::Logical},
    {"and"_L1, 1, OperatorGroup::Logical},
    {"or"_L1, 0, OperatorGroup::Logical},
    {"xor"_L1, 2, OperatorGroup::Logical},
    {">"_L1, 4, OperatorGroup::Comparison},
    {"<"_L1, 4, OperatorGroup::Comparison},
    {"="_L1, 3, OperatorGroup::Comparison},
    {"<>"_L1, 3, OperatorGroup::Comparison},
    {">="_L1, 4, OperatorGroup::Comparison},
    {"<="_L1, 4, OperatorGroup::Comparison},
}};

const OperatorInfo* findOperator(QStringView text, Qt::CaseSensitivity cs) {
    // No name is longer than three characters, so longer text is rejected without a scan.
    if (text.isEmpty() || text.size() > 3)
        return nullptr;
    for (const OperatorInfo& info : kOperators)
        if (text.size() == info.name.size() && text.compare(info.name, cs) == 0)
            return &info;
    return nullptr;
}

} // namespace

bool nameInList(QStringView name, QStringView list, bool caseSensitive) {
    if (name.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = 0;
    while (from < list.size()) {
        const qsizetype at = list.indexOf(name, from, cs);
        if (at < 0)
            return false;
        const qsizetype end = at + name.size();
        // For "ab" in "cab,ab,", the hit at 1 follows c and is skipped, while the one at 4 sits
        // between commas and matches. An entry with no closing comma never matches.
        if ((at == 0 || list[at - 1] == QLatin1Char(',')) && end < list.size() &&
            list[end] == QLatin1Char(','))
            return true;
        from = at + 1;
    }
    return false;
}

QStringList operatorNames() {
    QStringList names;
    for (const OperatorInfo& info : kOperators)
        names.append(info.name);
    return names;
}

bool isOperatorName(QStringView text, bool caseSensitive) {
    return findOperator(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) != nullptr;
}

int operatorPrecedence(QStringView text) {
    // Precedence and group always ignore case, whatever the rules say for isOperatorName.
    const OperatorInfo* info = findOperator(text, Qt::CaseInsensitive);
    return info ? info->precedence : -1;
}

OperatorGroup operatorGroup(QStringView text) {
    const OperatorInfo* info = findOperator(text, Qt::CaseInsensitive);
    return info ? info->group : OperatorGroup::None;
}

} // namespace zentavo
