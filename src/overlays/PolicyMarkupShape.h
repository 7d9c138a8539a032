#pragma once

#include <QString>

namespace velmora {

// Deeper than any page a person writes; the text browser's layout slows beyond use long before a few thousand levels
// and crashes deeper still.
inline constexpr int MaxPolicyNesting = 64;
// Tables inside tables: the browser lays each level out several times for every level around it, so its time more
// than doubles with each one (about 50 ms at 12 levels, minutes at 20). A policy needs two at most.
inline constexpr int MaxPolicyTableNesting = 6;
// Far more elements than a policy needs, few enough that the browser lays them out in a moment.
inline constexpr int MaxPolicyElements = 20000;

// Why `html` is too deeply nested, nests too many tables or holds too many elements for the privacy window, or
// nothing when it may be shown. Elements that HTML lets stand unclosed (a paragraph, a list item, a table cell) and
// empty ones (a line break, a picture) add no depth, so a hand-written page is not taken for a deep one. An end tag
// closes what the browser closes: the nearest open element of its name and everything opened inside it; one with no
// such element open closes nothing.
QString PolicyMarkupProblem(QStringView html);

} // namespace velmora
