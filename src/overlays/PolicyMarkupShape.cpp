#include "overlays/PolicyMarkupShape.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Elements that are never closed, or whose end HTML lets a writer leave out: counted, never nested.
const QSet<QString>& FlatElements()
{
    static const QSet<QString> names { QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"),
        QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"), QStringLiteral("img"),
        QStringLiteral("input"), QStringLiteral("link"), QStringLiteral("meta"), QStringLiteral("param"),
        QStringLiteral("source"), QStringLiteral("track"), QStringLiteral("wbr"), QStringLiteral("p"),
        QStringLiteral("li"), QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("tr"), QStringLiteral("td"),
        QStringLiteral("th"), QStringLiteral("thead"), QStringLiteral("tbody"), QStringLiteral("tfoot"),
        QStringLiteral("option"), QStringLiteral("colgroup"), QStringLiteral("caption") };
    return names;
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':';
}

} // namespace

QString PolicyMarkupProblem(QStringView html)
{
    // The elements open where the scan stands, outermost first, and how many of them are tables.
    std::vector<QString> open;
    int tables = 0;
    int elements = 0;
    // The next ">" from where the scan stands, found again only once the scan has passed it: a page of unclosed "<"
    // is then read once, not once per "<".
    qsizetype nextClose = 0;
    bool noCloseLeft = false;
    const QString table = QStringLiteral("table");
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        qsizetype name = at + 1;
        const bool closing = name < html.size() && html[name] == u'/';
        if (closing)
            ++name;
        qsizetype end = name;
        while (end < html.size() && isNameCharacter(html[end]))
            ++end;
        // A comment, a declaration or a lone "<" in the text is no element.
        if (end == name || !html[name].isLetter())
            continue;
        const QString tag = html.sliced(name, end - name).toString().toLower();
        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), tag);
            if (match == open.rend())
                continue;
            const auto closed = match.base() - 1;
            tables -= static_cast<int>(std::count(closed, open.end(), table));
            open.erase(closed, open.end());
            continue;
        }
        if (++elements > MaxPolicyElements)
            return QCoreApplication::translate("Reasons", "it holds more than %1 elements").arg(MaxPolicyElements);
        if (!noCloseLeft && nextClose < end) {
            nextClose = html.indexOf(u'>', end);
            noCloseLeft = nextClose < 0;
        }
        const bool selfClosing = !noCloseLeft && html[nextClose - 1] == u'/';
        if (FlatElements().contains(tag) || selfClosing)
            continue;
        open.push_back(tag);
        if (static_cast<int>(open.size()) > MaxPolicyNesting)
            return QCoreApplication::translate("Reasons", "it is nested more than %1 levels deep").arg(MaxPolicyNesting);
        if (tag == table && ++tables > MaxPolicyTableNesting)
            return QCoreApplication::translate("Reasons", "it holds tables more than %1 deep").arg(MaxPolicyTableNesting);
    }
    return {};
}

} // namespace velmora
