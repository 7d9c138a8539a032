/*
 * Looks up the first argument in a command table, checks the number of the rest and runs the
 * command, whose return value becomes the exit code. Bad usage ends with ExitUsage, and a
 * ToolFault thrown at any depth of a command becomes one line on stderr and ExitFault.
 */
#include "Commands.h"
#include "ToolFault.h"

#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

using velmora::packtool::ToolFault;

constexpr int ExitFault = 1;
constexpr int ExitUsage = 2;

struct Command {
    std::function<int(const QStringList&)> run;
    qsizetype minArgs;
    qsizetype maxArgs; // -1: any number
    const char* usage;
};

const std::map<QString, Command>& commands()
{
    using namespace velmora::packtool;
    static const std::map<QString, Command> table = {
        {QStringLiteral("build"), {runBuild, 2, 2, "build DIR OUT"}},
        {QStringLiteral("list"), {runList, 1, 1, "list PACK"}},
        {QStringLiteral("extract"), {runExtract, 2, -1, "extract PACK DIR [NAME...]"}},
        {QStringLiteral("verify"), {runVerify, 1, 1, "verify PACK"}},
        {QStringLiteral("sheet"), {runSheet, 2, 2, "sheet PACK OUT.png"}},
    };
    return table;
}

// Faults are reported by the commands themselves, one line each; Qt's own notes about the environment
// (a missing runtime folder, font hints) would only bury them.
void dropQtChatter(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

int usage()
{
    // The map is sorted by name, so the lines run from build to verify, not in table order.
    QTextStream err(stderr);
    err << "usage:\n";
    for (const auto& [name, command] : commands())
        err << "  velmora-pack " << command.usage << '\n';
    return ExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(dropQtChatter);
    // Drawing the contact sheet needs a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads QT_QPA_PLATFORM here, so it has to be set by now.
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    // takeFirst() removes the command name, so the size check below counts only its operands.
    const auto found = commands().find(args.takeFirst());
    if (found == commands().end())
        return usage();
    const Command& command = found->second;
    // With a maxArgs of -1, extract takes two arguments or ten, while build with three prints the
    // usage.
    if (args.size() < command.minArgs || (command.maxArgs >= 0 && args.size() > command.maxArgs))
        return usage();

    try {
        return command.run(args);
    } catch (const ToolFault& fault) {
        QTextStream(stderr) << "velmora-pack: " << fault.file << ": " << fault.what << '\n';
        return ExitFault;
    }
}
